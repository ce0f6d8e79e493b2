"""Three puffy clouds -> cloud.glb: nodes "CloudWide", "CloudTall" and "CloudSmall", each one smooth surface.

A cloud is a few balls blended together, its bottom flattened and tinted a cool blue-grey; its normals lean upwards
so that it lights softly all over."""

import numpy as np

import gltf
import shapes

TOP, BOTTOM = "#FFFFFF", "#D5E2F4"
STEP = 0.15  # Spacing of the vertices, metres: finer buys nothing at the size the home shows them.
LIFT = 0.9  # How far the normals are bent upwards: soft and evenly lit, never a dark belly.

# Each cloud: (x, y, z, radius) of its puffs, in metres.
CLOUDS = {
    "CloudWide": [(-1.1, 0.0, 0.0, 0.55), (-0.35, 0.25, 0.05, 0.75), (0.45, 0.15, -0.05, 0.68), (1.15, -0.05, 0.0, 0.48),
                  (0.1, -0.1, 0.35, 0.5)],
    "CloudTall": [(-0.55, 0.0, 0.0, 0.55), (0.1, 0.45, 0.0, 0.72), (0.7, 0.05, 0.05, 0.5), (0.05, -0.05, 0.3, 0.5)],
    "CloudSmall": [(-0.45, 0.0, 0.0, 0.42), (0.15, 0.15, 0.0, 0.55), (0.65, -0.02, 0.0, 0.36)],
}
FLOOR = -0.3  # Below this height a cloud is cut flat.


def cloud_field(puffs):
    def field(p):
        d = None
        for x, y, z, r in puffs:
            ball = np.linalg.norm(p - (x, y, z), axis=1) - r
            d = ball if d is None else shapes.smooth_union(d, ball, 0.25)
        # A soft intersection with the space above the floor.
        return -shapes.smooth_union(-d, p[:, 1] - FLOOR, 0.12)
    return field


def main():
    doc = gltf.Document()
    material = doc.material("Cloud", "#FFFFFF", roughness=1.0)
    top, bottom = np.array(gltf.colour(TOP)), np.array(gltf.colour(BOTTOM))
    roots = []
    for offset, (name, puffs) in zip((-3.5, 0.0, 3.2), CLOUDS.items()):
        array = np.array(puffs)
        low = (array[:, :3] - array[:, 3:]).min(axis=0) - 0.1
        high = (array[:, :3] + array[:, 3:]).max(axis=0) + 0.1
        mesh = shapes.surface_nets(cloud_field(puffs), low, high, STEP)
        bent = mesh.normals + np.array((0.0, LIFT, 0.0))
        length = np.linalg.norm(bent, axis=1, keepdims=True)
        mesh.normals = np.where(length > 1e-6, bent / np.maximum(length, 1e-6), (0.0, 1.0, 0.0))
        height = shapes.smoothstep(FLOOR, FLOOR + 0.5, mesh.positions[:, 1])[:, None]
        mesh.colours = bottom * (1 - height) + top * height
        roots.append(doc.node(name, translation=(offset, 0, 0), mesh=doc.mesh(name, [doc.primitive(mesh, material)])))
    doc.scene(roots)
    doc.write("cloud.glb")


if __name__ == "__main__":
    main()

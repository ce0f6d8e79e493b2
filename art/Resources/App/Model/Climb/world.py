"""The climb's world -> meadow.glb, tree_a.glb, tree_b.glb, cloud_a.glb, cloud_b.glb, cloud_c.glb.

Units as the ladder's (rungs one unit apart). Each model stands on (or, for clouds, is centred on) its origin:
    meadow   a round field MEADOW_RADIUS across with a flat middle where the ladder stands, rolling hills towards
             its rim and flowers dotted about; its top is at y = 0 in the middle.
    tree_a   a round leafy tree, about 3.4 units tall.   tree_b  a pine of three tiers, about 3.6 units tall.
    cloud_a  wide (about 6 units), cloud_b tall (about 4.5), cloud_c small (about 3.5): soft balls blended into one
             surface, each flatter below its middle than above, so that the climb, which sees them from below,
             meets soft rounded bellies tinted blue-grey; their normals lean upwards so they light softly.
Colours are in display space (gltf.display), as the game's renderer shows them.
Trees and the meadow are faceted (one normal a triangle) for the soft low-poly look; clouds are smooth.
"""

import numpy as np

import gltf
import shapes

GRASS = ("#4DAF5C", "#3F9E50", "#62BF6D")
TRUNK = "#9A6440"
LEAVES = ("#4CC26B", "#3DAA5E", "#6CD27F")
FLOWERS = ("#FFFFFF", "#FFC933", "#FF8FB1")
CLOUD_TOP, CLOUD_BOTTOM = "#FFFFFF", "#E4EDF8"
CLOUD_LIFT = 1.1  # How far a cloud's normals are bent upwards: every one still faces up, so a belly is never dark.
MEADOW_RADIUS = 60.0
FLAT_RADIUS = 6.0
SEED = 5


def paint(mesh, hex_colour):
    result = mesh.copy()
    result.colours = np.tile(gltf.display(hex_colour), (len(mesh.positions), 1))
    return result


def single(name, mesh, material_name="Colour", roughness=0.9):
    doc = gltf.Document(display_space=True)
    material = doc.material(material_name, "#FFFFFF", roughness=roughness)
    doc.scene([doc.node(name, mesh=doc.mesh(name, [doc.primitive(mesh, material)]))])
    return doc


def jittered(mesh, amount, rng):
    """Nudges every corner a little, so the facets catch the light unevenly."""
    _, shared = np.unique(np.round(mesh.positions, 6), axis=0, return_inverse=True)
    offsets = rng.uniform(-amount, amount, (shared.max() + 1, 3))
    result = mesh.copy()
    result.positions = mesh.positions + offsets[shared.reshape(-1)]
    return result


def meadow_height(x, z):
    distance = np.hypot(x, z)
    rise = shapes.smoothstep(FLAT_RADIUS, MEADOW_RADIUS * 0.8, distance)
    hills = 1.5 + shapes.lattice_noise(np.stack([x, np.zeros_like(x), z], 1), 9.0, SEED)
    return rise * hills * 4.0 - 0.02 * distance * (1 - rise)


def meadow(rng):
    rings, spokes = 18, 40
    radii = MEADOW_RADIUS * np.linspace(0, 1, rings + 1) ** 1.6
    angles = np.linspace(0, 2 * np.pi, spokes, endpoint=False)
    points = [(0.0, 0.0)] + [(r * np.cos(a + 0.08 * k), r * np.sin(a + 0.08 * k))
                             for k, r in enumerate(radii[1:], 1) for a in angles]
    points = np.array(points)
    points[1:] += rng.uniform(-0.3, 0.3, (len(points) - 1, 2)) * (radii[1:].repeat(spokes)[:, None] / 12)
    positions = np.stack([points[:, 0], meadow_height(points[:, 0], points[:, 1]), points[:, 1]], 1)
    triangles = [(0, 1 + (s + 1) % spokes, 1 + s) for s in range(spokes)]
    for ring in range(rings - 1):
        inner, outer = 1 + ring * spokes, 1 + (ring + 1) * spokes
        for s in range(spokes):
            a, b = inner + s, inner + (s + 1) % spokes
            c, d = outer + s, outer + (s + 1) % spokes
            triangles += [(a, b, d), (a, d, c)]
    ground = shapes.Mesh(positions, triangles).flat()
    centres = ground.positions.reshape(-1, 3, 3).mean(axis=1)
    patch = shapes.lattice_noise(centres, 5.0, SEED + 1)
    shade = np.array([gltf.display(c)[:3] for c in GRASS])
    pick = np.where(patch > 0.25, 2, np.where(patch < -0.25, 1, 0))
    ground.colours = np.concatenate([np.repeat(shade[pick], 3, axis=0), np.ones((len(ground.positions), 1))], 1)
    return shapes.merge(ground, flowers(rng))


def flowers(rng, count=140):
    parts = []
    for _ in range(count):
        distance = rng.uniform(2.5, MEADOW_RADIUS * 0.55)
        angle = rng.uniform(0, 2 * np.pi)
        x, z = distance * np.cos(angle), distance * np.sin(angle)
        y = float(meadow_height(np.array([x]), np.array([z]))[0])
        size = rng.uniform(0.09, 0.16) * (1 + distance / 20)
        bloom = shapes.icosphere(size, 0).transformed(shapes.scaling(1, 0.55, 1)).moved(x, y + size * 0.4, z)
        parts.append(paint(bloom, FLOWERS[rng.integers(len(FLOWERS))]).flat())
    return shapes.merge(*parts)


def blob(radius, centre, squash, shade, rng):
    ball = shapes.icosphere(radius, 1).transformed(shapes.scaling(1.0, squash, 1.0))
    return paint(jittered(ball, radius * 0.08, rng).moved(*centre), shade)


def trunk(height, radius):
    return paint(shapes.rounded_cylinder(radius * 1.25, radius, height, radius * 0.5, segments=7, stations=1), TRUNK)


def tree_a(rng):
    crown = [blob(1.0, (0, 2.4, 0), 0.9, LEAVES[0], rng), blob(0.7, (0.7, 2.0, 0.2), 0.9, LEAVES[1], rng),
             blob(0.66, (-0.66, 2.05, -0.18), 0.9, LEAVES[2], rng), blob(0.58, (0.08, 3.0, 0.1), 0.9, LEAVES[2], rng)]
    return shapes.merge(trunk(1.9, 0.17), *crown).flat()


def tree_b(rng):
    tiers = []
    for k, (radius, bottom, height) in enumerate(((1.1, 0.8, 1.45), (0.86, 1.6, 1.3), (0.6, 2.4, 1.2))):
        cone = shapes.rounded_cylinder(radius, 0.0, height, 0.0, segments=8, rings=1, stations=1)
        tiers.append(paint(jittered(cone, 0.05, rng).moved(0, bottom, 0), LEAVES[1 if k % 2 else 0]))
    return shapes.merge(trunk(1.2, 0.15), *tiers).flat()


# Each cloud: (x, y, z, radius) of its puffs.
CLOUDS = {
    "cloud_a": [(-2.2, 0.0, 0.0, 1.1), (-0.7, 0.5, 0.1, 1.5), (0.9, 0.3, -0.1, 1.36), (2.3, -0.1, 0.0, 0.96),
                (0.2, -0.2, 0.7, 1.0)],
    "cloud_b": [(-1.1, 0.0, 0.0, 1.1), (0.2, 0.9, 0.0, 1.44), (1.4, 0.1, 0.1, 1.0), (0.1, -0.1, 0.6, 1.0)],
    "cloud_c": [(-0.9, 0.0, 0.0, 0.84), (0.3, 0.3, 0.0, 1.1), (1.3, -0.04, 0.0, 0.72)],
}
CLOUD_FLOOR = -0.6  # Where the undersides' tint is deepest.
CLOUD_SQUASH = 1.9  # How much flatter each puff is below its middle than above: a soft, rounded belly, no flat cut.
# Vertex spacing, as a share of the cloud's mean puff radius, so that a small cloud's tighter curves keep as many
# vertices round their outline. The normals come from the field, so a net this coarse still shades smooth.
CLOUD_STEP = 0.25
CLOUD_BLEND = 0.75  # How softly neighbouring puffs melt into each other.


def cloud(puffs):
    def field(p):
        d = None
        for x, y, z, r in puffs:
            offset = p - (x, y, z)
            offset[:, 1] = np.where(offset[:, 1] < 0, offset[:, 1] * CLOUD_SQUASH, offset[:, 1])
            ball = np.linalg.norm(offset, axis=1) - r
            d = ball if d is None else shapes.smooth_union(d, ball, CLOUD_BLEND)
        return d

    array = np.array(puffs)
    low = (array[:, :3] - array[:, 3:]).min(axis=0) - 0.2
    high = (array[:, :3] + array[:, 3:]).max(axis=0) + 0.2
    mesh = shapes.surface_nets(field, low, high, CLOUD_STEP * array[:, 3].mean())
    bent = mesh.normals + np.array((0.0, CLOUD_LIFT, 0.0))
    length = np.linalg.norm(bent, axis=1, keepdims=True)
    mesh.normals = np.where(length > 1e-6, bent / np.maximum(length, 1e-6), (0.0, 1.0, 0.0))
    height = shapes.smoothstep(CLOUD_FLOOR, CLOUD_FLOOR + 1.0, mesh.positions[:, 1])[:, None]
    top, bottom = np.array(gltf.display(CLOUD_TOP)), np.array(gltf.display(CLOUD_BOTTOM))
    mesh.colours = bottom * (1 - height) + top * height
    return mesh


def main():
    rng = np.random.default_rng(SEED)
    single("Meadow", meadow(rng), "Grass").write("meadow.glb")
    single("TreeA", tree_a(rng), "Tree").write("tree_a.glb")
    single("TreeB", tree_b(rng), "Tree").write("tree_b.glb")
    for name, puffs in CLOUDS.items():
        single(name.title().replace("_", ""), cloud(puffs), "Cloud", roughness=1.0).write(f"{name}.glb")


if __name__ == "__main__":
    main()

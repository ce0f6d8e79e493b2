"""Three soft low-poly trees for the meadow -> tree.glb: nodes "TreeRound", "TreePine" and "TreeBush".

Each tree stands on its own node's origin; the nodes are set 2 m apart only so the file shows as a little grove."""

import numpy as np

import gltf
import shapes

TRUNK = "#9A6440"
LEAVES = ("#4CC26B", "#3DAA5E", "#6CD27F")
SEED = 3


def jittered(mesh, amount, rng):
    """Nudges every corner a little, so the facets catch the light unevenly: the low-poly look."""
    _, shared = np.unique(np.round(mesh.positions, 6), axis=0, return_inverse=True)
    offsets = rng.uniform(-amount, amount, (shared.max() + 1, 3))
    result = mesh.copy()
    result.positions = mesh.positions + offsets[shared.reshape(-1)]
    return result


def blob(radius, centre, squash, shade, rng):
    ball = shapes.icosphere(radius, 1).transformed(shapes.scaling(1.0, squash, 1.0))
    return jittered(ball, radius * 0.08, rng).moved(*centre).coloured(shade)


def trunk(height, radius):
    return shapes.rounded_cylinder(radius * 1.25, radius, height, radius * 0.5, segments=7, stations=1).coloured(TRUNK)


def round_tree(rng):
    crown = [blob(0.55, (0, 1.45, 0), 0.9, LEAVES[0], rng), blob(0.38, (0.38, 1.2, 0.12), 0.9, LEAVES[1], rng),
             blob(0.36, (-0.36, 1.25, -0.1), 0.9, LEAVES[2], rng), blob(0.32, (0.05, 1.85, 0.05), 0.9, LEAVES[2], rng)]
    return shapes.merge(trunk(1.1, 0.09), *crown)


def pine_tree(rng):
    tiers = []
    for k, (radius, bottom, height) in enumerate(((0.6, 0.5, 0.8), (0.47, 0.95, 0.72), (0.32, 1.38, 0.62))):
        cone = shapes.rounded_cylinder(radius, 0.0, height, 0.0, segments=8, rings=1, stations=1)
        tiers.append(jittered(cone, 0.03, rng).moved(0, bottom, 0).coloured(LEAVES[1 if k % 2 else 0]))
    return shapes.merge(trunk(0.7, 0.08), *tiers)


def bush(rng):
    return shapes.merge(blob(0.42, (0, 0.32, 0), 0.75, LEAVES[0], rng), blob(0.3, (0.38, 0.24, 0.05), 0.8, LEAVES[2], rng),
                        blob(0.28, (-0.36, 0.22, -0.05), 0.8, LEAVES[1], rng))


def main():
    rng = np.random.default_rng(SEED)
    doc = gltf.Document()
    material = doc.material("Tree", "#FFFFFF", roughness=0.9)
    roots = []
    for offset, (name, build) in zip((-2.0, 0.0, 2.0), (("TreeRound", round_tree), ("TreePine", pine_tree),
                                                        ("TreeBush", bush))):
        mesh = build(rng).flat()
        roots.append(doc.node(name, translation=(offset, 0, 0), mesh=doc.mesh(name, [doc.primitive(mesh, material)])))
    doc.scene(roots)
    doc.write("tree.glb")


if __name__ == "__main__":
    main()

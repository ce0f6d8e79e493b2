"""A small skinned test model for the engine's tests -> testmesh.glb.

A capsule 0.6 m tall standing on the origin, skinned to three bones "Base", "Middle" and "Top" that each bend about
z in the animation "Bend" (1 s, back where it started). Its vertices are coloured red, green and blue by bone."""

import numpy as np

import gltf
import shapes

HEIGHT, RADIUS = 0.6, 0.06
BENDS = (20.0, 25.0, 30.0)  # Degrees at the peak, for each bone.
BEND_LENGTH = 1.0
BONE_COLOURS = np.array([gltf.colour("#F0525F"), gltf.colour("#4CC26B"), gltf.colour("#1495B4")])


def main():
    bones = gltf.Skeleton()
    heads = [(0, 0, 0), (0, HEIGHT / 3, 0), (0, 2 * HEIGHT / 3, 0)]
    for (name, parent), head in zip((("Base", None), ("Middle", "Base"), ("Top", "Middle")), heads):
        bones.bone(name, head, parent)
    mesh = shapes.capsule(RADIUS, HEIGHT, segments=12, rings=4, stations=10)
    weights = shapes.chain_weights(mesh.positions, heads + [(0, HEIGHT, 0)], [0, 1, 2], 3, 0.05)
    mesh.colours = weights @ BONE_COLOURS
    joints, weights = shapes.strongest_four(weights)

    doc = gltf.Document()
    material = doc.material("Test", "#FFFFFF")
    roots, skin = bones.add_to(doc)
    body = doc.node("TestMesh", mesh=doc.mesh("TestMesh", [doc.primitive(mesh, material, joints, weights)]), skin=skin)

    def bend(t):
        amount = np.sin(np.pi * t / BEND_LENGTH)
        return {name: gltf.quaternion((0, 0, 1), angle * amount) for name, angle in zip(bones.names, BENDS)}, {}

    bones.animate(doc, "Bend", BEND_LENGTH, bend, fps=20)
    doc.scene(roots + [body])
    doc.write("testmesh.glb")


if __name__ == "__main__":
    main()

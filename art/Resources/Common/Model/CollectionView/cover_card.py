"""The card of the collection view's cells -> cover_card.glb: a thin tile with round corners, like a sheet of card,
centred on the origin, its face towards the viewer (+z). Thin, so that cards lying on a pile a hair apart do not cut
through each other. Its vertex colours are white in display space with the edge and the back a shade darker, so that
the game paints the whole card by the material's colour (`Paint`) and a lit face shows the colour picked."""

import numpy as np

import gltf
import shapes

SIDE, THICKNESS, CORNER = 1.6, 0.04, 0.2
CORNER_STEPS = 8
FACE, BACK, EDGE = 1.0, 0.9, 0.78  # Brightness of the face, the back and the edge, as shares of white.


def cap(outline, y, up):
    """A flat rounded rectangle at height y: a fan round its middle, facing up or down. The outline runs
    counter-clockwise seen from above, so a fan that faces up takes its corners the other way round."""
    positions = np.vstack([[0.0, y, 0.0], np.column_stack([outline[:, 0], np.full(len(outline), y), outline[:, 1]])])
    count = len(outline)
    triangles = np.array([[0, 1 + i, 1 + (i + 1) % count] for i in range(count)])
    if up:
        triangles = triangles[:, ::-1]
    normals = np.tile([0.0, 1.0 if up else -1.0, 0.0], (len(positions), 1))
    return shapes.Mesh(positions, triangles, normals)


def shaded(mesh, share):
    white = np.asarray(gltf.display("#FFFFFF"))[:3] * share
    result = mesh.copy()
    result.colours = np.tile([*white, 1.0], (len(mesh.positions), 1))
    return result


def card_mesh():
    outline = shapes.rounded_outline(SIDE, SIDE, CORNER, steps=CORNER_STEPS)
    half = THICKNESS / 2
    side = shapes.extrude(outline, [-half, half])
    card = shapes.merge(shaded(cap(outline, half, True), FACE), shaded(cap(outline, -half, False), BACK),
                        shaded(side, EDGE))
    return card.transformed(shapes.rotation((1, 0, 0), 90))


def main():
    doc = gltf.Document(display_space=True)
    material = doc.material("Paint", "#FFFFFF", roughness=0.7)
    doc.scene([doc.node("Card", mesh=doc.mesh("Card", [doc.primitive(card_mesh(), material)]))])
    doc.write("cover_card.glb")


if __name__ == "__main__":
    main()

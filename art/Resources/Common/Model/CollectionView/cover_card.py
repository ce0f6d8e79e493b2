"""The card of the collection view's cells -> cover_card.glb: a chunky tile with rounded edges, centred on the origin,
its face towards the viewer (+z). Its vertex colours are white in display space with the edges a shade darker, so
that the game paints the whole card by the material's colour (`Paint`) and a lit face shows the colour picked."""

import numpy as np

import gltf
import shapes

SIZE = (1.6, 1.6, 0.18)
ROUNDING = 0.16
EDGE_SHADE = 0.84  # The edges and the back, as a share of the face's brightness.


def card_mesh():
    mesh = shapes.rounded_box(SIZE, ROUNDING, steps=5)
    facing = np.clip(mesh.normals[:, 2], 0.0, 1.0) ** 2
    shade = EDGE_SHADE + (1.0 - EDGE_SHADE) * facing
    white = np.asarray(gltf.display("#FFFFFF"))
    mesh.colours = np.concatenate([np.outer(shade, white[:3]), np.ones((len(shade), 1))], axis=1)
    return mesh


def main():
    doc = gltf.Document(display_space=True)
    material = doc.material("Paint", "#FFFFFF", roughness=0.6)
    doc.scene([doc.node("Card", mesh=doc.mesh("Card", [doc.primitive(card_mesh(), material)]))])
    doc.write("cover_card.glb")


if __name__ == "__main__":
    main()

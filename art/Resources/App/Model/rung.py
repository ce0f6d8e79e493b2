"""A wooden rung of the ladder -> rung.glb: a rounded cylinder along x, centred on the origin, with a soft grain."""

import numpy as np

import gltf
import shapes

WOOD = "#C98A4B"
WIDTH, RADIUS, ROUNDING = 1.0, 0.04, 0.012
GRAIN_DARK, GRAIN_LIGHT = 0.82, 1.04  # How far the grain strays from the wood colour, as multipliers of it.
SEED = 7


def grain(points, seed):
    """Long streaks along the rung, a few rings round it, in the range 0..1."""
    streaks = shapes.lattice_noise(points * [0.08, 1.0, 1.0], 0.012, seed)
    rings = np.sin(points[:, 0] * 9.0 + 3.0 * shapes.lattice_noise(points, 0.09, seed + 1))
    return np.clip(0.5 + 0.35 * streaks + 0.15 * rings, 0, 1)


def wood(mesh, seed=SEED):
    """Colours a mesh as wood (vertex colours only multiply; the material holds the wood colour)."""
    shade = GRAIN_DARK + (min(GRAIN_LIGHT, 1.0) - GRAIN_DARK) * grain(mesh.positions, seed)
    mesh.colours = np.stack([shade, shade * 0.98, shade * 0.95, np.ones_like(shade)], 1)
    return mesh


def rung_mesh():
    mesh = shapes.rounded_cylinder(RADIUS, RADIUS, WIDTH, ROUNDING, segments=18, rings=3, stations=28)
    return mesh.moved(0, -WIDTH / 2, 0).transformed(shapes.rotation((0, 0, 1), -90))


def main():
    mesh = wood(rung_mesh())
    doc = gltf.Document()
    material = doc.material("Wood", WOOD, roughness=0.8)
    doc.scene([doc.node("Rung", mesh=doc.mesh("Rung", [doc.primitive(mesh, material)]))])
    doc.write("rung.glb")


if __name__ == "__main__":
    main()

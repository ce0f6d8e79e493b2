"""A wooden rung of the ladder -> rung.glb: a rounded cylinder along x, centred on the origin, with a soft grain."""

import numpy as np

import gltf
import shapes

WOOD = "#C98A4B"
WIDTH, RADIUS, ROUNDING = 1.0, 0.04, 0.012
GRAIN_DARK = 0.82  # The darkest streak, as a share of the lightest.
SEED = 7


def grain(points, seed):
    """Long streaks along the rung, a few rings round it, in the range 0..1."""
    streaks = shapes.lattice_noise(points * [0.08, 1.0, 1.0], 0.012, seed)
    rings = np.sin(points[:, 0] * 9.0 + 3.0 * shapes.lattice_noise(points, 0.09, seed + 1))
    return np.clip(0.5 + 0.35 * streaks + 0.15 * rings, 0, 1)


def wood(mesh, seed=SEED):
    """Colours a mesh as wood; returns the material colour that makes its average the wood colour."""
    shade = GRAIN_DARK + (1.0 - GRAIN_DARK) * grain(mesh.positions, seed)
    mesh.colours = np.stack([shade, shade * 0.98, shade * 0.95, np.ones_like(shade)], 1)
    average = mesh.colours[:, :3].mean(axis=0)
    return [min(c / a, 1.0) for c, a in zip(gltf.colour(WOOD)[:3], average)] + [1.0]


def rung_mesh():
    mesh = shapes.rounded_cylinder(RADIUS, RADIUS, WIDTH, ROUNDING, segments=18, rings=2, stations=12)
    return mesh.moved(0, -WIDTH / 2, 0).transformed(shapes.rotation((0, 0, 1), -90))


def main():
    mesh = rung_mesh()
    doc = gltf.Document()
    material = doc.material("Wood", wood(mesh), roughness=0.8)
    doc.scene([doc.node("Rung", mesh=doc.mesh("Rung", [doc.primitive(mesh, material)]))])
    doc.write("rung.glb")


if __name__ == "__main__":
    main()

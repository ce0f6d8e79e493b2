"""One segment of a ladder rail -> rail.glb: a rounded wooden beam standing on the origin, LENGTH tall.

Segments tile end to end along y: the ends are open and the grain repeats exactly every LENGTH metres."""

import numpy as np

import gltf
import shapes

WOOD = "#C98A4B"
LENGTH = 1.0
WIDTH, DEPTH, ROUNDING = 0.07, 0.09, 0.025  # Across the ladder (x) and into it (z).
STATIONS = 12  # Rings along the segment, for the grain.
SEED = 11


def tiling_grain(points):
    """Grain in 0..1 that wraps round in y, so one segment's top meets the next one's bottom."""
    turn = 2 * np.pi * points[:, 1] / LENGTH
    radius = LENGTH / (2 * np.pi)
    wrapped = np.stack([points[:, 0] * 3 + points[:, 2] * 2, radius * np.cos(turn), radius * np.sin(turn)], 1)
    streaks = shapes.lattice_noise(wrapped * [1.0, 0.08, 0.08], 0.01, SEED)
    knots = shapes.lattice_noise(wrapped, 0.12, SEED + 1)
    return np.clip(0.5 + 0.35 * streaks + 0.2 * knots, 0, 1)


def main():
    outline = shapes.rounded_outline(WIDTH, DEPTH, ROUNDING, steps=3)
    mesh = shapes.extrude(outline, np.linspace(0.0, LENGTH, STATIONS + 1))
    shade = 0.82 + 0.18 * tiling_grain(mesh.positions)
    mesh.colours = np.stack([shade, shade * 0.98, shade * 0.95, np.ones_like(shade)], 1)
    # The material is a little lighter than the wood colour, so that on average the grained rail is that colour.
    average = mesh.colours[:, :3].mean(axis=0)
    factor = [min(c / a, 1.0) for c, a in zip(gltf.colour(WOOD)[:3], average)] + [1.0]
    doc = gltf.Document()
    material = doc.material("Wood", factor, roughness=0.8)
    doc.scene([doc.node("Rail", mesh=doc.mesh("Rail", [doc.primitive(mesh, material)]))])
    doc.write("rail.glb")


if __name__ == "__main__":
    main()

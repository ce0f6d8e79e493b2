"""Painted wood and painted toy colours as vertex colours, for the ladder's recipes.

What it is for: giving a mesh a soft wood grain (streaks along one axis, a few rings) or the gentle light-to-dark
of a painted toy, and the material colour that brings the average back to the wanted colour.
Colours are in display space (gltf.display), as the game's renderer shows them.
What it is not: a texture maker; everything lives in the vertices, so the game's shading and recolouring still work.

    mesh = shapes.capsule(0.05, 1.0)
    factor = wood.grained(mesh, "#C98A4B", along=1, seed=7)
    material = doc.material("Wood", factor)
"""

import numpy as np

import gltf
import shapes

GRAIN_DARK = 0.82  # The darkest streak, as a share of the lightest.


def _factor(mesh, hex_colour):
    """The base colour, in display space (gltf.display), that brings the mesh's average to the colour."""
    average = mesh.colours[:, :3].mean(axis=0)
    return [min(c / a, 1.0) for c, a in zip(gltf.display(hex_colour)[:3], average)] + [1.0]


def grained(mesh, hex_colour, along=0, seed=7, streak=0.012):
    """Colours the mesh as wood whose streaks run along axis `along`; returns the material's base colour."""
    stretch = np.full(3, 1.0)
    stretch[along] = 0.08
    streaks = shapes.lattice_noise(mesh.positions * stretch, streak, seed)
    rings = np.sin(mesh.positions[:, along] * 9.0 + 3.0 * shapes.lattice_noise(mesh.positions, 0.09, seed + 1))
    shade = GRAIN_DARK + (1.0 - GRAIN_DARK) * np.clip(0.5 + 0.35 * streaks + 0.15 * rings, 0, 1)
    mesh.colours = np.stack([shade, shade * 0.98, shade * 0.95, np.ones_like(shade)], 1)
    return _factor(mesh, hex_colour)


def painted(mesh, hex_colour, seed=3):
    """A glossy toy's paint: lighter where the surface faces up, a faint mottling; returns the base colour."""
    up = 0.5 + 0.5 * mesh.normals[:, 1]
    mottle = shapes.lattice_noise(mesh.positions, 0.05, seed)
    shade = np.clip(0.86 + 0.14 * up + 0.03 * mottle, 0, 1)
    mesh.colours = np.stack([shade, shade, shade, np.ones_like(shade)], 1)
    return _factor(mesh, hex_colour)

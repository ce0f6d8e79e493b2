"""The climb's ladder -> rung_long.glb, rung_left.glb, rung_right.glb, rung_moving.glb, rail.glb, and the swinging
rungs rung_left_swing.glb, rung_right_swing.glb and rung_both_swing.glb.

Units: rungs stand one unit apart; each rung model is centred on its rung's line (the x axis through the origin).
A hand closes on a rung at x = +-GRIP_X, and the game tests a sphere of radius 0.2 there, so:
    rung_long    wood, from rail to rail (x -RAIL_X..RAIL_X).
    rung_left    orange, from the left rail to x = -HALF_END, ending in a round knob; never near the right hand.
    rung_right   green, the same on the right.
    rung_moving  purple: a short bar (node "Bar") that slides between x = -SLIDE_X and x = +SLIDE_X, small purple
                 pegs on the rails showing where it goes. Clips "Move0" (starts left), "Move1" (starts right),
                 "Move2" (starts left, quicker); each loops without a seam and rests on each side at least 0.8 s.
    rung_left_swing, rung_right_swing
                 the half rungs in their colours with white bands, pinned to their rail (node "Bar") and swinging
                 gently up and down: still one side only, but never still. Clips "Swing0" and "Swing1" (half a
                 swing later); the tip moves SWING_DEGREES either way, the grip under a tenth of a unit.
    rung_both_swing
                 an orange left half and a green right half that meet in the middle (nodes "BarLeft", "BarRight"),
                 banded the same, flapping together like wings: either hand holds it. Clips as above.
    rail         both rails, x = +-RAIL_X, from y = 0 to y = 2: scaled in y by (rungs - 1) / 2 it runs from the
                 first rung to the last.
RUNG_RADIUS matches the hand's grip (hand_right.py), so the fingers wrap the rung.
"""

import numpy as np

import gltf
import shapes
import wood

RUNG_RADIUS = 0.12
RAIL_X = 0.74
RAIL_SIZE = (0.17, 0.30)  # Across (x) and deep (z): deeper than a rung, which ends inside it.
GRIP_X = 0.47
HALF_END = 0.14
KNOB_RADIUS = 0.15
SLIDE_X, BAR_LENGTH = 0.42, 0.46
WOOD, LEFT, RIGHT, MOVING, BAND = "#C98A4B", "#F88816", "#4CC26B", "#9B5CE5", "#FFF8EC"
BAND_TUBE, BAND_SPACING = 0.026, 0.15
SWING_DEGREES, SWING_SECONDS = 9.0, 1.4
MIDDLE_GAP = 0.01
SEGMENTS = 14  # Round a bar: what keeps its outline round close up.
GRAIN_SPACING = 0.12  # Between the wooden rung's rings along x: its grain lives in the vertex colours.
KNOB_STEPS, KNOB_HIDDEN_DEGREES = 8, 45  # The knob's outline, from inside the bar (which hides it to 53) to its tip.
BAND_STEPS, BAND_ARC_DEGREES = 4, 75  # A band stands out of the bar between -66 and 66 degrees of its tube.
RAIL_STATIONS = 4  # Rings along a rail, which is stretched over the whole ladder.
FPS = 30


def along_x(mesh):
    """A mesh made standing along y, laid along x (its bottom towards -x)."""
    return mesh.transformed(shapes.rotation((0, 0, 1), -90))


def hidden_end_bar(start, end, station_spacing=None):
    """A round bar from x = start to x = end whose ends are always buried (in a rail or a knob), so it is an open
    tube: rings along it only where the vertex colours need them, none at all on a painted bar."""
    length = end - start
    stations = max(1, int(round(length / station_spacing))) if station_spacing else 1
    profile = [(RUNG_RADIUS, y) for y in np.linspace(0, length, stations + 1)]
    return along_x(shapes.lathe(profile, SEGMENTS)).moved(start, 0, 0)


def knob(x):
    """The ball at a half rung's free end, centred at x and pointing to +x; a lathe round the bar's own axis, so
    its outline meets the bar's, starting just inside the bar where the ball is hidden."""
    angles = np.radians(np.linspace(KNOB_HIDDEN_DEGREES, 180, KNOB_STEPS + 1))
    profile = [(KNOB_RADIUS * np.sin(a), -KNOB_RADIUS * np.cos(a)) for a in angles]
    return along_x(shapes.lathe(profile, SEGMENTS)).moved(x, 0, 0)


def half_rung(side):
    """From inside the rail on that side (-1 left, 1 right) to a knob short of the middle."""
    mesh = shapes.merge(hidden_end_bar(-RAIL_X, -HALF_END), knob(-HALF_END))
    return mesh.transformed(shapes.scaling(-1, 1, 1)) if side > 0 else mesh


def single(name, mesh, material_name, factor, children=()):
    doc = gltf.Document(display_space=True)
    material = doc.material(material_name, factor, roughness=0.55 if material_name == "Paint" else 0.8)
    doc.scene([doc.node(name, mesh=doc.mesh(name, [doc.primitive(mesh, material)]))])
    return doc


def slide(rest, move, start_right):
    """Bar's x over one loop: rest, ease across, rest, ease back; a start on the right shifts the loop half round."""
    length = 2 * (rest + move)

    def x_at(t):
        t = (t + (length / 2 if start_right else 0.0)) % length
        crossing = lambda s: shapes.smoothstep(0, 1, np.clip(s / move, 0, 1))
        if t < rest:
            return -SLIDE_X
        if t < rest + move:
            return -SLIDE_X + 2 * SLIDE_X * crossing(t - rest)
        if t < 2 * rest + move:
            return SLIDE_X
        return SLIDE_X - 2 * SLIDE_X * crossing(t - 2 * rest - move)

    return length, x_at


MOVES = {"Move0": (1.0, 0.6, False), "Move1": (1.0, 0.6, True), "Move2": (0.9, 0.45, False)}


def moving_rung():
    bar = along_x(shapes.capsule(RUNG_RADIUS, BAR_LENGTH, segments=SEGMENTS, rings=4))
    bar = bar.moved(-BAR_LENGTH / 2, 0, 0)
    bar_factor = wood.painted(bar, MOVING)
    pegs = shapes.merge(*[shapes.icosphere(0.09, 1).transformed(shapes.scaling(0.7, 1, 1)).moved(side * (RAIL_X
                          - RAIL_SIZE[0] / 2), 0, 0) for side in (-1, 1)])
    peg_factor = wood.painted(pegs, MOVING, seed=4)
    doc = gltf.Document(display_space=True)
    bar_material = doc.material("Paint", bar_factor, roughness=0.55)
    peg_material = doc.material("Pegs", peg_factor, roughness=0.6)
    bar_node = doc.node("Bar", translation=(-SLIDE_X, 0, 0), mesh=doc.mesh("Bar", [doc.primitive(bar, bar_material)]))
    peg_node = doc.node("Pegs", mesh=doc.mesh("Pegs", [doc.primitive(pegs, peg_material)]))
    doc.scene([doc.node("RungMoving", children=[bar_node, peg_node])])
    for name, (rest, move, start_right) in MOVES.items():
        length, x_at = slide(rest, move, start_right)
        times = np.linspace(0, length, int(round(length * FPS)) + 1)
        values = [(x_at(t), 0.0, 0.0) for t in times]
        values[-1] = values[0]
        doc.animation(name, [(bar_node, "translation", times, values)])
    return doc


def band(x):
    """A white ring round a rung at x, proud of its surface: only the arc that stands out of the bar, its two edges
    tucked just inside it."""
    ring = [(RUNG_RADIUS - BAND_TUBE * 0.4 + BAND_TUBE * np.cos(a), BAND_TUBE * np.sin(a))
            for a in np.radians(np.linspace(-BAND_ARC_DEGREES, BAND_ARC_DEGREES, BAND_STEPS + 1))]
    return along_x(shapes.lathe(ring, SEGMENTS)).moved(x, 0, 0)


def pinned_half(side, reach):
    """A half rung from its rail (the origin) to `reach` towards the middle, for side -1 (left) or 1 (right): its
    bar, ending in the knob, and its bands."""
    inward = -side
    bar = hidden_end_bar(0, reach)
    spots = np.arange(BAND_SPACING, reach - KNOB_RADIUS, BAND_SPACING)
    bands = shapes.merge(*[band(x) for x in spots])
    mirror = shapes.scaling(inward, 1, 1)
    return shapes.merge(bar, knob(reach)).transformed(mirror), bands.transformed(mirror)


def swing(doc, nodes, name, shift):
    """A loop that lifts and lowers the nodes' free ends together; each node turns round its own pin."""
    times = np.linspace(0, SWING_SECONDS, int(round(SWING_SECONDS * FPS)) + 1)
    channels = []
    for node, side in nodes:
        angles = SWING_DEGREES * np.sin(2 * np.pi * (times / SWING_SECONDS + shift))
        # A left bar's free end points to +x, so a turn about +z lifts it; the right bar turns the other way.
        values = [gltf.quaternion((0, 0, 1), -side * a) for a in angles]
        values[-1] = values[0]
        channels.append((node, "rotation", times, values))
    doc.animation(name, channels)


def swinging_rung(name, halves):
    """halves: (node name, side, colour, reach); each half hangs on its rail at x = side * RAIL_X."""
    doc = gltf.Document(display_space=True)
    nodes = []
    for node_name, side, colour, reach in halves:
        bar, bands = pinned_half(side, reach)
        paint = doc.material(f"Paint{node_name}", wood.painted(bar, colour), roughness=0.55)
        stripe = doc.material(f"Band{node_name}", wood.painted(bands, BAND, seed=5), roughness=0.5)
        mesh = doc.mesh(node_name, [doc.primitive(bar, paint), doc.primitive(bands, stripe)])
        nodes.append((doc.node(node_name, translation=(side * RAIL_X, 0, 0), mesh=mesh), side))
    doc.scene([doc.node(name, children=[node for node, _ in nodes])])
    for clip, shift in (("Swing0", 0.0), ("Swing1", 0.5)):
        swing(doc, nodes, clip, shift)
    return doc


def cap(outline, height, facing_up):
    """A flat lid over an outline of (x, z) points, at a height."""
    centre = outline.mean(axis=0)
    points = np.vstack([[centre], outline])
    positions = np.stack([points[:, 0], np.full(len(points), height), points[:, 1]], 1)
    count = len(outline)
    triangles = [(0, 1 + (k + 1) % count, 1 + k) for k in range(count)]
    triangles = np.array(triangles)[:, ::-1] if not facing_up else np.array(triangles)
    normal = (0.0, 1.0 if facing_up else -1.0, 0.0)
    return shapes.Mesh(positions, triangles, np.tile(normal, (len(points), 1)), np.zeros((len(points), 2)))


def rails():
    outline = shapes.rounded_outline(RAIL_SIZE[0], RAIL_SIZE[1], 0.05, steps=3)
    side = shapes.merge(shapes.extrude(outline, np.linspace(0, 2, RAIL_STATIONS + 1)), cap(outline, 2.0, True),
                        cap(outline, 0.0, False))
    both = shapes.merge(side.moved(-RAIL_X, 0, 0), side.moved(RAIL_X, 0, 0))
    return both


def main():
    long_rung = hidden_end_bar(-RAIL_X, RAIL_X, GRAIN_SPACING)
    single("RungLong", long_rung, "Wood", wood.grained(long_rung, WOOD, along=0)).write("rung_long.glb")
    for name, side, colour in (("RungLeft", -1, LEFT), ("RungRight", 1, RIGHT)):
        mesh = half_rung(side)
        single(name, mesh, "Paint", wood.painted(mesh, colour)).write(f"{name[:4].lower()}_{name[4:].lower()}.glb")
    moving_rung().write("rung_moving.glb")
    half_reach = RAIL_X - HALF_END
    swinging_rung("RungLeftSwing", [("Bar", -1, LEFT, half_reach)]).write("rung_left_swing.glb")
    swinging_rung("RungRightSwing", [("Bar", 1, RIGHT, half_reach)]).write("rung_right_swing.glb")
    meet = RAIL_X - KNOB_RADIUS - MIDDLE_GAP
    swinging_rung("RungBothSwing", [("BarLeft", -1, LEFT, meet), ("BarRight", 1, RIGHT, meet)]).write(
        "rung_both_swing.glb")
    pair = rails()
    single("Rails", pair, "Wood", wood.grained(pair, WOOD, along=1, seed=11, streak=0.01)).write("rail.glb")


if __name__ == "__main__":
    main()

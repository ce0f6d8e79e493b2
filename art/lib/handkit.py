"""The cartoon hand that the climbing hands are made of: its shape, bones, skin weights, sleeve and poses.

What it is for: the hand recipes (Resources/App/Model/hand.py, Resources/App/Model/Climb/hand_right.py), which pick
a `Build` (where the forearm points, how far the sleeve runs, the material names, size and origin) and write their
own animations from the poses here. What it is not: a recipe itself, nor a general character rig.

    build = Build(arm=(0, -0.8, 0.6), sleeve_end=1.3, sleeve_material="Shirt", scale=2.2, origin="grip")
    doc, bones = build.document()                # skin and sleeve meshes, bones, materials
    bones.animate(doc, "Idle", 2.0, lambda t: (grip_pose(0.2 * np.sin(t)), {}))
    doc.write("hand_right.glb")

Model space before `scale` and `origin`: the wrist at the origin, fingers up (+y), the back of the hand towards the
viewer (+z), the thumb on the left (-x). Bone `Arm` sits at the elbow, FOREARM metres from the wrist along `arm`;
`Hand` at the wrist; each finger and the thumb have three bones, base to tip. Rest rotations are all identity, so a
pose rotates about the model's own axes. Mirror x for a left hand.
"""

import numpy as np

import gltf
import shapes
from gltf import multiply, quaternion

SKIN_TONE = "#F6C29A"
SLEEVE_COLOUR = "#1495B4"  # The game dresses the sleeve over this.
STEP = 0.0068  # Spacing of the hand's vertices, metres: smaller is smoother and heavier.

FOREARM = 0.6
WRIST_HALF = (0.031, 0.024)  # Half width and half thickness of the wrist.
PALM_CENTRE, PALM_HALF, PALM_ROUNDING = (0.0, 0.05, 0.0), (0.048, 0.05, 0.019), 0.016

# name: knuckle, fan (degrees towards the pinky), lengths of the three bones, radius.
FINGERS = {
    "Index": ((-0.0335, 0.096, 0.0), -6.0, (0.032, 0.022, 0.018), 0.0135),
    "Middle": ((-0.0105, 0.100, 0.0), -1.0, (0.035, 0.024, 0.019), 0.0140),
    "Ring": ((0.0125, 0.097, 0.0), 5.0, (0.033, 0.022, 0.018), 0.0135),
    "Pinky": ((0.0335, 0.089, 0.0), 11.0, (0.026, 0.018, 0.016), 0.0122),
}
THUMB_BASE = (-0.026, 0.026, -0.006)
THUMB_BONES = (((-0.70, 0.64, -0.30), 0.034), ((-0.50, 0.84, -0.22), 0.025), ((-0.38, 0.91, -0.16), 0.020))
THUMB_RADIUS = 0.0155

HIDDEN_OVERLAP = 0.02  # How far the skin runs on inside the sleeve, past the cuff.
SLEEVE_CUFF = 0.10  # Where the sleeve ends, this far from the wrist along the forearm.
SLEEVE_RADII = (0.056, 0.046)  # At the elbow and at the cuff.
SLEEVE_SQUASH = 0.88  # Depth over width.
RUNG_RADIUS = 0.04
# Where a rung's axis lies in the gripping hand (it runs along x): just in front of the palm at the knuckles.
GRIP_CENTRE = np.array((0.0, 0.094, -(PALM_HALF[2] + RUNG_RADIUS + 0.001)))


def unit(vector):
    vector = np.asarray(vector, dtype=np.float64)
    return vector / np.linalg.norm(vector)


def finger_joints(name):
    """Knuckle, the two joints and the tip of one finger."""
    knuckle, fan, lengths, _ = FINGERS[name]
    direction = np.array([np.sin(np.radians(fan)), np.cos(np.radians(fan)), 0.0])
    points = [np.array(knuckle)]
    for length in lengths:
        points.append(points[-1] + direction * length)
    return np.array(points)


def thumb_joints():
    points = [np.array(THUMB_BASE)]
    for direction, length in THUMB_BONES:
        points.append(points[-1] + unit(direction) * length)
    return np.array(points)


def digit_joints(name):
    return thumb_joints() if name == "Thumb" else finger_joints(name)


# The shape, as one distance field.

def palm_field(p):
    # The palm widens from the wrist to the knuckles and its back arches a little.
    widening = 0.74 + 0.26 * shapes.smoothstep(-0.01, 0.075, p[:, 1])
    arched = p.copy()
    arched[:, 0] = p[:, 0] / widening
    arched[:, 2] = p[:, 2] + 2.0 * p[:, 0] ** 2 - 0.002
    return shapes.round_box(arched, PALM_CENTRE, PALM_HALF, PALM_ROUNDING)


def digit_field(p, joints, radius):
    # Chunky toy fingers: a little slimmer between the joints, a round bulb at the tip.
    radii = [radius, radius * 0.96, radius * 0.94, radius * 0.98]
    field = shapes.round_cone(p, joints[0], joints[1], radii[0], radii[1])
    for k in (1, 2):
        bone = shapes.round_cone(p, joints[k], joints[k + 1], radii[k], radii[k + 1])
        field = shapes.smooth_union(field, bone, 0.003)
    return field


class Build:
    """One hand model: where its forearm points and how it is dressed, sized and placed.

    arm: the direction from the wrist to the elbow. sleeve_end: how far from the wrist the sleeve runs (past the
    elbow it stands for the upper arm). scale: multiplies every length. origin: "wrist", or "grip" to put the rung's
    axis of the grip (GRIP_CENTRE) at the model's origin. display_colours: the materials' colours in display
    space (gltf.display) rather than linear. cuff: how far from the wrist the sleeve ends; cuff_roll: the radius
    of its rolled edge. tiles_round: how many times the shirt's tile goes round the sleeve."""

    def __init__(self, arm=(0.0, -1.0, 0.0), sleeve_end=FOREARM + 0.05, skin_material="Skin",
                 sleeve_material="Sleeve", scale=1.0, origin="wrist", sleeve_radii=SLEEVE_RADII,
                 display_colours=False, cuff=SLEEVE_CUFF, cuff_roll=0.007, tiles_round=1):
        self.arm = unit(arm)
        self.tiles_round = tiles_round
        self.cuff, self.cuff_roll = cuff, cuff_roll
        self.display_colours = display_colours
        self.sleeve_radii = sleeve_radii
        self.sleeve_end = sleeve_end
        self.skin_material, self.sleeve_material = skin_material, sleeve_material
        self.scale = scale
        self.shift = -GRIP_CENTRE if origin == "grip" else np.zeros(3)

    def elbow(self):
        return self.arm * FOREARM

    def arm_field(self, p):
        squash = WRIST_HALF[1] / WRIST_HALF[0]
        # The wrist's flat side faces the back of the hand whichever way the forearm leans.
        scaled = p * [1.0, 1.0, 1.0 / squash]
        end = np.array((0.0, 0.012, 0.0)) + self.arm * 0.182
        end[2] /= squash
        return shapes.round_cone(scaled, (0, 0.012, 0), end, WRIST_HALF[0], WRIST_HALF[0] * 1.06) * squash

    def part_fields(self, p):
        """The hand's parts, each its own field: the palm with the arm, each finger, the thumb."""
        parts = {"Palm": shapes.smooth_union(palm_field(p), self.arm_field(p), 0.03)}
        for name, (_, _, _, radius) in FINGERS.items():
            parts[name] = digit_field(p, finger_joints(name), radius)
        parts["Thumb"] = digit_field(p, thumb_joints(), THUMB_RADIUS)
        return parts

    def hand_field(self, p):
        parts = self.part_fields(p)
        fingers = np.minimum.reduce([parts[name] for name in FINGERS])
        field = shapes.smooth_union(parts["Palm"], parts["Thumb"], 0.014)
        return shapes.smooth_union(field, fingers, 0.007)

    def skeleton(self):
        bones = gltf.Skeleton()
        bones.bone("Arm", self.elbow())
        bones.bone("Hand", (0, 0, 0), "Arm")
        for name in list(FINGERS) + ["Thumb"]:
            joints = digit_joints(name)
            bones.bone(f"{name}1", joints[0], "Hand")
            bones.bone(f"{name}2", joints[1], f"{name}1")
            bones.bone(f"{name}3", joints[2], f"{name}2")
        return bones

    def weights(self, points, bones):
        """Each point follows its part: the palm the wrist's blend of arm and hand, a finger its own chain.

        Parts share smoothly where their fields meet, so the webs between fingers stretch instead of tearing."""
        count = len(bones.names)
        arm, hand = bones.index("Arm"), bones.index("Hand")
        chains = {"Palm": shapes.chain_weights(points, [self.elbow(), (0, 0, 0), (0, 0.2, 0)], [arm, hand],
                                               count, 0.03)}
        for name in list(FINGERS) + ["Thumb"]:
            joints = digit_joints(name)
            start = joints[0] - unit(joints[1] - joints[0]) * 0.03
            bones_of = [hand] + [bones.index(f"{name}{k}") for k in (1, 2, 3)]
            chains[name] = shapes.chain_weights(points, np.vstack([start, joints]), bones_of, count,
                                                0.016 if name == "Thumb" else 0.011)
        fields = self.part_fields(points)
        closeness = np.stack([-fields[name] for name in chains], 1) / 0.004
        membership = np.exp(closeness - closeness.max(axis=1, keepdims=True))
        membership /= membership.sum(axis=1, keepdims=True)
        return sum(membership[:, k : k + 1] * chains[name] for k, name in enumerate(chains))

    def skin(self):
        reach = self.arm * 0.2
        low = np.minimum((-0.11, -0.05, -0.05), reach - 0.045)
        high = np.maximum((0.075, 0.225, 0.04), reach + 0.045)
        mesh = shapes.surface_nets(self.hand_field, low, high, STEP)
        # The part hidden in the sleeve is never seen: drop it. Past the cuff the arm follows the sleeve rigidly, and
        # the cuff's lining closes round it, so a short overlap is enough.
        inside = (mesh.positions @ self.arm) > self.cuff + HIDDEN_OVERLAP
        mesh = mesh.only(~np.any(inside[mesh.triangles], axis=1))
        mesh.colours = skin_tints(mesh.positions, mesh.normals)
        return mesh

    def sleeve(self):
        """A loose sleeve from its far end to a rolled cuff, with a dark inside that meets the arm.

        uv: u from 0 to tiles_round round (its seam on the palm side, away from the viewer), v along the sleeve at the
        same scale, so a square tile of cloth stays square; the game repeats the shirt's texture."""
        elbow, cuff = self.sleeve_radii
        roll = self.cuff_roll
        end, far = -self.sleeve_end, -FOREARM
        profile = [(0.0, end), (elbow * 0.7, end + 0.005), (elbow * 0.95, end + 0.02)]
        # The cloth follows the arm rigidly and is lit per pixel, so its straight runs need no rings between ends.
        profile += [(elbow, end + 0.04)] if far - end > 0.06 else []
        top = -self.cuff
        profile += [(elbow, far - 0.01), (cuff, top - roll)]
        profile += [(cuff - roll + roll * np.cos(a), top - roll + roll * np.sin(a))
                    for a in np.radians(np.linspace(20, 160, 6))]
        profile += [(cuff - 2 * roll, top - 0.02), (cuff - 2.2 * roll, top - 0.05), (0.0, top - 0.07)]
        mesh = shapes.lathe(profile, 28)
        tile = 2 * np.pi * cuff / self.tiles_round
        # v grows from the cuff towards the far end: the tile's top (v = 0) faces the hand.
        mesh.uvs = np.stack([mesh.uvs[:, 0] * self.tiles_round, (top - mesh.positions[:, 1]) / tile], 1)
        facing_in = np.sum(mesh.normals[:, [0, 2]] * mesh.positions[:, [0, 2]], axis=1) < 0
        # The rolled edge a shade darker, so that the cuff reads as a fold whatever the cloth.
        rolled = mesh.positions[:, 1] > top - 2 * roll
        shade = np.where(facing_in, 0.45, np.where(rolled, 0.88, 1.0))
        mesh.colours = np.stack([shade, shade, shade, np.ones_like(shade)], 1)
        mesh = mesh.transformed(shapes.rotation((0, 1, 0), 180) @ shapes.scaling(1.0, 1.0, SLEEVE_SQUASH))
        return mesh.transformed(shapes.aligning(-self.arm))

    def placed(self, mesh):
        return mesh.transformed(shapes.scaling(self.scale) @ shapes.translation(*self.shift))

    def document(self):
        """The model without animations: (Document, Skeleton); animate the skeleton, then write the document."""
        bones = self.skeleton()
        skin = self.skin()
        joints, weights = shapes.strongest_four(self.weights(skin.positions, bones))
        cloth = self.sleeve()
        arm = bones.index("Arm")
        cloth_joints = np.tile(np.array([arm, 0, 0, 0], dtype=np.uint16), (len(cloth.positions), 1))
        cloth_weights = np.tile([1.0, 0.0, 0.0, 0.0], (len(cloth.positions), 1))
        bones.heads = [(head + self.shift) * self.scale for head in bones.heads]

        doc = gltf.Document(display_space=self.display_colours)
        paint = gltf.display if self.display_colours else gltf.colour
        skin_material = doc.material(self.skin_material, paint(SKIN_TONE), roughness=0.7)
        sleeve_material = doc.material(self.sleeve_material, paint(SLEEVE_COLOUR), roughness=0.9)
        roots, skin_number = bones.add_to(doc)
        mesh = doc.mesh("Hand", [doc.primitive(self.placed(skin), skin_material, joints, weights),
                                 doc.primitive(self.placed(cloth), sleeve_material, cloth_joints, cloth_weights)])
        body = doc.node("HandMesh", mesh=mesh, skin=skin_number)
        doc.scene(roots + [body])
        return doc, bones


def skin_tints(points, normals):
    """Multiplies the skin colour: a lighter palm and rosy fingertips, so that any skin tone works."""
    tint = np.tile([0.94, 0.94, 0.94], (len(points), 1))
    palm_side = shapes.smoothstep(0.1, -0.5, normals[:, 2])[:, None]
    tint = tint + (1.0 - tint) * palm_side
    rosy = np.array([1.0, 0.86, 0.84])
    for name in list(FINGERS) + ["Thumb"]:
        near_tip = shapes.smoothstep(0.016, 0.004, np.linalg.norm(points - digit_joints(name)[-1], axis=1))[:, None]
        tint = tint * (1 - 0.8 * near_tip) + tint * rosy * 0.8 * near_tip
    return np.concatenate([tint, np.ones((len(points), 1))], 1)


# Poses: {bone: rotation}. Curls bend a finger towards the palm (-z), spreads fan it sideways.

def finger_hinge(name):
    joints = finger_joints(name)
    return np.cross(unit(joints[1] - joints[0]), (0.0, 0.0, 1.0))


SPREAD_SIDE = {"Index": 1.0, "Middle": 0.25, "Ring": -0.6, "Pinky": -1.3}


def finger(name, curl1, curl2, curl3, spread=0.0):
    hinge = finger_hinge(name)
    first = multiply(quaternion((0, 0, 1), spread), quaternion(hinge, -curl1))
    return {f"{name}1": first, f"{name}2": quaternion(hinge, -curl2), f"{name}3": quaternion(hinge, -curl3)}


def thumb(curl, across=0.0, out=0.0):
    """curl bends the thumb's last two joints, across swings it over the palm, out opens it away from the fingers."""
    joints = thumb_joints()
    along = unit(joints[1] - joints[0])
    hinge = unit(np.cross(along, (0.0, 0.0, 1.0)))
    base = multiply(quaternion((0, 0, 1), out), quaternion(along, -across * 0.6))
    base = multiply(quaternion(hinge, -across), base)
    return {"Thumb1": base, "Thumb2": quaternion(hinge, -curl), "Thumb3": quaternion(hinge, -curl * 1.1)}


def hand_pose(curls, spread, thumb_curl, thumb_across, thumb_out=0.0):
    """curls: {finger: (curl1, curl2, curl3)} in degrees; spread in degrees for the whole fan."""
    pose = thumb(thumb_curl, thumb_across, thumb_out)
    for name in FINGERS:
        pose.update(finger(name, *curls[name], spread * SPREAD_SIDE[name]))
    return pose


def grip_curls():
    """Bends that lay each finger round the rung at GRIP_CENTRE: each joint turns until the next one meets it."""
    curls = {}
    for name, (_, _, lengths, radius) in FINGERS.items():
        joints = finger_joints(name)
        hinge, direction = finger_hinge(name), unit(joints[1] - joints[0])
        around = RUNG_RADIUS + radius * 0.9
        point, total, bends = joints[0], 0.0, []
        for length in lengths:
            for bend in np.arange(0.0, 120.0, 0.5):
                turned = shapes.rotation(hinge, -(total + bend))[:3, :3] @ direction
                end = point + turned * length
                if np.linalg.norm((end - GRIP_CENTRE)[1:]) <= around:
                    break
            bends.append(bend)
            total += bend
            point = end
        curls[name] = tuple(bends)
    return curls


RELAXED = {name: (14.0, 18.0, 10.0) for name in FINGERS}
OPEN = {name: (-8.0, -4.0, -2.0) for name in FINGERS}
SPLAYED = {name: (-14.0, -8.0, -4.0) for name in FINGERS}
GRIP = grip_curls()


def blend(a, b, t):
    """Between two poses; rotations are blended and renormalised."""
    result = {}
    for bone in set(a) | set(b):
        qa, qb = a.get(bone, gltf.IDENTITY), b.get(bone, gltf.IDENTITY)
        if np.dot(qa, qb) < 0:
            qb = -qb
        q = qa * (1 - t) + qb * t
        result[bone] = q / np.linalg.norm(q)
    return result


def ease(t):
    t = np.clip(t, 0, 1)
    return t * t * (3 - 2 * t)


def relaxed_pose(breath=0.0):
    curls = {name: tuple(c + breath * (3.0 + k) for c in RELAXED[name]) for k, name in enumerate(FINGERS)}
    return hand_pose(curls, 2.0 + breath * 1.5, 10.0 + breath * 3, 8.0, 4.0)


def open_pose():
    return hand_pose(OPEN, 10.0, -6.0, -4.0, 10.0)


def splayed_pose():
    """Wider than open: the fingers fanned right out, as in a fright."""
    return hand_pose(SPLAYED, 22.0, -10.0, -8.0, 22.0)


def grip_pose(squeeze=0.0):
    curls = {name: tuple(c + squeeze * 6 for c in GRIP[name]) for name in FINGERS}
    return hand_pose(curls, -1.0, 25.0 + squeeze * 8, 55.0, 25.0)

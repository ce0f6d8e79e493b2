"""The climbing hand: a right cartoon hand on a sleeved forearm, skinned, with its animations -> hand.glb.

Model space: the wrist at the origin, fingers up (+y), the back of the hand towards the viewer (+z), the thumb on
the left (-x). The forearm runs 0.6 m down to the elbow. Mirror x for the left hand.
Change the tables below to change the hand; the animations follow the bones wherever they are.
"""

import numpy as np

import gltf
import shapes
from gltf import quaternion, multiply

SKIN_TONE = "#F6C29A"
SLEEVE_COLOUR = "#1495B4"  # The game sets the shirt over this.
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

SLEEVE_CUFF = -0.10  # Where the sleeve ends, below the wrist.
SLEEVE_RADII = (0.056, 0.046)  # At the elbow and at the cuff.
SLEEVE_SQUASH = 0.88  # Depth over width.
RUNG_RADIUS = 0.04
# Where a rung's axis lies in the grabbing hand (it runs along x): just in front of the palm at the knuckles.
GRIP_CENTRE = (0.0, 0.094, -(PALM_HALF[2] + RUNG_RADIUS + 0.001))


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


# The shape, as one distance field.

def arm_field(p):
    squash = WRIST_HALF[1] / WRIST_HALF[0]
    scaled = p * [1.0, 1.0, 1.0 / squash]
    return shapes.round_cone(scaled, (0, 0.012, 0), (0, -0.17, 0), WRIST_HALF[0], WRIST_HALF[0] * 1.06) * squash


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


def part_fields(p):
    """The hand's parts, each its own field: the palm with the arm, each finger, the thumb."""
    parts = {"Palm": shapes.smooth_union(palm_field(p), arm_field(p), 0.03)}
    for name, (_, _, _, radius) in FINGERS.items():
        parts[name] = digit_field(p, finger_joints(name), radius)
    parts["Thumb"] = digit_field(p, thumb_joints(), THUMB_RADIUS)
    return parts


def hand_field(p):
    parts = part_fields(p)
    fingers = np.minimum.reduce([parts[name] for name in FINGERS])
    field = shapes.smooth_union(parts["Palm"], parts["Thumb"], 0.014)
    return shapes.smooth_union(field, fingers, 0.007)


# Bones and weights.

def skeleton():
    bones = gltf.Skeleton()
    bones.bone("Arm", (0, -FOREARM, 0))
    bones.bone("Hand", (0, 0, 0), "Arm")
    for name in FINGERS:
        joints = finger_joints(name)
        bones.bone(f"{name}1", joints[0], "Hand")
        bones.bone(f"{name}2", joints[1], f"{name}1")
        bones.bone(f"{name}3", joints[2], f"{name}2")
    joints = thumb_joints()
    bones.bone("Thumb1", joints[0], "Hand")
    bones.bone("Thumb2", joints[1], "Thumb1")
    bones.bone("Thumb3", joints[2], "Thumb2")
    return bones


def hand_weights(points, bones):
    """Each point follows its part: the palm the wrist's blend of arm and hand, a finger its own chain.

    Parts share smoothly where their fields meet, so the webs between fingers stretch instead of tearing."""
    count = len(bones.names)
    arm, hand = bones.index("Arm"), bones.index("Hand")
    chains = {"Palm": shapes.chain_weights(points, [(0, -FOREARM, 0), (0, 0, 0), (0, 0.2, 0)], [arm, hand],
                                           count, 0.03)}
    for name in list(FINGERS) + ["Thumb"]:
        joints = finger_joints(name) if name != "Thumb" else thumb_joints()
        start = joints[0] - unit(joints[1] - joints[0]) * 0.03
        bones_of = [hand] + [bones.index(f"{name}{k}") for k in (1, 2, 3)]
        chains[name] = shapes.chain_weights(points, np.vstack([start, joints]), bones_of, count,
                                            0.016 if name == "Thumb" else 0.011)
    fields = part_fields(points)
    closeness = np.stack([-fields[name] for name in chains], 1) / 0.004
    membership = np.exp(closeness - closeness.max(axis=1, keepdims=True))
    membership /= membership.sum(axis=1, keepdims=True)
    return sum(membership[:, k : k + 1] * chains[name] for k, name in enumerate(chains))


def skin_tints(points, normals):
    """Multiplies the skin colour: a lighter palm and rosy fingertips, so that any skin tone works."""
    tint = np.tile([0.94, 0.94, 0.94], (len(points), 1))
    palm_side = shapes.smoothstep(0.1, -0.5, normals[:, 2])[:, None]
    tint = tint + (1.0 - tint) * palm_side
    rosy = np.array([1.0, 0.86, 0.84])
    for name in list(FINGERS) + ["Thumb"]:
        joints = finger_joints(name) if name != "Thumb" else thumb_joints()
        near_tip = shapes.smoothstep(0.016, 0.004, np.linalg.norm(points - joints[-1], axis=1))[:, None]
        tint = tint * (1 - 0.8 * near_tip) + tint * rosy * 0.8 * near_tip
    return np.concatenate([tint, np.ones((len(points), 1))], 1)


def sleeve():
    """A loose sleeve from past the elbow to a rolled cuff, with a dark inside that meets the arm."""
    elbow, cuff = SLEEVE_RADII
    roll = 0.007
    profile = [(0.0, -FOREARM - 0.05), (elbow * 0.7, -FOREARM - 0.045), (elbow * 0.95, -FOREARM - 0.03)]
    profile += [(elbow + (cuff - elbow) * t, -FOREARM - 0.01 + (SLEEVE_CUFF - roll + FOREARM + 0.01) * t)
                for t in np.linspace(0, 1, 8)]
    profile += [(cuff - roll + roll * np.cos(a), SLEEVE_CUFF - roll + roll * np.sin(a))
                for a in np.radians(np.linspace(20, 160, 6))]
    profile += [(cuff - 2 * roll, SLEEVE_CUFF - 0.02), (cuff - 2.2 * roll, SLEEVE_CUFF - 0.05), (0.0, SLEEVE_CUFF - 0.07)]
    mesh = shapes.lathe(profile, 24).transformed(shapes.scaling(1.0, 1.0, SLEEVE_SQUASH))
    facing_in = np.sum(mesh.normals[:, [0, 2]] * mesh.positions[:, [0, 2]], axis=1) < 0
    shade = np.where(facing_in, 0.45, 1.0)
    mesh.colours = np.stack([shade, shade, shade, np.ones_like(shade)], 1)
    return mesh


# Poses: {bone: rotation}. Curls bend a finger towards the palm (-z), spreads fan it sideways.

def finger_hinge(name):
    joints = finger_joints(name)
    return np.cross(unit(joints[1] - joints[0]), (0.0, 0.0, 1.0))


def finger(name, curl1, curl2, curl3, spread=0.0):
    hinge = finger_hinge(name)
    first = multiply(quaternion((0, 0, 1), spread), quaternion(hinge, -curl1))
    return {f"{name}1": first, f"{name}2": quaternion(hinge, -curl2), f"{name}3": quaternion(hinge, -curl3)}


SPREAD_SIDE = {"Index": 1.0, "Middle": 0.25, "Ring": -0.6, "Pinky": -1.3}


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
GRIP = grip_curls()


def blend(a, b, t):
    """Between two hand poses made by hand_pose; rotations are blended and renormalised."""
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


def grip_pose(squeeze=0.0):
    curls = {name: tuple(c + squeeze * 6 for c in GRIP[name]) for name in FINGERS}
    return hand_pose(curls, -1.0, 25.0 + squeeze * 8, 55.0, 25.0)


IDLE_LENGTH, OPEN_LENGTH, GRAB_LENGTH, FLAIL_LENGTH, RELEASE_LENGTH = 2.4, 0.3, 0.25, 1.0, 0.5


def idle(t):
    phase = 2 * np.pi * t / IDLE_LENGTH
    pose = relaxed_pose(np.sin(phase))
    pose["Hand"] = quaternion((1, 0, 0), 2.0 * np.sin(phase + 0.8))
    return pose, {}


def reach(t):
    return blend(relaxed_pose(), open_pose(), ease(t / OPEN_LENGTH)), {}


def grab(t):
    closing = ease(t / (GRAB_LENGTH * 0.7))
    squeeze = np.sin(np.pi * np.clip((t - GRAB_LENGTH * 0.5) / (GRAB_LENGTH * 0.5), 0, 1))
    pose = blend(open_pose(), grip_pose(squeeze * 0.5), closing)
    pose["Hand"] = quaternion((1, 0, 0), -4.0 * squeeze)
    return pose, {}


def flail(t):
    phase = 2 * np.pi * t / FLAIL_LENGTH
    curls = {name: tuple(10 + 28 * (0.5 + 0.5 * np.sin(2 * phase + k * 1.3 + j * 0.7)) for j in range(3))
             for k, name in enumerate(FINGERS)}
    pose = hand_pose(curls, 8.0 + 6.0 * np.sin(2 * phase), 10 + 20 * (0.5 + 0.5 * np.sin(2 * phase + 2)), 0.0, 12.0)
    pose["Arm"] = multiply(quaternion((0, 0, 1), 7.0 * np.sin(phase)), quaternion((1, 0, 0), 3.0 * np.sin(2 * phase)))
    pose["Hand"] = quaternion((0, 0, 1), -14.0 * np.sin(phase + 0.6))
    return pose, {}


def release(t):
    opening = ease(t / (RELEASE_LENGTH * 0.5))
    falling = ease(t / RELEASE_LENGTH)
    pose = blend(grip_pose(), open_pose(), opening)
    pose["Arm"] = quaternion((1, 0, 0), -5.0 * falling)
    pose["Hand"] = quaternion((1, 0, 0), 14.0 * falling)
    return pose, {"Arm": (0.0, -0.12 * falling, 0.0)}


def main():
    bones = skeleton()
    low, high = (-0.11, -0.19, -0.05), (0.075, 0.225, 0.04)
    skin = shapes.surface_nets(hand_field, low, high, STEP)
    skin.colours = skin_tints(skin.positions, skin.normals)
    joints, weights = shapes.strongest_four(hand_weights(skin.positions, bones))
    cloth = sleeve()
    arm = bones.index("Arm")
    cloth_joints = np.tile(np.array([arm, 0, 0, 0], dtype=np.uint16), (len(cloth.positions), 1))
    cloth_weights = np.tile([1.0, 0.0, 0.0, 0.0], (len(cloth.positions), 1))

    doc = gltf.Document()
    skin_material = doc.material("Skin", SKIN_TONE, roughness=0.7)
    sleeve_material = doc.material("Sleeve", SLEEVE_COLOUR, roughness=0.9)
    roots, skin_number = bones.add_to(doc)
    mesh = doc.mesh("Hand", [doc.primitive(skin, skin_material, joints, weights),
                             doc.primitive(cloth, sleeve_material, cloth_joints, cloth_weights)])
    body = doc.node("HandMesh", mesh=mesh, skin=skin_number)
    for name, length, pose in (("Idle", IDLE_LENGTH, idle), ("Open", OPEN_LENGTH, reach), ("Grab", GRAB_LENGTH, grab),
                               ("Flail", FLAIL_LENGTH, flail), ("Release", RELEASE_LENGTH, release)):
        bones.animate(doc, name, length, pose)
    doc.scene(roots + [body])
    doc.write("hand.glb")


if __name__ == "__main__":
    main()

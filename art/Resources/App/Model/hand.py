"""The first climbing hand: a right cartoon hand on a sleeved forearm, skinned, with its animations -> hand.glb.

Model space: the wrist at the origin, fingers up (+y), the back of the hand towards the viewer (+z), the thumb on
the left (-x). The forearm runs 0.6 m straight down to the elbow. Mirror x for the left hand. The shape, bones and
poses are handkit's; this recipe picks the plain build and writes the first set of animations.
"""

import numpy as np

from gltf import quaternion, multiply
from handkit import Build, blend, ease, grip_pose, hand_pose, open_pose, relaxed_pose, FINGERS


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
    doc, bones = Build().document()
    for name, length, pose in (("Idle", IDLE_LENGTH, idle), ("Open", OPEN_LENGTH, reach), ("Grab", GRAB_LENGTH, grab),
                               ("Flail", FLAIL_LENGTH, flail), ("Release", RELEASE_LENGTH, release)):
        bones.animate(doc, name, length, pose)
    doc.write("hand.glb")


if __name__ == "__main__":
    main()

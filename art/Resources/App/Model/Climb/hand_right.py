"""The climber's right hand -> hand_right.glb: a cartoon hand on a long sleeved forearm, skinned, with the clips that
the climb's hand animator plays. The left hand is this model mirrored in x.

Sized for a ladder whose rungs are one unit apart: SCALE times the handkit hand, gripping a rung of radius
RUNG_RADIUS * SCALE. The model's origin is the rung's axis in the grip, so a hand object placed on a rung's centre
line holds it. The forearm leans out to the side, down and back towards the viewer, and its sleeve (material
"Shirt") runs on far enough to leave the bottom of the screen; the skin has its own material "Skin". Colours are in
display space, as the game's renderer shows them: the shirt's texture and the skin tone come out as picked.

Clips (all end where "Idle" begins unless they say otherwise):
    Idle            2.0 s, loops: holding the rung, a slow squeeze and sway.
    OpenAndClose    0.30 s: opens wide as it reaches, curls round the rung as it lands with a small squeeze.
    DidntCatch      0.50 s: fingers splay, the hand shakes three times from the wrist, then grips again.
    FallDownHand    1.0 s: lets go, fingers open, drops and turns away; holds its last pose.
    FallTopHand     1.1 s: the same a moment later and turning the other way; holds its last pose.
    FinishDownHand  2.0 s: lets go, lifts and waves; holds its last pose.
    FinishTopHand   2.0 s: the same wave in the opposite phase.
"""

import numpy as np

from gltf import multiply, quaternion
from handkit import Build, blend, ease, grip_pose, open_pose, splayed_pose

SCALE = 3.0
ARM = (0.38, -0.88, 0.28)  # From the wrist towards the elbow: out to the side, down and back towards the viewer.
SLEEVE_END = 1.45  # Before scaling: the sleeve runs this far from the wrist.
SLEEVE_RADII = (0.062, 0.052)  # Before scaling: a loose, chunky sleeve.
CUFF = 0.075  # Before scaling: the sleeve ends this far from the wrist.
CUFF_ROLL = 0.011  # Before scaling: a chunky rolled cuff.
TILES_ROUND = 2  # The shirt's tile goes twice round the sleeve, so its pattern shows on the part in view.
IDLE_SQUEEZE = 0.15


def idle(t, length=2.0):
    phase = 2 * np.pi * t / length
    pose = grip_pose(IDLE_SQUEEZE + 0.1 * np.sin(phase))
    pose["Hand"] = quaternion((1, 0, 0), 1.5 * np.sin(phase + 0.6))
    pose["Arm"] = quaternion((0, 0, 1), 1.0 * np.sin(phase))
    return pose, {}


def open_and_close(t):
    opening, closing = ease(t / 0.08), ease((t - 0.14) / 0.11)
    squeeze = IDLE_SQUEEZE + 0.5 * np.sin(np.pi * np.clip((t - 0.2) / 0.1, 0, 1))
    pose = blend(blend(grip_pose(IDLE_SQUEEZE), open_pose(), opening), grip_pose(squeeze), closing)
    reach = opening * (1 - closing)
    pose["Hand"] = quaternion((1, 0, 0), 10.0 * reach - 4.0 * (squeeze - IDLE_SQUEEZE))
    return pose, {}


def didnt_catch(t):
    splay, regrip = ease(t / 0.06), ease((t - 0.4) / 0.1)
    shaking = np.clip(t / 0.06, 0, 1) * (1 - regrip)
    wobble = np.sin(2 * np.pi * 3 * (t - 0.06) / 0.34) * shaking
    pose = blend(blend(grip_pose(IDLE_SQUEEZE), splayed_pose(), splay), grip_pose(IDLE_SQUEEZE), regrip)
    pose["Hand"] = multiply(quaternion((0, 0, 1), 18.0 * wobble), quaternion((1, 0, 0), 12.0 * shaking))
    pose["Arm"] = quaternion((0, 0, 1), -5.0 * wobble)
    return pose, {}


def fall(delay, turn):
    def pose_at(t):
        t = t - delay
        letting_go, dropping = ease(t / 0.15), np.clip(t / 0.85, 0, 1) ** 2
        pose = blend(grip_pose(IDLE_SQUEEZE), splayed_pose(), letting_go)
        pose["Hand"] = quaternion((1, 0, 0), 25.0 * letting_go)
        pose["Arm"] = multiply(quaternion((0, 0, 1), turn * dropping), quaternion((1, 0, 0), -30.0 * dropping))
        return pose, {"Arm": np.array((0.0, -0.55, 0.15)) * SCALE * dropping}
    return pose_at


def finish(phase_shift, waves=3, length=2.0):
    def pose_at(t):
        letting_go = ease(t / 0.25)
        waving = np.clip((t - 0.25) / (length - 0.25), 0, 1)
        swing = np.sin(2 * np.pi * waves * waving + phase_shift) * ease(waving * 8)
        pose = blend(grip_pose(IDLE_SQUEEZE), open_pose(), letting_go)
        pose["Hand"] = quaternion((0, 0, 1), 22.0 * swing)
        pose["Arm"] = multiply(quaternion((0, 0, 1), 6.0 * swing), quaternion((1, 0, 0), 12.0 * letting_go))
        return pose, {"Arm": np.array((0.0, 0.12, 0.0)) * SCALE * letting_go}
    return pose_at


def main():
    doc, bones = Build(arm=ARM, sleeve_end=SLEEVE_END, sleeve_material="Shirt", scale=SCALE, origin="grip",
                       sleeve_radii=SLEEVE_RADII, display_colours=True, cuff=CUFF,
                       cuff_roll=CUFF_ROLL, tiles_round=TILES_ROUND).document()
    clips = (("Idle", 2.0, idle), ("OpenAndClose", 0.3, open_and_close), ("DidntCatch", 0.5, didnt_catch),
             ("FallDownHand", 1.0, fall(0.0, 20.0)), ("FallTopHand", 1.1, fall(0.1, -26.0)),
             ("FinishDownHand", 2.0, finish(0.0)), ("FinishTopHand", 2.0, finish(np.pi)))
    for name, length, pose in clips:
        bones.animate(doc, name, length, pose)
    doc.write("hand_right.glb")


if __name__ == "__main__":
    main()

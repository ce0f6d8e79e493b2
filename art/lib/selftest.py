"""Bakes every art source into a scratch folder and checks what comes out.

What it is for: one command that says whether the models and sounds are sound, before the game sees them.
What it is not: a judge of looks; use preview.py and soundcheck.py --plot for that.

    python3 art/lib/selftest.py          # ends with a line 'N passed, N failed'; exits 1 on any failure

Checks: every .glb passes glbcheck; the hands have their bones, materials and animations; the moving rung rests on
each side long enough and loops; solids are closed and face
outwards; every sound passes soundcheck (the tunes, in Ogg, must loop); baking the same source twice gives the
same bytes.
"""

import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np

import glbcheck
import shapes
import soundcheck

ART = Path(__file__).resolve().parent.parent
HAND_BONES = ["Arm", "Hand"] + [f"{f}{k}" for f in ("Index", "Middle", "Ring", "Pinky", "Thumb") for k in (1, 2, 3)]
HAND_ANIMATIONS = ["Idle", "Open", "Grab", "Flail", "Release"]
CLIMB_HAND_ANIMATIONS = ["Idle", "OpenAndClose", "DidntCatch", "FallDownHand", "FallTopHand", "FinishDownHand",
                         "FinishTopHand"]
MOVING_RUNG_ANIMATIONS = ["Move0", "Move1", "Move2"]
MOVING_RUNG_REST = 0.8  # Seconds the moving rung must rest on each side.
SOUND_ENDINGS = (".wav", ".ogg")


def bake(into, cache):
    subprocess.run([sys.executable, ART / "bake.py", "--into", into, "--cache", cache, ART], check=True)


def closed_and_outward(mesh):
    """Every edge is shared by two triangles, and the enclosed volume is positive."""
    _, shared = np.unique(np.round(mesh.positions, 7), axis=0, return_inverse=True)
    corners = shared.reshape(-1)[mesh.triangles]
    edges = np.sort(np.concatenate([corners[:, [0, 1]], corners[:, [1, 2]], corners[:, [2, 0]]]), axis=1)
    _, counts = np.unique(edges, axis=0, return_counts=True)
    a, b, c = (mesh.positions[mesh.triangles[:, k]] for k in range(3))
    volume = np.einsum("ij,ij->i", a, np.cross(b, c)).sum() / 6
    return bool(np.all(counts == 2)) and volume > 0


def shape_faults():
    field = lambda p: shapes.smooth_union(shapes.round_cone(p, (0, 0, 0), (0, 0.1, 0), 0.03, 0.02),
                                          shapes.ellipsoid(p, (0.03, 0, 0), (0.03, 0.02, 0.02)), 0.01)
    solids = {
        "icosphere": shapes.icosphere(0.1, 2),
        "capsule": shapes.capsule(0.05, 0.3, stations=3),
        "rounded cylinder": shapes.rounded_cylinder(0.1, 0.06, 0.3, 0.02),
        "rounded box": shapes.rounded_box((0.3, 0.2, 0.1), 0.03),
        "surface net": shapes.surface_nets(field, (-0.04, -0.04, -0.04), (0.07, 0.13, 0.04), 0.006),
    }
    return [f"{name} is not closed and outward" for name, mesh in solids.items() if not closed_and_outward(mesh)]


def hand_faults(path, animations=HAND_ANIMATIONS, materials=("Skin", "Sleeve")):
    model, _ = glbcheck.check(path)
    gltf = model.gltf
    faults = []
    joints = [gltf["nodes"][j]["name"] for j in gltf["skins"][0]["joints"]]
    faults += [f"hand lacks bone {b}" for b in HAND_BONES if b not in joints]
    faults += [f"hand lacks animation {a}" for a in animations if a not in model.named("animations")]
    faults += [f"hand lacks material {m}" for m in materials if m not in model.named("materials")]
    skin = next(p for p in gltf["meshes"][0]["primitives"] if gltf["materials"][p["material"]]["name"] == "Skin")
    triangles = gltf["accessors"][skin["indices"]]["count"] // 3
    if not 3000 <= triangles <= 6500:
        faults.append(f"hand skin has {triangles} triangles")
    return faults


def moving_rung_faults(path):
    """The bar rests on each side long enough to catch, and every clip ends where it starts."""
    model, _ = glbcheck.check(path)
    faults = [f"moving rung lacks animation {a}" for a in MOVING_RUNG_ANIMATIONS if a not in model.named("animations")]
    for name in MOVING_RUNG_ANIMATIONS:
        if name not in model.named("animations"):
            continue
        clip = model.gltf["animations"][model.named("animations")[name]]
        sampler = clip["samplers"][clip["channels"][0]["sampler"]]
        times = model.accessor(sampler["input"]).reshape(-1)
        x = model.accessor(sampler["output"])[:, 0]
        if not np.allclose(model.accessor(sampler["output"])[0], model.accessor(sampler["output"])[-1]):
            faults.append(f"{name} does not end where it starts")
        step = np.diff(times).mean()
        for side in (x.min(), x.max()):
            resting = np.isclose(x, side, atol=1e-4)
            longest, run = 0, 0
            for flag in np.concatenate([resting, resting]):  # Twice round, for a rest across the loop's seam.
                run = run + 1 if flag else 0
                longest = max(longest, run)
            if (min(longest, len(x)) - 1) * step < MOVING_RUNG_REST:
                faults.append(f"{name} rests {(longest - 1) * step:.2f} s at x = {side:.2f}")
    return faults


def main():
    results = []
    with tempfile.TemporaryDirectory() as scratch:
        first, second = Path(scratch) / "first", Path(scratch) / "second"
        bake(first, Path(scratch) / "cache1")
        bake(second, Path(scratch) / "cache2")
        files = sorted(p for p in first.rglob("*") if p.is_file())
        for path in files:
            name = path.relative_to(first)
            faults = [] if path.read_bytes() == (second / name).read_bytes() else ["bakes differently each time"]
            if path.suffix == ".glb":
                faults += glbcheck.check(path)[1]
                if path.name == "hand.glb":
                    faults += hand_faults(path)
                elif path.name == "hand_right.glb":
                    faults += hand_faults(path, CLIMB_HAND_ANIMATIONS, ("Skin", "Shirt"))
                elif path.name == "rung_moving.glb":
                    faults += moving_rung_faults(path)
            elif path.suffix in SOUND_ENDINGS:
                faults += soundcheck.measure(path, loop=path.suffix == ".ogg")[0]["faults"]
            results.append((str(name), faults))
    results.append(("shapes", shape_faults()))
    for name, faults in results:
        print(f"{'ok  ' if not faults else 'FAIL'} {name}" + "".join(f"\n     {fault}" for fault in faults))
    failed = sum(1 for _, faults in results if faults)
    print(f"{len(results) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

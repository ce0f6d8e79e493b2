#!/usr/bin/env python3
"""One whole unattended run of the store-artwork tools, checked as a maker would before sending it to the stores.

    tests/tools/store_run_check.py build/release/ladder-tools

Runs `ladder-tools --all` over a new product root, with no display and a player's preferences in place, then checks:
it exits 0 and says so; every capture (106), derived file (80) and icon file (63 for each edition) is there at its
size; the feature graphics have no alpha, the rounded icons clear corners and the square ones full ones; each
device's five pages are five different pictures; the run went at least 50 times as fast as real time; standard error
holds only the log's and the tool's own lines; and the player's preferences are as they were.
"""

import hashlib
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

CAPTURES = 106
DERIVED = 80
ICONS_PER_EDITION = 63
PAGES = 5
MIN_SPEED = 50
# 72 climb pages, each waiting 144 s of game time for its clicker.
MIN_GAME_SECONDS = 72 * 144
RUN_TIME_LIMIT = 1800

# The devices captured from the screen and the ones made from them, with their portrait sizes; each has a
# landscape twin, and weibo is landscape only.
MAIN_DEVICES = {"ipadpro": (2048, 2732), "iphone_6_5": (1242, 2688), "iphone": (1242, 2208), "480p": (480, 800)}
DERIVED_DEVICES = {"ipad": (1536, 2048), "1080p": (1080, 1920)}
WEIBO = (450, 300)
AD_SIZES = [(1024, 500), (1080, 480), (1920, 1080)]
CERTIFICATE = (750, 1334)
ICON = 1024
ANDROID_DENSITIES = {"mipmap-hdpi": 72, "mipmap-mdpi": 48, "mipmap-xhdpi": 96, "mipmap-xxhdpi": 144,
                     "mipmap-xxxhdpi": 192}
WINDOWS_TILES = {"Square44x44Logo.scale-200": 88, "Square44x44Logo.targetsize-24": 24,
                 "Square44x44Logo.targetsize-24_altform-unplated": 24, "Square150x150Logo.scale-200": 300,
                 "StoreLogo": 50, "LockScreenLogo.scale-200": 48}
# PNG colour types, and the alpha of an opaque pixel and of a corner that reads as clear: shrinking a rounded icon
# smooths a trace of its edge into the corner pixel.
RGB, RGBA = 2, 6
OPAQUE = 255
CLEAR = 8
# Rounded icons this small have their corner pixel partly covered by the smoothed edge.
SMALLEST_CLEAR_CORNER = 24

PLAYER_PREFERENCES = '{\n  "HighScore": 37,\n  "Sound": 1\n}\n'

faults = []


def fault(text):
    faults.append(text)


def png_header(data):
    """(width, height, colour type) of a PNG."""
    width, height = struct.unpack(">II", data[16:24])
    return width, height, data[25]


def png_corner_alpha(data):
    """The alpha of the top-left pixel of an 8-bit PNG: every filter leaves the first pixel of the first row as it
    is, so it needs no unfiltering. A picture without alpha is opaque."""
    if png_header(data)[2] != RGBA:
        return OPAQUE
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"IDAT":
            idat += data[at + 8:at + 8 + length]
        at += 12 + length
    return zlib.decompressobj().decompress(idat, 5)[4]


def jpeg_size(data):
    at = 2
    while at + 9 < len(data):
        marker, length = data[at + 1], struct.unpack(">H", data[at + 2:at + 4])[0]
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            height, width = struct.unpack(">HH", data[at + 5:at + 9])
            return width, height
        at += 2 + length
    return None


def picture_size(path):
    data = path.read_bytes()
    if data.startswith(b"\x89PNG"):
        return png_header(data)[:2]
    if data.startswith(b"\xff\xd8"):
        return jpeg_size(data)
    return None


def expect_picture(path, size, seen):
    seen.add(path)
    if not path.is_file():
        fault(f"{path}: missing")
        return
    got = picture_size(path)
    if got != tuple(size):
        fault(f"{path}: {got}, not {size}")


def landscape(size):
    return max(size), min(size)


def check_screenshots(out, seen):
    devices = [(name, size, True) for name, size in MAIN_DEVICES.items()]
    devices += [(name, size, False) for name, size in DERIVED_DEVICES.items()]
    for lan in ("cn", "en"):
        for device, portrait, main in devices:
            for shape, size in (("shu", portrait), ("heng", landscape(portrait))):
                check_pages(out / "screenshot" / shape / lan / device, size, main, seen)
        check_pages(out / "screenshot" / "heng" / lan / "weibo", WEIBO, True, seen)


def check_pages(folder, size, main, seen):
    for page in range(1, PAGES + 1):
        expect_picture(folder / f"{page}.jpg", size, seen)
        if not main:
            expect_picture(folder / "png" / f"{page}.png", size, seen)
    if main:
        pictures = [folder / f"{page}.jpg" for page in range(1, PAGES + 1)]
        digests = {hashlib.sha256(p.read_bytes()).hexdigest() for p in pictures if p.is_file()}
        if len(digests) != PAGES:
            fault(f"{folder}: its {PAGES} pages are not {PAGES} different pictures")


def check_store_pages(out, icons, seen):
    for edition in ("shu", "heng"):
        for lan in ("cn", "en"):
            for width, height in AD_SIZES:
                path = out / "adhome" / edition / lan / f"ad_home_{width}x{height}.png"
                expect_picture(path, (width, height), seen)
                if path.is_file() and png_header(path.read_bytes())[2] != RGB:
                    fault(f"{path}: has an alpha channel")
    for folder in ("copyright", "copyrighthd"):
        expect_picture(out / folder / "huawei.png", CERTIFICATE, seen)
    for folder in ("icon", "iconhd"):
        expect_picture(icons / folder / "icon.jpg", (ICON, ICON), seen)


def icon_side(relative):
    """The side of an icon file from its name and folder, and whether it is a rounded one."""
    name, stem = relative.name, relative.stem
    if relative.parent.name in ANDROID_DENSITIES:
        return ANDROID_DENSITIES[relative.parent.name], True
    if relative.parent.name == "microsoft":
        return WINDOWS_TILES.get(stem), True
    if name == "icon_android.png":
        return ICON, True
    match = re.fullmatch(r"icon(_android)?_(\d+)", stem)
    return (int(match.group(2)), bool(match.group(1))) if match else (None, False)


def check_icon_sets(out, seen):
    for edition in ("icon", "iconhd"):
        files = sorted(p for p in (out / edition).rglob("*") if p.is_file())
        if len(files) != ICONS_PER_EDITION:
            fault(f"{out / edition}: {len(files)} icon files, not {ICONS_PER_EDITION}")
        for path in files:
            side, rounded = icon_side(path.relative_to(out / edition))
            if side is None:
                fault(f"{path}: not an icon file of the set")
                continue
            expect_picture(path, (side, side), seen)
            if path.suffix != ".png" or side < SMALLEST_CLEAR_CORNER:
                continue
            alpha = png_corner_alpha(path.read_bytes())
            if rounded and alpha > CLEAR:
                fault(f"{path}: a rounded icon whose corner is not clear (alpha {alpha})")
            if not rounded and alpha != OPAQUE:
                fault(f"{path}: a square icon whose corner is not full (alpha {alpha})")


def check_output(run):
    out_lines = run.stdout.splitlines()
    done = f"done: {CAPTURES} captures, {DERIVED} derived files, {2 * ICONS_PER_EDITION} icon files"
    if done not in out_lines:
        fault(f"no line '{done}' at the end of the progress")
    speed = re.search(r"^(\d+) s of game time in ([\d.]+) s: (\d+) times as fast as real time$", run.stdout, re.M)
    if not speed:
        fault("the run did not say how fast it went")
    elif int(speed.group(1)) < MIN_GAME_SECONDS or int(speed.group(3)) < MIN_SPEED:
        fault(f"'{speed.group(0)}': at least {MIN_GAME_SECONDS} s of game time at {MIN_SPEED} times real time")
    for line in run.stderr.splitlines():
        if not (line.startswith("[") or line.startswith("ladder-tools: warning: ")):
            fault(f"standard error holds a line that is not the tool's: {line}")
    return speed.group(0) if speed else ""


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory(prefix="store-run-") as scratch:
        scratch = Path(scratch)
        home, root = scratch / "home", scratch / "root"
        player = home / ".local" / "share" / "sky-ladder" / "preferences.json"
        player.parent.mkdir(parents=True)
        player.write_text(PLAYER_PREFERENCES)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR")}
        env.update(HOME=str(home), XDG_DATA_HOME=str(home / ".local" / "share"))
        run = subprocess.run([str(program), "--all", "--root", str(root)], env=env, capture_output=True, text=True,
                             timeout=RUN_TIME_LIMIT)
        if run.returncode != 0:
            sys.exit(f"ladder-tools --all exited {run.returncode}:\n{run.stderr[-4000:]}")
        speed = check_output(run)
        apps = [p for p in (root / "ProjectOutPut").glob("*/*") if p.is_dir()]
        if len(apps) != 1:
            sys.exit(f"{root}: not one app's output folder but {apps}")
        out = apps[0]
        icons = root / "ResourceData" / out.relative_to(root / "ProjectOutPut")
        seen = set()
        check_screenshots(out, seen)
        check_store_pages(out, icons, seen)
        check_icon_sets(out, seen)
        written = {p for p in root.rglob("*") if p.is_file()}
        for extra in sorted(written - seen):
            fault(f"{extra}: written, but no store asks for it")
        if sorted(p.name for p in player.parent.iterdir()) != ["preferences.json"] or \
                player.read_text() != PLAYER_PREFERENCES:
            fault(f"{player.parent}: the player's preferences were touched")
    if faults:
        sys.exit("The store run has faults:\n  " + "\n  ".join(faults))
    print(f"ok: {len(written)} files at their sizes; {speed}")


if __name__ == "__main__":
    main()

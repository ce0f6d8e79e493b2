#!/usr/bin/python3
"""Shoots every screen and pop-up of every edition through ladder-drive, then tiles the shots into contact sheets:
one PNG for each screen size and language, so that a whole round of the game can be held against the look at once.

    tests/screen_sheets.py                                  # all of them, into build/sheets/
    tests/screen_sheets.py --size 480x800 --locale de_DE    # one sheet
    tests/screen_sheets.py --only climb tap-ladder --jobs 8 # the flows whose names start so

The single shots stay beside the sheets (shots/<size>/<locale>/<flow>-<screen>.png) for a close look. Services that
the game asks (the maker's app lists, the store's version, the game-resource pack) are answered by a small web server
on loopback that this script runs; nothing leaves the machine. The sheets are drawn by rsvg-convert.
"""

import argparse
import concurrent.futures
import http.server
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import threading
import time
from xml.sax.saxutils import escape

ROOT = pathlib.Path(__file__).resolve().parent.parent
SIZES = ["480x800", "1080x1920", "1920x1080", "2732x2048"]
LOCALES = ["en_US", "zh_CN", "de_DE", "ru_RU"]
ACCEPT = ["pump 2", "click UIPrivacy.OnClickBtnYes", "wait 1"]
CARD_ICONS = ["cat", "train", "apple", "bear", "sun"]
PACK_VERSION = "9.0.0"
# The most a stalled download may send before it holds, so that the progress bar stands part-way.
STALL_BYTES = 300_000
STALL_TOTAL = 1_000_000
# The longest side of a shot on a sheet: 480x800 keeps its own pixels, to judge what is readable there.
TILE = 800
# The stepped clock's first day, as the preferences keep the first use, and a day of it.
FIRST_USE = 63902822400
DAY = 86400


class Flow:
    """One run of the app: the editions and services it starts with, then commands with shots along the way.

    Besides ladder-drive's own commands a step may be `shot NAME`, `gate` (types the parental gate's answer) or
    `pump S` (S seconds of frames with real time between them, for replies from the web server); `try STEP` may
    fail unreported (a tap that the game-over card covers). `prefs` are the preferences that the run starts with."""

    def __init__(self, name, steps, editions=(), channel=None, services=(), routes=None, prefs=None):
        self.name, self.steps, self.editions = name, steps, list(editions)
        self.channel, self.services, self.routes, self.prefs = channel, list(services), routes or {}, prefs


def home(*steps):
    """Steps from the home screen, once the privacy notice is accepted."""
    return ACCEPT + list(steps)


FLOWS = [
    Flow("privacy", ["pump 2", "shot notice", "click UIPrivacy.OnClickBtnYes", "wait 1", "shot home",
                     "key escape", "wait 1", "shot exit-alert"]),
    Flow("settings", home("click UIHomeSideBar.OnClickBtnSetting", "wait 1", "shot list",
                          "click UISettingCellItem.OnItemClick 1", "wait 1", "shot version-alert",
                          "click UIViewAlert.OnClickBtnYes", "wait 1",
                          "click UISettingCellItem.OnItemClick 2", "wait 1", "shot language",
                          "key escape", "wait 1", "click UISettingCellItem.OnItemClick 0", "wait 1", "shot gate",
                          "click UIParentGate.OnClickImageNum 0", "wait 0.1", "click UIParentGate.OnClickImageNum 0",
                          "wait 0.2", "shot gate-wrong")),
    Flow("share", home("click UIHomeSideBar.OnClickBtnShare", "wait 1", "gate", "wait 1", "shot picker",
                       "click UICellItemBase.OnItemClick 0", "wait 0.3", "shot notice")),
    Flow("apps", home("pump 4", "shot home-panel", "click UIHomeSideBar.OnClickBtnMore", "pump 4", "shot more",
                      "click UICellItemBase.OnItemClick 0", "wait 1", "shot gate"),
         services=["app_center"], routes={"apps": True}),
    Flow("update", ["pump 3", "shot alert"],
         channel="oppo", services=["version_server"], routes={"version": "1.5.0"}),
    Flow("shop", home("show shop", "wait 1", "shot coins", "key escape", "wait 1",
                      "show comment", "wait 1", "shot rating-list", "key escape", "wait 1",
                      "show dataguide", "wait 1", "shot data-notice")),
    Flow("banner", home("click UIHomeCenterBar.OnClickBtnPlay", "wait 2", "show banner", "pump 3", "shot over-climb"),
         services=["house_ads"], routes={"banner": True}),
    Flow("download", ["pump 3", "shot progress"], editions=["gp"], services=["cloud_res"], routes={"pack": "stall"}),
    Flow("download-fail-server", ["pump 3", "shot screen"], editions=["gp"], services=["cloud_res"],
         routes={"pack": 503}),
    Flow("download-fail-connection", ["pump 3", "shot screen"], editions=["gp"], services=["cloud_res"],
         routes={"pack": "cut"}),
    Flow("download-fail-damaged", ["pump 4", "shot screen"], editions=["gp"], services=["cloud_res"],
         routes={"pack": "junk"}),
    Flow("places", home("shot home", "click UIHomeDefault.OnClickBtnPlay", "wait 1", "shot places",
                        "click UICellItemBase.OnItemClick 0", "wait 1", "shot levels"), editions=["default-home"]),
    Flow("top-bar", home("show topbar", "wait 0.5", "shot home"), editions=["default-home"]),
    Flow("climb", home("click UIHomeCenterBar.OnClickBtnPlay", "wait 2", "shot start", "keyboard", "wait 0.2",
                       "shot start-keys", "keyboard off", "click UIFunctions.Shopfunc", "wait 2", "shot shirts",
                       "click ItemCard.SetShirt 0", "wait 1", "shot shirt-hands", "click ShopSystem.ApplyForBoth",
                       "wait 1", "click UIFunctions.Shopfunc 1", "wait 2", "click UIFunctions.TapStart", "wait 1",
                       "key space", "wait 0.5", "key space", "wait 0.5", "shot play", "click UIFunctions.PauseFunc",
                       "wait 1", "shot pause", "click UIFunctions.PauseFunc 1", "wait 1")
         + ["try key space", "wait 0.4"] * 30 + ["wait 3", "shot game-over", "click UIFunctions.OnClickBtnAdVideo",
                                                 "wait 0.5", "shot video"]),
    # Landscape has no on-screen buttons, so no chooser: gestures are the only control there.
    Flow("climb-gestures", home("click UIHomeCenterBar.OnClickBtnPlay", "wait 2", "try click UIFunctions.ControlFunc",
                                "wait 1", "shot controls", "try click UIFunctions.ControlGestures", "wait 1",
                                "click UIFunctions.TapStart", "wait 1", "shot tutorial-tap", "click UIFunctions.TutoFunc",
                                "wait 1", "shot tutorial-swipe", "click UIFunctions.TutoFunc", "wait 1", "shot play")),
    Flow("climb-rate", ["pump 2", "click UIHomeCenterBar.OnClickBtnPlay", "wait 2", "shot prompt"],
         prefs={"KEY_DISABLE_UIPRIVACY": 1, "key_app_first_use_1.0.0": 1,
                "key_app_first_use_second_1.0.0": str(FIRST_USE - 3 * DAY)}),
    Flow("tap-ladder", home("click UIHomeCenterBar.OnClickBtnPlay", "wait 2", "shot ready",
                            "click UIReady.OnClickBtnOption", "wait 1", "shot options",
                            "click UIPopMenuGameOption.OnClickBtnGestureInfo", "wait 1", "shot guide",
                            "click UIGuideGesture.OnClickBtnBack", "wait 1",
                            "click UIReady.OnClickBtnSkin", "wait 1", "shot skins", "click UISkin.OnClickBtnBack",
                            "wait 1", "click UIGameLadder.OnClickBtnTap", "wait 1", "shot play",
                            "click UIPlay.OnClickBtnMenu", "wait 1", "shot menu", "click UIViewPop.Close", "wait 1")
         + ["try click UIGameLadder.OnClickBtnTap", "wait 0.3"] * 30 + ["wait 3", "shot fail"],
         editions=["tap-ladder"]),
    Flow("learn", home("shot home", "click UIHomeCenterBar.OnClickBtnLearn", "wait 1", "shot card",
                       "click UIGameLearn.OnClickBtnList", "wait 1", "shot list"), editions=["huawei"]),
    Flow("pad", home("shot home", "click UIHomeCenterBar.OnClickBtnPlay", "wait 2", "shot climb"), editions=["pad"]),
]


class Host(http.server.ThreadingHTTPServer):
    """The services on loopback: each flow's server knows what that flow asks of it."""

    daemon_threads = True

    def __init__(self, routes):
        super().__init__(("127.0.0.1", 0), Answer)
        self.routes, self.release = routes, threading.Event()

    def url(self):
        return f"http://127.0.0.1:{self.server_address[1]}"


class Answer(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        routes, path = self.server.routes, self.path.split("?")[0]
        if path.startswith("/AppVersion") and "version" in routes:
            return self.reply(200, routes["version"].encode())
        if path.startswith("/quorvat/app_center/") and routes.get("apps"):
            return self.reply(200, json.dumps(app_list(self.server.url())).encode())
        if path.startswith("/adbanner/") and routes.get("banner"):
            return self.reply(200, json.dumps(app_list(self.server.url(), banner=True)).encode())
        if path.startswith("/icon/"):
            return self.reply(200, card_png(path.rsplit("/", 1)[1].split(".")[0]))
        if path.endswith("/version.json") and "pack" in routes:
            return self.reply(200, json.dumps({"version": PACK_VERSION}).encode())
        if path.endswith("/GameRes.zip") and "pack" in routes:
            return self.pack(routes["pack"])
        self.reply(404, b"")

    def reply(self, status, body):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def pack(self, how):
        if isinstance(how, int):
            return self.reply(how, b"")
        if how == "junk":
            return self.reply(200, b"not an archive " * 1000)
        self.send_response(200)
        self.send_header("Content-Length", str(STALL_TOTAL))
        self.end_headers()
        self.wfile.write(b"\0" * STALL_BYTES)
        self.wfile.flush()
        if how == "stall":
            self.server.release.wait(60)
        self.close_connection = True


def card_png(name):
    path = ROOT / "build/release/Assets/StreamingAssets/GameRes/CloudRes/Image/Learn" / f"{name}.png"
    return path.read_bytes() if path.exists() else b""


def app_list(url, banner=False):
    apps = []
    for name in CARD_ICONS:
        entry = {"pic": f"{url}/icon/{name}.png", "title": name.capitalize() + " Friends",
                 "detail": f"Play with the {name}", "PACKAGE": {"android": f"com.quorvat.{name}", "ios": ""},
                 "APPID": {store: f"{store}-{name}" for store in
                           ("xiaomi", "huawei", "taptap", "gp", "oppo", "appstore")},
                 "URL": {"android": f"https://apps.example/{name}", "ios": f"https://apps.example/ios/{name}"}}
        if banner:
            entry["icon"] = entry["pic"]
        apps.append(entry)
    return {"app": apps}


def overlay_for(flow, folder, host):
    """The files laid over the assets: the services pointed at the host, and the channel."""
    if not flow.services and not flow.channel:
        return None
    overlay = folder / "overlay"
    config = overlay / "Resources/ConfigData/config"
    config.mkdir(parents=True)
    services = json.loads((ROOT / "Assets/Resources/ConfigData/config/services.json").read_text())
    for key in flow.services:
        services[key] = host.url()
    (config / "services.json").write_text(json.dumps(services))
    if flow.channel:
        info = json.loads((ROOT / "Assets/StreamingAssets/app_info.json").read_text())
        info["channel"] = flow.channel
        common = overlay / "StreamingAssets/GameData/common"
        common.mkdir(parents=True)
        (overlay / "StreamingAssets/app_info.json").write_text(json.dumps(info))
        (common / "channel.json").write_text(json.dumps({"channel_android": flow.channel}))
    return overlay


class Drive:
    """ladder-drive, one command at a time."""

    def __init__(self, binary, arguments):
        self.process = subprocess.Popen([str(binary)] + arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer:
            raise RuntimeError(f"ladder-drive ended at '{line}'")
        return json.loads(answer)

    def close(self):
        self.process.stdin.close()
        self.process.wait(30)


def play(flow, binary, size, locale, shots):
    """Runs one flow; gives the shots it took and the steps that failed."""
    taken, faults = [], []
    with tempfile.TemporaryDirectory(prefix="sheets-") as scratch:
        folder = pathlib.Path(scratch)
        host = Host(flow.routes)
        threading.Thread(target=host.serve_forever, daemon=True).start()
        data = folder / "data"
        data.mkdir()
        if flow.prefs:
            (data / "preferences.json").write_text(json.dumps(flow.prefs))
        arguments = ["--size", size, "--locale", locale, "--data", str(data)]
        for edition in flow.editions:
            arguments += ["--edition", edition]
        overlay = overlay_for(flow, folder, host)
        if overlay:
            arguments += ["--overlay", str(overlay)]
        drive = Drive(binary, arguments)
        try:
            for step in flow.steps:
                quiet = step.startswith("try ")
                step = step.removeprefix("try ")
                words = step.split()
                if words[0] == "shot":
                    path = shots / f"{flow.name}-{words[1]}.png"
                    answer = drive.send(f"shot {path}")
                    if answer["ok"]:
                        taken.append(path)
                elif words[0] == "pump":
                    answer = pump(drive, float(words[1]))
                elif words[0] == "gate":
                    answer = pass_gate(drive)
                else:
                    answer = drive.send(step)
                if not answer["ok"] and not quiet:
                    faults.append(f"{flow.name} {size} {locale}: {step}: {answer['error']}")
                if answer.get("quit"):
                    break
        finally:
            host.release.set()
            drive.close()
            host.shutdown()
    return taken, faults


def pump(drive, seconds):
    answer = {"ok": True}
    for _ in range(int(seconds * 20)):
        answer = drive.send("wait 0.05")
        time.sleep(0.01)
    return answer


def pass_gate(drive):
    gates = drive.send("find UIParentGate")
    if not gates["ok"] or not gates["value"]:
        return {"ok": False, "error": "no parental gate is open"}
    fields = gates["value"][-1]["fields"]
    product = fields["randomNum0"] * fields["randomNum1"]
    # The keys stand 1 to 9, then 0.
    for digit in (product // 10, product % 10):
        answer = drive.send(f"click UIParentGate.OnClickImageNum {(digit + 9) % 10}")
    return answer


def sheet(shots, size, locale, into):
    """Tiles the shots into one PNG, each under its name, as an SVG drawn by rsvg-convert. The shots must lie in
    the folder of `into` or below it."""
    width, height = map(int, size.split("x"))
    scale = min(1.0, TILE / max(width, height))
    cell_w, cell_h, label = round(width * scale), round(height * scale), 28
    columns = max(1, min(len(shots), 3600 // (cell_w + 16)))
    rows = (len(shots) + columns - 1) // columns
    sheet_w, sheet_h = columns * (cell_w + 16) + 16, rows * (cell_h + label + 16) + 16 + 40
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{sheet_w}" height="{sheet_h}">',
             f'<rect width="100%" height="100%" fill="#24324A"/>',
             f'<text x="16" y="32" font-family="Quicksand" font-size="24" font-weight="bold" fill="#FFF8EC">'
             f'{escape(size)} {escape(locale)}</text>']
    for index, shot in enumerate(shots):
        x = 16 + (index % columns) * (cell_w + 16)
        y = 56 + (index // columns) * (cell_h + label + 16)
        # By a path under the sheet's folder, the only place that rsvg-convert reads pictures from.
        href = os.path.relpath(shot.resolve(), into.parent.resolve())
        parts.append(f'<text x="{x}" y="{y + 20}" font-family="Quicksand" font-size="18" fill="#FFF8EC">'
                     f'{escape(shot.stem)}</text>')
        parts.append(f'<image x="{x}" y="{y + label}" width="{cell_w}" height="{cell_h}" '
                     f'xlink:href="{escape(href)}"/>')
    parts.append("</svg>")
    svg = into.with_suffix(".svg")
    svg.write_text("\n".join(parts))
    subprocess.run(["rsvg-convert", "-o", str(into), str(svg)], check=True)
    svg.unlink()


def shot_names(flows):
    """The pictures that these flows take, in the order of the sheet."""
    return [f"{flow.name}-{step.split()[1]}.png" for flow in flows for step in flow.steps if step.startswith("shot ")]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--drive", default=ROOT / "build/release/ladder-drive", type=pathlib.Path)
    parser.add_argument("--out", default=ROOT / "build/sheets", type=pathlib.Path)
    parser.add_argument("--size", action="append", choices=SIZES, help="default: all four")
    parser.add_argument("--locale", action="append", help="default: " + " ".join(LOCALES))
    parser.add_argument("--only", nargs="*", default=[], help="flows whose names start so")
    parser.add_argument("--jobs", type=int, default=4)
    options = parser.parse_args()
    if not options.drive.exists():
        sys.exit(f"screen_sheets: no {options.drive}; build it first (./dev build)")
    flows = [flow for flow in FLOWS if not options.only or any(flow.name.startswith(o) for o in options.only)]
    runs = [(size, locale) for size in options.size or SIZES for locale in options.locale or LOCALES]
    faults = []
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        jobs = []
        for size, locale in runs:
            shots = options.out / "shots" / size / locale
            shots.mkdir(parents=True, exist_ok=True)
            for flow in flows:
                # A flow shot anew leaves no picture of an earlier round behind; the other flows' pictures stay.
                for name in shot_names([flow]):
                    (shots / name).unlink(missing_ok=True)
                jobs.append(pool.submit(play, flow, options.drive, size, locale, shots))
        for job in concurrent.futures.as_completed(jobs):
            faults += job.result()[1]
    for size, locale in runs:
        folder = options.out / "shots" / size / locale
        shots = [folder / name for name in shot_names(FLOWS) if (folder / name).exists()]
        if shots:
            into = options.out / f"sheet-{size}-{locale}.png"
            sheet(shots, size, locale, into)
            print(into)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

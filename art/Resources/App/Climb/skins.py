"""The hands' skin tones -> skins.json: six tones, each {"name", "swatch", "color"}.

"swatch" is the tone as it should look (for a picker on the canvas); "color" is what to give the hand model's
"Skin" material ("_Color") so that the lit hand shows that tone: the game's light brightens it by gltf.LIT."""

import json

from gltf import display
from handskins import TONES


def hex_of(rgb):
    return "#" + "".join(f"{round(v * 255):02X}" for v in rgb[:3])


def main():
    table = [{"name": name, "swatch": tone, "color": hex_of(display(tone))} for name, tone in TONES]
    with open("skins.json", "w") as file:
        file.write("[\n" + ",\n".join("  " + json.dumps(row) for row in table) + "\n]\n")


if __name__ == "__main__":
    main()

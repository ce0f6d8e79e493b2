"""The tap-ladder hand skins' materials -> HandLight.json ... HandOcean.json, one a skin of lib/handskins.py.

Each is what the hand model's "Skin" part wears: {"shader", "color", "glossiness"}. "color" is the skin's colour
as it should look, taken back through the light's brightening (gltf.display), as the climb's skin tones are."""

import json

from gltf import display
from handskins import SKINS

GLOSS = 0.25


def hex_of(rgb):
    return "#" + "".join(f"{round(v * 255):02X}" for v in rgb[:3])


def main():
    for skin_id, colour, _ in SKINS:
        with open(f"{skin_id}.json", "w") as file:
            json.dump({"shader": "Lit", "color": hex_of(display(colour)), "glossiness": GLOSS}, file)
            file.write("\n")


if __name__ == "__main__":
    main()

"""The pop-up's opening sound under the path the framework plays it by -> PopupOpen.wav: the sound of
Common/Audio/popup.py.

The bake keys its cache by this file and the library, not by popup.py: after changing popup.py, bake with a fresh
cache (or touch this file) to carry the change here.
"""

import runpy
from pathlib import Path

import synth  # noqa: F401  (the recipe below uses it; importing it here puts it in this recipe's cache key)

SOURCE = Path(__file__).resolve().parents[3] / "Common" / "Audio" / "popup.py"


def main():
    runpy.run_path(str(SOURCE), run_name="__main__")
    Path("popup.wav").rename("PopupOpen.wav")


if __name__ == "__main__":
    main()

"""The button click under the path the framework plays it by -> BtnClick.wav: the sound of Common/Audio/click.py.

The bake keys its cache by this file and the library, not by click.py: after changing click.py, bake with a fresh
cache (or touch this file) to carry the change here.
"""

import runpy
from pathlib import Path

import synth  # noqa: F401  (the recipe below uses it; importing it here puts it in this recipe's cache key)

SOURCE = Path(__file__).resolve().parents[2] / "Common" / "Audio" / "click.py"


def main():
    runpy.run_path(str(SOURCE), run_name="__main__")
    Path("click.wav").rename("BtnClick.wav")


if __name__ == "__main__":
    main()

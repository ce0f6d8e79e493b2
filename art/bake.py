#!/usr/bin/python3
"""Bakes source folders into one folder that the game can read.

    bake.py --into build/release/Assets --cache build/art-cache Assets art

A file keeps its path below its source folder, and its ending says what happens to it:

    .svg    is drawn to a PNG of the same name, at the size that the SVG states
    .py     is a recipe. It runs in an empty folder, with art/lib to import from, and whatever it writes there
            (models, sounds, SVGs to be drawn in turn) lands in the recipe's place
    others  are copied

Results are kept in the cache under a digest of their sources, so only what changed is baked again.
"""

import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SELF = Path(__file__).resolve()
LIBRARY = SELF.parent / "lib"
IMPORT = re.compile(r"^\s*(?:from|import)\s+(\w+)", re.MULTILINE)


class BakeError(Exception):
    pass


def sources_in(folder):
    for path in sorted(folder.rglob("*")):
        is_tooling = path == SELF or LIBRARY in path.parents or "__pycache__" in path.parts or path.suffix == ".md"
        if path.is_file() and not is_tooling:
            yield path


def with_imports(script, found):
    """Adds the script, and every library module that it imports however indirectly, to the list `found`."""
    found.append(script)
    for name in IMPORT.findall(script.read_text()):
        module = LIBRARY / f"{name}.py"
        if module.exists() and module not in found:
            with_imports(module, found)
    return found


def digest_of(source):
    digest = hashlib.sha1(source.name.encode())
    for part in with_imports(source, []) if source.suffix == ".py" else [source]:
        digest.update(part.read_bytes())
    return digest.hexdigest()


def run(command, source, **options):
    result = subprocess.run(command, capture_output=True, text=True, **options)
    if result.returncode != 0:
        raise BakeError(f"{source}: {result.stderr.strip()}")


def make(source, folder):
    if source.suffix == ".py":
        environment = dict(os.environ, PYTHONPATH=str(LIBRARY), PYTHONDONTWRITEBYTECODE="1", OPENBLAS_NUM_THREADS="1")
        run([sys.executable, source], source, cwd=folder, env=environment)
    else:
        shutil.copy(source, folder)
    for svg in list(folder.rglob("*.svg")):
        run(["rsvg-convert", "--output", svg.with_suffix(".png"), svg], source)
        svg.unlink()


def bake(source, cache):
    """Returns what the source turns into, as {path beside the source: file}."""
    if source.suffix not in (".svg", ".py"):
        return {Path(source.name): source}
    result = cache / digest_of(source)
    if not result.exists():
        with tempfile.TemporaryDirectory(dir=cache) as scratch:
            folder = Path(scratch) / "result"
            folder.mkdir()
            make(source, folder)
            try:
                folder.rename(result)
            except OSError:
                if not result.exists():  # Otherwise another build baked the same source meanwhile.
                    raise
    return {file.relative_to(result): file for file in result.rglob("*") if file.is_file()}


def mirror(files, target):
    """Makes the target folder hold exactly these files, touching only those that differ."""
    for stale in [path for path in target.rglob("*") if path.is_file() and path.relative_to(target) not in files]:
        stale.unlink()
    for name, file in files.items():
        copy = target / name
        wanted = file.stat()
        if not copy.exists() or (copy.stat().st_size, copy.stat().st_mtime_ns) != (wanted.st_size, wanted.st_mtime_ns):
            copy.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(file, copy)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--into", type=Path, required=True)
    parser.add_argument("--cache", type=Path, required=True)
    parser.add_argument("folders", type=Path, nargs="+")
    options = parser.parse_args()
    cache = options.cache.resolve()
    cache.mkdir(parents=True, exist_ok=True)

    sources = [(folder, path) for folder in map(Path.resolve, options.folders) for path in sources_in(folder)]
    files = {}
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        for (folder, source), results in zip(sources, pool.map(lambda entry: bake(entry[1], cache), sources)):
            for name, file in results.items():
                place = source.parent.relative_to(folder) / name
                if place in files:
                    raise BakeError(f"{source}: another source already makes {place}")
                files[place] = file
    mirror(files, options.into)


if __name__ == "__main__":
    try:
        main()
    except BakeError as error:
        sys.exit(str(error))

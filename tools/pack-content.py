#!/usr/bin/env python3
"""Packs the game's content for a package that cannot be listed (an Android app's assets): copies
every file of the content folder to the destination and writes files.txt there, the sorted list
of their content paths, which the game reads instead of listing.

    tools/pack-content.py content build/android-assets/content
"""
import shutil
import sys
from pathlib import Path

INDEX = "files.txt"


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    source, destination = Path(sys.argv[1]), Path(sys.argv[2])
    if not source.is_dir():
        print(f"pack-content: {source} is not a folder", file=sys.stderr)
        return 1
    if destination.exists():
        shutil.rmtree(destination)
    files = sorted(path.relative_to(source).as_posix() for path in source.rglob("*") if path.is_file())
    for file in files:
        target = destination / file
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source / file, target)
    (destination / INDEX).write_text("".join(file + "\n" for file in files), encoding="utf-8")
    print(f"Packed {len(files)} files into {destination}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Damage drill of the content folder.

Copies content/ into a scratch folder once per mutant, damages one content file in one way
(truncate it, give a value the wrong type, delete a key, null a reference, make a reference name
nothing or another file or object, delete a list element), then runs `lanethrow --validate` and a
short headless autoplay on it, each with a time limit, and prints one row per mutant: the damage,
the validator's verdict and the run's result (ok, exit N, signal NAME or hang).

Content that the validator accepts must never crash or hang the game: the drill exits with 1 when
a mutant that passes validation crashes (ends on a signal) or hangs, or when the validator itself
crashes or hangs.
"""

import argparse
import concurrent.futures
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parent.parent

# Values a damage puts in place of one of another JSON type.
WRONG_TYPE = {dict: [], list: {}, str: 12345, bool: "yes", int: "wrong", float: "wrong", type(None): "wrong"}


@dataclass(frozen=True)
class Mutant:
    index: int
    file: str  # relative to the content folder
    damage: str
    path: tuple = ()  # keys and indices into the file's JSON document

    def describe(self):
        where = "".join(f"[{step}]" if isinstance(step, int) else f".{step}" for step in self.path)
        return f"{self.file} {self.damage}" + (f" ${where}" if self.path else "")


def is_content_path(value, content):
    return isinstance(value, str) and "/" in value and (content / f"{value}.json").is_file()


def following(value, values):
    """The value after `value` in `values` (sorted, wrapping round), or None when there is no other."""
    values = sorted(set(values))
    return values[(values.index(value) + 1) % len(values)] if value in values and len(values) > 1 else None


def other_content_path(value, content):
    """The next content path of the same folder, in name order."""
    folder = (content / value).parent
    return following(value, (p.relative_to(content).with_suffix("").as_posix() for p in folder.glob("*.json")))


def ids_of(value):
    if isinstance(value, dict):
        if isinstance(value.get("$id"), str):
            yield value["$id"]
        for held in value.values():
            yield from ids_of(held)
    elif isinstance(value, list):
        for held in value:
            yield from ids_of(held)


def reference_damages(path, other):
    yield "null-ref", path
    yield "missing-ref", path
    if other is not None:
        yield "other-ref", path


def damages_of(value, path, content, ids):
    """(damage, path) for every damage of one JSON value and of what it holds, in document order;
    `ids` are the object and component ids of the file."""
    if path:
        yield "wrong-type", path
    if isinstance(value, dict):
        if set(value) == {"$ref"}:
            yield from reference_damages(path, following(value["$ref"], ids))
            return
        for key, held in value.items():
            yield "delete-key", path + (key,)
            yield from damages_of(held, path + (key,), content, ids)
    elif isinstance(value, list):
        if value and all(not isinstance(held, (dict, list)) for held in value):
            # A vector, colour or list of plain values: losing its last element stands for all,
            # and only its references are damaged one by one.
            yield "delete-element", path + (len(value) - 1,)
            for index, held in enumerate(value):
                if is_content_path(held, content):
                    yield from reference_damages(path + (index,), other_content_path(held, content))
            return
        for index, held in enumerate(value):
            yield "delete-element", path + (index,)
            yield from damages_of(held, path + (index,), content, ids)
    elif is_content_path(value, content):
        yield from reference_damages(path, other_content_path(value, content))


def all_mutants(content):
    mutants = []
    for file in sorted(p for p in content.rglob("*") if p.is_file()):
        relative = file.relative_to(content).as_posix()
        mutants.append(Mutant(len(mutants), relative, "truncate"))
        if file.suffix != ".json":
            continue
        document = json.loads(file.read_text(encoding="utf-8"))
        for damage, path in damages_of(document, (), content, list(ids_of(document))):
            mutants.append(Mutant(len(mutants), relative, damage, path))
    return mutants


def damaged_text(mutant, original, content):
    if mutant.damage == "truncate":
        return original[: len(original) // 2]
    document = json.loads(original.decode("utf-8"))
    holder = document
    for step in mutant.path[:-1]:
        holder = holder[step]
    last = mutant.path[-1]
    if mutant.damage in ("delete-key", "delete-element"):
        del holder[last]
    elif mutant.damage == "wrong-type":
        holder[last] = WRONG_TYPE[type(holder[last])]
    elif mutant.damage == "null-ref":
        holder[last] = None
    elif mutant.damage == "missing-ref":
        value = holder[last]
        holder[last] = {"$ref": value["$ref"] + "-missing"} if isinstance(value, dict) else value + "-missing"
    elif mutant.damage == "other-ref":
        value = holder[last]
        if isinstance(value, dict):
            holder[last] = {"$ref": following(value["$ref"], ids_of(document))}
        else:
            holder[last] = other_content_path(value, content)
    return (json.dumps(document, indent=2, ensure_ascii=False) + "\n").encode("utf-8")


def make_copy(content, folder, mutant):
    """A copy of the content folder with the mutant's damage; untouched files are hard links."""
    shutil.copytree(content, folder, copy_function=os.link)
    damaged = folder / mutant.file
    original = damaged.read_bytes()
    damaged.unlink()  # the link shares its bytes with the original file
    damaged.write_bytes(damaged_text(mutant, original, content))


def run(command, cwd, timeout):
    """"ok", "exit N", "signal NAME" or "hang"."""
    with subprocess.Popen(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          start_new_session=True) as process:
        try:
            code = process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            return "hang"
    if code < 0:
        try:
            return "signal " + signal.Signals(-code).name
        except ValueError:
            return f"signal {-code}"
    return "ok" if code == 0 else f"exit {code}"


def is_crash_or_hang(result):
    return result == "hang" or result.startswith("signal")


def drill(mutant, arguments, scratch):
    folder = scratch / f"mutant-{mutant.index}"
    content = folder / "content"
    try:
        make_copy(arguments.content, content, mutant)
        game = str(arguments.lanethrow)
        checked = run([game, "--validate", "--content", str(content)], folder, arguments.timeout)
        verdict = {"ok": "pass", "exit 1": "errors"}.get(checked, checked)
        played = run([game, "--headless", "--autoplay", "--levels", str(arguments.levels),
                      "--frames", str(arguments.frames), "--content", str(content), "--data-dir", str(folder / "data")],
                     folder, arguments.timeout)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return mutant, verdict, played


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", type=int, default=1, help="seed of the sample (default 1)")
    parser.add_argument("--sample", type=int, default=0, metavar="K",
                        help="run K mutants drawn from the full set, the same ones for the same seed (default: all)")
    parser.add_argument("--mutant", type=int, action="append", default=[], metavar="N",
                        help="run mutant N of the full set (as numbered in the table); may be repeated")
    parser.add_argument("--jobs", type=int, default=2, metavar="J", help="mutants run at once (default 2)")
    parser.add_argument("--timeout", type=float, default=20.0, metavar="SECONDS",
                        help="time limit of each run (default 20)")
    parser.add_argument("--levels", type=int, default=2,
                        help="levels each autoplay plays, from the first (default 2)")
    parser.add_argument("--frames", type=int, default=3000, help="frame limit of each autoplay (default 3000)")
    parser.add_argument("--lanethrow", type=Path, default=REPOSITORY / "build" / "release" / "lanethrow",
                        help="the game's executable (default build/release/lanethrow)")
    parser.add_argument("--content", type=Path, default=REPOSITORY / "content",
                        help="the content folder to damage (default content/)")
    parser.add_argument("--list", action="store_true", help="print the chosen mutants without running them")
    arguments = parser.parse_args()
    if arguments.jobs < 1 or arguments.sample < 0 or arguments.timeout <= 0 or arguments.levels < 1:
        parser.error("--jobs and --levels must be at least 1, --sample at least 0 and --timeout above 0")
    arguments.content = arguments.content.resolve()
    arguments.lanethrow = arguments.lanethrow.resolve()
    if not arguments.content.is_dir():
        parser.error(f"no content folder {arguments.content}")
    if not arguments.list and not os.access(arguments.lanethrow, os.X_OK):
        parser.error(f"no executable {arguments.lanethrow}; build it first")
    return arguments


def chosen(mutants, arguments):
    if arguments.mutant:
        if any(n < 0 or n >= len(mutants) for n in arguments.mutant):
            sys.exit(f"content-drill: the mutants are numbered 0 to {len(mutants) - 1}")
        return [mutants[n] for n in sorted(set(arguments.mutant))]
    if arguments.sample and arguments.sample < len(mutants):
        picked = random.Random(arguments.seed).sample(range(len(mutants)), arguments.sample)
        return [mutants[n] for n in sorted(picked)]
    return mutants


def print_summary(results):
    tally = {}
    for _, verdict, played in results:
        tally.setdefault(verdict, {}).setdefault(played, 0)
        tally[verdict][played] += 1
    print(f"\n{len(results)} mutants")
    for verdict, runs in sorted(tally.items()):
        parts = ", ".join(f"{played} {count}" for played, count in sorted(runs.items()))
        print(f"  validator {verdict}: {sum(runs.values())} (run: {parts})")


def main():
    arguments = parse_arguments()
    mutants = all_mutants(arguments.content)
    picked = chosen(mutants, arguments)
    if arguments.list:
        for mutant in picked:
            print(f"{mutant.index:>6}  {mutant.describe()}")
        return 0
    print(f"{len(picked)} of {len(mutants)} mutants, seed {arguments.seed}, {arguments.jobs} at once", flush=True)
    width = max(len(mutant.describe()) for mutant in picked)
    print(f"{'#':>6}  {'damage':<{width}}  {'validator':<10}  run")
    results = []
    with tempfile.TemporaryDirectory(prefix="content-drill-") as scratch, \
            concurrent.futures.ThreadPoolExecutor(max_workers=arguments.jobs) as pool:
        for mutant, verdict, played in pool.map(lambda m: drill(m, arguments, Path(scratch)), picked):
            print(f"{mutant.index:>6}  {mutant.describe():<{width}}  {verdict:<10}  {played}", flush=True)
            results.append((mutant, verdict, played))
    print_summary(results)
    failures = [(m, v, p) for m, v, p in results
                if is_crash_or_hang(v) or (v == "pass" and is_crash_or_hang(p))]
    if failures:
        print(f"\n{len(failures)} mutants crash or hang the game:")
        for mutant, verdict, played in failures:
            print(f"  {mutant.index}: {mutant.describe()}: validator {verdict}, run {played}")
        return 1
    print("\nNo content that passes validation crashes or hangs the game.")
    return 0


if __name__ == "__main__":
    sys.exit(main())

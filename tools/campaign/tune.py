#!/usr/bin/env python3
"""Moves each level's enemy aim (missChance in levels.json) toward a target win-rate curve.

Each round writes the levels, plays them all with the balance simulator and nudges every level
whose typical-player win rate is off its target: a level won too often gets enemies that miss
less, one lost too often gets enemies that miss more. The target falls in a straight line from
--first on the first tuned level to --last on the last level. Levels before --from keep their
aim (the tutorial levels). Run from the project's root after `make build`.

    tools/campaign/tune.py [--rounds 6] [--plays 80] [--jobs 8] [--from 3] [--first 93] [--last 50]
"""
import argparse
import csv
import json
import pathlib
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
LEVELS = ROOT / "tools/campaign/levels.json"
GAME = ROOT / "build/release/lanethrow"
# Win-rate points a point of missChance moves, roughly, where a level is neither won nor lost
# every time; steps are damped and capped, as the effect flattens out at both ends.
POINTS_PER_MISS = 2.5
DAMPING = 0.7
LARGEST_STEP = 12
MISS_RANGE = (20, 80)


def write_levels(document):
    levels = document["levels"]
    text = '{\n  "levels": [\n' + ",\n".join("    " + json.dumps(level) for level in levels) + "\n  ]\n}\n"
    LEVELS.write_text(text, encoding="utf-8")
    subprocess.run([str(ROOT / "tools/campaign/make-levels.py")], check=True, stdout=subprocess.DEVNULL)


def simulate(plays, jobs, skill):
    with tempfile.TemporaryDirectory() as scratch:
        table = pathlib.Path(scratch) / "rates.csv"
        subprocess.run([str(GAME), "--simulate", str(plays), "--jobs", str(jobs), "--skill", skill,
                        "--csv", str(table)], check=True, stdout=subprocess.DEVNULL)
        with open(table, newline="", encoding="utf-8") as file:
            return {int(row["level"]): 100.0 * float(row["win_rate"]) for row in csv.DictReader(file)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=6)
    parser.add_argument("--plays", type=int, default=80)
    parser.add_argument("--jobs", type=int, default=8)
    parser.add_argument("--skill", default="typical")
    parser.add_argument("--from", dest="first_level", type=int, default=3)
    parser.add_argument("--first", type=float, default=93.0)
    parser.add_argument("--last", type=float, default=50.0)
    args = parser.parse_args()
    document = json.loads(LEVELS.read_text(encoding="utf-8"))
    levels = document["levels"]
    span = max(1, len(levels) - args.first_level)
    target = {n: args.first - (args.first - args.last) * (n - args.first_level) / span
              for n in range(args.first_level, len(levels) + 1)}
    # The last round only measures, so the levels left behind are the ones measured.
    for round_number in range(1, args.rounds + 1):
        write_levels(document)
        rates = simulate(args.plays, args.jobs, args.skill)
        print(f"round {round_number}:")
        for n, aim in target.items():
            level = levels[n - 1]
            off = rates[n] - aim
            if round_number == args.rounds:
                print(f"  level {n:2}: won {rates[n]:5.1f}% for {aim:4.1f}%, missChance {level['missChance']}")
                continue
            change = max(-LARGEST_STEP, min(LARGEST_STEP, round(-off / POINTS_PER_MISS * DAMPING)))
            miss = max(MISS_RANGE[0], min(MISS_RANGE[1], level["missChance"] + change))
            print(f"  level {n:2}: won {rates[n]:5.1f}% for {aim:4.1f}%, missChance {level['missChance']} -> {miss}")
            level["missChance"] = miss


if __name__ == "__main__":
    main()

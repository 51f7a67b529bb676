#!/usr/bin/env python3
"""Prints how a simulated player's coin income meets the shop's prices, level by level.

Reads a CSV of the balance simulator (`lanethrow --simulate ... --csv FILE`) and the projectile
prices under content/resources: for every level, the mean coins a play earned and the projectile
kinds one level's income pays for, marking the level where a kind first becomes affordable.

    tools/campaign/shop-fit.py docs/balance/typical.csv
"""
import csv
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]


def prices():
    kinds = []
    for path in sorted((ROOT / "content/resources").glob("*.json")):
        data = json.loads(path.read_text(encoding="utf-8"))
        if data.get("$type") == "ProjectileResourceData" and data["cost"] > 1:
            kinds.append((data["cost"], data["_nameReadable"]))
    return sorted(kinds)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    kinds = prices()
    print("level  mean coins  one level's income buys")
    affordable = 0
    with open(sys.argv[1], newline="", encoding="utf-8") as file:
        for row in csv.DictReader(file):
            income = float(row["mean_coins"])
            bought = [name for cost, name in kinds if cost <= income]
            new = " (new: " + bought[-1] + ")" if len(bought) > affordable else ""
            affordable = max(affordable, len(bought))
            print(f"{int(row['level']):5}  {income:10.1f}  {', '.join(bought) or '-'}{new}")


if __name__ == "__main__":
    main()

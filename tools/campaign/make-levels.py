#!/usr/bin/env python3
"""Writes the campaign's level files from tools/campaign/levels.json.

A level there names only what makes it that level: the enemy grid, who stands where, the crates,
the enemies' aim and pace, the specials they throw and the reward. Everything else of a level
scene (camera, player, windows, wiring, a tutorial) comes from the level's own scene file when it
exists, otherwise from the level before it without its tutorial, so running this again changes
nothing but what levels.json changed. It also writes the level list of the start scene.

    tools/campaign/make-levels.py [--content DIR] [--levels FILE] [--check]

With --check it writes nothing and fails, naming them, when files differ from what it would
write: a level file edited by hand that levels.json does not say.
"""
import argparse
import json
import pathlib
import sys

ENEMY_TEMPLATES = {"grunt": ("templates/EnemyGrunt", "Grunt"), "brute": ("templates/EnemyBrute", "Brute")}
SPECIALS = {"stun": "pool/EnemyStunStone", "fire": "pool/EnemyFireStone", "bomb": "pool/EnemyBomb",
            "fan": "pool/EnemyFanStone"}
TUTORIAL_OBJECTS = ("Battle Tutorial", "Shop Tutorial")
LANE_STRIP_PREFIX = "Enemy Lane "
# Between the player's lane and the first enemy lane, where a crate shields the player.
CRATE_DEPTH = 5.8


class LevelError(Exception):
    pass


def read_json(path):
    with open(path, encoding="utf-8") as file:
        return json.load(file)


def write_json(path, value, stale):
    """Writes `value` to `path` unless it holds it already; with `stale` a list, only notes it there."""
    text = json.dumps(value, indent=2) + "\n"
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    if stale is None:
        path.write_text(text, encoding="utf-8")
    else:
        stale.append(str(path))


def component(scene, type_name):
    for obj in scene["scene"]:
        for comp in obj.get("components", []):
            if comp.get("$type") == type_name:
                return obj, comp
    raise LevelError(f"the base scene has no {type_name}")


def lane_depth(definer, origin, lane):
    return round(origin[2] + lane * definer["separation"], 3)


def cell_centre(definer, origin, lane, cell):
    half_width = definer["halfWidth"]
    width = 2 * half_width / definer["cellsInLane"]
    return [round(-half_width + (cell + 0.5) * width, 3), 0, lane_depth(definer, origin, lane)]


def enemy_object(kind, number, position, level, extra):
    if kind not in ENEMY_TEMPLATES:
        raise LevelError(f"unknown enemy kind '{kind}' (known: {', '.join(ENEMY_TEMPLATES)})")
    template, name = ENEMY_TEMPLATES[kind]
    shooter = {"missChance": level["missChance"], "isUsesSpecialAmmo": level.get("specialChance", 0) > 0}
    entity = {"throwsBeforeJump": level["throwsBeforeJump"], "isMovesAfterHit": level["movesAfterHit"]}
    if "actionDelay" in level:
        entity["delayBetweenActions"] = level["actionDelay"]
    unit = {"template": template, "name": f"{name} {number}", "transform": {"position": position},
            "overrides": {"shooter": shooter, "entity": entity}}
    # An id lets a tutorial of the level point at this enemy.
    if "id" in extra:
        unit["$id"] = extra["id"]
    return unit


def build_scene(base, level, drop_tutorials):
    scene = json.loads(json.dumps(base))
    lanes_object, definer = component(scene, "EnemyLaneDefiner")
    definer["lanesCount"] = level["lanes"]
    definer["cellsInLane"] = level["cells"]
    origin = lanes_object["transform"]["position"]
    strip = next((obj for obj in scene["scene"] if obj.get("name", "").startswith(LANE_STRIP_PREFIX)), None)
    if strip is None:
        raise LevelError("the base scene has no enemy lane strip to copy")
    strips = []
    for lane in range(level["lanes"]):
        lane_strip = json.loads(json.dumps(strip))
        lane_strip["name"] = f"{LANE_STRIP_PREFIX}{lane + 1}"
        lane_strip["transform"]["position"][2] = lane_depth(definer, origin, lane)
        strips.append(lane_strip)
    units = []
    taken = set()
    for number, entry in enumerate(level["enemies"], start=1):
        kind, lane, cell = entry[0], entry[1], entry[2]
        if not (0 <= lane < level["lanes"] and 0 <= cell < level["cells"]):
            raise LevelError(f"enemy {number} at lane {lane}, cell {cell} is off the {level['lanes']} x {level['cells']} grid")
        if (lane, cell) in taken:
            raise LevelError(f"enemy {number} shares lane {lane}, cell {cell} with another")
        taken.add((lane, cell))
        extra = entry[3] if len(entry) > 3 else {}
        units.append(enemy_object(kind, number, cell_centre(definer, origin, lane, cell), level, extra))
    units += [{"template": "templates/Crate", "name": f"Crate {i}", "transform": {"position": [x, 0, CRATE_DEPTH]}}
              for i, x in enumerate(level.get("crates", []), start=1)]
    placed = [t for t, _ in ENEMY_TEMPLATES.values()] + ["templates/Crate"]
    objects = []
    for obj in scene["scene"]:
        name = obj.get("name", "")
        if name.startswith(LANE_STRIP_PREFIX):
            objects += strips
            strips = []
        elif obj.get("template") in placed:
            # The units go where the first of the old ones stood.
            objects += units
            units = []
        elif not (drop_tutorials and name in TUTORIAL_OBJECTS):
            # ... or, in a scene without any, before the effects at its end.
            if name == "Damage Numbers":
                objects += units
                units = []
            objects.append(obj)
    if units:
        raise LevelError("the base scene has no 'Damage Numbers' object to place the enemies before")
    scene["scene"] = objects
    return scene


def build_level_data(level, index):
    specials = level.get("specials", [])
    for name in specials:
        if name not in SPECIALS:
            raise LevelError(f"unknown special '{name}' (known: {', '.join(SPECIALS)})")
    return {
        "$type": "LevelData",
        "gameScene": {"scenePath": f"scenes/Level{index:03d}"},
        "reward": {"defeatMultiplier": 0.25, "resources": [["resources/Coins", level["reward"]]]},
        "enemySettings": {"specialAmmoChance": level.get("specialChance", 0),
                          "specialAmmoAvailable": [SPECIALS[name] for name in specials]},
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = pathlib.Path(__file__).resolve().parents[2]
    parser.add_argument("--content", type=pathlib.Path, default=root / "content")
    parser.add_argument("--levels", type=pathlib.Path, default=root / "tools/campaign/levels.json")
    parser.add_argument("--check", action="store_true", help="write nothing; fail if any file would change")
    args = parser.parse_args()
    stale = [] if args.check else None
    levels = read_json(args.levels)["levels"]
    scenes = args.content / "scenes"
    base = None
    for index, level in enumerate(levels, start=1):
        scene_path = scenes / f"Level{index:03d}.json"
        try:
            own = read_json(scene_path) if scene_path.exists() else None
            scene = build_scene(own if own is not None else base, level, drop_tutorials=own is None)
            write_json(scene_path, scene, stale)
            write_json(args.content / "levels" / f"Level{index:03d}.json", build_level_data(level, index), stale)
        except (LevelError, KeyError) as error:
            sys.exit(f"{args.levels}: level {index}: {error}")
        base = scene
    start_path = scenes / "Start.json"
    start = read_json(start_path)
    _, manager = component(start, "LevelManager")
    manager["levelDatas"] = [f"levels/Level{i:03d}" for i in range(1, len(levels) + 1)]
    write_json(start_path, start, stale)
    if stale:
        sys.exit("These files differ from what tools/campaign/levels.json makes of them:\n  " + "\n  ".join(stale))
    print(f"{'Checked' if args.check else 'Wrote'} {len(levels)} levels")


if __name__ == "__main__":
    main()

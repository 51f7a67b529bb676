#!/usr/bin/env bash
# Writes docs/performance.md: each benchmark's time on this machine (the fastest of five runs of the
# whole set, one after another, each benchmark in its own process: on a shared machine the others'
# work only ever adds time, and comes in spells that five runs of one benchmark in a row can all fall
# into),
# its allocation counters, and where the game sets one, its goal and how far it is from it.
# Run through `make perf-report`, which builds the benchmarks first.
set -euo pipefail
cd "$(dirname "$0")/.."

bench=build/release/lanethrow_bench
[ -x "$bench" ] || { echo "$bench is missing: make build first" >&2; exit 1; }
# The window benchmarks need a display; without one, SDL's offscreen driver stands in.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"; fi
command=("$bench" --benchmark_format=json)
runs=$(mktemp -d)
trap 'rm -rf "$runs"' EXIT
# Each benchmark in a process of its own: after another one's crowd has come and gone, a crowd's
# objects are scattered over the freed heap, and the 2,000-enemy frame took up to twice as long
# as in a fresh process, depending on what ran before it.
mapfile -t names < <("$bench" --benchmark_list_tests=true)
for run in 1 2 3 4 5; do
  for index in "${!names[@]}"; do
    "${command[@]}" --benchmark_filter="^${names[$index]}\$" > "$runs/$run-$(printf %03d "$index").json"
  done
done

python3 - "${command[*]}" "$runs"/*.json > docs/performance.md <<'PY'
import json
import sys

command = sys.argv[1]
reports = [json.load(open(path)) for path in sys.argv[2:]]
report = reports[0]
fastest = {}
for run in (run for each in reports for run in each["benchmarks"]):
    if run.get("run_type") != "iteration":
        continue
    name = run["run_name"]
    to_us = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[run["time_unit"]]
    if name in fastest and fastest[name]["us"] <= run["real_time"] * to_us:
        continue
    fastest[name] = {
        "us": run["real_time"] * to_us,
        "allocs": run.get("allocs"),
        "allocs_warmup": run.get("allocs_warmup"),
        "in_flight": run.get("in_flight"),
        "draw_calls": run.get("draw_calls"),
    }

def relative(m, other, times):
    return m["us"] / (times * fastest[other]["us"]) if other in fastest else None


# The goals the game holds itself to: a figure, its limit and what it is compared with.
goals = {
    "BM_Stress/1000": ("at most 2 ms", lambda m: m["us"] / 2000.0),
    "BM_Stress/2000": ("at most 2.2 times BM_Stress/1000", lambda m: relative(m, "BM_Stress/1000", 2.2)),
    "BM_Tween10000": ("at most 2 times BM_TweenPlainLoop10000", lambda m: relative(m, "BM_TweenPlainLoop10000", 2.0)),
    "BM_RenderStress/1000": ("at most 50 draw calls", lambda m: m["draw_calls"] / 50.0 if m["draw_calls"] else None),
    # Start-up stays where it was when these were first measured (42 ms headless, 208 ms in a window).
    "BM_ProcessStart/window:0/real_time": ("at most 55 ms", lambda m: m["us"] / 55000.0),
    "BM_ProcessStart/window:1/real_time": ("at most 270 ms", lambda m: m["us"] / 270000.0),
}


def figure(value, digits=1):
    return "" if value is None else f"{value:.{digits}f}"


context = report["context"]
print("# Performance")
print()
print("Written by `make perf-report` (tools/perf-report.sh); do not edit by hand.")
print()
print(f"Machine: {context.get('num_cpus')} processors at {context.get('mhz_per_cpu')} MHz, the release "
      f"preset's build; measured {context.get('date')}.")
print()
print(f"Command: `{command} --benchmark_filter=^NAME$` for each benchmark in a process of its own, five times over")
print("(the fastest of the five runs).")
print()
print("| benchmark | time (µs) | allocs | allocs_warmup | in flight | draw calls | goal | of the goal |")
print("|---|---:|---:|---:|---:|---:|---|---:|")
for name, m in fastest.items():
    goal, share = goals.get(name, ("", lambda m: None))
    ratio = share(m)
    print(f"| {name} | {figure(m['us'], 3 if m['us'] < 10 else 1)} | {figure(m['allocs'], 2)} | {figure(m['allocs_warmup'], 2)} | "
          f"{figure(m['in_flight'], 0)} | {figure(m['draw_calls'], 0)} | {goal} | {'' if ratio is None else f'{ratio:.2f}'} |")
print()
print("`allocs`: heap allocations per iteration once the benchmark has warmed up; `allocs_warmup`:")
print("per frame over the first 600 frames after a level's load; `in flight`: projectiles in the air")
print("at the end; `draw calls`: of the last frame drawn. A goal's share above 1.00 is a goal not yet met.")
PY
echo "Wrote docs/performance.md"

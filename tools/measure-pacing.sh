#!/usr/bin/env bash
# Measures how the window loop is paced: 480 frames of a screenshot run under Xvfb, once paced and
# once with --fast, each with its wall time, CPU time and CPU per wall second. Builds nothing.
# Usage: tools/measure-pacing.sh [PATH_TO_LANETHROW]  (default ./build/release/lanethrow)
set -euo pipefail

game=${1:-./build/release/lanethrow}
frames=480
if [ ! -x "$game" ]; then
  echo "No lanethrow executable at $game: build it first, or give its path." >&2
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Prints "WALL CPU" in seconds of one run; only the game's own process is timed, not Xvfb.
measure() {
  if ! xvfb-run -a /usr/bin/time -f '%e %U %S' -o "$scratch/time" \
    "$game" --data-dir "$scratch/data" --screenshot /tmp/x.png --frames "$frames" "$@" >/dev/null 2>"$scratch/err"; then
    cat "$scratch/err" >&2
    exit 1
  fi
  awk '{ print $1, $2 + $3 }' "$scratch/time"
}

read -r paced_wall paced_cpu < <(measure)
read -r fast_wall fast_cpu < <(measure --fast)
awk -v frames="$frames" -v pw="$paced_wall" -v pc="$paced_cpu" -v fw="$fast_wall" -v fc="$fast_cpu" 'BEGIN {
  printf "%d frames in a window under Xvfb:\n", frames
  printf "paced  %6.2f s wall  %6.2f s CPU  %5.2f CPU/wall\n", pw, pc, pc / pw
  printf "fast   %6.2f s wall  %6.2f s CPU  %5.2f CPU/wall\n", fw, fc, fc / fw
  printf "paced CPU/wall is %.0f%% of the fast run'"'"'s\n", 100 * (pc / pw) / (fc / fw)
}'

#!/usr/bin/env bash
# The game plays the same on 64-bit ARM as on x86-64: the autoplay of the first levels, from a
# fresh save and the same seed, must report the same plays (frames, coins, throws, hits, health
# left) from the native build and from the arm64 build under qemu. Fails with both reports when
# they differ.
set -euo pipefail
cd "$(dirname "$0")/.."

native=build/release/lanethrow
emulated=build/arm64/lanethrow-emulated
for program in "$native" "$emulated"; do
  [ -x "$program" ] || { echo "$program is missing: build the release and arm64 presets first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for seed in 7 1234; do
  for side in native emulated; do
    program=$native
    [ "$side" = emulated ] && program=$emulated
    "$program" --headless --autoplay --levels 6 --seed "$seed" --play-report --log-level error \
      --data-dir "$work/$side-$seed" > "$work/$side-$seed.txt"
  done
  if ! diff -u "$work/native-$seed.txt" "$work/emulated-$seed.txt"; then
    echo "The arm64 build plays differently from the x86-64 one with seed $seed (above: native, then arm64)." >&2
    exit 1
  fi
  plays=$(grep -c '^play ' "$work/native-$seed.txt")
  echo "Seed $seed: the $plays plays of arm64 under qemu are those of x86-64."
done

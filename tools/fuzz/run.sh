#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while (seconds, default 25): the content
# reader seeded with every content file of the repository and tools/fuzz/seeds, the save reader
# seeded with tools/fuzz/save-seeds. The mutations follow a fixed seed (default 1), so a run on a
# slower machine tries a prefix of what a faster one tries; FUZZ_SEED picks others by hand.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-25}"
fuzz_seed="${FUZZ_SEED:-1}"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLANETHROW_BUILD_TESTS=OFF -DLANETHROW_WERROR=OFF -DLANETHROW_FUZZ=ON >/dev/null
cmake --build build/fuzz --target lanethrow_fuzz_content lanethrow_fuzz_save

# Runs one target on a fresh corpus made of the seed files found by the find arguments.
fuzz() {
  local target="$1" dict="$2"
  shift 2
  local corpus index=0
  corpus="$(mktemp -d)"
  while IFS= read -r -d '' seed; do
    cp "$seed" "$corpus/seed$index"
    index=$((index + 1))
  done < <(find "$@" -type f -print0)
  ./build/fuzz/"$target" -max_total_time="$seconds" -seed="$fuzz_seed" ${dict:+-dict="$dict"} -print_final_stats=1 "$corpus"
  rm -rf "$corpus"
}

fuzz lanethrow_fuzz_content tools/fuzz/content.dict content tests/data/content tools/fuzz/seeds -name '*.json' -o -path 'tools/fuzz/seeds/*'
fuzz lanethrow_fuzz_save "" tools/fuzz/save-seeds

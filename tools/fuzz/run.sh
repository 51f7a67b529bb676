#!/usr/bin/env bash
# Builds the content reader's fuzz target with clang and runs it for a while (seconds, default 25),
# seeded with every content file of the repository and the inputs of tools/fuzz/seeds.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-25}"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLANETHROW_BUILD_TESTS=OFF -DLANETHROW_WERROR=OFF -DLANETHROW_FUZZ=ON >/dev/null
cmake --build build/fuzz --target lanethrow_fuzz_content
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
index=0
while IFS= read -r -d '' seed; do
  cp "$seed" "$corpus/seed$index.json"
  index=$((index + 1))
done < <(find content tests/data/content -name '*.json' -print0; find tools/fuzz/seeds -type f -print0)
./build/fuzz/lanethrow_fuzz_content -max_total_time="$seconds" -dict=tools/fuzz/content.dict -print_final_stats=1 "$corpus"

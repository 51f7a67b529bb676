#!/usr/bin/env bash
# A compiler launcher: runs clang++ (the first argument) in place of the configured compiler (the
# second) on the rest of the command line, leaving out the options only gcc knows.
set -euo pipefail
clang="$1"
shift 2
options=()
for option in "$@"; do
  case "$option" in
    --param=ggc-* | -Wno-subobject-linkage) ;;
    *) options+=("$option") ;;
  esac
done
exec "$clang" "${options[@]}"

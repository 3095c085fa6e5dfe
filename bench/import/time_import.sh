#!/usr/bin/env bash
# Times versalume-import on the KJV with both dictionaries (the goal is at
# most 4 s on the 2-core development machine, optimised build).
# usage: bench/import/time_import.sh [path/to/versalume-import] [runs]
set -euo pipefail
TOOL="${1:-$(dirname "$0")/../../build/release/bin/versalume-import}"
RUNS="${2:-3}"
for i in $(seq "$RUNS"); do
  OUT="$(mktemp -d)/data"
  /usr/bin/time -f "run $i: %e s elapsed, %U s user, %S s system" "$TOOL" --quiet --module KJV "$OUT"
  rm -rf "$(dirname "$OUT")"
done

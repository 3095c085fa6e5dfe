#!/usr/bin/env bash
# Times versalume-import on the KJV with both dictionaries (the goal is at
# most 1.5 s on the 2-core development machine, optimised build). With a
# baseline tool, the two run in turn, so that both figures come from the
# same conditions.
# usage: bench/import/time_import.sh [path/to/versalume-import] [runs] [path/to/baseline-versalume-import]
set -euo pipefail
TOOL="${1:-$(dirname "$0")/../../build/release/bin/versalume-import}"
RUNS="${2:-3}"
BASELINE="${3:-}"
time_one() {  # LABEL TOOL RUN
  local out
  out="$(mktemp -d)"
  /usr/bin/time -f "$1 run $3: %e s elapsed, %U s user, %S s system" "$2" --quiet --module KJV "$out/data"
  rm -rf "$out"
}
for i in $(seq "$RUNS"); do
  if [ -n "$BASELINE" ]; then time_one baseline "$BASELINE" "$i"; fi
  time_one tool "$TOOL" "$i"
done

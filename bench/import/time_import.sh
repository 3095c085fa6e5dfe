#!/usr/bin/env bash
# Times versalume-import on the KJV with both dictionaries (the goal is at
# most 1.5 s on the 2-core development machine, optimised build), and each
# further Bible module beside it: in every run the modules go in turn, so
# that every figure comes from the same conditions, and each module's
# median is given as a ratio to the KJV's. With a baseline tool, it runs
# the KJV in turn with the tool measured.
# usage: bench/import/time_import.sh [path/to/versalume-import] [runs] [path/to/baseline-versalume-import]
# MODULES (default "KJV WEB RV1909") names the modules; the first is the reference.
set -euo pipefail
TOOL="${1:-$(dirname "$0")/../../build/release/bin/versalume-import}"
RUNS="${2:-3}"
BASELINE="${3:-}"
read -r -a MODULES <<<"${MODULES:-KJV WEB RV1909}"
TIMES="$(mktemp)"
trap 'rm -f "$TIMES"' EXIT
time_one() {  # LABEL TOOL MODULE RUN
  local out seconds
  out="$(mktemp -d)"
  /usr/bin/time -o "$out/time" -f "%e" "$2" --quiet --module "$3" "$out/data"
  seconds="$(cat "$out/time")"
  rm -rf "$out"
  echo "$1 $3 run $4: $seconds s elapsed"
  echo "$1 $3 $seconds" >>"$TIMES"
}
for i in $(seq "$RUNS"); do
  if [ -n "$BASELINE" ]; then time_one baseline "$BASELINE" "${MODULES[0]}" "$i"; fi
  for m in "${MODULES[@]}"; do time_one tool "$TOOL" "$m" "$i"; done
done
# Medians, and each module's as a ratio to the first module's.
awk -v reference="${MODULES[0]}" '
  { key = $1 " " $2; n[key]++; t[key, n[key]] = $3; if (!(key in seen)) { seen[key] = 1; order[++k] = key } }
  function median(key,   i, j, m, v, tmp) {
    m = n[key]
    for (i = 1; i <= m; i++) v[i] = t[key, i]
    for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (v[j] < v[i]) { tmp = v[i]; v[i] = v[j]; v[j] = tmp }
    return m % 2 ? v[(m + 1) / 2] : (v[m / 2] + v[m / 2 + 1]) / 2
  }
  END {
    ref = median("tool " reference)
    for (i = 1; i <= k; i++) {
      key = order[i]; split(key, parts, " ")
      printf "%-8s %-8s median %.2f s, %.2f x the tool'"'"'s %s\n", parts[1], parts[2], median(key), median(key) / ref, reference
    }
  }' "$TIMES"

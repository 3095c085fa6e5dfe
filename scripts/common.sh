# Shared by the scripts: installs what is missing, quietly, and builds.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"
# Build trees in different clones share cached objects.
export CCACHE_BASEDIR="$ROOT"

# What building and running the reader needs; scripts/test adds its own.
RUN_PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache librsvg2-bin
  qt6-base-dev libgl-dev fonts-dejavu-core fonts-liberation
  libsword-dev sword-text-kjv sword-dict-naves libsqlite3-dev nlohmann-json3-dev libutf8proc-dev
  sword-dict-strongs-hebrew sword-dict-strongs-greek
)

# ensure_packages NAME... installs those that are missing.
ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# configure_and_build BUILD_DIR [cmake options...]
# Shows Ninja's progress: on a terminal its own status line, updated in
# place; in a log one line for every tenth of the way. A first build takes
# minutes on two cores and must not look like a hang.
configure_and_build() {
  local dir="$1"; shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja -Wno-dev "$@" >/dev/null
  fi
  local steps
  steps=$(ninja -C "$dir" -n 2>/dev/null | grep -c '^\[' || true)
  [ "${steps:-0}" -gt 0 ] && echo "Building ${dir#"$ROOT"/}: $steps steps ..."
  if [ -t 1 ]; then
    cmake --build "$dir" -j "$JOBS"
  else
    cmake --build "$dir" -j "$JOBS" | awk '
      /^\[[0-9]+\/[0-9]+\]/ {
        split(substr($1, 2), n, "/"); tenth = int(n[1] * 10 / n[2])
        if (tenth > shown) { shown = tenth; printf "  %d%%\n", tenth * 10; fflush() }
        next
      }
      { print; fflush() }'
    test "${PIPESTATUS[0]}" -eq 0
  fi
}

# Shared by scripts/run and scripts/test: installs what is missing, quietly.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"
# Build trees in different clones share cached objects.
export CCACHE_BASEDIR="$ROOT"

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-multimedia-dev libgl-dev fonts-dejavu-core fonts-liberation
  libgtest-dev libbenchmark-dev
  libsword-dev sword-text-kjv sword-text-web sword-text-sparv sword-dict-naves
  sword-dict-strongs-hebrew sword-dict-strongs-greek
  xvfb x11-apps imagemagick
  clang libclang-rt-14-dev
)

ensure_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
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
configure_and_build() {
  local dir="$1"; shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja -Wno-dev "$@" >/dev/null
  fi
  cmake --build "$dir" -j "$JOBS" | grep -v '^\[' || true
  test "${PIPESTATUS[0]}" -eq 0
}

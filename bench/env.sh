# What bench/run and bench/compare share: where the benchmarks' Bibles lie,
# how a Release tree of the benchmarks is configured, and the environment
# they run in. Sourced, not run.

# Sets the paths of the data folders kept in the folder $1.
bench_bibles_in() {
  data="$1/kjv"  # not data/: that is the build folder of the desktop files
  second="$1/web"  # switched to from the KJV
  third="$1/rv1909"  # beside the KJV and the WEB in the Parallel pane
  greek="$1/greek"  # the KJV in Greek letters, a UTF-8 folder of the same size
  utf8="$1/kjv-utf8"  # the KJV imported again in UTF-8
}

# Configures the sources in $1 into the Release tree $2 and builds the
# targets named after them, or all of them when none is named.
bench_build() {
  local source="$1" build="$2"
  shift 2
  cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERSALUME_TESTS=OFF \
    -DVERSALUME_BENCH_DATA="$data" -DVERSALUME_BENCH_SECOND="$second" \
    -DVERSALUME_BENCH_THIRD="$third" -DVERSALUME_BENCH_GREEK="$greek" \
    -DVERSALUME_BENCH_UTF8="$utf8" >/dev/null
  if (($#)); then
    cmake --build "$build" -j2 --target "$@"
  else
    cmake --build "$build" -j2
  fi
}

# Exports the data folders that hold a Bible, and the offscreen platform.
bench_export_env() {
  if [[ -f "$utf8/bible.dat" ]]; then
    export VERSALUME_BENCH_UTF8="$utf8"
  fi
  if [[ -f "$greek/bible.dat" ]]; then
    export VERSALUME_BENCH_GREEK="$greek"
  fi
  if [[ -f "$data/bible.dat" ]]; then
    export VERSALUME_BENCH_DATA="$data"
  else
    echo "No full data folder: the benchmarks fall back to the small test folder." >&2
  fi
  export QT_QPA_PLATFORM=offscreen
}

#!/usr/bin/env bash
# The importer without the word study, as the baseline of time_import.sh:
#   MODULES=KJV bench/import/time_import.sh TOOL 5 bench/import/no_word_study.sh
# runs TOOL (or $IMPORT_TOOL, by default the release build's) with --no-word-study.
set -euo pipefail
exec "${IMPORT_TOOL:-$(dirname "$0")/../../build/release/bin/versalume-import}" --no-word-study "$@"

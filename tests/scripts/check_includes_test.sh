#!/usr/bin/env bash
# The layer check passes on the tree and fails on each kind of upward include.
set -u
check="$1/scripts/check-includes"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
failures=0
checks=0

expect() {  # WANTED_STATUS NAME
  local status=$?
  checks=$((checks + 1))
  if [ "$status" -ne "$1" ]; then echo "FAIL: $2 (status $status)"; failures=$((failures + 1)); else echo "ok: $2"; fi
}

"$check" "$1/src" >/dev/null; expect 0 "the project's own tree"

while IFS='|' read -r name file line; do
  rm -rf "$tmp/src"; mkdir -p "$tmp/src/core/text" "$tmp/src/ui/kit" "$tmp/src/ui/platform" "$tmp/src/ui/windows" \
    "$tmp/src/ui/reader" "$tmp/src/ui/panes/notes" "$tmp/src/ui/print" "$tmp/src/ui/keys"
  printf '#include "core/text/strings.h"\n%s\n' "$line" > "$tmp/src/$file"
  out=$("$check" "$tmp/src"); expect 1 "$name"
  grep -q "src/$file" <<<"$out" || { echo "FAIL: $name: the report does not name src/$file"; failures=$((failures + 1)); }
done <<'CASES'
core reaches a window|core/text/a.cpp|#include "ui/windows/frmMain.h"
core reaches the kit|core/text/a.h|  #  include "ui/kit/qt_text.h"
core includes Qt|core/text/a.cpp|#include <QString>
kit reaches a window|ui/kit/a.cpp|#include "ui/windows/frmMain.h"
platform reaches a window|ui/platform/a.cpp|#include "ui/windows/frmAbout.h"
reader state reaches a pane|ui/reader/a.cpp|#include "ui/panes/notes/notes_pane.h"
kit reaches the reader state|ui/kit/a.cpp|#include "ui/reader/reader_state.h"
kit reaches the platform|ui/kit/a.cpp|#include "ui/platform/digit_row.h"
pane reaches the main window|ui/panes/notes/a.cpp|#include "ui/windows/main/frmMain.h"
pane reaches another pane|ui/panes/notes/a.cpp|#include "ui/panes/parallel/parallel_pane.h"
pane reaches the passage view|ui/panes/notes/a.h|#include "ui/kit/passage_view.h"
printing reaches a window|ui/print/a.cpp|#include "ui/windows/frmMain.h"
the keys reach a window|ui/keys/a.h|#include "ui/windows/frmMain.h"
kit reaches printing|ui/kit/a.cpp|#include "ui/print/printable.h"
kit reaches the keys|ui/kit/a.h|#include "ui/keys/desktop_keys.h"
reader state reaches the platform|ui/reader/a.cpp|#include "ui/platform/user_settings.h"
reader state reaches printing|ui/reader/a.h|#include "ui/print/printable.h"
printing reaches the platform|ui/print/a.cpp|#include "ui/platform/message_box.h"
printing reaches the reader state|ui/print/a.cpp|#include "ui/reader/reader_state.h"
printing reaches a pane|ui/print/a.h|#include "ui/panes/notes/note_pane.h"
platform reaches printing|ui/platform/a.cpp|#include "ui/print/print_commands.h"
platform reaches the keys|ui/platform/a.cpp|#include "ui/keys/desktop_keys.h"
the keys reach the reader state|ui/keys/a.cpp|#include "ui/reader/reader_state.h"
the keys reach a pane|ui/keys/a.cpp|#include "ui/panes/notes/note_pane.h"
pane reaches the keys|ui/panes/notes/a.cpp|#include "ui/keys/shortcut_list.h"
CASES

rm -rf "$tmp/src"; mkdir -p "$tmp/src/core/text" "$tmp/src/ui/windows"
printf '#include "ui/kit/qt_text.h"\n#include "core/text/strings.h"\n#include <QWidget>\n' > "$tmp/src/ui/windows/w.cpp"
"$check" "$tmp/src" >/dev/null; expect 0 "windows may include the kit, the core and Qt"

rm -rf "$tmp/src"; mkdir -p "$tmp/src/ui/panes/notes"
printf '#include "ui/panes/notes/notes_store.h"\n#include "ui/kit/pane.h"\n#include "ui/kit/passage_surface.h"\n#include "ui/reader/reader_state.h"\n' \
  > "$tmp/src/ui/panes/notes/n.cpp"
"$check" "$tmp/src" >/dev/null; expect 0 "a pane may include its own files, the pane base, the passage surface and the reader state"

rm -rf "$tmp/src"; mkdir -p "$tmp/src/ui/keys" "$tmp/src/ui/panes/notes"
printf '#include "ui/keys/shortcut_list.h"\n#include "ui/platform/user_settings.h"\n#include "ui/kit/pane.h"\n' \
  > "$tmp/src/ui/keys/k.cpp"
printf '#include "ui/print/printable.h"\n#include "ui/platform/message_box.h"\n' > "$tmp/src/ui/panes/notes/p.cpp"
"$check" "$tmp/src" >/dev/null; expect 0 "the keys may include the platform; a pane printing and the platform"

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]

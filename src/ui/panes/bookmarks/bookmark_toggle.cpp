/*
 * Toggles a bookmark on every run of the chosen verses, which JoinedRanges joins, all inside one
 * AllOrNothing call within a single Apply to the bookmarks notes; when no verse is chosen, a
 * message is shown instead.
 */
#include "ui/panes/bookmarks/bookmark_toggle.h"

#include "core/notes/verse_marks.h"
#include "ui/kit/app_services.h"
#include "ui/reader/chosen_verses.h"
#include "ui/reader/reader_state.h"

namespace vl {

void ToggleBookmark(ReaderState& state, AppServices& services, QWidget* window, const std::vector<VerseKey>& verses) {
  if (verses.empty()) {
    services.ShowMessage(window, NothingChosenMessage());
    return;
  }
  state.Notes().Apply(UserNotes::kBookmarks, [&](NotesStore& store) {
    store.AllOrNothing([&] {
      for (const VerseRange& range : JoinedRanges(verses)) store.ToggleBookmark(range);
    });
  });
}

}  // namespace vl

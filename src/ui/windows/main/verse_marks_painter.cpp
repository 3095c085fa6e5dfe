/*
 * Reads the shown passage's notes from the store and turns them into mark ranges over the view's
 * text. Each kind of mark is handed to its own layer of the passage view, in colours chosen for a
 * light or dark background.
 */
#include "ui/windows/main/verse_marks_painter.h"

#include "core/notes/verse_marks.h"
#include "ui/kit/highlight_colours.h"
#include "ui/kit/passage_view.h"
#include "ui/reader/reader_state.h"

namespace vl {

VerseMarksPainter::VerseMarksPainter(ReaderState& state, PassageView& view)
    : QObject(&view), state_(state), view_(view) {
  connect(&state, &ReaderState::passageShown, this, &VerseMarksPainter::Repaint);
  connect(&state.Notes(), &UserNotes::changed, this, [this](int changes) {
    // Changes of any other kind leave the marks as they are.
    if (changes & (UserNotes::kBookmarks | UserNotes::kHighlights | UserNotes::kNotes)) Repaint();
  });
}

void VerseMarksPainter::Repaint() {
  // Filled inside Read, so the store is used only while Read grants it.
  VerseMarks marks;
  state_.Notes().Read([&](const NotesStore& store) {
    const ShownPassage& passage = state_.Passage();
    const PassageNotes notes = NotesForPassage(store, passage);
    marks = MarksOfPassage(passage, view_.Text(), notes.highlights, notes.bookmarks, notes.noted);
  });
  const bool dark = HasDarkBackground(view_);
  // Colour c goes to layer kHighlights + c - 1 from highlights[c - 1], and each range list is
  // moved out of marks.
  for (int colour = 1; colour <= kHighlightColours; ++colour) {
    view_.SetMarkLayer(PassageView::kHighlights + colour - 1,
                       std::move(marks.highlights[static_cast<std::size_t>(colour - 1)]),
                       HighlightColour(colour, dark));
  }
  view_.SetMarkLayer(PassageView::kBookmarkMarks, std::move(marks.bookmarked),
                     dark ? QColor(200, 90, 60) : QColor(240, 150, 120));
  // Notes alone are underlined, while the other layers keep the call's default style.
  view_.SetMarkLayer(PassageView::kNoteMarks, std::move(marks.noted),
                     dark ? QColor(110, 170, 255) : QColor(30, 100, 220), PassageView::MarkStyle::kUnderline);
}

}  // namespace vl

#include "ui/windows/main/verse_marks_painter.h"

#include "core/notes/verse_marks.h"
#include "ui/kit/passage_view.h"
#include "ui/reader/reader_state.h"

namespace vl {
namespace {

struct Colour {
  const char* name;
  QColor light;
  QColor dark;
};

// See-through, so that a search's marks under them still show.
const std::array<Colour, kHighlightColours> kColours{{
    {"Yellow", QColor(255, 236, 60, 120), QColor(150, 130, 0, 140)},
    {"Green", QColor(120, 220, 100, 110), QColor(40, 130, 40, 140)},
    {"Blue", QColor(110, 170, 255, 110), QColor(40, 80, 170, 150)},
    {"Pink", QColor(255, 130, 190, 110), QColor(150, 50, 100, 150)},
    {"Orange", QColor(255, 160, 60, 120), QColor(160, 90, 20, 150)},
}};

bool IsDark(const PassageView& view) {
  const QPalette& colours = view.palette();
  return colours.color(QPalette::Base).lightness() < colours.color(QPalette::Text).lightness();
}

}  // namespace

VerseMarksPainter::VerseMarksPainter(ReaderState& state, PassageView& view)
    : QObject(&view), state_(state), view_(view) {
  connect(&state, &ReaderState::passageShown, this, &VerseMarksPainter::Repaint);
  connect(&state.Notes(), &UserNotes::changed, this, [this](int changes) {
    if (changes & (UserNotes::kBookmarks | UserNotes::kHighlights | UserNotes::kNotes)) Repaint();
  });
}

QColor VerseMarksPainter::HighlightColour(int colour, bool darkBackground) {
  const Colour& c = kColours[static_cast<std::size_t>(colour - 1)];
  return darkBackground ? c.dark : c.light;
}

QString VerseMarksPainter::HighlightName(int colour) {
  return QString::fromLatin1(kColours[static_cast<std::size_t>(colour - 1)].name);
}

void VerseMarksPainter::Repaint() {
  VerseMarks marks;
  state_.Notes().Read([&](const NotesStore& store) {
    const ShownPassage& passage = state_.Passage();
    const PassageNotes notes = NotesForPassage(store, passage);
    marks = MarksOfPassage(passage, view_.Text(), notes.highlights, notes.bookmarks, notes.notes);
  });
  const bool dark = IsDark(view_);
  for (int colour = 1; colour <= kHighlightColours; ++colour) {
    view_.SetMarkLayer(PassageView::kHighlights + colour - 1,
                       std::move(marks.highlights[static_cast<std::size_t>(colour - 1)]),
                       HighlightColour(colour, dark));
  }
  view_.SetMarkLayer(PassageView::kBookmarkMarks, std::move(marks.bookmarked),
                     dark ? QColor(200, 90, 60) : QColor(240, 150, 120));
  view_.SetMarkLayer(PassageView::kNoteMarks, std::move(marks.noted),
                     dark ? QColor(110, 170, 255) : QColor(30, 100, 220), PassageView::MarkStyle::kUnderline);
}

}  // namespace vl

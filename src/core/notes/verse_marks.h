#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/notes/notes_store.h"
#include "core/reading/shown_passage.h"
#include "core/search/occurrences.h"

namespace vl {

// What the passage view marks of the reader's own: each highlighted verse in
// its colour, and the number of each verse that is bookmarked or has a note.
// Every list is in the view's order, as the view paints them.
struct VerseMarks {
  std::array<std::vector<TextSpan>, kHighlightColours> highlights;  // colour 1 first
  std::vector<TextSpan> bookmarked;
  std::vector<TextSpan> noted;
};

// The verses of the reader's own a passage shows, found by verse key, so
// that they mark the same verses in every Bible. text is the view's text.
VerseMarks MarksOfPassage(const ShownPassage& passage, std::string_view text, const std::vector<Highlight>& highlights,
                          const std::vector<Bookmark>& bookmarks, const std::vector<VerseRange>& noted);

// Verses joined into ranges where each follows the one before in its
// chapter: a selection of three verses is bookmarked as one passage.
std::vector<VerseRange> JoinedRanges(const std::vector<VerseKey>& verses);

// The highlights, bookmarks and noted verses that can touch the passage:
// those of its chapter, or all of them for a search, whose verses lie
// anywhere. A note's text is not read: it may be long, and a mark needs
// only where the note is.
struct PassageNotes {
  std::vector<Highlight> highlights;
  std::vector<Bookmark> bookmarks;
  std::vector<VerseRange> noted;
};
PassageNotes NotesForPassage(const NotesStore& store, const ShownPassage& passage);

}  // namespace vl

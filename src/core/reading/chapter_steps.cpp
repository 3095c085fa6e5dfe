/*
 * Steps through chapters as the main window's testament, book and chapter lists hold them, using
 * per-book chapter counts read from the two map files. StepChapter checks the place and moves
 * within the book where it can. Otherwise it hands off to FirstChapterFrom, which walks books and
 * then testaments in the step's direction and passes over books with no chapters.
 */
#include "core/reading/chapter_steps.h"

#include "core/store/map_file.h"

namespace vl {
namespace {

// Callers keep testament and book in range; nothing is checked here.
int ChaptersOf(const ChapterCounts& counts, int testament, int book) {
  const auto& books = counts[static_cast<std::size_t>(testament)];
  return books[static_cast<std::size_t>(book)];
}

int BookCount(const ChapterCounts& counts, int testament) {
  return static_cast<int>(counts[static_cast<std::size_t>(testament)].size());
}

// The first (forward) or last chapter of the first book with chapters at or
// beyond (testament, book) in the direction of step.
std::optional<ChapterPlace> FirstChapterFrom(const ChapterCounts& counts, int testament, int book, int step) {
  while (testament >= 0 && testament < 2) {
    for (; book >= 0 && book < BookCount(counts, testament); book += step) {
      const int chapters = ChaptersOf(counts, testament, book);
      // Going forward lands on row 0 and going back on the book's last row; for example, a
      // 5-chapter book entered backwards gives chapter 4.
      if (chapters > 0) return ChapterPlace{testament, book, step > 0 ? 0 : chapters - 1};
    }
    testament += step;
    // The other testament is entered at its first book going forward or its last going back. A
    // testament with no books gives -1, so the inner loop is skipped and the search ends.
    if (testament >= 0 && testament < 2) book = step > 0 ? 0 : BookCount(counts, testament) - 1;
  }
  return std::nullopt;
}

}  // namespace

ChapterCounts ReadChapterCounts(const std::array<std::string, 2>& prefixes, TextEncoding encoding) {
  ChapterCounts counts;
  for (std::size_t testament = 0; testament < prefixes.size(); ++testament) {
    for (const BookRecord& record : ReadMapFile(prefixes[testament], encoding)) {
      counts[testament].push_back(record.chapters);
    }
  }
  return counts;
}

std::optional<ChapterPlace> StepChapter(const ChapterCounts& counts, ChapterPlace from, int step) {
  // Any negative step counts as -1 and any other as +1, so a call never moves more than one
  // chapter.
  step = step < 0 ? -1 : 1;
  if (from.testament < 0 || from.testament > 1) return std::nullopt;
  if (from.book < 0 || from.book >= BookCount(counts, from.testament)) return std::nullopt;
  const int chapters = ChaptersOf(counts, from.testament, from.book);
  if (from.chapter < 0 || from.chapter >= chapters) {
    // No chapter of this book is selected: its own first or last one.
    return FirstChapterFrom(counts, from.testament, from.book, step);
  }
  const int next = from.chapter + step;
  if (next >= 0 && next < chapters) return ChapterPlace{from.testament, from.book, next};
  // Past the book's last chapter, or before its first, the search goes on from the neighbouring
  // book.
  return FirstChapterFrom(counts, from.testament, from.book + step, step);
}

}  // namespace vl

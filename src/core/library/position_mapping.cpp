/*
 * Carries a reading position from the Bible shown to another one. PositionInBible first chooses
 * the target book: by row when both Bibles hold the whole canon, otherwise through the canonical
 * book. It then reads the target's two map files to confirm the book exists, falling back to a
 * testament's first book when it does not. Only when both the book and the chapter carry over does
 * it open the chapter file and set the caret to the same line. LineOfCaret counts the CR LF breaks
 * before the caret in the shown text, and CaretOfLine finds where that line starts in the target
 * chapter.
 */
#include "core/library/position_mapping.h"

#include <algorithm>
#include <vector>

#include "core/files/line_reader.h"
#include "core/store/map_file.h"
#include "core/store/scripture_store.h"
#include "core/text/app_error.h"
#include "core/text/strings.h"

namespace vl {
namespace {

// Both negative rows and rows past the end give false.
bool Has(const std::vector<BookRecord>& books, int book) {
  return book >= 0 && static_cast<std::size_t>(book) < books.size();
}

}  // namespace

int LineOfCaret(std::string_view text, std::int32_t caret) {
  if (caret <= 0) return 0;
  // A caret past the end of the text counts every break in it.
  const std::string_view before = text.substr(0, std::min<std::size_t>(static_cast<std::size_t>(caret), text.size()));
  int line = 0;
  // Adding 2 steps past the CR LF just found, so an overlapping match is never counted twice.
  for (std::size_t at = before.find(kLineBreak); at != std::string_view::npos; at = before.find(kLineBreak, at + 2)) {
    ++line;
  }
  return line;
}

std::optional<std::int32_t> CaretOfLine(std::string_view text, int line) {
  std::size_t start = 0;
  for (int i = 0; i < line; ++i) {
    const std::size_t at = text.find(kLineBreak, start);
    if (at == std::string_view::npos) return std::nullopt;
    start = at + kLineBreak.size();
  }
  // After the chapter's last line break there is no further line.
  if (line > 0 && start >= text.size()) return std::nullopt;
  return static_cast<std::int32_t>(start);
}

std::optional<ReadingPosition> PositionInBible(const ReadingPosition& shown, std::string_view shownText,
                                               const std::array<std::string, 2>& prefixes) {
  // A Catalogue holding only the given prefixes describes the target, and default BibleBooks
  // describe both sides, so the general overload does the work.
  Catalogue target;
  target.prefixes = prefixes;
  return PositionInBible(shown, shownText, BibleBooks(), target);
}

std::optional<ReadingPosition> PositionInBible(const ReadingPosition& shown, std::string_view shownText,
                                               const BibleBooks& shownBooks, const Catalogue& target) {
  const auto& prefixes = target.prefixes;
  // Any testament value other than 1 is treated as 0.
  int testament = shown.testament == 1 ? 1 : 0;
  int row = shown.book;
  // Two Bibles of the whole canon match by row, as they always have; else by book.
  if (!shownBooks.IsWholeCanon() || !target.books.IsWholeCanon()) {
    const std::optional<int> book = shownBooks.CanonicalBook({testament, shown.book});
    const std::optional<BookPlace> place = book ? target.books.PlaceOf(*book) : std::nullopt;
    testament = place ? place->testament : testament;
    // A book with no canonical match gets row -1, so Has fails and the fallback branches run.
    row = place ? place->row : -1;
  }
  const std::array<std::vector<BookRecord>, 2> books = {ReadMapFile(prefixes[0], target.encoding),
                                                        ReadMapFile(prefixes[1], target.encoding)};
  ReadingPosition to;
  if (Has(books[testament], row)) {
    to.testament = static_cast<std::int16_t>(testament);
    to.book = static_cast<std::int16_t>(row);
  } else if (!books[testament].empty()) {
    to.testament = static_cast<std::int16_t>(testament);
  } else if (!books[1 - testament].empty()) {
    to.testament = static_cast<std::int16_t>(1 - testament);
  } else {
    return std::nullopt;
  }
  // Any fallback makes sameBook false, so the position stops at the book level and chapter and
  // caret are not set.
  const bool sameBook = to.testament == testament && to.book == row;
  const BookRecord& record = books[to.testament][static_cast<std::size_t>(to.book)];
  // Chapters are list indices, so chapter 3 of a book with 3 chapters is out of range and is
  // dropped.
  if (!sameBook || shown.chapter < 0 || shown.chapter >= record.chapters) return to;
  to.chapter = shown.chapter;
  // The chapter list's entry i is chapter i + 1.
  std::optional<std::string> chapterText;
  try {
    LineReader lines = LineReader::OpenFile(BookFilePath(prefixes[to.testament], ListedName(record), target.encoding));
    // ReadChapter takes the chapter's number, which is its list index plus one.
    chapterText = ReadChapter(lines, static_cast<std::int16_t>(to.chapter + 1));
  } catch (const AppError&) {
    return to;  // showing the chapter reports the missing book file
  }
  // A line the target chapter lacks puts the caret at offset 0.
  if (chapterText) to.caret = CaretOfLine(*chapterText, LineOfCaret(shownText, shown.caret)).value_or(0);
  return to;
}

}  // namespace vl

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/canon/bible_books.h"
#include "core/session/catalogue.h"
#include "core/session/session_record.h"

// Where the reader lands when it switches to another Bible. Book names
// differ between translations, so a book is matched by its place in its
// testament's map file.
namespace vl {

// The line (from 0) that holds the caret; a line break is CR LF.
int LineOfCaret(std::string_view text, std::int32_t caret);

// The caret offset of the start of that line; nullopt when the text has
// fewer lines.
std::optional<std::int32_t> CaretOfLine(std::string_view text, int line);

// The same testament, book (list index), chapter (list index) and caret
// line in the Bible whose testament prefixes are given, where it has them:
// a book it lacks falls back to the first book of the testament (of the
// other testament when this one has none), a chapter it lacks to the
// book's first chapter, and a line it lacks, or any fallback, to the
// chapter's start. shownText is the chapter text the caret stands in.
// nullopt when the Bible has no book at all.
std::optional<ReadingPosition> PositionInBible(const ReadingPosition& shown, std::string_view shownText,
                                               const std::array<std::string, 2>& prefixes);
// The same between Bibles that may hold some books only: the book is matched
// by its canonical book, the Bible shown having shownBooks.
std::optional<ReadingPosition> PositionInBible(const ReadingPosition& shown, std::string_view shownText,
                                               const BibleBooks& shownBooks, const Catalogue& target);

}  // namespace vl

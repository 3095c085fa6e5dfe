/*
 * Reads a Bible's chapters by canonical book and chapter number, split into verse texts keyed by
 * verse number. The constructor reads each testament's book names from its map file once. Chapter
 * uses them to find a book's file, reads one chapter, and keeps the most recently used chapters in
 * a list, newest first, up to kKeptChapters. A reference from Chapter points into that list.
 */
#include "core/parallel/bible_by_key.h"

#include <optional>

#include "core/canon/chapter_verses.h"
#include "core/canon/verse_key.h"
#include "core/files/line_reader.h"
#include "core/store/map_file.h"
#include "core/store/scripture_store.h"
#include "core/text/strings.h"

namespace vl {

std::string VerseBody(std::string_view verseLines) {
  std::size_t at = 0;
  while (at < verseLines.size() && verseLines[at] >= '0' && verseLines[at] <= '9') ++at;
  std::string body;
  body.reserve(verseLines.size() - at);
  bool blank = true;  // drops the blanks after the number and doubled ones
  for (; at < verseLines.size(); ++at) {
    const char c = verseLines[at];
    const bool space = c == ' ' || c == '\r' || c == '\n' || c == '\t';
    // blank starts true, so leading whitespace is dropped and each run becomes one space: "12  In
    // the\r\nbeginning " gives "In the beginning".
    if (space && blank) continue;
    body += space ? ' ' : c;
    blank = space;
  }
  if (!body.empty() && body.back() == ' ') body.pop_back();
  return body;
}

std::map<int, std::string> VersesByNumber(std::string_view chapterText) {
  std::map<int, std::string> verses;
  for (const VerseSpan& span : SplitVerses(chapterText)) {
    // A number given twice keeps its first verse, as a lookup finds it.
    verses.try_emplace(span.verse, VerseBody(chapterText.substr(span.start, span.length)));
  }
  return verses;
}

BibleByKey::BibleByKey(std::array<std::string, 2> prefixes, TextEncoding encoding, BibleBooks books)
    : prefixes_(std::move(prefixes)), encoding_(encoding), books_(std::move(books)) {
  for (std::size_t t = 0; t < 2; ++t) {
    // names_[t] is indexed by a book's row in its testament's map file.
    for (const BookRecord& record : ReadMapFile(prefixes_[t], encoding_)) names_[t].push_back(ListedName(record));
  }
}

BibleByKey::BibleByKey(const Catalogue& catalogue)
    : BibleByKey(catalogue.prefixes, catalogue.encoding, catalogue.books) {}

const ChapterVerses& BibleByKey::Chapter(int book, int chapter) {
  for (auto it = kept_.begin(); it != kept_.end(); ++it) {
    if (it->book != book || it->chapter != chapter) continue;
    // A kept chapter moves to the front, so the least recently used one is always at the back.
    kept_.splice(kept_.begin(), kept_, it);
    return kept_.front().verses;
  }
  ChapterVerses read;
  const std::optional<BookPlace> place = books_.PlaceOf(book);
  // A book the canon cannot place, or whose row lies past its testament's names, is recorded as
  // missing rather than thrown.
  if (!place || static_cast<std::size_t>(place->row) >= names_[static_cast<std::size_t>(place->testament)].size()) {
    read.bookMissing = true;
  } else {
    const auto t = static_cast<std::size_t>(place->testament);
    LineReader lines =
        LineReader::OpenFile(BookFilePath(prefixes_[t], names_[t][static_cast<std::size_t>(place->row)], encoding_));
    const std::optional<std::string> text = ReadChapter(lines, static_cast<std::int16_t>(chapter));
    // A chapter the file lacks is kept as chapterMissing like a found one, so it is not read again
    // while kept.
    if (text) {
      read.verses = VersesByNumber(*text);
    } else {
      read.chapterMissing = true;
    }
  }
  kept_.push_front({book, chapter, std::move(read)});
  // The oldest entry is dropped only after the new one is at the front, so the returned reference
  // is to the new entry.
  if (kept_.size() > kKeptChapters) kept_.pop_back();
  return kept_.front().verses;
}

}  // namespace vl

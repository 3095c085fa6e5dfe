#pragma once

#include <array>
#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/canon/bible_books.h"
#include "core/session/catalogue.h"
#include "core/text/text_encoding.h"

namespace vl {

// One chapter of one Bible, its verses by number.
struct ChapterVerses {
  bool bookMissing = false;  // the Bible has no such book
  bool chapterMissing = false;
  std::map<int, std::string> verses;  // each verse's text without its number
};

// A verse's text as a column shows it: its lines joined by blanks, without
// the number it begins with.
std::string VerseBody(std::string_view verseLines);

// The verses of a chapter text (heading, title lines and verse lines), by number.
std::map<int, std::string> VersesByNumber(std::string_view chapterText);

// A Bible read by verse key: its books are found by their place in the map
// files, never by name, since names differ between languages. The last few
// chapters read are kept, so a chapter shown again is not read again.
class BibleByKey {
 public:
  // Reads both map files now: error 53 (or the like) for a Bible whose
  // files have gone.
  explicit BibleByKey(std::array<std::string, 2> prefixes, TextEncoding encoding = TextEncoding::kWindows1252,
                      BibleBooks books = {});
  explicit BibleByKey(const Catalogue& catalogue);

  // The encoding of the verse texts Chapter gives.
  TextEncoding Encoding() const { return encoding_; }

  const ChapterVerses& Chapter(int book, int chapter);

 private:
  std::array<std::string, 2> prefixes_;
  TextEncoding encoding_;
  BibleBooks books_;
  std::array<std::vector<std::string>, 2> names_;  // map rows, as listed
  struct Kept {
    int book;
    int chapter;
    ChapterVerses verses;
  };
  std::list<Kept> kept_;  // the latest first
  static constexpr std::size_t kKeptChapters = 8;
};

}  // namespace vl

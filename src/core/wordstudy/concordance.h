#pragma once

#include <cstddef>
#include <vector>

#include "core/canon/verse_key.h"
#include "core/wordstudy/strongs_number.h"
#include "core/wordstudy/word_tags.h"

// Every verse that has a Strong's number, grouped by book with counts.
namespace vl {

struct WordSpan {
  std::size_t start = 0;
  std::size_t length = 0;
  bool inTitle = false;
  friend bool operator==(const WordSpan&, const WordSpan&) = default;
};

struct ConcordanceVerse {
  VerseKey key;
  std::vector<WordSpan> words;  // the words tagged with the number, to mark
};

struct ConcordanceBook {
  int book = 0;                // canonical, 1-66
  std::size_t firstVerse = 0;  // into Concordance::verses
  std::size_t verses = 0;
  std::size_t occurrences = 0;  // words tagged with the number
  friend bool operator==(const ConcordanceBook&, const ConcordanceBook&) = default;
};

struct Concordance {
  StrongsNumber number;
  std::vector<ConcordanceVerse> verses;  // in canon order
  std::vector<ConcordanceBook> books;    // in canon order, each with at least one verse
  std::size_t occurrences = 0;
};

// One pass over the compact records: linear in the Bible's tags.
Concordance BuildConcordance(const WordTags& tags, const StrongsNumber& number);

}  // namespace vl

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/canon/verse_key.h"
#include "core/parallel/bible_by_key.h"

namespace vl {

// What one Bible shows beside a verse.
struct ParallelCell {
  enum class Kind {
    Text,     // the verse
    NoVerse,  // the Bible lacks the verse (or the chapter): an empty cell
    NoBook,   // the first row of a book the Bible lacks, which says so once
    Unread,   // a later row of that book: empty
  };
  Kind kind = Kind::NoVerse;
  std::string text;  // the verse, for Text
  friend bool operator==(const ParallelCell&, const ParallelCell&) = default;
};

struct ParallelRow {
  VerseKey key;
  std::vector<ParallelCell> cells;  // one per Bible, in the order given
};

// A Bible's chapter by verse key; it may throw AppError when its files fail.
using ChapterReader = std::function<const ChapterVerses&(int book, int chapter)>;

// One row per key, in the keys' order, each Bible's verse of that key in its
// cell. Verses are matched by their keys, never by their place in a chapter,
// so a Bible numbering a chapter's verses differently leaves gaps rather
// than shifting the rest.
std::vector<ParallelRow> AlignVerses(const std::vector<VerseKey>& keys, const std::vector<ChapterReader>& bibles);

}  // namespace vl

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/canon/bible_books.h"
#include "core/canon/verse_key.h"
#include "core/reading/reading_history.h"
#include "core/search/search_hits.h"

namespace vl {

// One verse the passage view shows, with its place in the view's text.
struct ShownVerse {
  VerseKey key;
  std::size_t start = 0;
  std::size_t length = 0;
  friend bool operator==(const ShownVerse&, const ShownVerse&) = default;
};

// What the passage view shows, in verse keys: everything beside the passage
// follows this, never the view's text or the lists.
struct ShownPassage {
  enum class Kind { None, Chapter, Lookup, Search };
  Kind kind = Kind::None;
  PassageSource source;  // how to show it again; unused for None
  // The verses of a chapter or lookup, first to last; none for a search or
  // when no verse of the canon is shown.
  std::optional<VerseRange> range;
  std::vector<ShownVerse> verses;  // in the view's order
  std::vector<SearchHit> hits;     // a search's entries

  // The verse whose lines hold the offset; nullptr between verses.
  const ShownVerse* VerseAt(std::size_t offset) const;
  // The first shown verse with that key.
  const ShownVerse* Find(const VerseKey& key) const;
  // The verses a selection from one offset to another touches, in the
  // view's order; the verse at from when the two are equal.
  std::vector<VerseKey> VersesBetween(std::size_t from, std::size_t to) const;
};

// A chapter, or verses of one chapter, read from book (canonical; none for a
// book past the canon, whose verses then have no keys).
ShownPassage VersesPassage(ShownPassage::Kind kind, PassageSource source, std::optional<int> book,
                           std::int16_t chapter, std::string_view text);

// A keyword search's result: each entry whose line is a verse of the canon
// is that verse, from its entry's start to the next entry's.
ShownPassage SearchPassage(PassageSource source, std::vector<SearchHit> hits, std::size_t textSize,
                           const BibleBooks& books);

}  // namespace vl

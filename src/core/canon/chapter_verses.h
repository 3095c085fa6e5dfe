#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/canon/verse_key.h"

namespace vl {

// Where one verse stands in a text the passage view shows: offsets count
// CR LF as two characters, as the view's do.
struct VerseSpan {
  int verse = 0;
  std::size_t start = 0;   // of the line that begins with its number
  std::size_t length = 0;  // up to the next verse, heading or the end, line breaks included
  friend bool operator==(const VerseSpan&, const VerseSpan&) = default;
};

// The number a verse line begins with; none for a line that does not begin
// with a digit (a heading, a title, a line continuing the verse before).
std::optional<int> LeadingVerseNumber(std::string_view line);

// Splits a chapter's text, or a passage of its verses, into verses. A line
// that begins with a number starts a verse; a chapter heading line belongs
// to no verse and ends the one before; any other line belongs to the verse
// before it, or to none when no verse came yet. Linear in the text's size.
std::vector<VerseSpan> SplitVerses(std::string_view text);

// The span holding offset: the verse at the caret. A caret at the end of a
// verse's last line break belongs to the next line, so to the next verse.
const VerseSpan* VerseAt(const std::vector<VerseSpan>& spans, std::size_t offset);

}  // namespace vl

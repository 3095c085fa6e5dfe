/*
 * Finds the verses in a passage's text by their leading numbers, as offsets into the text, and
 * answers which verse an offset falls in. SplitVerses yields spans in rising start order, which
 * VerseAt's binary search needs.
 */
#include "core/canon/chapter_verses.h"

#include <algorithm>

#include "core/store/scripture_store.h"
#include "core/text/lines.h"

namespace vl {

std::optional<int> LeadingVerseNumber(std::string_view line) {
  int number = 0;
  std::size_t digits = 0;
  // At most six digits are taken, so at most 999999. A seventh digit returns none, so the int
  // never overflows.
  while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') {
    // A run of digits longer than any verse number is no verse number.
    if (digits == 6) return std::nullopt;
    number = number * 10 + (line[digits] - '0');
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  return number;
}

std::vector<VerseSpan> SplitVerses(std::string_view text) {
  std::vector<VerseSpan> spans;
  bool inVerse = false;
  // Ends the open verse at the given offset. Its length then reaches the start of the next verse
  // or heading line and takes in any continuation lines between.
  const auto close = [&](std::size_t end) {
    if (inVerse) spans.back().length = end - spans.back().start;
    inVerse = false;
  };
  LineSplitter lines(text);
  // lineStart is read before Next advances, so it is the offset of the line just returned.
  for (std::size_t lineStart = 0;; lineStart = lines.Position()) {
    std::string_view line;
    if (!lines.Next(line)) break;
    if (IsChapterLine(line)) {
      close(lineStart);
    } else if (const std::optional<int> verse = LeadingVerseNumber(line)) {
      close(lineStart);
      spans.push_back({*verse, lineStart, 0});
      inVerse = true;
    }
  }
  // The last open verse runs to the text's end.
  close(text.size());
  return spans;
}

const VerseSpan* VerseAt(const std::vector<VerseSpan>& spans, std::size_t offset) {
  // Finds the last span that starts at or before offset, then checks that offset lies inside it.
  // An offset in a heading, or before the first verse, gets null.
  const auto after =
      std::upper_bound(spans.begin(), spans.end(), offset, [](std::size_t at, const VerseSpan& s) { return at < s.start; });
  if (after == spans.begin()) return nullptr;
  const VerseSpan& span = *(after - 1);
  return offset < span.start + span.length ? &span : nullptr;
}

}  // namespace vl

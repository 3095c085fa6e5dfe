/*
 * Cuts a text into the paragraphs the passage view shows, and clips sorted marks to one such span,
 * so each printed paragraph carries only the marks inside it.
 */
#include "core/printing/print_text.h"

#include <algorithm>

#include "core/text/lines.h"

namespace vl {

std::vector<TextSpan> SplitParagraphs(std::string_view text, std::size_t maxLength) {
  std::vector<TextSpan> paragraphs;
  std::size_t start = 0;
  const auto add = [&](std::size_t end) {
    // A long line in pieces, as the view lays it out.
    do {
      // A maxLength of 0 acts as 1 so the loop always advances; a 10-byte line with maxLength 4
      // gives pieces of 4, 4 and 2, and an empty line still gives one empty span.
      const std::size_t length = std::min(end - start, std::max<std::size_t>(maxLength, 1));
      paragraphs.push_back({start, length});
      start += length;
    } while (start < end);
  };
  // The view breaks its paragraphs at a LF alone too.
  LineSplitter lines(text, LineEnds::kAnyBreak);
  // After each line, start moves to the splitter's position past the break, so no span holds a
  // break.
  for (std::string_view line; lines.Next(line); start = lines.Position()) add(start + line.size());
  return paragraphs;
}

std::vector<TextSpan> MarksWithin(const std::vector<TextSpan>& marks, TextSpan span) {
  const std::size_t end = span.start + span.length;
  std::vector<TextSpan> within;
  // A binary search skips the marks that end at or before the span's start; because the marks are
  // sorted, the loop can stop at the first one starting at or past the span's end.
  auto mark = std::partition_point(marks.begin(), marks.end(),
                                   [&](const TextSpan& m) { return m.start + m.length <= span.start; });
  for (; mark != marks.end() && mark->start < end; ++mark) {
    const std::size_t from = std::max(mark->start, span.start);
    const std::size_t to = std::min(mark->start + mark->length, end);
    if (to > from) within.push_back({from - span.start, to - from});
  }
  return within;
}

}  // namespace vl

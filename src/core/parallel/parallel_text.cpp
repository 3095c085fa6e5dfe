#include "core/parallel/parallel_text.h"

#include "core/canon/reference_text.h"
#include "core/text/strings.h"

namespace vl {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

std::string ParallelRowsText(const std::vector<std::string>& titles, const std::vector<ParallelRow>& rows) {
  std::string text;
  for (const std::string& title : titles) text += "\t" + title;
  text += kLineEnd;
  for (const ParallelRow& row : rows) {
    text += ReferenceText(row.key);
    for (const ParallelCell& cell : row.cells) text += "\t" + cell.text;
    text += kLineEnd;
  }
  return text;
}

std::vector<TextSpan> QueryMarks(std::string_view cellText, std::string_view query, const MatchRules& rules) {
  const TextMatcher matcher(query, rules);
  if (TrimBlanks(matcher.Needle()).empty()) return {};
  // The cell's first word has no blank before it, as a verse line's has
  // after its number.
  std::string haystack = " ";
  haystack += cellText;
  MatchableText prepared;
  prepared.Assign(haystack, rules);
  std::vector<TextSpan> marks = matcher.MarksIn(prepared, haystack);
  for (TextSpan& mark : marks) {
    // Back to the cell's own offsets; the blank put before it is not marked.
    if (mark.start == 0) {
      --mark.length;
    } else {
      --mark.start;
    }
  }
  std::erase_if(marks, [](const TextSpan& mark) { return mark.length == 0; });
  return marks;
}

}  // namespace vl

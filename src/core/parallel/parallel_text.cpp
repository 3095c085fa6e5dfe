#include "core/parallel/parallel_text.h"

#include "core/canon/reference_text.h"
#include "core/search/keyword_search.h"
#include "core/text/code_page.h"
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

std::vector<TextSpan> QueryMarks(std::string_view cellText, std::string_view query, bool wordSearch) {
  const std::string needle = KeywordSearchText(query, wordSearch);
  if (TrimBlanks(needle).empty()) return {};
  // The cell's first word has no blank before it, as a verse line's has
  // after its number.
  std::string haystack = " ";
  haystack += cellText;
  cp1252::UpperInPlace(haystack);
  std::vector<TextSpan> marks = FindAllOccurrences(haystack, needle);
  for (TextSpan& mark : marks) {
    // Back to the cell's own offsets; a word search's blank is not marked.
    if (wordSearch) {
      --mark.length;
    } else if (mark.start == 0) {
      --mark.length;
    } else {
      --mark.start;
    }
  }
  std::erase_if(marks, [](const TextSpan& mark) { return mark.length == 0; });
  return marks;
}

}  // namespace vl

#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace vl {

// What ends a line. In the data files CR LF ends a line and so does a CR
// alone, while a LF alone does not: it stays inside its line. Side files and
// exchange files, which editors save with LF ends, also end a line at a LF.
enum class LineEnds {
  kDataFile,  // CR LF, or a CR alone
  kAnyBreak,  // CR LF, a CR alone, or a LF alone
};

// Splits a text in memory into lines. The line end is not part of the line,
// a last line without one is still a line, and a text that ends with a line
// end has no empty line after it.
class LineSplitter {
 public:
  explicit LineSplitter(std::string_view text, LineEnds ends = LineEnds::kDataFile) : text_(text), ends_(ends) {}

  // The next line, a view into the text; false at the end.
  bool Next(std::string_view& line);
  // Where the next line begins; the text's size at the end.
  std::size_t Position() const { return pos_; }

 private:
  std::string_view text_;
  LineEnds ends_;
  std::size_t pos_ = 0;
  // Where the next CR and LF lie, kept from line to line: a text with only
  // one kind would otherwise be searched to its end for the other each time.
  std::size_t nextCr_ = std::string_view::npos;
  std::size_t nextLf_ = std::string_view::npos;
};

std::vector<std::string_view> SplitLines(std::string_view text, LineEnds ends = LineEnds::kDataFile);

// The length of the line end at pos: 2 for CR LF, 1 for a CR alone (or a LF
// alone, when it ends lines), 0 for any other character or past the end.
std::size_t LineEndLength(std::string_view text, std::size_t pos, LineEnds ends = LineEnds::kDataFile);

// The data files' rule at one place: pos begins a line at the start, after a
// CR, or after the LF of a CR LF.
bool StartsLine(std::string_view text, std::size_t pos);
// Where the line holding from ends under the data files' rule: at its CR,
// or at the end of the text.
std::size_t LineEnd(std::string_view text, std::size_t from);

}  // namespace vl

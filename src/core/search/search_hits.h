#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vl {

// Where one entry of a keyword search's result came from.
struct SearchHit {
  std::size_t entryOffset = 0;  // of the entry's first character in the result
  int testament = 0;            // testament index
  int book = 0;                 // record of the testament's map file, from 0
  // The number of the book's heading above the line; none for a line before
  // the book's first heading, which belongs to no chapter.
  std::optional<double> chapter;
  std::int32_t lineInChapter = 0;  // 0 for the heading line itself
  // The number the line begins with; none for a line that is no verse.
  std::optional<int> verse;
};

// The hit whose entry holds the character at offset (an entry's closing
// line breaks belong to it); nullptr before the first entry or for no hits.
const SearchHit* HitAt(const std::vector<SearchHit>& hits, std::size_t offset);

// The offset of line number line (from 0) of a text whose lines end in
// CR LF; the text's length when it has fewer lines.
std::size_t LineOffset(std::string_view text, std::int32_t line);

}  // namespace vl

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/text_folding.h"

namespace vl {

// A UTF-8 book folded for a scan: the folding without its map, and where
// each line begins in the folding and in the book, so that an offset found
// is mapped back by folding only its own line. A line ends after its CR,
// and folding never carries a character across one, so the two texts have
// the same lines.
struct ScanFolding {
  std::string folded;
  // foldedLines[i] and textLines[i]: where line i begins; the first is 0.
  std::vector<std::uint32_t> foldedLines;
  std::vector<std::uint32_t> textLines;

  std::size_t Bytes() const { return folded.size() + (foldedLines.size() + textLines.size()) * sizeof(std::uint32_t); }
};

void FoldForScan(std::string_view text, FoldOptions options, ScanFolding& out);

}  // namespace vl

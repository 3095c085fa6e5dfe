#include "core/search/scan_folding.h"

#include <cstring>

namespace vl {
namespace {

// FindLineStarts records where each line begins: the first line at 0, and a new one after every
// CR, in the folding and in the book alike, so the two tables pair line by line.
void FindLineStarts(std::string_view text, std::vector<std::uint32_t>& starts) {
  starts.assign(1, 0);
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  for (const char* at = begin; at < end;) {
    const void* cr = std::memchr(at, '\r', static_cast<std::size_t>(end - at));
    if (!cr) break;
    at = static_cast<const char*>(cr) + 1;
    // A CR that is the text's last byte opens no line, so every start recorded lies inside the
    // text.
    if (at < end) starts.push_back(static_cast<std::uint32_t>(at - begin));
  }
}

}  // namespace

void FoldForScan(std::string_view text, FoldOptions options, ScanFolding& out) {
  FoldForSearchInto(text, options, out.folded);
  FindLineStarts(out.folded, out.foldedLines);
  FindLineStarts(text, out.textLines);
}

}  // namespace vl

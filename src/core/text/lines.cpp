/*
 * Finds line ends under the two LineEnds rules. LineSplitter::Next cuts the next line as a view
 * and moves past its end. For data files it uses LineEnd alone; otherwise it takes the nearer of
 * the next CR and LF. LineEndLength decides how many bytes that end takes.
 */
#include "core/text/lines.h"

#include <algorithm>
#include <cstring>

namespace vl {

std::size_t LineEndLength(std::string_view text, std::size_t pos, LineEnds ends) {
  if (pos >= text.size()) return 0;
  // A CR ends a line under both rules. CR LF is taken as one end, so its LF gives no empty line
  // after it.
  if (text[pos] == '\r') return pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
  return text[pos] == '\n' && ends == LineEnds::kAnyBreak ? 1 : 0;
}

bool StartsLine(std::string_view text, std::size_t pos) {
  if (pos == 0 || text[pos - 1] == '\r') return true;
  return text[pos - 1] == '\n' && pos >= 2 && text[pos - 2] == '\r';
}

std::size_t LineEnd(std::string_view text, std::size_t from) {
  // memchr: the reader's hot loop runs through here for every line of a book.
  const void* cr = from < text.size() ? std::memchr(text.data() + from, '\r', text.size() - from) : nullptr;
  return cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - text.data()) : text.size();
}

namespace {

// The first c at or after from, or the text's size when there is none.
std::size_t FindFrom(std::string_view text, std::size_t from, char c) {
  const void* found = std::memchr(text.data() + from, c, text.size() - from);
  return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : text.size();
}

}  // namespace

bool LineSplitter::Next(std::string_view& line) {
  if (pos_ >= text_.size()) return false;
  auto next = [this](std::size_t& cached, char c) {
    // A cached position behind pos_ has been passed and is searched again; npos means not yet
    // searched. A search that finds nothing stores the text's size, which stays ahead of pos_
    // until the end.
    if (cached == std::string_view::npos || cached < pos_) cached = FindFrom(text_, pos_, c);
    return cached;
  };
  const std::size_t end =
      ends_ == LineEnds::kDataFile ? LineEnd(text_, pos_) : std::min(next(nextCr_, '\r'), next(nextLf_, '\n'));
  line = text_.substr(pos_, end - pos_);
  pos_ = end + LineEndLength(text_, end, ends_);
  return true;
}

std::vector<std::string_view> SplitLines(std::string_view text, LineEnds ends) {
  std::vector<std::string_view> lines;
  LineSplitter splitter(text, ends);
  // Each view points into text, so the vector is only valid while that text lives.
  for (std::string_view line; splitter.Next(line);) lines.push_back(line);
  return lines;
}

}  // namespace vl

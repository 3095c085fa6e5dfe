/*
 * Turns UTF-8 text into the UTF-16 text a widget shows and maps positions between the two. Index
 * builds the widget text and a table of lines, where each line holds its byte start, byte end and
 * widget start. CR, LF and CR LF each end a line, and a line is also cut every longestLine
 * characters with a newline that the text does not contain. ToWidget and FromWidget look up that
 * table, so Index must run first on the same text.
 */
#include "core/text/utf16_positions.h"

#include <algorithm>

#include "core/text/utf8.h"

namespace vl {
namespace {

// U+1F600 becomes 0xF600 after the subtraction, which gives the pair D83D DE00.
void AppendUtf16(std::u16string& out, char32_t ch) {
  if (ch < 0x10000) {
    out += static_cast<char16_t>(ch);
    return;
  }
  ch -= 0x10000;
  out += static_cast<char16_t>(0xD800 + (ch >> 10));
  out += static_cast<char16_t>(0xDC00 + (ch & 0x3FF));
}

}  // namespace

std::u16string Utf16Positions::Index(std::string_view text, std::size_t longestLine) {
  lines_.clear();
  pieces_ = false;
  std::u16string widget;
  widget.reserve(text.size());
  const auto size = static_cast<std::int64_t>(text.size());
  Line line{0, 0, 0};
  std::size_t characters = 0;
  for (std::int64_t at = 0; at < size;) {
    const char c = text[static_cast<std::size_t>(at)];
    if (c == '\r' || c == '\n') {
      line.end = at;
      lines_.push_back(line);
      // A CR LF pair is taken as one break and shows as a single '\n'.
      at += c == '\r' && at + 1 < size && text[static_cast<std::size_t>(at) + 1] == '\n' ? 2 : 1;
      widget += u'\n';
      line = {at, at, static_cast<std::int64_t>(widget.size())};
      characters = 0;
      continue;
    }
    // The test comes before the next character, so text that ends exactly at the limit gets no
    // empty piece.
    if (characters == longestLine) {
      line.end = at;
      lines_.push_back(line);
      widget += u'\n';
      line = {at, at, static_cast<std::int64_t>(widget.size())};
      characters = 0;
      pieces_ = true;
    }
    const utf8::Step step = utf8::Decode(text, static_cast<std::size_t>(at));
    AppendUtf16(widget, step.ch);
    at += static_cast<std::int64_t>(step.length);
    ++characters;
  }
  // The last line is always added, so after Index the table has at least one line, even for empty
  // text.
  line.end = size;
  lines_.push_back(line);
  return widget;
}

std::int64_t Utf16Positions::ToWidget(std::string_view text, std::int64_t offset) const {
  if (lines_.empty()) return 0;
  offset = std::clamp<std::int64_t>(offset, 0, static_cast<std::int64_t>(text.size()));
  // The first line starts at 0 and the offset is not below 0, so the line found before the
  // partition always exists.
  auto line = std::partition_point(lines_.begin(), lines_.end(), [offset](const Line& l) { return l.start <= offset; });
  const Line& l = *std::prev(line);
  // An offset that falls within a line break maps to the start of the next line.
  if (offset > l.end) return line == lines_.end() ? std::prev(line)->widgetStart : line->widgetStart;
  const std::size_t from = static_cast<std::size_t>(l.start);
  // An offset inside a multi-byte character moves back to that character's start.
  const std::size_t to = std::max(from, utf8::CharacterStart(text, static_cast<std::size_t>(offset)));
  return l.widgetStart + static_cast<std::int64_t>(utf8::Utf16Length(text.substr(from, to - from)));
}

std::int64_t Utf16Positions::FromWidget(std::string_view text, std::int64_t position) const {
  if (lines_.empty()) return 0;
  auto line =
      std::partition_point(lines_.begin(), lines_.end(), [position](const Line& l) { return l.widgetStart <= position; });
  // A position below the first line's start uses the first line.
  const Line& l = *std::prev(line == lines_.begin() ? std::next(line) : line);
  std::int64_t units = l.widgetStart;
  std::size_t at = static_cast<std::size_t>(l.start);
  // A position inside a surrogate pair moves past the whole character, and the walk never goes
  // beyond the end of the line.
  while (units < position && at < static_cast<std::size_t>(l.end)) {
    const utf8::Step step = utf8::Decode(text, at);
    units += step.ch >= 0x10000 ? 2 : 1;
    at += step.length;
  }
  return static_cast<std::int64_t>(at);
}

}  // namespace vl

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A UTF-8 text as a text widget holds it in UTF-16, and the way between the
// text's byte offsets and the widget's positions. Each CR LF, lone CR or lone
// LF becomes one break; a line longer than the longest line is shown in
// pieces, the breaks between them in the widget only.
namespace vl {

class Utf16Positions {
 public:
  // Indexes text and returns its widget form.
  std::u16string Index(std::string_view text, std::size_t longestLine);

  // The widget position of a byte offset. An offset inside a character
  // counts from the character's start; one between the CR and LF of a line
  // break counts as past the break, as does a piece's first offset.
  std::int64_t ToWidget(std::string_view text, std::int64_t offset) const;
  // The byte offset of a widget position.
  std::int64_t FromWidget(std::string_view text, std::int64_t position) const;

  bool HasPieces() const { return pieces_; }

 private:
  struct Line {
    std::int64_t start;       // byte offset of the line's first character
    std::int64_t end;         // byte offset of its break (or the text's end)
    std::int64_t widgetStart;
  };
  std::vector<Line> lines_;
  bool pieces_ = false;
};

}  // namespace vl

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vl {

// A stretch of text with one character format.
struct TextRun {
  std::size_t start = 0;
  std::size_t length = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  double pointSize = 0;  // 0: the view's own size
};

// Text in code-page bytes with CR LF line breaks; the runs follow each
// other and cover the whole text.
struct RichText {
  std::string text;
  std::vector<TextRun> runs;
  // Where a table's cells begin, in twips from the start of a line, sorted;
  // the text has a tab before each cell but the first.
  std::vector<long> cellStops;
};

// The same rich text in UTF-8, its runs over the same characters (for a
// view that holds a UTF-8 Bible).
RichText RichTextInUtf8(const RichText& rich);

// Whether a file's content is RTF: "{\rtf" after any blanks or byte-order mark.
bool LooksLikeRtf(std::string_view content);

// The text and character formats of an RTF document. Reads what a units
// table needs (groups, paragraphs, tabs, bold, italic, underline, font size,
// escaped and Unicode characters, table rows and their cell positions) and
// skips what it does not
// show; never fails, whatever the bytes.
RichText ReadRtf(std::string_view content);

// Content that is not RTF: one unformatted run, every line end made CR LF.
RichText PlainRichText(std::string_view content);

}  // namespace vl

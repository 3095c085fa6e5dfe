// A UTF-8 book file on its way to the passage view: its chapter read, a
// typed query searched in it and the text laid out for the widget.
// - The chapter is lines of the file kept byte for byte, damaged or not.
// - Every mark lies inside the text on character boundaries, marks are in
//   order and apart, and the text a mark covers folds to what was looked for.
// - The widget text is the UTF-16 of what the decoder reads, one break for
//   each CR LF, CR or LF, and a line longer than the longest line shown in
//   pieces of that many characters. A byte offset maps to a widget position
//   that never goes back as the offset grows, and a character's start (not
//   inside a CR LF) comes back from its position unchanged.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <optional>

#include "core/files/line_reader.h"
#include "core/search/text_matcher.h"
#include "core/store/scripture_store.h"
#include "core/text/app_error.h"
#include "core/text/utf16_positions.h"
#include "core/text/utf8.h"
#include "fuzz_support.h"

namespace {

// Byte offsets that start a character as Decode steps from the start, then the end.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < text.size(); at += vl::utf8::Decode(text, at).length) starts.push_back(at);
  starts.push_back(text.size());
  return starts;
}

bool IsBoundary(std::string_view text, std::size_t offset) {
  return offset == text.size() || vl::utf8::CharacterStart(text, offset) == offset;
}

void CheckChapter(std::string_view file, std::string_view chapter) {
  const std::vector<std::string> fileLines = fuzz::SplitLines(file), chapterLines = fuzz::SplitLines(chapter);
  FUZZ_CHECK(!chapterLines.empty() && chapter.ends_with("\r\n"));
  const auto at = std::search(fileLines.begin(), fileLines.end(), chapterLines.begin(), chapterLines.end());
  FUZZ_CHECK(at != fileLines.end());
}

void CheckMarks(std::string_view text, std::string_view query, const vl::MatchRules& rules) {
  const vl::TextMatcher matcher(query, rules);
  vl::MatchableText prepared;
  prepared.Assign(text, rules);
  const std::vector<vl::TextSpan> marks = matcher.MarksIn(prepared, text);
  if (matcher.Needle().empty()) FUZZ_CHECK(marks.empty());
  std::size_t previousEnd = 0;
  for (const vl::TextSpan& mark : marks) {
    FUZZ_CHECK(mark.length > 0 && mark.start >= previousEnd && mark.start + mark.length <= text.size());
    FUZZ_CHECK(IsBoundary(text, mark.start) && IsBoundary(text, mark.start + mark.length));
    const std::string_view covered = text.substr(mark.start, mark.length);
    FUZZ_CHECK(vl::FoldQuery(covered, vl::FoldOptions{rules.ignoreAccents}) == matcher.Needle());
    previousEnd = mark.start + mark.length;
  }
}

void AppendUtf16(std::u16string& out, char32_t ch) {
  if (ch < 0x10000) {
    out += static_cast<char16_t>(ch);
  } else {
    out += static_cast<char16_t>(0xD800 + ((ch - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + ((ch - 0x10000) & 0x3FF));
  }
}

// The widget text the plain way: lines at every CR LF, CR or LF, each cut
// into pieces of longest characters.
std::u16string ModelWidget(std::string_view text, std::size_t longest) {
  std::u16string widget;
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == '\r' || text[at] == '\n') {
      at += text.substr(at, 2) == "\r\n" ? 2 : 1;
      widget += u'\n';
      characters = 0;
      continue;
    }
    if (characters > 0 && characters % longest == 0) widget += u'\n';
    const vl::utf8::Step step = vl::utf8::Decode(text, at);
    AppendUtf16(widget, step.ch);
    at += step.length;
    ++characters;
  }
  return widget;
}

void CheckPositions(std::string_view text, std::size_t longest) {
  vl::Utf16Positions positions;
  const std::u16string widget = positions.Index(text, longest);
  FUZZ_CHECK(widget == ModelWidget(text, longest));
  const auto size = static_cast<std::int64_t>(text.size()), units = static_cast<std::int64_t>(widget.size());
  // Every offset of a short text; a long one's every few, so a run stays quick.
  const std::int64_t stride = std::max<std::int64_t>(1, size / 512);
  std::int64_t last = 0;
  for (std::int64_t offset = -1; offset <= size + 1; offset += offset < 0 || offset >= size ? 1 : stride) {
    const std::int64_t position = positions.ToWidget(text, offset);
    FUZZ_CHECK(position >= last && position <= units);
    last = position;
  }
  for (const std::size_t start : CharacterStarts(text)) {
    const bool insideCrLf = start > 0 && text[start - 1] == '\r' && start < text.size() && text[start] == '\n';
    if (start % static_cast<std::size_t>(stride) != 0 || insideCrLf) continue;
    const auto offset = static_cast<std::int64_t>(start);
    FUZZ_CHECK(positions.FromWidget(text, positions.ToWidget(text, offset)) == offset);
  }
  last = 0;
  for (std::int64_t position = -1; position <= units + 1; position += position < 0 || position >= units ? 1 : stride) {
    const std::int64_t offset = positions.FromWidget(text, position);
    FUZZ_CHECK(offset >= last && offset <= size);
    last = offset;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const auto chapter = in.ConsumeIntegralInRange<std::int16_t>(0, 6);
  const vl::MatchRules rules{vl::TextEncoding::kUtf8, in.ConsumeBool(), in.ConsumeBool()};
  const std::size_t longest = in.ConsumeBool() ? in.ConsumeIntegralInRange<std::size_t>(1, 24) : 16384;
  const std::string query = in.ConsumeRandomLengthString(24);
  const std::string file = in.ConsumeRemainingBytesAsString();

  const fuzz::Folder& folder = fuzz::TheFolder();
  folder.Write("nt/book.txt", file);
  vl::LineReader reader = vl::LineReader::OpenFile(folder / "nt/book.txt");
  std::optional<std::string> read;
  try {
    read = vl::ReadChapter(reader, chapter);
  } catch (const vl::AppError& e) {
    FUZZ_CHECK(e.Number() == vl::err::Overflow);  // a heading's number too big
  }
  if (read) CheckChapter(file, *read);
  // Without the chapter, the whole file stands for the passage.
  const std::string_view passage = read ? std::string_view(*read) : std::string_view(file);
  CheckMarks(passage, query, rules);
  CheckPositions(passage, longest);
  return 0;
}

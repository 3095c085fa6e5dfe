#include "core/search/text_matcher.h"

#include <algorithm>

#include <emmintrin.h>

#include "core/search/find_text.h"
#include "core/search/keyword_search.h"
#include "core/text/code_page.h"
#include "core/text/strings.h"
#include "core/text/utf8.h"

namespace vl {

namespace {

// Bytes before the first that is not ASCII.
std::size_t AsciiPrefixLength(std::string_view text) {
  std::size_t i = 0;
  for (; i + 16 <= text.size(); i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    if (_mm_movemask_epi8(bytes) != 0) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

}  // namespace

bool IgnoresAccentsByDefault(std::string_view language) {
  const std::string_view base = language.substr(0, language.find_first_of("-_"));
  return base == "grc" || base == "el" || base == "he" || base == "hbo";
}

void MatchableText::Assign(std::string_view text, const MatchRules& rules) {
  if (rules.encoding == TextEncoding::kUtf8) {
    map_ = Map::kWhole;
    FoldForSearchInto(text, FoldOptions{.ignoreAccents = rules.ignoreAccents}, unicode_);
    folded_ = unicode_.text;
    return;
  }
  map_ = Map::kNone;
  // The buffer only grows: shrinking and growing again would clear it for nothing.
  if (upper_.size() < text.size()) upper_.resize(text.size());
  if (rules.ignoreAccents) {
    std::transform(text.begin(), text.end(), upper_.begin(), cp1252::UpperBaseLetter);
  } else {
    cp1252::UpperInto(text, upper_.data());
  }
  folded_ = std::string_view(upper_.data(), text.size());
}

void MatchableText::AssignForScan(std::string_view text, const MatchRules& rules) {
  if (rules.encoding != TextEncoding::kUtf8) return Assign(text, rules);
  FoldForSearchInto(text, FoldOptions{.ignoreAccents = rules.ignoreAccents}, unicode_.text);
  AssignForScan(text, rules, unicode_.text);
}

void MatchableText::AssignForScan(std::string_view text, const MatchRules& rules, std::string_view folded) {
  if (rules.encoding != TextEncoding::kUtf8) return Assign(text, rules);
  map_ = Map::kByLine;
  text_ = text;
  options_ = FoldOptions{.ignoreAccents = rules.ignoreAccents};
  folded_ = folded;
  identical_ = AsciiPrefixLength(text);
  line_ = LineFrom(0, 0);
  lineFolded_ = false;
}

MatchableText::Line MatchableText::LineFrom(std::size_t foldedBegin, std::size_t textBegin) const {
  const std::size_t foldedCr = folded_.find('\r', foldedBegin);
  const std::size_t textCr = text_.find('\r', textBegin);
  return {foldedBegin, foldedCr == std::string_view::npos ? folded_.size() : foldedCr + 1,
          textBegin, textCr == std::string_view::npos ? text_.size() : textCr + 1};
}

void MatchableText::SeekFolded(std::size_t foldedOffset) const {
  SeekLine(foldedOffset, &Line::foldedBegin, &Line::foldedEnd);
}

void MatchableText::SeekText(std::size_t textOffset) const { SeekLine(textOffset, &Line::textBegin, &Line::textEnd); }

// Lines are found from the last one on, or from the start when the offset
// lies before it: a scan asks in order.
void MatchableText::SeekLine(std::size_t offset, std::size_t Line::*begin, std::size_t Line::*end) const {
  if (offset < line_.*begin) {
    line_ = LineFrom(0, 0);
    lineFolded_ = false;
  }
  while (offset >= line_.*end) {
    line_ = LineFrom(line_.foldedEnd, line_.textEnd);
    lineFolded_ = false;
  }
  FoldLine();
}

void MatchableText::FoldLine() const {
  if (lineFolded_) return;
  FoldForSearchInto(text_.substr(line_.textBegin, line_.textEnd - line_.textBegin), options_, lineFolding_);
  lineFolded_ = true;
}

std::size_t MatchableText::ToText(std::size_t foldedOffset) const {
  switch (map_) {
    case Map::kNone:
      return foldedOffset;
    case Map::kWhole:
      return unicode_.source[std::min(foldedOffset, unicode_.source.size() - 1)];
    case Map::kByLine:
      break;
  }
  if (foldedOffset < identical_) return foldedOffset;
  if (foldedOffset >= folded_.size()) return text_.size();
  SeekFolded(foldedOffset);
  return line_.textBegin + lineFolding_.source[foldedOffset - line_.foldedBegin];
}

bool MatchableText::IsWholeCharacters(std::size_t begin, std::size_t end) const {
  switch (map_) {
    case Map::kNone:
      return true;
    case Map::kWhole:
      return MatchesWholeCharacters(unicode_, begin, end);
    case Map::kByLine:
      break;
  }
  // ASCII up to and at end: every byte is a character, none a mark.
  if (end < identical_) return true;
  if (begin >= folded_.size()) return true;
  SeekFolded(begin);
  if (end < line_.foldedEnd || line_.foldedEnd == folded_.size()) {
    return MatchesWholeCharacters(lineFolding_, begin - line_.foldedBegin, end - line_.foldedBegin);
  }
  // The span goes past the line's CR: each end is looked at in its own line.
  if (!MatchesWholeCharacters(lineFolding_, begin - line_.foldedBegin, lineFolding_.text.size())) return false;
  if (end >= folded_.size()) return true;
  SeekFolded(end);
  return MatchesWholeCharacters(lineFolding_, 0, end - line_.foldedBegin);
}

std::size_t MatchableText::FromText(std::size_t textOffset) const {
  switch (map_) {
    case Map::kNone:
      return textOffset;
    case Map::kWhole: {
      const auto at = std::lower_bound(unicode_.source.begin(), unicode_.source.end(), textOffset);
      return static_cast<std::size_t>(at - unicode_.source.begin());
    }
    case Map::kByLine:
      break;
  }
  if (textOffset <= identical_) return textOffset;
  if (textOffset >= text_.size()) return folded_.size();
  SeekText(textOffset);
  const std::vector<std::uint32_t>& source = lineFolding_.source;
  const auto at = std::lower_bound(source.begin(), source.end(), textOffset - line_.textBegin);
  return line_.foldedBegin + static_cast<std::size_t>(at - source.begin());
}

TextMatcher::TextMatcher(std::string_view query, const MatchRules& rules) : rules_(rules) {
  if (rules.encoding == TextEncoding::kWindows1252) {
    needle_ = KeywordSearchText(query, rules.wordSearch);
    if (rules.ignoreAccents) needle_ = cp1252::UpperWithoutAccents(needle_);
    return;
  }
  const std::string_view typed = rules.wordSearch ? TrimBlanks(query) : query;
  needle_ = FoldQuery(typed, FoldOptions{.ignoreAccents = rules.ignoreAccents});
  if (rules.wordSearch && !typed.empty()) anyPlace_ = WrittenWithoutBlanks(utf8::Decode(typed, 0).ch);
}

bool TextMatcher::Accepts(std::string_view text, std::size_t textOffset) const {
  if (rules_.encoding == TextEncoding::kWindows1252 || !rules_.wordSearch || anyPlace_) return true;
  return IsWordStart(text, textOffset);
}

std::size_t TextMatcher::FindIn(const MatchableText& prepared, std::string_view text, std::size_t from) const {
  if (needle_.empty()) return std::string_view::npos;
  const std::string_view folded = prepared.Folded();
  for (std::size_t at = FindSubstring(folded, needle_, from); at != std::string_view::npos;
       at = FindSubstring(folded, needle_, at + 1)) {
    // A match must cover whole characters of the text, and begin a word when asked.
    if (!prepared.IsWholeCharacters(at, at + needle_.size())) continue;
    if (Accepts(text, prepared.ToText(at))) return at;
  }
  return std::string_view::npos;
}

TextSpan TextMatcher::MatchAt(const MatchableText& prepared, std::size_t foldedOffset) const {
  const std::size_t start = prepared.ToText(foldedOffset);
  return {start, prepared.ToText(foldedOffset + needle_.size()) - start};
}

std::vector<TextSpan> TextMatcher::MarksIn(const MatchableText& prepared, std::string_view text) const {
  std::vector<TextSpan> marks;
  // The code page's word search finds " word": the blank is not the word.
  const std::size_t blank = rules_.encoding == TextEncoding::kWindows1252 && rules_.wordSearch ? 1 : 0;
  for (std::size_t at = FindIn(prepared, text, 0); at != std::string_view::npos;
       at = FindIn(prepared, text, at + needle_.size())) {
    TextSpan span = MatchAt(prepared, at);
    span.start += blank;
    span.length -= blank;
    if (span.length > 0) marks.push_back(span);
  }
  return marks;
}

}  // namespace vl

#include "core/search/text_matcher.h"

#include <algorithm>

#include "core/search/find_text.h"
#include "core/search/keyword_search.h"
#include "core/text/code_page.h"
#include "core/text/strings.h"
#include "core/text/utf8.h"

namespace vl {

bool IgnoresAccentsByDefault(std::string_view language) {
  const std::string_view base = language.substr(0, language.find_first_of("-_"));
  return base == "grc" || base == "el" || base == "he" || base == "hbo";
}

void MatchableText::Assign(std::string_view text, const MatchRules& rules) {
  mapped_ = rules.encoding == TextEncoding::kUtf8;
  if (mapped_) {
    FoldForSearchInto(text, FoldOptions{.ignoreAccents = rules.ignoreAccents}, unicode_);
    folded_ = unicode_.text;
    return;
  }
  // The buffer only grows: shrinking and growing again would clear it for nothing.
  if (upper_.size() < text.size()) upper_.resize(text.size());
  if (rules.ignoreAccents) {
    std::transform(text.begin(), text.end(), upper_.begin(), cp1252::UpperBaseLetter);
  } else {
    cp1252::UpperInto(text, upper_.data());
  }
  folded_ = std::string_view(upper_.data(), text.size());
}

std::size_t MatchableText::ToText(std::size_t foldedOffset) const {
  if (!mapped_) return foldedOffset;
  return unicode_.source[std::min(foldedOffset, unicode_.source.size() - 1)];
}

bool MatchableText::IsWholeCharacters(std::size_t begin, std::size_t end) const {
  return !mapped_ || MatchesWholeCharacters(unicode_, begin, end);
}

std::size_t MatchableText::FromText(std::size_t textOffset) const {
  if (!mapped_) return textOffset;
  const auto at = std::lower_bound(unicode_.source.begin(), unicode_.source.end(), textOffset);
  return static_cast<std::size_t>(at - unicode_.source.begin());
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

/*
 * Readies a text for matching and maps folded offsets back to the text's own. Windows-1252 is
 * upper-cased byte for byte, so offsets agree. Assign folds UTF-8 whole, with a map for every
 * folded byte. AssignForScan keeps the folding and its line tables, and folds one line with its
 * map only when an offset in it is asked for. A leading ASCII stretch, measured lazily, maps
 * offsets unchanged. TextMatcher builds the needle by the same rules and filters FindSubstring's
 * candidates by word starts and whole characters.
 */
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
  // Sixteen bytes at a time: movemask collects each byte's high bit, so a nonzero mask means some
  // byte is 0x80 or above, and the byte loop below finds which.
  for (; i + 16 <= text.size(); i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    if (_mm_movemask_epi8(bytes) != 0) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

}  // namespace

bool IgnoresAccentsByDefault(std::string_view language) {
  // The base is what precedes the first '-' or '_', or all of it when neither occurs: 'he-IL'
  // gives 'he'.
  const std::string_view base = language.substr(0, language.find_first_of("-_"));
  return base == "grc" || base == "el" || base == "he" || base == "hbo";
}

void MatchableText::Assign(std::string_view text, const MatchRules& rules) {
  if (rules.encoding == TextEncoding::kUtf8) {
    // kWhole: the whole text is folded with a source offset per folded byte, so ToText and
    // FromText are direct lookups.
    map_ = Map::kWhole;
    FoldForSearchInto(text, FoldOptions{.ignoreAccents = rules.ignoreAccents}, unicode_);
    folded_ = unicode_.text;
    return;
  }
  map_ = Map::kNone;
  // The buffer only grows: shrinking and growing again would clear it for nothing.
  if (upper_.size() < text.size()) upper_.resize(text.size());
  // Either way each byte becomes exactly one byte, which is why map_ is kNone and offsets need no
  // map.
  if (rules.ignoreAccents) {
    std::transform(text.begin(), text.end(), upper_.begin(), cp1252::UpperBaseLetter);
  } else {
    cp1252::UpperInto(text, upper_.data());
  }
  folded_ = std::string_view(upper_.data(), text.size());
}

void MatchableText::AssignForScan(std::string_view text, const MatchRules& rules) {
  if (rules.encoding != TextEncoding::kUtf8) return Assign(text, rules);
  FoldForScan(text, FoldOptions{.ignoreAccents = rules.ignoreAccents}, ownScan_);
  AssignForScan(text, rules, ownScan_);
}

void MatchableText::AssignForScan(std::string_view text, const MatchRules& rules, const ScanFolding& scan) {
  if (rules.encoding != TextEncoding::kUtf8) return Assign(text, rules);
  map_ = Map::kByLine;
  text_ = text;
  options_ = FoldOptions{.ignoreAccents = rules.ignoreAccents};
  scan_ = &scan;
  folded_ = scan.folded;
  // The ASCII extent and the cached line belong to the previous text; a stale lineIndex_ would map
  // offsets through another text's line.
  asciiKnown_ = 0;
  asciiEnds_ = false;
  lineIndex_ = kNoLine;
}

// Looked at as far as asked and a little beyond, not at assignment: most
// books of a search have no hit, and a mostly ASCII book would be read twice.
bool MatchableText::AsciiThrough(std::size_t offset) const {
  while (offset >= asciiKnown_ && !asciiEnds_ && asciiKnown_ < text_.size()) {
    // Each round reads at least through offset and roughly doubles what is known: from 0 through
    // 4096 bytes, then 12288, then 28672, capped at the text's end.
    const std::size_t end = std::min(text_.size(), std::max(offset + 1, 2 * asciiKnown_ + 4096));
    const std::size_t length = AsciiPrefixLength(text_.substr(asciiKnown_, end - asciiKnown_));
    asciiEnds_ = length < end - asciiKnown_;
    asciiKnown_ += length;
  }
  return offset < asciiKnown_;
}

std::size_t MatchableText::LineIndex(std::size_t offset, const std::vector<std::uint32_t>& starts) {
  const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
  // The last start at or before offset: with starts 0, 5, 12, offsets 5 and 11 both give 1;
  // starts[0] is 0, so the index cannot go below 0.
  return static_cast<std::size_t>(after - starts.begin()) - 1;
}

void MatchableText::SeekFolded(std::size_t foldedOffset) const { SeekLine(foldedOffset, scan_->foldedLines); }

void MatchableText::SeekText(std::size_t textOffset) const { SeekLine(textOffset, scan_->textLines); }

void MatchableText::SeekLine(std::size_t offset, const std::vector<std::uint32_t>& starts) const {
  const std::size_t index = LineIndex(offset, starts);
  if (index == lineIndex_) return;
  lineIndex_ = index;
  const std::vector<std::uint32_t>& folded = scan_->foldedLines;
  const std::vector<std::uint32_t>& text = scan_->textLines;
  const bool last = index + 1 == folded.size();
  line_ = Line{folded[index], last ? folded_.size() : folded[index + 1], text[index],
               last ? text_.size() : text[index + 1]};
  FoldForSearchInto(text_.substr(line_.textBegin, line_.textEnd - line_.textBegin), options_, lineFolding_);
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
  if (AsciiThrough(foldedOffset)) return foldedOffset;
  if (foldedOffset >= folded_.size()) return text_.size();
  // A line's CR, and its start where that is ASCII (never folded away), map
  // by the line table alone: a search asks for little else of most lines.
  const std::size_t index = LineIndex(foldedOffset, scan_->foldedLines);
  const std::size_t textBegin = scan_->textLines[index];
  if (foldedOffset == scan_->foldedLines[index] && static_cast<unsigned char>(text_[textBegin]) < 0x80) {
    return textBegin;
  }
  // A folded CR maps to the text's CR, the byte just before the next line's start, or the last
  // byte for the final line.
  if (folded_[foldedOffset] == '\r') {
    return index + 1 < scan_->textLines.size() ? scan_->textLines[index + 1] - 1 : text_.size() - 1;
  }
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
  if (AsciiThrough(end)) return true;
  if (begin >= folded_.size()) return true;
  SeekFolded(begin);
  // Inside one line, or in the last line, whose folding reaches the folded end, one line's map
  // judges both ends.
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
  // If every byte before textOffset is ASCII, each folded to itself, so the folded offset equals
  // textOffset even when the byte at it is not ASCII.
  if (textOffset == 0 || AsciiThrough(textOffset - 1)) return textOffset;
  if (textOffset >= text_.size()) return folded_.size();
  SeekText(textOffset);
  const std::vector<std::uint32_t>& source = lineFolding_.source;
  // lower_bound gives the first folded byte whose source is at or after the offset, so an offset
  // inside a multi-byte character moves to the next character's folding.
  const auto at = std::lower_bound(source.begin(), source.end(), textOffset - line_.textBegin);
  return line_.foldedBegin + static_cast<std::size_t>(at - source.begin());
}

TextMatcher::TextMatcher(std::string_view query, const MatchRules& rules) : rules_(rules) {
  if (rules.encoding == TextEncoding::kWindows1252) {
    // The code page keeps KeywordSearchText's search text, its leading blank included for a word
    // search, then drops accents when asked.
    needle_ = KeywordSearchText(query, rules.wordSearch);
    if (rules.ignoreAccents) needle_ = cp1252::UpperWithoutAccents(needle_);
    return;
  }
  // A UTF-8 word search gets no blank; word starts are tested on the text instead.
  const std::string_view typed = rules.wordSearch ? TrimBlanks(query) : query;
  needle_ = FoldQuery(typed, FoldOptions{.ignoreAccents = rules.ignoreAccents});
  // The typed text's first character decides whether its script is written without blanks, letting
  // a match start anywhere.
  if (rules.wordSearch && !typed.empty()) anyPlace_ = WrittenWithoutBlanks(utf8::Decode(typed, 0).ch);
  rejectsAfterWord_ = rules.wordSearch && !anyPlace_;
}

bool TextMatcher::Accepts(std::string_view text, std::size_t textOffset) const {
  if (rules_.encoding == TextEncoding::kWindows1252 || !rules_.wordSearch || anyPlace_) return true;
  return IsWordStart(text, textOffset);
}

std::size_t TextMatcher::FindIn(const MatchableText& prepared, std::string_view text, std::size_t from) const {
  if (needle_.empty()) return std::string_view::npos;
  const std::string_view folded = prepared.Folded();
  // After a rejected candidate the search resumes one byte on, so an overlapping candidate is
  // still tried.
  for (std::size_t at = FindSubstring(folded, needle_, from); at != std::string_view::npos;
       at = FindSubstring(folded, needle_, at + 1)) {
    // A match must cover whole characters of the text, and begin a word when asked.
    if (rejectsAfterWord_ && FollowsLetterOrNumber(folded, at)) continue;
    if (!prepared.IsWholeCharacters(at, at + needle_.size())) continue;
    if (Accepts(text, prepared.ToText(at))) return at;
  }
  return std::string_view::npos;
}

TextSpan TextMatcher::MatchAt(const MatchableText& prepared, std::size_t foldedOffset) const {
  const std::size_t start = prepared.ToText(foldedOffset);
  // Both ends are mapped, since a folded span may stand for a different number of text bytes.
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
    // When the needle is the blank alone, as KeywordSearchText makes it for a query of blanks,
    // each match shrinks to length 0 and is dropped.
    if (span.length > 0) marks.push_back(span);
  }
  return marks;
}

}  // namespace vl

/*
 * Writes and reads references in English book names. ReferenceText shortens a range's end as far
 * as it shares book and chapter with the start. ParseReferenceText accepts those same three end
 * forms, so a forward range of valid keys reads back as it was written.
 */
#include "core/canon/reference_text.h"

#include <charconv>

#include "core/canon/english_books.h"

namespace vl {
namespace {

std::string ChapterAndVerse(const VerseKey& key) {
  return std::to_string(key.chapter) + ":" + std::to_string(key.verse);
}

// Only a whole run of digits worth at least 1 passes: '', '0', '3a' and '+3' fail, and '-3' parses
// but is below 1.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

// 'chapter:verse'.
std::optional<VerseKey> ChapterVerse(int book, std::string_view text) {
  // Both sides must be whole numbers, so '3:16:2' fails because '16:2' is not one.
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto chapter = WholeNumber(text.substr(0, colon));
  const auto verse = WholeNumber(text.substr(colon + 1));
  if (!chapter || !verse) return std::nullopt;
  return VerseKey{book, *chapter, *verse};
}

// 'Book chapter:verse': the book's name is all before the last blank.
std::optional<VerseKey> FullKey(std::string_view text) {
  // Splitting at the last blank keeps names of several words whole: '1 Samuel 3:4' gives '1
  // Samuel' and '3:4'.
  const std::size_t blank = text.rfind(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  const auto book = BookOfEnglishName(text.substr(0, blank));
  if (!book) return std::nullopt;
  return ChapterVerse(*book, text.substr(blank + 1));
}

// What follows the dash: 'verse', 'chapter:verse' or a full key.
std::optional<VerseKey> RangeEnd(const VerseKey& first, std::string_view text) {
  // A blank means another book. Otherwise a colon means a new chapter of the same book, and a bare
  // number a verse of the first key's chapter. Example: after John 3:36, '4:2' gives John 4:2 and
  // '18' gives John 3:18.
  if (text.find(' ') != std::string_view::npos) return FullKey(text);
  if (text.find(':') != std::string_view::npos) return ChapterVerse(first.book, text);
  const auto verse = WholeNumber(text);
  if (!verse) return std::nullopt;
  return VerseKey{first.book, first.chapter, *verse};
}

}  // namespace

std::string ReferenceText(const VerseKey& key) {
  return std::string(EnglishBookName(key.book)) + " " + ChapterAndVerse(key);
}

std::string ReferenceText(const VerseRange& range) {
  std::string text = ReferenceText(range.first);
  const VerseKey& last = range.last;
  // Each step shortens the end only as far as it shares book and chapter with the start.
  if (range.IsSingle()) return text;
  if (last.book != range.first.book) return text + "-" + ReferenceText(last);
  if (last.chapter != range.first.chapter) return text + "-" + ChapterAndVerse(last);
  return text + "-" + std::to_string(last.verse);
}

std::optional<VerseRange> ParseReferenceText(std::string_view text) {
  // No English name in the canon table holds a dash, so the first dash splits start from end. With
  // no dash, substr takes the whole text.
  const std::size_t dash = text.find('-');
  const auto first = FullKey(text.substr(0, dash));
  if (!first) return std::nullopt;
  if (dash == std::string_view::npos) return VerseRange::Single(*first);
  const auto last = RangeEnd(*first, text.substr(dash + 1));
  // An end before the start, such as in 'John 3:18-16', is refused.
  if (!last || *last < *first) return std::nullopt;
  return VerseRange{*first, *last};
}

}  // namespace vl

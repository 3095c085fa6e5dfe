/*
 * Reads back references that the module tagged with the wrong book. The tag's text supplies a name
 * and a book number, and the letters glued after the tag supply the numbered book's abbreviation.
 * RecoverNumberedBookReference checks the tag text and maps the abbreviation through
 * kNumberedBooks to an OSIS book prefixed by that number. It then walks the chapter:verse lists
 * that follow, adding one OSIS reference and one shown form per verse or range.
 */
#include "import/nave_recovery.h"

#include <array>
#include <utility>

#include "core/canon/canon_books.h"

namespace vl::import {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The abbreviations the module writes after a book's number, and the book.
constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kNumberedBooks = {{
    {"Ch", "Chr"},   {"Chr", "Chr"}, {"Chron", "Chr"}, {"Ki", "Kgs"},  {"Kgs", "Kgs"}, {"Sa", "Sam"},
    {"Sam", "Sam"},  {"Co", "Cor"},  {"Cor", "Cor"},   {"Th", "Thess"}, {"Thes", "Thess"}, {"Ti", "Tim"},
    {"Tim", "Tim"},  {"Pe", "Pet"},  {"Pet", "Pet"},   {"Jn", "John"}, {"Joh", "John"},
}};

// Exact, case-sensitive linear search. An empty result means the letters name no numbered book,
// and the caller gives up.
std::string_view BookOfAbbreviation(std::string_view abbreviation) {
  for (const auto& [shown, osis] : kNumberedBooks) {
    if (shown == abbreviation) return osis;
  }
  return {};
}

// Digits at s[i], advancing i; 0 when none.
int Number(std::string_view s, std::size_t& i) {
  // Reads at most three digits, so '1234' yields 123 and leaves i on the '4'. A lone '0' also
  // yields 0, which callers treat as no number.
  int n = 0;
  const std::size_t start = i;
  while (i < s.size() && IsDigit(s[i]) && i - start < 3) n = n * 10 + (s[i++] - '0');
  return i > start ? n : 0;
}

}  // namespace

std::optional<RecoveredReferences> RecoverNumberedBookReference(std::string_view shown, std::string_view after) {
  // 'Ezra 1': a name and the book's number.
  const std::size_t blank = shown.rfind(' ');
  // The last blank must be followed by exactly one digit: 'Ezra 1' passes, while 'Ezra 12' and
  // 'Ezra' do not.
  if (blank == std::string_view::npos || blank + 2 != shown.size() || !IsDigit(shown.back())) return std::nullopt;
  RecoveredReferences found;
  found.name = std::string(shown.substr(0, blank));
  if (found.name.empty() || !IsLetter(found.name[0])) return std::nullopt;
  // 'Ch 4:18': the abbreviation glued to the tag, then chapter and verses.
  std::size_t i = 0;
  while (i < after.size() && IsLetter(after[i])) ++i;
  const std::string_view osisBook = BookOfAbbreviation(after.substr(0, i));
  if (osisBook.empty()) return std::nullopt;
  // '1' and 'Chr' make '1Chr'. A number-and-book pair that BookOfOsis does not accept ends the
  // attempt.
  const std::string book = std::string(1, shown.back()) + std::string(osisBook);
  if (!BookOfOsis(book)) return std::nullopt;
  if (i < after.size() && after[i] == '.') ++i;
  while (i < after.size() && after[i] == ' ') ++i;
  // Chapters with their verses: '8:35; 9:41,42', '24:2,17-25'.
  std::size_t used = 0;
  while (i < after.size()) {
    std::size_t k = i;
    const int chapter = Number(after, k);
    if (chapter == 0 || k >= after.size() || after[k] != ':') break;
    ++k;
    bool any = false;
    while (k < after.size()) {
      std::size_t v = k;
      const int first = Number(after, v);
      if (first == 0) break;
      int last = first;
      // A '-' counts as a range only when a digit follows it. With '5-3', last is not above first,
      // so verse 5 alone is written.
      if (v + 1 < after.size() && after[v] == '-' && IsDigit(after[v + 1])) {
        ++v;
        last = Number(after, v);
      }
      const std::string start = book + "." + std::to_string(chapter) + "." + std::to_string(first);
      found.osisRefs.push_back(last > first ? start + "-" + book + "." + std::to_string(chapter) + "." +
                                                   std::to_string(last)
                                             : start);
      found.shown.push_back(std::to_string(chapter) + ":" + std::to_string(first) +
                            (last > first ? "-" + std::to_string(last) : ""));
      any = true;
      k = v;
      // Points just past the last verse read, so a trailing ',' or ';' with no reference after it
      // stays unconsumed.
      used = k;
      if (k + 1 < after.size() && after[k] == ',' && IsDigit(after[k + 1])) ++k;
      else break;
    }
    if (!any) break;
    // '; 9:41' goes on in the same book.
    std::size_t next = k;
    if (next < after.size() && after[next] == ';') ++next;
    while (next < after.size() && after[next] == ' ') ++next;
    // Another chapter needs a separator, then digits and a ':'. '; 6:3' goes on, while '; see' or
    // ' more' ends the walk.
    if (next == k || next >= after.size() || !IsDigit(after[next])) break;
    std::size_t probe = next;
    Number(after, probe);
    if (probe >= after.size() || after[probe] != ':') break;
    i = next;
  }
  if (found.osisRefs.empty()) return std::nullopt;
  // For 'Ezra 1' with 'Ch 4:17,19; 6:3 more', this gives 1Chr.4.17, 1Chr.4.19 and 1Chr.6.3, and
  // consumed is 15, stopping before ' more'.
  found.consumed = used;
  return found;
}

}  // namespace vl::import

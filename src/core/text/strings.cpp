/*
 * Finds, counts and replaces substrings, trims blanks, compares letters without regard to case,
 * and splits side files into lines. ForEachOccurrence walks the matches from left to right without
 * overlap, and it drives both CountOccurrences and FindOccurrence. When case is ignored, CaseView
 * upper-cases the text and the pattern through the Windows-1252 rules, so the search runs over
 * those copies.
 */
#include "core/text/strings.h"

#include "core/text/app_error.h"
#include "core/text/code_page.h"
#include "core/text/lines.h"

namespace vl {
namespace {

// Position (from 0) of each non-overlapping occurrence, calling visit until it
// returns false.
template <typename Visit>
void ForEachOccurrence(std::string_view text, std::string_view pattern, Visit visit) {
  // Without this check, an empty pattern would be found again and again at the same position, and
  // the loop would never end.
  if (pattern.empty()) return;
  // The search resumes just past each match, so "aa" in "aaaa" is found at 0 and 2, never at 1.
  for (std::size_t at = text.find(pattern); at != std::string_view::npos;
       at = text.find(pattern, at + pattern.size())) {
    if (!visit(at)) return;
  }
}

struct CaseView {
  std::string upperText, upperPattern;
  // These views point either at the callers' strings or at this object's own upper-cased copies,
  // so they last only as long as both of those do.
  std::string_view text, pattern;
  CaseView(std::string_view t, std::string_view p, bool ignoreCase) : text(t), pattern(p) {
    if (ignoreCase) {
      upperText = cp1252::Upper(t);
      upperPattern = cp1252::Upper(p);
      text = upperText;
      pattern = upperPattern;
    }
  }
};

}  // namespace

double CountOccurrences(std::string_view text, std::string_view pattern, bool ignoreCase) {
  const CaseView v(text, pattern, ignoreCase);
  double count = 0;
  ForEachOccurrence(v.text, v.pattern, [&](std::size_t) {
    ++count;
    return true;
  });
  return count;
}

std::int16_t FindOccurrence(int occurrence, std::string_view text, std::string_view pattern,
                            bool ignoreCase) {
  const CaseView v(text, pattern, ignoreCase);
  // Asking for -1 turns into asking for the count: in "a,b,c" there are 2 commas, the second sits
  // at 3, and the function returns 4.
  if (occurrence == -1) occurrence = static_cast<int>(CountOccurrences(v.text, v.pattern));
  if (occurrence < 1) return 0;
  std::size_t found = std::string_view::npos;
  int seen = 0;
  ForEachOccurrence(v.text, v.pattern, [&](std::size_t at) {
    if (++seen == occurrence) found = at;
    // Returning false once the wanted occurrence is reached stops the scan there.
    return seen < occurrence;
  });
  if (found == std::string_view::npos) return 0;
  if (found + 1 > 32767) throw AppError(err::Overflow);
  return static_cast<std::int16_t>(found + 1);
}

std::string ReplaceAll(std::string& text, std::string_view find, std::string_view replacement) {
  // Counts without regard to case but replaces exact matches only: "aA" with find "a" counts 2,
  // becomes "bA", then stops because no exact "a" is left.
  const auto steps = static_cast<long long>(CountOccurrences(text, find, true));
  for (long long i = 0; i < steps; ++i) {
    const std::size_t at = text.find(find);
    if (at == std::string::npos) break;
    text.replace(at, find.size(), replacement);
  }
  return text;
}

std::string RemoveSpaces(std::string& text) {
  std::erase(text, ' ');
  return text;
}

std::string StripBrackets(std::string& text) {
  // Blanks take the place of "[" first, and then "]" is removed.
  ReplaceAll(text, "[", " ");
  ReplaceAll(text, "]", "");
  return text;
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

bool SameAsciiLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Only A-Z are lowered; bytes above 127 must match exactly.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::vector<std::string_view> SideFileLines(std::string_view content) {
  std::vector<std::string_view> lines;
  for (std::string_view line : SplitLines(content, LineEnds::kAnyBreak)) {
    // Lines are trimmed before the "#" test, so "  # note" is dropped too.
    line = TrimBlanks(line);
    if (!line.empty() && line.front() != '#') lines.push_back(line);
  }
  return lines;
}

}  // namespace vl

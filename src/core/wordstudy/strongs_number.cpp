/*
 * Parses and finds Strong's numbers, and writes them back in their short form.
 */
#include "core/wordstudy/strongs_number.h"

namespace vl {
namespace {

constexpr std::size_t kMaxDigits = 5;  // the dictionaries end below 10000

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlphanumeric(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char LanguageOf(char c) {
  if (c == 'H' || c == 'h') return 'H';
  if (c == 'G' || c == 'g') return 'G';
  return 0;
}

}  // namespace

std::string StrongsNumber::ToString() const { return std::string(1, language) + std::to_string(value); }

std::optional<StrongsNumber> ParseStrongsNumber(std::string_view text) {
  constexpr std::string_view kPrefix = "strong:";
  if (text.substr(0, kPrefix.size()) == kPrefix) text.remove_prefix(kPrefix.size());
  // The language letter and one to five digits, so the value stays below 100000 and cannot
  // overflow int; 'H0430' reads as 430.
  if (text.size() < 2 || text.size() > kMaxDigits + 1) return std::nullopt;
  const char language = LanguageOf(text[0]);
  if (!language) return std::nullopt;
  int value = 0;
  for (const char c : text.substr(1)) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return StrongsNumber{language, value};
}

std::vector<NumberInText> FindStrongsNumbers(std::string_view text) {
  std::vector<NumberInText> found;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    // Only an uppercase 'H' or 'G' with no ASCII letter or digit before it: 'AH12' is passed over.
    if ((text[i] != 'H' && text[i] != 'G') || (i > 0 && IsAlphanumeric(text[i - 1]))) continue;
    std::size_t end = i + 1;
    while (end < text.size() && IsDigit(text[end])) ++end;
    // The digits must end the word: 'H12a' is no number.
    if (end == i + 1 || (end < text.size() && IsAlphanumeric(text[end]))) continue;
    if (const auto number = ParseStrongsNumber(text.substr(i, end - i))) found.push_back({i, end - i, *number});
    // Resumes after the digits, even when they were too many to parse; 'Plural of H433.' yields
    // start 10, length 4.
    i = end - 1;
  }
  return found;
}

}  // namespace vl

#include "import/insertion_blanks.h"

#include <array>
#include <string>

namespace vl::import {
namespace {

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Latin letters with marks are two bytes in UTF-8, led by 0xC3 to 0xC5.
bool IsLatinLead(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0xC3 && b <= 0xC5;
}
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool EndsInLetter(std::string_view s) {
  if (s.empty()) return false;
  if (IsAsciiLetterOrDigit(s.back())) return true;
  return s.size() >= 2 && IsContinuation(s.back()) && IsLatinLead(s[s.size() - 2]);
}

bool BeginsWithLetter(std::string_view s) {
  return !s.empty() && (IsAsciiLetterOrDigit(s.front()) || (IsLatinLead(s.front()) && s.size() >= 2));
}

// The last word of a text (letters only) and whether a sentence begins with it.
struct LastWord {
  std::string_view word;
  bool opensSentence = false;
};

LastWord LastWordOf(std::string_view text) {
  std::size_t start = text.size();
  while (start > 0) {
    const char c = text[start - 1];
    if (IsAsciiLetterOrDigit(c) || IsContinuation(c) || IsLatinLead(c)) --start;
    else break;
  }
  LastWord last{text.substr(start), true};
  for (std::size_t i = start; i > 0; --i) {
    const char c = text[i - 1];
    if (c == ' ') continue;
    // Opening marks ('¡', '¿') are two bytes ending in 0xA1, 0xBF.
    if (IsContinuation(c) && i >= 2 && text[i - 2] == '\xC2') {
      --i;
      continue;
    }
    last.opensSentence = c == '.' || c == ':' || c == ';' || c == '!' || c == '?' || c == '"' || c == '(';
    break;
  }
  return last;
}

bool HasMarkedVowel(std::string_view word) {
  for (std::size_t i = 0; i + 1 < word.size(); ++i) {
    if (word[i] != '\xC3') continue;
    const auto b = static_cast<unsigned char>(word[i + 1]);
    // á é í ó ú and their capitals.
    if (b == 0xA1 || b == 0xA9 || b == 0xAD || b == 0xB3 || b == 0xBA || b == 0x81 || b == 0x89 || b == 0x8D ||
        b == 0x93 || b == 0x9A) {
      return true;
    }
  }
  return false;
}

bool IsCapital(std::string_view word) {
  if (word.empty()) return false;
  if (word[0] >= 'A' && word[0] <= 'Z') return true;
  return word.size() >= 2 && word[0] == '\xC3' && static_cast<unsigned char>(word[1]) < 0xA0;
}

std::string Lower(std::string_view word) {
  std::string lower(word);
  for (std::size_t i = 0; i < lower.size(); ++i) {
    if (lower[i] >= 'A' && lower[i] <= 'Z') lower[i] = static_cast<char>(lower[i] - 'A' + 'a');
    else if (lower[i] == '\xC3' && i + 1 < lower.size() && static_cast<unsigned char>(lower[i + 1]) < 0xA0) {
      lower[i + 1] = static_cast<char>(lower[i + 1] + 0x20);
      ++i;
    }
  }
  return lower;
}

// Words that a pronoun after them never joins, though written like verbs.
constexpr std::array<std::string_view, 16> kNeverJoined = {
    "cu\xC3\xA1nto", "cu\xC3\xA1ndo", "c\xC3\xB3mo", "d\xC3\xB3nde", "qu\xC3\xA9", "qui\xC3\xA9n",
    "m\xC3\xA1s",    "as\xC3\xAD",    "a\xC3\xBAn", "all\xC3\xAD",  "aqu\xC3\xAD", "despu\xC3\xA9s",
    "tambi\xC3\xA9n", "seg\xC3\xBAn", "jam\xC3\xA1s", "ad\xC3\xB3nde"};

// Imperatives too short to show their verb by their letters.
constexpr std::array<std::string_view, 10> kShortImperatives = {"di", "da", "vi", "haz", "ve", "pon", "ten", "sal",
                                                                 "ven", "oye"};

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool WrittenAsVerb(std::string_view lowerWord) {
  for (std::string_view w : kNeverJoined) {
    if (lowerWord == w) return false;
  }
  for (std::string_view w : kShortImperatives) {
    if (lowerWord == w) return true;
  }
  if (lowerWord.size() < 3) return false;
  // Infinitives and plural imperatives ('pagar', 'haced'), gerunds
  // ('oyéndo'), and the written accent that the old spelling keeps on a
  // verb carrying a pronoun ('sáca', 'díjo', 'plantó').
  return EndsWith(lowerWord, "r") || EndsWith(lowerWord, "d") || EndsWith(lowerWord, "ndo") ||
         HasMarkedVowel(lowerWord);
}

}  // namespace

bool LettersMeet(std::string_view textBefore, std::string_view textAfter) {
  return EndsInLetter(textBefore) && BeginsWithLetter(textAfter);
}

bool IsCliticPronoun(std::string_view word) {
  static constexpr std::array<std::string_view, 11> kSingle = {"me", "te", "se", "nos", "os", "lo",
                                                              "la", "los", "las", "le", "les"};
  for (std::string_view p : kSingle) {
    if (word == p) return true;
  }
  // Two together: 'selo', 'melo', 'noslo'.
  for (std::string_view first : {"me", "te", "se", "nos", "os"}) {
    if (word.size() > first.size() && word.substr(0, first.size()) == first) {
      const std::string_view rest = word.substr(first.size());
      for (std::string_view p : kSingle) {
        if (rest == p) return true;
      }
    }
  }
  return false;
}

bool IsEncliticOf(std::string_view textBefore, std::string_view insertion) {
  if (!IsCliticPronoun(insertion)) return false;
  const LastWord last = LastWordOf(textBefore);
  if (last.word.empty()) return false;
  // A capital inside a sentence is a name ('Josué los', 'Jehová los').
  if (IsCapital(last.word) && !last.opensSentence) return false;
  return WrittenAsVerb(Lower(last.word));
}

}  // namespace vl::import

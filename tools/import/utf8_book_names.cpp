/*
 * Applies the book-name rules to names written in UTF-8. TypedUtf8BookName builds a typed name
 * from a translation's name. The other three functions search a list of names through
 * FirstBookBeginningWith in the UTF-8 encoding, to find which names an earlier one hides and how
 * short a name may be typed.
 */
#include "import/utf8_book_names.h"

#include "core/store/map_file.h"
#include "core/store/scripture_store.h"
#include "import/utf8_text.h"

namespace vl::import {
namespace {

// Marks between words that Unicode counts as letters: the spacing modifiers
// ('ʼ') and the Greek numeral sign ('Α΄').
bool IsModifierBetweenWords(char32_t ch) { return (ch >= 0x2B0 && ch <= 0x2FF) || ch == 0x374; }

}  // namespace

std::string TypedUtf8BookName(std::string_view localizedUtf8) {
  std::string name;
  std::size_t characters = 0;
  utf8::ForEachCharacter(utf8::Sanitized(localizedUtf8), [&](std::string_view bytes, char32_t ch) {
    // Once the limit is reached, the remaining characters are still visited but skipped, so the
    // name is cut after kBookNameSize characters, not bytes.
    if (characters == kBookNameSize || !utf8::IsLetterOrDigit(ch) || IsModifierBetweenWords(ch)) return;
    name += bytes;
    ++characters;
  });
  return name;
}

int FirstUtf8BookBeginningWith(const std::vector<std::string>& names, std::string_view book) {
  return FirstBookBeginningWith(names, book, TextEncoding::kUtf8);
}

std::string ShadowedUtf8BookNames(const std::vector<std::string>& names) {
  std::string shadowed;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int first = FirstUtf8BookBeginningWith(names, names[i]);
    // A lower index means that typing this whole name already finds an earlier book: 'Joh' after
    // 'Johannes' gives 'Joh (by Johannes)'.
    if (first >= 0 && first < static_cast<int>(i)) {
      if (!shadowed.empty()) shadowed += ", ";
      shadowed += names[i] + " (by " + names[static_cast<std::size_t>(first)] + ")";
    }
  }
  return shadowed;
}

std::string ShortestUtf8PrefixOf(const std::vector<std::string>& names, int index, int minLetters) {
  const std::string& name = names.at(static_cast<std::size_t>(index));
  int letters = 0;
  for (std::size_t end = 0; end < name.size();) {
    char32_t ch = 0;
    end += utf8::NextCharacter(name, end, ch);
    if (utf8::IsLetter(ch)) ++letters;
    // Digits and marks are not counted, so with minLetters 2 the name '1Mose' is first tried as
    // '1Mo'.
    if (letters < minLetters) continue;
    // A mark belongs to its letter: never cut between them.
    if (end < name.size()) {
      char32_t next = 0;
      utf8::NextCharacter(name, end, next);
      if (utf8::IsMark(next)) continue;
    }
    const std::string candidate = name.substr(0, end);
    if (FirstUtf8BookBeginningWith(names, candidate) == index) return candidate;
  }
  return name;
}

}  // namespace vl::import

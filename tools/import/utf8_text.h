#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the importer needs of UTF-8 for a folder written in it, on utf8proc:
// the module's bytes made valid, letters told apart from the rest in any
// script, and a form for comparing without letter case.
namespace vl::import::utf8 {

// The text with each byte that begins no valid UTF-8 character as U+FFFD.
std::string Sanitized(std::string_view text);

// The text case-folded and composed (NFC), for comparing without regard to
// letter case in any script: 'ΙΩΆΝΝΗΣ' and 'Ιωάννης' give the same.
std::string CaseFolded(std::string_view text);

// How many characters the text has (an invalid byte counts as one).
std::size_t Characters(std::string_view text);

// Letters and their combining marks, and decimal digits, of any script.
bool IsLetterOrDigit(char32_t ch);
bool IsLetter(char32_t ch);
bool IsMark(char32_t ch);  // a combining mark, part of the letter before it

// Calls visit(character's bytes, code point) for each character; an
// invalid byte comes alone with code point U+FFFD.
template <typename Visit>
void ForEachCharacter(std::string_view text, Visit visit);

// The length of the character that starts at text[at], and its code point.
std::size_t NextCharacter(std::string_view text, std::size_t at, char32_t& ch);

template <typename Visit>
void ForEachCharacter(std::string_view text, Visit visit) {
  for (std::size_t at = 0; at < text.size();) {
    char32_t ch = 0;
    const std::size_t length = NextCharacter(text, at, ch);
    visit(text.substr(at, length), ch);
    at += length;
  }
}

}  // namespace vl::import::utf8

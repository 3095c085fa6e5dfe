#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 as the core reads it: byte offsets everywhere, and no byte a reader
// cannot step onto. A byte that does not start a well-formed sequence (a lone
// continuation, a truncated or overlong sequence, a surrogate, a value past
// U+10FFFF) reads as U+FFFD on its own, so a damaged text still reads to its
// end and every byte offset stays a character boundary of some reading.
namespace vl::utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

struct Step {
  char32_t ch;
  std::size_t length;  // bytes read: 1 to 4, and 1 for U+FFFD from a bad byte
};

// The character at pos (pos < text.size()).
Step Decode(std::string_view text, std::size_t pos);

// Appends ch as UTF-8; a surrogate or a value past U+10FFFF appends U+FFFD.
void Append(std::string& out, char32_t ch);

bool IsValid(std::string_view text);
// text with each byte Decode reads as U+FFFD written as U+FFFD; valid text
// comes back unchanged.
std::string Sanitize(std::string_view text);

// Characters as Decode steps through text.
std::size_t CharacterCount(std::string_view text);
// UTF-16 code units of what Decode reads: 2 for a character past U+FFFF.
std::size_t Utf16Length(std::string_view text);

// The start of the character holding byte pos, as Decode steps from any
// earlier boundary; text.size() for a pos at or past the end.
std::size_t CharacterStart(std::string_view text, std::size_t pos);

}  // namespace vl::utf8

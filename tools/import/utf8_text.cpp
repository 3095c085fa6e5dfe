/*
 * Wraps the core's UTF-8 stepping and repair, and utf8proc's case folding and character
 * categories, for the importer. The category tests take code points as NextCharacter returns them.
 */
#include "import/utf8_text.h"

#include <utf8proc.h>

#include <cstdlib>

#include "core/text/utf8.h"

namespace vl::import::utf8 {

// Stepping and mending are the core's, so that the importer writes what the
// reader reads.
std::size_t NextCharacter(std::string_view text, std::size_t at, char32_t& ch) {
  const vl::utf8::Step step = vl::utf8::Decode(text, at);
  ch = step.ch;
  return step.length;
}

std::string Sanitized(std::string_view text) { return vl::utf8::Sanitize(text); }

std::string CaseFolded(std::string_view text) {
  // Repairing first gives utf8proc valid input; if the mapping still fails, the repaired text is
  // returned unfolded.
  const std::string valid = Sanitized(text);
  utf8proc_uint8_t* folded = nullptr;
  const utf8proc_ssize_t n =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(valid.data()), static_cast<utf8proc_ssize_t>(valid.size()),
                   &folded, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD));
  std::string out = n < 0 ? valid : std::string(reinterpret_cast<const char*>(folded), static_cast<std::size_t>(n));
  // utf8proc_map allocates the result with malloc, so it is freed here once it has been copied;
  // free on null does nothing.
  std::free(folded);
  return out;
}

std::size_t Characters(std::string_view text) { return vl::utf8::CharacterCount(text); }

bool IsLetter(char32_t ch) {
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(ch))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
      return true;
    default:
      return false;
  }
}

bool IsMark(char32_t ch) {
  const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(ch));
  // Only nonspacing and spacing combining marks count; enclosing marks do not.
  return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC;
}

bool IsLetterOrDigit(char32_t ch) {
  // Decimal digits only: letter numbers and other numerals are rejected.
  return IsLetter(ch) || IsMark(ch) || utf8proc_category(static_cast<utf8proc_int32_t>(ch)) == UTF8PROC_CATEGORY_ND;
}

}  // namespace vl::import::utf8

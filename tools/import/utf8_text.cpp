#include "import/utf8_text.h"

#include <utf8proc.h>

#include <cstdlib>

namespace vl::import::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The byte length of the valid character at text[at], or 0 when none starts there.
std::size_t Decode(std::string_view text, std::size_t at, char32_t& ch) {
  utf8proc_int32_t code = 0;
  const utf8proc_ssize_t n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                                              static_cast<utf8proc_ssize_t>(text.size() - at), &code);
  if (n <= 0) return 0;
  ch = static_cast<char32_t>(code);
  return static_cast<std::size_t>(n);
}

}  // namespace

std::size_t NextCharacter(std::string_view text, std::size_t at, char32_t& ch) {
  if (const std::size_t length = Decode(text, at, ch)) return length;
  ch = kReplacement;
  return 1;
}

std::string Sanitized(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto b = static_cast<unsigned char>(text[at]);
    if (b < 0x80) {  // most of any text: copied without a look-up
      out += text[at++];
      continue;
    }
    char32_t ch = 0;
    const std::size_t length = Decode(text, at, ch);
    out.append(length ? text.substr(at, length) : std::string_view("\xEF\xBF\xBD"));
    at += length ? length : 1;
  }
  return out;
}

std::string CaseFolded(std::string_view text) {
  const std::string valid = Sanitized(text);
  utf8proc_uint8_t* folded = nullptr;
  const utf8proc_ssize_t n =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(valid.data()), static_cast<utf8proc_ssize_t>(valid.size()),
                   &folded, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD));
  std::string out = n < 0 ? valid : std::string(reinterpret_cast<const char*>(folded), static_cast<std::size_t>(n));
  std::free(folded);
  return out;
}

std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  ForEachCharacter(text, [&](std::string_view, char32_t) { ++count; });
  return count;
}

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
  return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC;
}

bool IsLetterOrDigit(char32_t ch) {
  return IsLetter(ch) || IsMark(ch) || utf8proc_category(static_cast<utf8proc_int32_t>(ch)) == UTF8PROC_CATEGORY_ND;
}

}  // namespace vl::import::utf8

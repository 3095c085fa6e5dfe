/*
 * Reads and writes numbers as text. LeadingNumber first tries PlainWholeNumber, which reads common
 * whole numbers in place. Anything else is copied without blanks, tabs and line feeds. It is then
 * read as &H/&O digits by RadixNumber, or as a decimal with an optional fraction and exponent
 * through strtod. ToInteger16 rounds into the 16-bit range, and FormatNumber writes shortest
 * round-trip digits without an exponent; failures throw AppError(err::Overflow).
 */
#include "core/text/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/text/app_error.h"

namespace vl {
namespace {

bool IsIgnoredWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string WithoutWhitespace(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (!IsIgnoredWhitespace(c)) out += c;
  }
  return out;
}

int DigitValue(char c, int radix) {
  int v = -1;
  if (IsDigit(c)) v = c - '0';
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  return v >= 0 && v < radix ? v : -1;
}

// "&H" and "&O" numbers are typed: up to 16 bits they are 16-bit values,
// up to 32 bits 32-bit values, so "&HFFFF" is -1.
double RadixNumber(std::string_view digits, int radix) {
  std::uint64_t value = 0;
  std::size_t used = 0;
  for (; used < digits.size(); ++used) {
    const int d = DigitValue(digits[used], radix);
    // Digits stop at the first character that is not a digit of the radix. &H with no digits gives
    // 0.
    if (d < 0) break;
    value = value * radix + d;
    // Checked after each digit, so a value past 32 bits throws as soon as it appears.
    if (value > 0xFFFFFFFFull) throw AppError(err::Overflow);
  }
  // Example: &HFFFF gives 65535, above 0x7FFF, so 65535 - 65536 = -1. &H8000 gives -32768. &H10000
  // passes 16 bits and is read as the 32-bit 65536.
  if (value <= 0xFFFF) return value > 0x7FFF ? double(value) - 65536.0 : double(value);
  return value > 0x7FFFFFFF ? double(value) - 4294967296.0 : double(value);
}

// The common plain whole number (' 119', '-3') read without copying the
// text; nullopt for anything that needs the full rule.
std::optional<double> PlainWholeNumber(std::string_view text) {
  std::size_t i = 0;
  const auto skipWhitespace = [&] {
    while (i < text.size() && IsIgnoredWhitespace(text[i])) ++i;
  };
  skipWhitespace();
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  int digits = 0;
  // Whitespace is skipped between digits too, as LeadingNumber's rule requires: " 1 19" reads as
  // 119, and "- 3" as -3.
  for (skipWhitespace(); i < text.size() && IsDigit(text[i]); skipWhitespace()) {
    if (++digits > 15) return std::nullopt;  // beyond what a long long holds exactly as a double
    value = value * 10 + (text[i++] - '0');
  }
  if (digits == 0) return std::nullopt;
  // A fraction or exponent after the digits needs the full rule, so the fast path gives up. So
  // does a text without digits, such as "&H10" or ".5".
  if (i < text.size() && std::string_view(".EeDd").find(text[i]) != std::string_view::npos) return std::nullopt;
  return negative ? -static_cast<double>(value) : static_cast<double>(value);
}

}  // namespace

double LeadingNumber(std::string_view text) {
  if (const std::optional<double> plain = PlainWholeNumber(text)) return *plain;
  const std::string s = WithoutWhitespace(text);
  // The prefix is checked on the text without whitespace, so "& H 1F" is hexadecimal too. Any
  // other character after & gives 0.
  if (s.size() >= 2 && s[0] == '&') {
    const char kind = s[1];
    if (kind == 'H' || kind == 'h') return RadixNumber(std::string_view(s).substr(2), 16);
    if (kind == 'O' || kind == 'o') return RadixNumber(std::string_view(s).substr(2), 8);
    return 0;
  }
  std::string number;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
  bool digits = false;
  while (i < s.size() && IsDigit(s[i])) { number += s[i++]; digits = true; }
  if (i < s.size() && s[i] == '.') {
    number += s[i++];
    while (i < s.size() && IsDigit(s[i])) { number += s[i++]; digits = true; }
  }
  // With no digit before or after the point, as in "-", "." or "E5", the value is 0.
  if (!digits) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
    const std::size_t first = j;
    while (j < s.size() && IsDigit(s[j])) exponent += s[j++];
    // An exponent letter without digits is left off, so "5E" reads as 5. D is passed to strtod as
    // e.
    if (j > first) number += exponent;
  }
  const double value = std::strtod(number.c_str(), nullptr);
  // strtod gives infinity past a double's range, as for "1E400"; that becomes the overflow error.
  if (std::isinf(value)) throw AppError(err::Overflow);
  return value;
}

std::int16_t ToInteger16(double value) {
  const double rounded = std::nearbyint(value);  // the default mode rounds halves to even
  // Example: 2.5 rounds to 2 and 3.5 to 4, while 32767.5 rounds to 32768 and throws. Written as a
  // negated range test, it also throws for NaN.
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) throw AppError(err::Overflow);
  return static_cast<std::int16_t>(rounded);
}

std::string FormatNumber(double value) {
  // -0 compares equal to 0, so it is written as "0" too.
  if (value == 0) return "0";
  // The fewest digits that read back as the same value, then written out
  // without an exponent: 16 not 16.0, 0.000001 not 1e-06, 1e20 in full.
  char buffer[32];
  // With no precision given, scientific to_chars gives the shortest round-trip digits, such as
  // "1.6e+01" for 16.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
  std::string out;
  if (scientific.front() == '-') {
    out += '-';
    scientific.remove_prefix(1);
  }
  const std::size_t e = scientific.find('e');
  std::string digits;
  for (char c : scientific.substr(0, e)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  const char* first = scientific.data() + e + 1;
  if (*first == '+') ++first;
  std::from_chars(first, scientific.data() + scientific.size(), exponent);
  // Example: "1.6e+01" gives digits "16" and two whole digits, so "16". "1e-06" gives wholeDigits
  // -5, so "0." plus five zeros plus "1". "1e+20" pads "1" with twenty zeros.
  const long wholeDigits = exponent + 1L;  // digits before the decimal point
  const long count = static_cast<long>(digits.size());
  if (wholeDigits <= 0) {
    out += "0." + std::string(static_cast<std::size_t>(-wholeDigits), '0') + digits;
  } else if (wholeDigits >= count) {
    out += digits + std::string(static_cast<std::size_t>(wholeDigits - count), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(wholeDigits)) + "." +
           digits.substr(static_cast<std::size_t>(wholeDigits));
  }
  return out;
}

}  // namespace vl

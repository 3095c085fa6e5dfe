#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vl {

// The number at the start of a text. Blanks, tabs and line feeds anywhere are
// ignored; then a sign, digits with one ".", an exponent ("E" or "D"), or
// "&H" hexadecimal / "&O" octal digits. A text that starts otherwise gives 0.
// Throws error 6 when the value cannot be held in a double.
double LeadingNumber(std::string_view text);

// Nearest 16-bit whole number, a half going to the even neighbour.
// Throws error 6 outside -32768..32767.
std::int16_t ToInteger16(double value);

// Decimal form without blanks or leading zeros: whole values without a
// decimal point, fractions in their shortest form.
std::string FormatNumber(double value);

}  // namespace vl

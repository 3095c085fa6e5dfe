#pragma once

#include <string>
#include <string_view>

#include "core/text/text_encoding.h"

// Letter case and accents by the rules of a folder's encoding: the code
// page's tables for Windows-1252, Unicode's for UTF-8. Where the Windows-1252
// result is the one the reader has always given, it is given unchanged.
namespace vl {

// Upper case, as headings and completed book names show it.
std::string UpperCase(std::string_view text, TextEncoding encoding);
// A key that compares equal for texts that differ only in letter case.
std::string CaseKey(std::string_view text, TextEncoding encoding);
// The same, accents (and Hebrew points) left off too.
std::string AccentlessKey(std::string_view text, TextEncoding encoding);

}  // namespace vl

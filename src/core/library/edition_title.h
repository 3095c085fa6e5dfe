#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/text/text_encoding.h"

namespace vl {

// The edition title a Bible imported from a SWORD module gets: the module's
// description (UTF-8) in the folder's encoding (mapped to the code page, or
// kept in UTF-8), its double quotes made single, since the catalogue quotes
// the title.
std::string EditionTitleOf(std::string_view moduleDescription,
                           TextEncoding encoding = TextEncoding::kWindows1252);

// The most of a title that a menu entry or the caption shows.
inline constexpr std::size_t kLongestShownTitle = 80;

// A catalogue's title (code page) as a menu or the caption shows it: each
// control character (a tab would start the shortcut column, a NUL end the
// text) a blank, and a longer title cut to maxLength with "\x85" (an
// ellipsis) at its end.
std::string ShownTitle(std::string_view title, std::size_t maxLength = kLongestShownTitle,
                       TextEncoding encoding = TextEncoding::kWindows1252);

}  // namespace vl

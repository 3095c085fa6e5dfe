#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/library/bible_library.h"

namespace vl {

// The Bible the reader opens with: the one shown last while the library
// still holds it readable, else the program's own when readable, else the
// first readable one; its entry in the library. nullptr when none is: the
// program's own catalogue, if there is one, then tells why.
const BibleEntry* StartingBible(const BibleLibrary& library, std::string_view lastShown,
                                const std::optional<std::string>& own);

}  // namespace vl

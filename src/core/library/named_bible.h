#pragma once

#include <string>
#include <string_view>

#include "core/library/bible_library.h"

namespace vl {

// The Bible a name given on the command line means: its folder's path, its
// folder's name ("web" for .../bibles/web) or its edition title, letter case
// aside. nullptr when no Bible, or more than one, answers to it.
const BibleEntry* BibleNamed(const BibleLibrary& library, std::string_view name);

// Every Bible by the name of its folder and its title (UTF-8), one a line,
// for telling the user which names there are.
std::string BibleNamesList(const BibleLibrary& library);

}  // namespace vl

#pragma once

#include <string>
#include <string_view>

namespace vl {

// The edition title a Bible imported from a SWORD module gets: the module's
// description (UTF-8) in the code page, its double quotes made single, since
// the catalogue quotes the title.
std::string EditionTitleOf(std::string_view moduleDescription);

}  // namespace vl

#pragma once

#include <string>
#include <string_view>

namespace vl {

// folder + name, with one separator between them unless the folder already
// ends with it (compared without regard to letter case).
std::string JoinPath(std::string_view folder, std::string_view name, std::string_view separator = "\\");

// "major.minor.revision" of this release.
std::string VersionText();

}  // namespace vl

#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace vl::bench {

// Writes a data folder of the size of a full Bible (66 books, 1 189
// chapters, about 31 000 verse lines, about 4.3 MB) of English-like text,
// the same for every run, into folder/ot and folder/nt. Returns the two
// testament prefixes.
std::array<std::string, 2> WriteSyntheticBible(const std::filesystem::path& folder);

}  // namespace vl::bench

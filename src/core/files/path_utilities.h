#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// File queries and path arithmetic. Paths are texts in which a separator ends
// each level: 'C:\Texts\Data\' has the levels 'C:\', 'Texts\' and 'Data\'; a
// file name after the last separator is not a level.
namespace vl {

// True when the file opens for reading; a missing file, a folder or an empty
// name gives false, never an error.
bool FileExists(std::string_view path);

// Unit 1: bytes as a 32-bit whole number; 2: kilobytes, 3: megabytes, as
// fractions. Any other unit gives no value without looking at the file.
// Errors (units 1 to 3): the opening errors of a data file (53 missing file,
// ...), 6 when the byte count does not fit 32 bits.
using FileSizeValue = std::variant<std::int32_t, double>;
std::optional<FileSizeValue> FileSize(std::string_view path, std::int32_t unit);

// Applies a relative path that starts with ".." levels to a folder:
// ('C:\Texts\Data', '..\Notes\list.txt') gives 'C:\Texts\Notes\list.txt'.
// Climbing past the first level stops there, as 'cd ..' does at the root; a
// relative path without ".." is joined to the folder as it is.
std::string ResolvePath(std::string_view folder, std::string_view relative, std::string_view separator = "\\");

// The path of toPath seen from the folder of fromPath, levels compared without
// regard to letter case: ('C:\Texts\Data\', 'c:\texts\Notes\list.txt') gives
// '..\Notes\list.txt'. Paths that share no level at all (another drive) give
// toPath itself, since no chain of ".." reaches it. Every separator of the
// result is written as outSeparator.
std::string RelativePath(std::string_view fromPath, std::string_view toPath, std::string_view separator = "\\",
                         std::string_view outSeparator = "\\");

}  // namespace vl

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vl {

// A line break in the texts the reader reads, shows and copies.
inline constexpr std::string_view kLineBreak = "\r\n";

// Occurrences are counted from the left without overlap; positions count
// from 1, and 0 means "no such occurrence". An empty pattern occurs nowhere.

double CountOccurrences(std::string_view text, std::string_view pattern, bool ignoreCase = false);

// Position of the occurrence-th occurrence; -1 asks for the last one.
// Throws error 6 when the position does not fit 16 bits.
std::int16_t FindOccurrence(int occurrence, std::string_view text, std::string_view pattern,
                            bool ignoreCase = false);

// Replaces, as many times as find occurs regardless of letter case, the first
// exact occurrence of find in the current text. Stops early when no exact
// occurrence is left.
std::string ReplaceAll(std::string& text, std::string_view find, std::string_view replacement);

// Removes every blank (the space character only).
std::string RemoveSpaces(std::string& text);

// "[" becomes a blank, "]" goes.
std::string StripBrackets(std::string& text);

// The text without the blanks (spaces only) at both ends.
std::string_view TrimBlanks(std::string_view text);

// Equal but for the letter case of A-Z.
bool SameAsciiLetters(std::string_view a, std::string_view b);

// The lines of a small side file of the reader's own (a format or books
// file), which may have been edited by hand: any CR or LF ends a line, each
// is trimmed of blanks, and empty lines and lines starting with "#" go.
std::vector<std::string_view> SideFileLines(std::string_view content);

}  // namespace vl

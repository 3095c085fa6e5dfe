#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A Strong's number: the Hebrew (H) or Greek (G) dictionary and the entry's
// number, written without leading zeros ('H430', 'G25').
namespace vl {

struct StrongsNumber {
  char language = 'H';  // 'H' or 'G'
  int value = 0;

  std::string ToString() const;
  friend auto operator<=>(const StrongsNumber&, const StrongsNumber&) = default;
};

// 'H430' from 'H430', 'h0430', 'strong:H0430'; none for anything else
// (another prefix, no digits, a letter after them, a number too large).
std::optional<StrongsNumber> ParseStrongsNumber(std::string_view text);

// A number written inside a text ('Plural of H433'), so that it can be a link.
struct NumberInText {
  std::size_t start = 0;
  std::size_t length = 0;
  StrongsNumber number;
  friend bool operator==(const NumberInText&, const NumberInText&) = default;
};

// Every 'H' or 'G' followed by digits that stands as a word of its own.
std::vector<NumberInText> FindStrongsNumbers(std::string_view text);

}  // namespace vl

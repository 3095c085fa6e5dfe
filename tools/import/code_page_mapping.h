#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 from the modules into Windows-1252 for the data files. A character
// the code page lacks becomes its nearest one (a letter without its accent,
// a dash, a blank, a straight apostrophe), is dropped when it is invisible
// or a combining mark, and becomes "?" otherwise; the mapper counts each.
namespace vl::import {

struct Nearest {
  enum class Kind { Exact, Near, Dropped, Unknown };
  Kind kind;
  char byte;  // the code-page byte (none for Dropped)
};

Nearest NearestCharacter(char32_t ch);

class CodePageMapper {
 public:
  std::string Map(std::string_view utf8);

  std::size_t MappedToNearest() const { return near_; }
  std::size_t Dropped() const { return dropped_; }
  std::size_t Unknown() const { return unknown_; }
  std::size_t NotInCodePage() const { return near_ + dropped_ + unknown_; }

 private:
  std::size_t near_ = 0;
  std::size_t dropped_ = 0;
  std::size_t unknown_ = 0;
};

}  // namespace vl::import

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 (a SWORD module's text, its description) into Windows-1252. A character
// the code page lacks becomes its nearest one (a letter without its accent,
// a dash, a blank, a straight apostrophe), is dropped when it is invisible
// or a combining mark, and becomes "?" otherwise; the mapper counts each.
namespace vl::cp1252 {

struct Nearest {
  enum class Kind { Exact, Near, Dropped, Unknown };
  Kind kind;
  char byte;  // the code-page byte (none for Dropped)
};

Nearest NearestCharacter(char32_t ch);

class CodePageMapper {
 public:
  std::string Map(std::string_view utf8);

  std::size_t Characters() const { return characters_; }
  // Characters the text loses: written as "?" or as a letter without its
  // mark ('ř' as 'r'). Dashes and blanks of another width lose nothing.
  std::size_t Lost() const { return lost_; }
  // The first few lost characters, each once (UTF-8), for a message.
  const std::string& LostSamples() const { return lostSamples_; }

  std::size_t MappedToNearest() const { return near_; }
  std::size_t Dropped() const { return dropped_; }
  std::size_t Unknown() const { return unknown_; }
  std::size_t NotInCodePage() const { return near_ + dropped_ + unknown_; }

 private:
  std::size_t near_ = 0;
  std::size_t dropped_ = 0;
  std::size_t unknown_ = 0;
  std::size_t characters_ = 0;
  std::size_t lost_ = 0;
  std::string lostSamples_;
  void NoteLost(std::string_view utf8Character);
};

}  // namespace vl::cp1252

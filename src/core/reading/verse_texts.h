#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/canon/verse_key.h"

namespace vl {

// Verses of one Bible read by verse key, for what lists a verse beside its
// reference: the last chapter read is kept, as such lists go in canon order.
class VerseTexts {
 public:
  explicit VerseTexts(std::array<std::string, 2> prefixes) : prefixes_(std::move(prefixes)) {}

  // The verse's text without its number and line breaks, in the Bible's
  // code page; empty when the Bible lacks it or cannot be read.
  std::string VerseText(const VerseKey& key);

 private:
  std::array<std::string, 2> prefixes_;
  std::optional<std::pair<int, int>> chapter_;  // book and chapter of text_
  std::string text_;
};

// The first words of a text, at most count of them, with "..." when cut.
std::string FirstWords(const std::string& text, int count);

}  // namespace vl

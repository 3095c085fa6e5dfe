#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/wordstudy/word_tags.h"

// The words of one verse's line as the passage shows it, each with the
// Strong's numbers its tag gives (none for a word the module left untagged).
namespace vl {

struct VerseWord {
  std::size_t start = 0;  // in the line, its verse number included
  std::size_t length = 0;
  std::vector<StrongsNumber> numbers;
  std::vector<std::string> morphology;
  friend bool operator==(const VerseWord&, const VerseWord&) = default;
};

// A tagged word is the whole of its tag's span ('lovest thou' is one word
// of G25); other words are runs of letters, with an apostrophe inside them.
// The verse number is no word; tags of the title line are left out.
std::vector<VerseWord> WordsOfVerse(std::string_view line, const std::vector<TaggedWord>& tags);

// The word at a caret offset in the line: the one it stands in, or else the
// one that ends at it; nullptr between words.
const VerseWord* WordAt(const std::vector<VerseWord>& words, std::size_t offset);

}  // namespace vl

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/canon/verse_key.h"
#include "core/reading/shown_passage.h"
#include "core/wordstudy/strongs_number.h"
#include "core/wordstudy/word_tags.h"

// The word at an offset of the passage view's text, as the word study sees it.
namespace vl {

struct WordAtCaret {
  enum class Kind {
    NoVerse,       // the offset is in no verse of the canon
    UntaggedVerse, // the verse has no tags
    NoWord,        // between words, or on the verse number
    Word,          // a word; numbers empty when the module left it untagged
  };
  Kind kind = Kind::NoVerse;
  VerseKey key;
  std::size_t start = 0;  // of the word in the view's text
  std::string word;       // code-page text
  std::vector<StrongsNumber> numbers;

  friend bool operator==(const WordAtCaret&, const WordAtCaret&) = default;
};

// Where the line of a shown verse that begins with its number starts in the
// view's text; in a search entry, where its text starts after the book and
// chapter.
std::optional<std::size_t> VerseLineStart(std::string_view viewText, const ShownVerse& verse);

// The verse that holds offset in passage, its line as the chapter file
// writes it (found by its verse number, after the book and chapter in a
// search entry), and the word of that line at the offset.
WordAtCaret FindWordAtCaret(const ShownPassage& passage, std::string_view viewText, const WordTags& tags,
                            std::size_t offset);

}  // namespace vl

#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

// The words of a Bible's text (in the code page), and whether each is a
// proper name there: written with a capital where it does not open a verse
// or a sentence, in most of those places ('Abel', not 'See' or 'King').
namespace vl::import {

class TextWords {
 public:
  // One verse's text. A word joined by hyphens ('Abel-beth-maachah') counts
  // as a whole, without them, and as each of its parts.
  void Add(std::string_view verse);

  // The spelling the text gives a proper name, by its upper-cased letters;
  // empty when the text lacks the word or writes it as a common word.
  std::string Spelling(const std::string& upper) const;

  // Whether the text writes the word (upper-cased) in small letters inside
  // sentences more often than with a capital: a common word ('FLY').
  bool IsCommonWord(const std::string& upper) const;

 private:
  struct Word {
    std::string spelling;  // its first capitalised form
    int capitalised = 0;   // inside a sentence, with a capital
    int lower = 0;         // inside a sentence, in small letters
  };
  void Count(const std::string& key, std::string_view word, bool opensSentence);
  std::unordered_map<std::string, Word> words_;
};

}  // namespace vl::import

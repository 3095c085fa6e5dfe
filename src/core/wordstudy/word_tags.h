#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/canon/verse_key.h"
#include "core/wordstudy/strongs_number.h"

// The Strong's numbers (and morphology codes) of a tagged Bible's words, in
// a side file of its data folder: UTF-8, one line per verse with tags.
//
//   versalume word tags 1
//   43 3 16<TAB>3+3:G1063<TAB>7+3:G2316 ...
//
// Each word is start+length in the verse's line as the chapter file writes
// it (the verse number and its blank included, so a passage view's verse
// start plus start is the word), then its numbers and, after '|', its
// morphology codes. A 'T' before start puts the word in the chapter's title
// line (a Psalm's superscription), which belongs to verse 1 in the module.
// A length of 0 is a tag the text gives no word for.
namespace vl {

inline constexpr std::string_view kWordTagsFile = "wordstudy/tags.txt";
inline constexpr std::string_view kWordTagsName = "versalume word tags";
inline constexpr int kWordTagsVersion = 1;

struct TaggedWord {
  std::size_t start = 0;
  std::size_t length = 0;
  std::vector<StrongsNumber> numbers;
  std::vector<std::string> morphology;
  bool inTitle = false;
  friend bool operator==(const TaggedWord&, const TaggedWord&) = default;
};

// The file's first line, and one line per verse; neither with its line end.
std::string WordTagsHeader();
std::string FormatVerseTags(const VerseKey& key, const std::vector<TaggedWord>& words);

class WordTags {
 public:
  // Throws AppError naming path and the line when the text is damaged or of
  // a later version.
  static WordTags Parse(std::string_view text, std::string_view path = "word tags");
  // The tags of the Bible in folder; none when it has no tags (no file).
  static std::optional<WordTags> Open(std::string_view folder);

  // The verse's tagged words in the order of the text, its title's first.
  std::vector<TaggedWord> Words(const VerseKey& key) const;

  // Compact records, for the concordance: verses in canon order.
  struct Verse {
    VerseKey key;
    std::uint32_t firstWord = 0;
    std::uint32_t wordCount = 0;
  };
  struct Word {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
    std::uint32_t firstNumber = 0;
    std::uint32_t firstMorphology = 0;
    std::uint16_t numberCount = 0;
    std::uint16_t morphologyCount = 0;
    bool inTitle = false;
  };
  const std::vector<Verse>& Verses() const { return verses_; }
  const std::vector<Word>& AllWords() const { return words_; }
  const std::vector<StrongsNumber>& Numbers() const { return numbers_; }
  // Every number of every word: the tags the module gave.
  std::size_t TagCount() const { return numbers_.size(); }

 private:
  void ParseLine(std::string_view line);
  std::vector<Verse> verses_;
  std::vector<Word> words_;
  std::vector<StrongsNumber> numbers_;
  std::vector<std::string> morphology_;
};

}  // namespace vl

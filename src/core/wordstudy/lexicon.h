#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/wordstudy/strongs_number.h"

// Strong's Hebrew and Greek dictionaries, as imported beside a tagged Bible:
// UTF-8, one entry a line, its fields parted by tabs.
//
//   versalume lexicon 1
//   H430<TAB>lemma<TAB>transliteration<TAB>pronunciation<TAB>definition<TAB>2346 God;244 gods
//
// The last field is how the Bible beside it renders the word, most often first.
namespace vl {

inline constexpr std::string_view kLexiconFile = "wordstudy/lexicon.txt";
inline constexpr std::string_view kLexiconName = "versalume lexicon";
inline constexpr int kLexiconVersion = 1;

struct Rendering {
  std::string text;
  int count = 0;
  friend bool operator==(const Rendering&, const Rendering&) = default;
};

struct LexiconEntry {
  StrongsNumber number;
  std::string lemma;  // in its own script
  std::string transliteration;
  std::string pronunciation;
  std::string definition;
  std::vector<Rendering> renderings;
  friend bool operator==(const LexiconEntry&, const LexiconEntry&) = default;
};

// The file's first line, and one entry's line; neither with its line end.
// Tabs and line breaks inside a field become blanks, a ';' in a rendering ','.
std::string LexiconHeader();
std::string FormatLexiconEntry(const LexiconEntry& entry);

class Lexicon {
 public:
  // Throws AppError naming path and the line when the text is damaged.
  static Lexicon Parse(std::string_view text, std::string_view path = "lexicon");
  // The lexicon of the Bible in folder; none when it has none.
  static std::optional<Lexicon> Open(std::string_view folder);

  const LexiconEntry* Find(const StrongsNumber& number) const;
  std::size_t Size() const { return entries_.size(); }

 private:
  std::vector<LexiconEntry> entries_;  // by number
};

}  // namespace vl

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The names dictionary from the proper-name entries of Strong's Hebrew and
// Greek dictionaries (SWORD modules "StrongsHebrew", "StrongsGreek").
namespace vl::import {

// What one entry says about names.
struct StrongsEntry {
  std::vector<std::string> names;  // proper names the entry gives (spelling as written)
  std::string meaning;             // the meaning the entry gives for its name
  std::string primary;             // the first sense of the word (any entry)
  std::vector<std::string> pointers;  // 'H58', 'G435': words it comes from
  std::string kinship;  // 'descendant of', 'native of': a patronymic or patrial of its first pointer
};

StrongsEntry ParseHebrewEntry(std::string_view raw);
StrongsEntry ParseGreekEntry(std::string_view raw);

// A meaning fit for a names line: no comma, no braces, no pointer in
// parentheses, no dangling 'i.e.', no note on how the word is used
// ('literally or figuratively'), blanks collapsed; empty when more than a
// short phrase.
std::string CleanMeaning(std::string_view text);

// Whether a word (upper-cased) is a common word of the text, not a name.
using CommonWord = std::function<bool(const std::string& upperWord)>;

// Whether a cleaned meaning says something of the name: no Strong's number,
// no account of the word's origin, not the name itself or another spelling
// of it, not names alone ('Jabesh of Gilad'; 'Baal of (the) Fly' is a
// meaning where the text writes 'fly' as a common word).
bool IsCleanMeaning(std::string_view meaning, std::string_view name, const CommonWord& commonWord = {});

struct NameLine {
  std::string name;
  std::string meaning;
};

class NamesBuilder {
 public:
  // number: the entry's number ('58'); leading zeros ignored.
  void AddHebrew(std::string_view number, std::string_view raw);
  void AddGreek(std::string_view number, std::string_view raw);

  // How often the text tags a word (upper-cased) with an entry ('H1893').
  using TagCount = std::function<int(const std::string& upperName, const std::string& entry)>;

  // One line per name that the text holds (spelling as the text has it,
  // looked up upper-cased through textSpelling, which returns empty when
  // the text lacks the word), sorted by name. Of the entries that give a
  // name, the one the text tags most often on it gives the meaning (the
  // first entry on a tie); a name without a clean meaning is left out and
  // counted in leftOut.
  std::vector<NameLine> Build(const std::function<std::string(const std::string& upperName)>& textSpelling,
                              const TagCount& tagCount, std::size_t* leftOut = nullptr,
                              const CommonWord& commonWord = {}) const;

 private:
  using Spelling = std::function<std::string(const std::string& upperName)>;
  std::string MeaningOf(const std::string& key, const std::string& name, const Spelling& spelling, int depth,
                        const CommonWord& commonWord) const;
  std::string FirstName(const std::string& key, const Spelling& spelling) const;
  std::map<std::string, StrongsEntry> entries_;  // 'H58' -> entry
  std::vector<std::string> order_;

};

}  // namespace vl::import

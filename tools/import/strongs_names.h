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
};

StrongsEntry ParseHebrewEntry(std::string_view raw);
StrongsEntry ParseGreekEntry(std::string_view raw);

// A meaning fit for a names line: no comma, no braces, blanks collapsed,
// at most a short phrase.
std::string CleanMeaning(std::string_view text);

struct NameLine {
  std::string name;
  std::string meaning;
};

class NamesBuilder {
 public:
  // number: the entry's number ('58'); leading zeros ignored.
  void AddHebrew(std::string_view number, std::string_view raw);
  void AddGreek(std::string_view number, std::string_view raw);

  // One line per name that the text holds (spelling as the text has it,
  // looked up upper-cased through textSpelling, which returns empty when
  // the text lacks the word), with a non-empty meaning; sorted by name.
  std::vector<NameLine> Build(const std::function<std::string(const std::string& upperName)>& textSpelling) const;

 private:
  std::string MeaningOf(const std::string& pointer, int depth) const;
  std::map<std::string, StrongsEntry> entries_;  // 'H58' -> entry
  std::vector<std::string> order_;
};

}  // namespace vl::import

#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// How often the Bible text tags each capitalised word with each Strong's
// number (OSIS '<w lemma="strong:H01893">Abel</w>'), so that a name that
// several entries give ('Abel': a meadow, or Adam's son) takes the entry the
// text itself means by it most often.
namespace vl::import {

class StrongsTags {
 public:
  // One verse's OSIS markup.
  void AddVerse(std::string_view osis);

  // How often the word (upper-cased, without hyphens: 'ABELMEHOLAH') is
  // tagged with the entry ('H1893', 'G3972').
  int Count(const std::string& upperWord, std::string_view entry) const;

 private:
  void AddWord(std::string_view word, const std::vector<std::string>& entries);
  std::unordered_map<std::string, std::vector<std::pair<std::string, int>>> counts_;
};

// 'H1893' from 'strong:H01893', 'H01893' or 'H1893'; empty for anything else.
std::string StrongsKey(std::string_view text);

}  // namespace vl::import

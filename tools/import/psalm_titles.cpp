#include "import/psalm_titles.h"

#include "import/markup.h"

namespace vl::import {
namespace {

// Length of the capital letter at s[i] (1 ASCII, 2 for 'Á' and the like), or 0.
std::size_t CapitalAt(std::string_view s, std::size_t i) {
  if (i < s.size() && s[i] >= 'A' && s[i] <= 'Z') return 1;
  if (i + 1 < s.size() && s[i] == '\xC3' && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
      static_cast<unsigned char>(s[i + 1]) < 0x9F && s[i + 1] != '\x97') {
    return 2;
  }
  return 0;
}

bool TwoCapitalsAt(std::string_view s, std::size_t i) {
  const std::size_t first = CapitalAt(s, i);
  return first > 0 && CapitalAt(s, i + first) > 0;
}

bool IsOpeningMark(std::string_view s, std::size_t i) {
  return i + 1 < s.size() && s[i] == '\xC2' && (s[i + 1] == '\xA1' || s[i + 1] == '\xBF');
}

}  // namespace

std::optional<TitleAndVerse> SplitLeadingTitle(std::string_view verse) {
  std::size_t word = 0;
  while (word < verse.size()) {
    std::size_t start = word;
    while (IsOpeningMark(verse, start)) start += 2;
    if (TwoCapitalsAt(verse, start)) break;
    const std::size_t blank = verse.find(' ', word);
    if (blank == std::string_view::npos) return std::nullopt;
    word = blank + 1;
  }
  if (word == 0 || word >= verse.size()) return std::nullopt;
  std::size_t split = word;
  // 'A TI': a capital standing alone before the capitals opens the verse.
  if (split >= 3 && verse[split - 1] == ' ' && CapitalAt(verse, split - 2) == 1 && verse[split - 3] == ' ') split -= 2;
  std::string title = CollapseSpaces(verse.substr(0, split));
  if (title.empty() || (title.back() != '.' && title.back() != ':')) return std::nullopt;
  // 'Aleluya.' opens the verse as 'Praise ye the LORD.' does in English: a
  // title has more than one word.
  if (title.find(' ') == std::string::npos) return std::nullopt;
  return TitleAndVerse{std::move(title), CollapseSpaces(verse.substr(split))};
}

void TakeLeadingTitle(VerseText& verse) {
  if (!verse.title.empty()) return;
  if (auto split = SplitLeadingTitle(verse.text)) {
    verse.title = std::move(split->title);
    verse.text = std::move(split->verse);
  }
}

}  // namespace vl::import

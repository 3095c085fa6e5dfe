/*
 * Tallies, for each word of the verse text keyed by its upper-case form, how often it appears
 * capitalised and how often in lower case, not counting occurrences that open a sentence. Add
 * splits text into words and counts a hyphenated word both whole, without hyphens, and part by
 * part. Spelling returns the first capitalised form seen when capitals outnumber lower case, and
 * IsCommonWord reports words seen more often in lower case.
 */
#include "import/text_words.h"

#include "core/text/code_page.h"

namespace vl::import {
namespace {

bool IsWordByte(char c) { return cp1252::IsLetter(c); }

bool IsCapital(char c) {
  const auto b = static_cast<unsigned char>(c);
  // Besides A–Z, bytes 0xC0 to 0xDE count as capitals, except 0xD7.
  return (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7);
}

// A sentence opens a verse, and follows '.', '!', '?' or ':' (and the
// quotation marks that may stand between).
bool OpensSentence(std::string_view verse, std::size_t at) {
  // Only blanks, quotes and '(' are stepped over. In 'said: "Go', for example, 'Go' opens a
  // sentence, and reaching the start of the verse counts as well.
  while (at > 0) {
    const char c = verse[at - 1];
    if (c == ' ' || c == '"' || c == '\'' || c == '(') {
      --at;
      continue;
    }
    return c == '.' || c == '!' || c == '?' || c == ':';
  }
  return true;
}

}  // namespace

void TextWords::Count(const std::string& key, std::string_view word, bool opensSentence) {
  Word& w = words_[key];
  const bool capital = !word.empty() && IsCapital(word[0]);
  // The first capitalised form seen is kept even when it opens a sentence, though such an
  // occurrence adds to neither tally.
  if (capital && w.spelling.empty()) w.spelling = std::string(word);
  if (opensSentence) return;
  if (capital) ++w.capitalised;
  else ++w.lower;
}

void TextWords::Add(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && !IsWordByte(text[i])) ++i;
    std::size_t e = i;
    bool hyphen = false;
    while (e < text.size()) {
      if (IsWordByte(text[e])) {
        ++e;
      } else if (text[e] == '-' && e + 1 < text.size() && e > i && IsWordByte(text[e + 1])) {
        hyphen = true;
        ++e;
      } else {
        break;
      }
    }
    if (e > i) {
      const std::string_view word = text.substr(i, e - i);
      const bool opens = OpensSentence(text, i);
      if (hyphen) {
        std::string key;
        for (char c : word) {
          if (c != '-') key += cp1252::ToUpper(c);
        }
        Count(key, word, opens);
        std::size_t p = 0;
        while (p < word.size()) {
          std::size_t q = word.find('-', p);
          if (q == std::string_view::npos) q = word.size();
          // Each part is counted on its own as well; only the first part can open a sentence.
          Count(cp1252::Upper(word.substr(p, q - p)), word.substr(p, q - p), opens && p == 0);
          p = q + 1;
        }
      } else {
        Count(cp1252::Upper(word), word, opens);
      }
    }
    i = e;
  }
}

std::string TextWords::Spelling(const std::string& upper) const {
  const auto it = words_.find(upper);
  if (it == words_.end()) return {};
  const Word& w = it->second;
  // A tie between capitalised and lower-case uses gives no spelling.
  if (w.spelling.empty() || w.capitalised <= w.lower) return {};
  return w.spelling;
}

bool TextWords::IsCommonWord(const std::string& upper) const {
  const auto it = words_.find(upper);
  return it != words_.end() && it->second.lower > it->second.capitalised;
}

}  // namespace vl::import

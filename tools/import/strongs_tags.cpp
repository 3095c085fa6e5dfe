/*
 * Counts how often each Strong's number in a `<w>` element's lemma tags each capitalised word of
 * that element's text. AddVerse scans one verse's markup and keeps the normalised keys of the
 * `<w>` currently open. It passes each capitalised word of the text that follows to AddWord, which
 * files the word under its upper-cased, hyphen-free spelling; Count reads the tallies back. The
 * key list is cleared at every `<w>` tag, whether open, close or empty, so text outside a word
 * element is never counted.
 */
#include "import/strongs_tags.h"

#include <algorithm>

#include "import/markup.h"
#include "core/text/code_page.h"
#include "core/wordstudy/strongs_number.h"

namespace vl::import {
namespace {

// Every byte from 0x80 up counts as a letter, so non-ASCII bytes stay inside a word; among ASCII
// only A–Z and a–z do.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80; }

}  // namespace

// Different spellings of one number meet in the same key through ParseStrongsNumber and ToString;
// text that does not parse gives an empty key, which AddVerse drops.
std::string StrongsKey(std::string_view text) {
  const auto number = ParseStrongsNumber(text);
  return number ? number->ToString() : std::string();
}

void StrongsTags::AddVerse(std::string_view osis) {
  MarkupScanner scanner(osis);
  MarkupToken token;
  std::vector<std::string> entries;  // of the open <w>
  while (scanner.Next(token)) {
    using Kind = MarkupToken::Kind;
    if (token.kind == Kind::Text) {
      // Text outside a `<w>`, or in one whose lemma gave no valid number, adds nothing.
      if (entries.empty()) continue;
      // Words of the tagged text; a hyphenated name is one word.
      std::string_view text = token.body;
      std::size_t i = 0;
      while (i < text.size()) {
        while (i < text.size() && !IsLetter(text[i])) ++i;
        std::size_t e = i;
        while (e < text.size() && (IsLetter(text[e]) || (text[e] == '-' && e + 1 < text.size() && IsLetter(text[e + 1])))) ++e;
        // Only words starting with an ASCII capital are counted; e > i skips the end of a run
        // where no letter was left.
        if (e > i && text[i] >= 'A' && text[i] <= 'Z') AddWord(text.substr(i, e - i), entries);
        i = e;
      }
    } else if (token.name == "w") {
      // Clearing on every `<w>` tag, the close included, ends the previous word's tagging before a
      // new lemma is read.
      entries.clear();
      if (token.kind != Kind::Open) continue;
      std::string_view lemma = Attribute(token.body, "lemma");
      while (!lemma.empty()) {
        // The lemma is split on single blanks; an empty piece from doubled blanks parses to no key
        // and is dropped.
        const std::size_t blank = lemma.find(' ');
        std::string key = StrongsKey(lemma.substr(0, blank));
        if (!key.empty()) entries.push_back(std::move(key));
        lemma = blank == std::string_view::npos ? std::string_view{} : lemma.substr(blank + 1);
      }
    }
  }
}

void StrongsTags::AddWord(std::string_view word, const std::vector<std::string>& entries) {
  std::string upper;
  for (char c : word) {
    if (c != '-') upper += cp1252::ToUpper(c);
  }
  auto& tagged = counts_[upper];
  for (const std::string& entry : entries) {
    // A number repeated within one lemma adds one for each repetition.
    const auto it = std::find_if(tagged.begin(), tagged.end(), [&](const auto& p) { return p.first == entry; });
    if (it == tagged.end()) tagged.emplace_back(entry, 1);
    else ++it->second;
  }
}

// entry is compared exactly, so it must already be in StrongsKey's form; an unknown word or entry
// gives 0.
int StrongsTags::Count(const std::string& upperWord, std::string_view entry) const {
  const auto found = counts_.find(upperWord);
  if (found == counts_.end()) return 0;
  for (const auto& [key, count] : found->second) {
    if (key == entry) return count;
  }
  return 0;
}

}  // namespace vl::import

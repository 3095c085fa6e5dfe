/*
 * Writes and reads the word-tags side file. Parse reserves room and has ReadLines pass each line
 * to ParseLine. ParseLine appends to four flat arrays: each Verse indexes a range of words_, and
 * each Word indexes ranges of numbers_ and morphology_. Words binary-searches verses_, which stay
 * sorted because ParseLine refuses lines out of order. It then copies one verse's ranges back out
 * as TaggedWord values. FormatVerseTags writes the line format ParseLine reads.
 */
#include "core/wordstudy/word_tags.h"

#include <algorithm>
#include <limits>

#include "core/wordstudy/side_file.h"

namespace vl {
namespace {

using side_file::CutAt;
using side_file::Damaged;
using side_file::ToInt;

// write appends the item to out itself; AppendList adds only the commas between items.
void AppendList(std::string& out, const auto& items, const auto& write) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += ',';
    write(items[i]);
  }
}

}  // namespace

std::string WordTagsHeader() { return std::string(kWordTagsName) + ' ' + std::to_string(kWordTagsVersion); }

// A title word at 0 of length 5 with numbers a and b and code c becomes a TAB, then T0+5:a,b|c;
// without codes the '|' is left out.
std::string FormatVerseTags(const VerseKey& key, const std::vector<TaggedWord>& words) {
  std::string line = std::to_string(key.book) + ' ' + std::to_string(key.chapter) + ' ' + std::to_string(key.verse);
  for (const TaggedWord& word : words) {
    line += '\t';
    if (word.inTitle) line += 'T';
    line += std::to_string(word.start) + '+' + std::to_string(word.length) + ':';
    AppendList(line, word.numbers, [&](const StrongsNumber& n) { line += n.ToString(); });
    if (!word.morphology.empty()) {
      line += '|';
      AppendList(line, word.morphology, [&](const std::string& m) { line += m; });
    }
  }
  return line;
}

WordTags WordTags::Parse(std::string_view text, std::string_view path) {
  WordTags tags;
  // A tagged word takes a dozen bytes of the file: room for all at once
  // spares the copies and page faults of growing.
  tags.words_.reserve(text.size() / 10);
  tags.numbers_.reserve(text.size() / 10);
  tags.verses_.reserve(text.size() / 64);
  side_file::ReadLines(text, kWordTagsName, kWordTagsVersion, path, [&](std::string_view line) { tags.ParseLine(line); });
  return tags;
}

void WordTags::ParseLine(std::string_view line) {
  // CutAt returns the part before the delimiter and removes it and the delimiter from the view. So
  // head holds "book chapter verse" and line keeps the word fields.
  std::string_view head = CutAt(line, '\t');
  Verse verse;
  verse.key.book = ToInt(CutAt(head, ' '));
  verse.key.chapter = ToInt(CutAt(head, ' '));
  verse.key.verse = ToInt(head);
  if (!verse.key.IsValid()) throw Damaged{"a verse outside the canon"};
  // Each key must be greater than the last: duplicates are refused too, and Words depends on this
  // order for its binary search.
  if (!verses_.empty() && !(verses_.back().key < verse.key)) throw Damaged{"verses out of order"};
  // Indices rather than pointers, so the arrays may grow while later lines are read.
  verse.firstWord = static_cast<std::uint32_t>(words_.size());
  while (!line.empty()) {
    std::string_view field = CutAt(line, '\t');
    Word word;
    word.inTitle = !field.empty() && field.front() == 'T';
    if (word.inTitle) field.remove_prefix(1);
    word.start = static_cast<std::uint32_t>(ToInt(CutAt(field, '+')));
    word.length = static_cast<std::uint32_t>(ToInt(CutAt(field, ':')));
    // numbers holds the text before '|'; field keeps only the morphology codes after it, or
    // nothing.
    std::string_view numbers = CutAt(field, '|');
    word.firstNumber = static_cast<std::uint32_t>(numbers_.size());
    while (!numbers.empty()) {
      const auto parsed = ParseStrongsNumber(CutAt(numbers, ','));
      if (!parsed) throw Damaged{"a Strong's number is not one"};
      numbers_.push_back(*parsed);
    }
    const std::size_t count = numbers_.size() - word.firstNumber;
    // Each word needs at least one number, and the count must fit the 16-bit numberCount.
    if (count == 0 || count > std::numeric_limits<std::uint16_t>::max()) throw Damaged{"a word without numbers"};
    word.numberCount = static_cast<std::uint16_t>(count);
    word.firstMorphology = static_cast<std::uint32_t>(morphology_.size());
    while (!field.empty()) morphology_.emplace_back(CutAt(field, ','));
    word.morphologyCount = static_cast<std::uint16_t>(morphology_.size() - word.firstMorphology);
    words_.push_back(word);
  }
  verse.wordCount = static_cast<std::uint32_t>(words_.size() - verse.firstWord);
  verses_.push_back(verse);
}

std::optional<WordTags> WordTags::Open(std::string_view folder) {
  std::string shown;
  std::optional<std::string> text = side_file::ReadIfPresent(folder, kWordTagsFile, shown);
  if (!text) return std::nullopt;
  return Parse(*text, shown);
}

std::vector<TaggedWord> WordTags::Words(const VerseKey& key) const {
  std::vector<TaggedWord> words;
  const auto found = std::lower_bound(verses_.begin(), verses_.end(), key,
                                      [](const Verse& v, const VerseKey& k) { return v.key < k; });
  // A verse with no line in the file gives an empty list, the same as a verse with no words.
  if (found == verses_.end() || found->key != key) return words;
  for (std::uint32_t w = found->firstWord; w < found->firstWord + found->wordCount; ++w) {
    const Word& word = words_[w];
    TaggedWord out{word.start, word.length, {}, {}, word.inTitle};
    out.numbers.assign(numbers_.begin() + word.firstNumber, numbers_.begin() + word.firstNumber + word.numberCount);
    out.morphology.assign(morphology_.begin() + word.firstMorphology,
                          morphology_.begin() + word.firstMorphology + word.morphologyCount);
    words.push_back(std::move(out));
  }
  return words;
}

}  // namespace vl

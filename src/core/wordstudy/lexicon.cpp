/*
 * Writes and reads the lexicon's lines: FormatLexiconEntry puts a tab before each of the four text
 * fields and the renderings, and Parse, fed line by line by side_file::ReadLines after its header
 * check, cuts them apart at tabs in the same order. Parse sorts the entries by number, which
 * Find's binary search needs.
 */
#include "core/wordstudy/lexicon.h"

#include <algorithm>

#include "core/wordstudy/side_file.h"

namespace vl {
namespace {

using side_file::CutAt;
using side_file::Damaged;

// Keeps a field from splitting the line; with the default tab as forbidden only the blank
// replacement applies, while renderings pass ';' to keep their items apart.
void AppendField(std::string& line, std::string_view field, char forbidden = '\t') {
  for (const char c : field) {
    if (c == '\t' || c == '\r' || c == '\n') line += ' ';
    else if (c == forbidden) line += ',';
    else line += c;
  }
}

std::vector<Rendering> ParseRenderings(std::string_view field) {
  std::vector<Rendering> renderings;
  while (!field.empty()) {
    std::string_view item = CutAt(field, ';');
    // '2346 God' gives count '2346' and text 'God'; an item with no blank leaves no text and is
    // damaged.
    const std::string_view count = CutAt(item, ' ');
    if (item.empty()) throw Damaged{"a rendering without its text"};
    renderings.push_back({std::string(item), side_file::ToInt(count)});
  }
  return renderings;
}

}  // namespace

std::string LexiconHeader() { return std::string(kLexiconName) + ' ' + std::to_string(kLexiconVersion); }

std::string FormatLexiconEntry(const LexiconEntry& entry) {
  std::string line = entry.number.ToString();
  for (const std::string* field : {&entry.lemma, &entry.transliteration, &entry.pronunciation, &entry.definition}) {
    line += '\t';
    AppendField(line, *field);
  }
  line += '\t';
  for (std::size_t i = 0; i < entry.renderings.size(); ++i) {
    if (i) line += ';';
    line += std::to_string(entry.renderings[i].count) + ' ';
    AppendField(line, entry.renderings[i].text, ';');
  }
  return line;
}

Lexicon Lexicon::Parse(std::string_view text, std::string_view path) {
  Lexicon lexicon;
  side_file::ReadLines(text, kLexiconName, kLexiconVersion, path, [&](std::string_view line) {
    LexiconEntry entry;
    const auto number = ParseStrongsNumber(CutAt(line, '\t'));
    if (!number) throw Damaged{"an entry without its number"};
    entry.number = *number;
    for (std::string* field : {&entry.lemma, &entry.transliteration, &entry.pronunciation, &entry.definition}) {
      // The formatter writes a tab before every field, so a line it wrote still holds one here
      // even when all fields are empty.
      if (line.empty()) throw Damaged{"an entry with fields missing"};
      *field = CutAt(line, '\t');
    }
    entry.renderings = ParseRenderings(line);
    lexicon.entries_.push_back(std::move(entry));
  });
  auto byNumber = [](const LexiconEntry& a, const LexiconEntry& b) { return a.number < b.number; };
  // Stable, so among entries with the same number the first in the file stays first, and
  // lower_bound in Find returns it.
  std::stable_sort(lexicon.entries_.begin(), lexicon.entries_.end(), byNumber);
  return lexicon;
}

std::optional<Lexicon> Lexicon::Open(std::string_view folder) {
  std::string shown;
  // shown names the file in Parse's errors.
  std::optional<std::string> text = side_file::ReadIfPresent(folder, kLexiconFile, shown);
  if (!text) return std::nullopt;
  return Parse(*text, shown);
}

const LexiconEntry* Lexicon::Find(const StrongsNumber& number) const {
  const auto found = std::lower_bound(entries_.begin(), entries_.end(), number,
                                      [](const LexiconEntry& e, const StrongsNumber& n) { return e.number < n; });
  return found != entries_.end() && found->number == number ? &*found : nullptr;
}

}  // namespace vl

/*
 * Collects, verse by verse, where each Strong's number sits in the chapter text and which words
 * render it, then writes a tags file and a lexicon file. AddVerse places the tags, counts
 * renderings in renderings_ and appends one formatted line per tagged verse to lines_. Dictionary
 * entries arrive through AddLexiconEntry, or WriteWordStudy reads them. LexiconFile merges the
 * renderings counted so far, so it must run after all verses are added.
 */
#include "import/word_study_import.h"

#include <algorithm>
#include <map>

#include "core/wordstudy/word_tags.h"
#include "import/data_folder.h"
#include "import/lexicon_entry.h"
#include "import/sword_library.h"
#include "import/tag_placement.h"

namespace vl::import {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// The width of 'number blank' in front of the verse text in its chapter line: verse 12 gives 3.
std::size_t NumberPrefix(const VerseKey& key) { return std::to_string(key.verse).size() + 1; }

// Numbers have at most five digits.
constexpr std::uint32_t kGreekBase = 100000;
// Hebrew numbers keep their value and Greek ones are shifted by the base, so H3056 is 3056 and
// G3056 is 103056; NumberOf reverses this.
std::uint32_t IndexOf(const StrongsNumber& n) {
  return (n.language == 'G' ? kGreekBase : 0) + static_cast<std::uint32_t>(n.value);
}
StrongsNumber NumberOf(std::uint32_t index) {
  return {index >= kGreekBase ? 'G' : 'H', static_cast<int>(index % kGreekBase)};
}

}  // namespace

void WordStudyImport::AddVerse(const VerseKey& key, std::string_view osis, std::string_view text, std::string_view title) {
  // Markup without any word element carries no tags, so the verse adds no line.
  if (osis.find("<w") == std::string_view::npos) return;
  const std::string titleLine = title.empty() ? std::string() : text_.Write(title);
  PlacedTags placed = PlaceTags(osis, text, titleLine, [&](std::string_view run) {
    return text_.Write(StripVerseMarkup(run, options_).text);
  });
  if (placed.words.empty()) return;
  const std::size_t prefix = NumberPrefix(key);
  for (TaggedWord& word : placed.words) {
    tags_ += word.numbers.size();
    const std::string_view line = word.inTitle ? std::string_view(titleLine) : text;
    if (word.length > 0) {
      // Renderings are cut from the line before the prefix is added, because start is still
      // relative to the verse text or title.
      for (const StrongsNumber& n : word.numbers) CountRendering(n, line.substr(word.start, word.length));
    }
    // Title words are not shifted, because the title line has no verse number in front.
    if (!word.inTitle) word.start += prefix;
  }
  unplaced_ += placed.unplaced;
  lines_ += FormatVerseTags(key, placed.words);
  lines_ += kCrLf;
}

void WordStudyImport::CountRendering(const StrongsNumber& number, std::string_view word) {
  auto& spellings = renderings_[IndexOf(number)];
  const auto found = std::find_if(spellings.begin(), spellings.end(), [&](const auto& s) { return s.first == word; });
  if (found == spellings.end()) spellings.emplace_back(word, 1);
  else ++found->second;
}

void WordStudyImport::AddLexiconEntry(char language, std::string_view key, std::string_view raw) {
  if (auto entry = ParseLexiconEntry(language, key, raw)) entries_.push_back(std::move(*entry));
}

std::string WordStudyImport::TagsFile() const { return WordTagsHeader() + std::string(kCrLf) + lines_; }

std::string WordStudyImport::LexiconFile() const {
  // Each number's renderings, spellings that differ only in letter case
  // ('In the beginning', 'the beginning') joined under the most frequent.
  struct Spellings {
    int total = 0, best = 0;
    std::string shown;
  };
  std::map<StrongsNumber, std::map<std::string, Spellings>> byNumber;
  for (const auto& [index, spellings] : renderings_) {
    auto& grouped = byNumber[NumberOf(index)];
    for (const auto& [spelling, count] : spellings) {
      Spellings& s = grouped[text_.CaseKey(spelling)];
      s.total += count;
      // The most frequent spelling is shown, with ties going to the smaller string. For example,
      // 'the beginning' 3 times and 'The beginning' 5 times give one row shown as 'The beginning'
      // with total 8. The first spelling always wins its group, since best starts at 0 and every
      // count is at least 1.
      if (count > s.best || (count == s.best && spelling < s.shown)) s.best = count, s.shown = spelling;
    }
  }
  std::vector<LexiconEntry> entries = entries_;
  // The sort runs on a copy so the method stays const, and it is stable so entries with the same
  // number keep their added order.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
  std::string file = LexiconHeader() + std::string(kCrLf);
  for (LexiconEntry& entry : entries) {
    if (const auto found = byNumber.find(entry.number); found != byNumber.end()) {
      for (const auto& [upper, s] : found->second) entry.renderings.push_back({text_.ToUtf8(s.shown), s.total});
      std::stable_sort(entry.renderings.begin(), entry.renderings.end(), [](const Rendering& a, const Rendering& b) {
        return a.count != b.count ? a.count > b.count : a.text < b.text;
      });
    }
    file += FormatLexiconEntry(entry);
    file += kCrLf;
  }
  return file;
}

void WriteWordStudy(WordStudyImport& study, const SwordLibrary& library, const std::string& hebrew,
                    const std::string& greek, DataFolderWriter& writer, const std::function<void(const std::string&)>& say) {
  if (!study.HasTags()) return;
  writer.Add(std::string(kWordTagsFile), study.TagsFile());
  const auto hebrewModule = library.Find(hebrew, kDictionaryType);
  const auto greekModule = library.Find(greek, kDictionaryType);
  // The tags file is already added by this point, so a missing dictionary drops only the lexicon,
  // even when entries were already fed.
  if (!hebrewModule || !greekModule) {
    say("The Strong's dictionaries " + hebrew + " and " + greek +
        " are not both installed: the word study shows numbers without their entries.");
    return;
  }
  if (study.LexiconEntries() > 0) {
    writer.Add(std::string(kLexiconFile), study.LexiconFile());
    return;
  }
  say("Reading the word study's dictionaries " + hebrewModule->name + " and " + greekModule->name + "...");
  library.ForEachEntry(hebrewModule->name, [&](std::string_view key, std::string_view raw) { study.AddLexiconEntry('H', key, raw); });
  library.ForEachEntry(greekModule->name, [&](std::string_view key, std::string_view raw) { study.AddLexiconEntry('G', key, raw); });
  writer.Add(std::string(kLexiconFile), study.LexiconFile());
}

}  // namespace vl::import

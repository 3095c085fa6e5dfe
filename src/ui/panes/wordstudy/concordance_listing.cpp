/*
 * Builds what the concordance list shows for one Strong's number: the concordance itself, then
 * each found verse's line read from the Bible with its leading verse number cut off, and the
 * tagged words' spans shifted to index that shortened text. A failed read does not throw; it
 * leaves every text empty and keeps the error's description.
 */
#include "ui/panes/wordstudy/concordance_listing.h"

#include "core/text/app_error.h"
#include "core/wordstudy/verse_lines.h"

namespace vl {
namespace {

// The verse number and the blank after it.
std::size_t NumberPrefixLength(std::string_view line) {
  // Counts the leading digits, then one blank after them: "12 In the" gives 3, "12" alone gives 2,
  // and a line that starts with no digit gives 0, so a leading blank is kept.
  std::size_t n = 0;
  while (n < line.size() && line[n] >= '0' && line[n] <= '9') ++n;
  if (n > 0 && n < line.size() && line[n] == ' ') ++n;
  return n;
}

}  // namespace

ConcordanceListing ListConcordance(const WordTags& tags, const Catalogue& bible, const StrongsNumber& number) {
  ConcordanceListing listing;
  listing.encoding = bible.encoding;
  listing.concordance = BuildConcordance(tags, number);
  std::vector<VerseKey> keys;
  keys.reserve(listing.concordance.verses.size());
  for (const ConcordanceVerse& verse : listing.concordance.verses) keys.push_back(verse.key);
  std::vector<std::string> lines;
  try {
    lines = ReadVerseLines(bible.prefixes, keys, bible.encoding, bible.books);
  } catch (const AppError& e) {
    listing.error = e.Description();
    // One empty text per verse keeps texts and marks lined up by index with the concordance's
    // verses.
    lines.assign(keys.size(), std::string());
  }
  listing.texts.reserve(lines.size());
  listing.marks.resize(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t cut = NumberPrefixLength(lines[i]);
    listing.texts.push_back(lines[i].substr(cut));
    for (const WordSpan& word : listing.concordance.verses[i].words) {
      // A word is marked only if it lies wholly in the text after the number: with a cut of 3, a
      // word at 10 of length 5 in a 40-byte line is marked at 7.
      if (word.inTitle || word.start < cut || word.start + word.length > lines[i].size()) continue;
      listing.marks[i].push_back({word.start - cut, word.length, false});
    }
  }
  return listing;
}

}  // namespace vl

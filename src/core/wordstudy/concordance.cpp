/*
 * Collects every word tagged with number in one pass: verses in the order Verses() gives them,
 * each verse's words as a slice of AllWords() and each word's numbers as a slice of Numbers().
 */
#include "core/wordstudy/concordance.h"

#include <algorithm>

namespace vl {

Concordance BuildConcordance(const WordTags& tags, const StrongsNumber& number) {
  Concordance result;
  result.number = number;
  const auto& words = tags.AllWords();
  const auto& numbers = tags.Numbers();
  for (const WordTags::Verse& verse : tags.Verses()) {
    // Null until the verse's first tagged word, so a verse gets one entry however many of its
    // words match.
    ConcordanceVerse* hit = nullptr;
    for (std::uint32_t w = verse.firstWord; w < verse.firstWord + verse.wordCount; ++w) {
      const WordTags::Word& word = words[w];
      const auto first = numbers.begin() + word.firstNumber;
      if (std::find(first, first + word.numberCount, number) == first + word.numberCount) continue;
      if (!hit) {
        if (result.books.empty() || result.books.back().book != verse.key.book) {
          // firstVerse is the index the verse added next takes.
          result.books.push_back({verse.key.book, result.verses.size(), 0, 0});
        }
        ++result.books.back().verses;
        hit = &result.verses.emplace_back(ConcordanceVerse{verse.key, {}});
      }
      hit->words.push_back({word.start, word.length, word.inTitle});
      ++result.books.back().occurrences;
      ++result.occurrences;
    }
  }
  return result;
}

}  // namespace vl

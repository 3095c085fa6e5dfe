/*
 * Splits one verse line into the words a reader can point at, then finds the word under a caret.
 * WordsOfVerse walks the line once, past any leading verse number, with a cursor into the tag
 * spans sorted by start. A tag span starting at the cursor becomes one word, carrying the numbers
 * of every tag on the same span. Between spans, runs of word characters become untagged words.
 * WordAt relies on that line order to binary-search the result.
 */
#include "core/wordstudy/verse_words.h"

#include <algorithm>

#include "core/canon/chapter_verses.h"
#include "core/text/code_page.h"

namespace vl {
namespace {

bool IsWordCharacter(std::string_view line, std::size_t i) {
  if (cp1252::IsLetter(line[i])) return true;
  // An apostrophe between letters: "LORD'S" is one word.
  return line[i] == '\'' && i > 0 && i + 1 < line.size() && cp1252::IsLetter(line[i - 1]) &&
         cp1252::IsLetter(line[i + 1]);
}

// Counts only the digits, not the blank after them; WordsOfVerse skips that blank as a non-word
// character.
std::size_t NumberPrefixLength(std::string_view line) {
  std::size_t n = 0;
  if (LeadingVerseNumber(line)) {
    while (n < line.size() && line[n] >= '0' && line[n] <= '9') ++n;
  }
  return n;
}

}  // namespace

std::vector<VerseWord> WordsOfVerse(std::string_view line, const std::vector<TaggedWord>& tags) {
  std::vector<const TaggedWord*> spans;
  for (const TaggedWord& tag : tags) {
    // Title-line tags, empty tags and spans running past the line's end never become words.
    if (!tag.inTitle && tag.length > 0 && tag.start + tag.length <= line.size()) spans.push_back(&tag);
  }
  // A stable sort keeps the file's order among tags of equal start, so merged numbers and codes
  // keep that order.
  std::stable_sort(spans.begin(), spans.end(), [](const TaggedWord* a, const TaggedWord* b) { return a->start < b->start; });
  std::vector<VerseWord> words;
  auto next = spans.begin();
  std::size_t i = NumberPrefixLength(line);
  while (i < line.size()) {
    while (next != spans.end() && (*next)->start < i) ++next;  // overlapping the word before: left out
    if (next != spans.end() && (*next)->start == i) {
      const TaggedWord& tag = **next;
      VerseWord& word = words.emplace_back(VerseWord{tag.start, tag.length, tag.numbers, tag.morphology});
      // The same span tagged again adds its numbers.
      for (++next; next != spans.end() && (*next)->start == tag.start && (*next)->length == tag.length; ++next) {
        for (const StrongsNumber& n : (*next)->numbers) {
          // Numbers are kept once each; morphology codes are appended as they come, repeats
          // included.
          if (std::find(word.numbers.begin(), word.numbers.end(), n) == word.numbers.end()) word.numbers.push_back(n);
        }
        word.morphology.insert(word.morphology.end(), (*next)->morphology.begin(), (*next)->morphology.end());
      }
      // A tag on the same start but of another length is dropped on the next pass, since its start
      // now lies before i.
      i = tag.start + tag.length;
      continue;
    }
    if (!IsWordCharacter(line, i)) {
      ++i;
      continue;
    }
    // An untagged run stops where the next tag begins, so it never swallows the start of a tagged
    // word.
    const std::size_t stop = next == spans.end() ? line.size() : (*next)->start;
    std::size_t end = i;
    while (end < stop && IsWordCharacter(line, end)) ++end;
    words.push_back({i, end - i, {}, {}});
    i = end;
  }
  return words;
}

const VerseWord* WordAt(const std::vector<VerseWord>& words, std::size_t offset) {
  // Words are in line order: the first that ends at or after offset.
  const auto found = std::lower_bound(words.begin(), words.end(), offset,
                                      [](const VerseWord& w, std::size_t o) { return w.start + w.length < o; });
  // The found word starts after offset, so offset lies in the gap before it.
  if (found == words.end() || found->start > offset) return nullptr;
  // A caret between two words that touch belongs to the one it begins.
  const auto after = found + 1;
  if (found->start + found->length == offset && after != words.end() && after->start == offset) return &*after;
  return &*found;
}

}  // namespace vl

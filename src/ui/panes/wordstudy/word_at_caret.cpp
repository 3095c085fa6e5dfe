#include "ui/panes/wordstudy/word_at_caret.h"

#include <algorithm>

#include "core/canon/chapter_verses.h"
#include "core/wordstudy/verse_words.h"

namespace vl {
namespace {

struct VerseLine {
  std::size_t start = 0;  // in the view's text
  std::string_view text;  // without its line break
};

// A search entry's line, "John 3:16 For God so loved...": the verse's own
// line follows the book and chapter, after the first colon.
std::optional<VerseLine> LineAfterChapter(std::size_t lineStart, std::string_view line, int verse) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos || LeadingVerseNumber(line.substr(colon + 1)) != verse) return std::nullopt;
  return VerseLine{lineStart + colon + 1, line.substr(colon + 1)};
}

// The line of the verse's span that begins with its number.
std::optional<VerseLine> LineOfVerse(std::string_view viewText, const ShownVerse& verse) {
  const std::size_t end = std::min(viewText.size(), verse.start + verse.length);
  std::size_t at = verse.start;
  while (at < end) {
    std::size_t stop = viewText.find("\r\n", at);
    if (stop == std::string_view::npos || stop > end) stop = end;
    const std::string_view line = viewText.substr(at, stop - at);
    if (LeadingVerseNumber(line) == verse.key.verse) return VerseLine{at, line};
    // Only a span's first line can be a search entry's.
    if (at == verse.start) {
      if (const std::optional<VerseLine> entry = LineAfterChapter(at, line, verse.key.verse)) return entry;
    }
    at = stop + 2;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::size_t> VerseLineStart(std::string_view viewText, const ShownVerse& verse) {
  const std::optional<VerseLine> line = LineOfVerse(viewText, verse);
  return line ? std::optional<std::size_t>(line->start) : std::nullopt;
}

WordAtCaret FindWordAtCaret(const ShownPassage& passage, std::string_view viewText, const WordTags& tags,
                            std::size_t offset) {
  WordAtCaret found;
  const ShownVerse* verse = passage.VerseAt(offset);
  if (!verse) return found;
  found.key = verse->key;
  const std::vector<TaggedWord> tagged = tags.Words(verse->key);
  if (tagged.empty()) {
    found.kind = WordAtCaret::Kind::UntaggedVerse;
    return found;
  }
  found.kind = WordAtCaret::Kind::NoWord;
  const std::optional<VerseLine> line = LineOfVerse(viewText, *verse);
  if (!line || offset < line->start || offset > line->start + line->text.size()) return found;
  const std::vector<VerseWord> words = WordsOfVerse(line->text, tagged);
  const VerseWord* word = WordAt(words, offset - line->start);
  if (!word) return found;
  found.kind = WordAtCaret::Kind::Word;
  found.start = line->start + word->start;
  found.word = std::string(line->text.substr(word->start, word->length));
  found.numbers = word->numbers;
  return found;
}

}  // namespace vl

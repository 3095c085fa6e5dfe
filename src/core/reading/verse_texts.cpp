/*
 * Gives one verse's text by key. It reads the chapter through ScriptureStore only when the book or
 * chapter differs from the last call, then cuts the verse out with SplitVerses. FirstWords
 * shortens such a text for lists.
 */
#include "core/reading/verse_texts.h"

#include "core/canon/chapter_verses.h"
#include "core/store/scripture_store.h"
#include "core/text/app_error.h"

namespace vl {
namespace {

// The verse's lines as one, the number and the blanks after it left out.
std::string Joined(std::string_view lines) {
  std::size_t at = 0;
  while (at < lines.size() && lines[at] >= '0' && lines[at] <= '9') ++at;
  while (at < lines.size() && lines[at] == ' ') ++at;
  std::string text;
  for (; at < lines.size(); ++at) {
    const char c = lines[at];
    // Each line break becomes a single blank, and none at the start or after a blank, so a CR LF
    // gives one blank.
    if (c == '\r' || c == '\n') {
      if (!text.empty() && text.back() != ' ') text += ' ';
    } else {
      text += c;
    }
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

std::string VerseTexts::VerseText(const VerseKey& key) {
  if (!key.IsValid()) return {};
  // The chapter is recorded before the read is tried, so a chapter that fails stays empty until
  // another chapter is asked for.
  if (chapter_ != std::pair(key.book, key.chapter)) {
    text_.clear();
    chapter_ = std::pair(key.book, key.chapter);
    try {
      ScriptureStore store(prefixes_);
      const std::vector<std::string> names = store.ListedNamesOf({key.book});
      if (!names.empty()) {
        std::string book = names.front();
        text_ = store.GetPassage(book, static_cast<std::int16_t>(key.chapter));
      }
    } catch (const AppError&) {
      // A damaged book lists its verses without words.
    }
  }
  for (const VerseSpan& span : SplitVerses(text_)) {
    if (span.verse == key.verse) return Joined(std::string_view(text_).substr(span.start, span.length));
  }
  return {};
}

std::string FirstWords(const std::string& text, int count) {
  std::size_t at = 0;
  for (int word = 0; word < count; ++word) {
    at = text.find(' ', at);
    // With fewer than count blanks the text is kept whole; otherwise it is cut at the count-th
    // blank, so count 2 on "In the beginning" gives "In the...".
    if (at == std::string::npos) return text;
    ++at;
  }
  return text.substr(0, at - 1) + "...";
}

}  // namespace vl

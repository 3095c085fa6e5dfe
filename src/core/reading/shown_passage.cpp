/*
 * Builds and queries the list of verses behind the passage view. VersesPassage splits a chapter or
 * lookup text into verse spans, and SearchPassage turns each hit into a span reaching to the next
 * hit. VerseAt, Find and VersesBetween then map view offsets and keys onto that list; VerseAt's
 * binary search needs it in the view's order with no overlaps.
 */
#include "core/reading/shown_passage.h"

#include <algorithm>

#include "core/canon/chapter_verses.h"

namespace vl {

const ShownVerse* ShownPassage::VerseAt(std::size_t offset) const {
  // Verses stand in the view's order and never overlap.
  const auto after = std::upper_bound(verses.begin(), verses.end(), offset,
                                      [](std::size_t at, const ShownVerse& v) { return at < v.start; });
  if (after == verses.begin()) return nullptr;
  const ShownVerse& verse = *(after - 1);
  return offset < verse.start + verse.length ? &verse : nullptr;
}

const ShownVerse* ShownPassage::Find(const VerseKey& key) const {
  const auto it = std::find_if(verses.begin(), verses.end(), [&key](const ShownVerse& v) { return v.key == key; });
  return it == verses.end() ? nullptr : &*it;
}

std::vector<VerseKey> ShownPassage::VersesBetween(std::size_t from, std::size_t to) const {
  // An empty or reversed selection acts as a caret and gives at most the verse under it.
  if (to <= from) {
    const ShownVerse* verse = VerseAt(from);
    return verse ? std::vector<VerseKey>{verse->key} : std::vector<VerseKey>{};
  }
  std::vector<VerseKey> keys;
  for (const ShownVerse& verse : verses) {
    if (verse.start < to && from < verse.start + verse.length) keys.push_back(verse.key);
  }
  return keys;
}

ShownPassage VersesPassage(ShownPassage::Kind kind, PassageSource source, std::optional<int> book,
                           std::int16_t chapter, std::string_view text) {
  ShownPassage passage{kind, std::move(source), std::nullopt, {}, {}};
  // Without a canonical book, or with a chapter below 1, the passage keeps no verses and no range.
  if (!book || chapter < 1) return passage;
  const std::vector<VerseSpan> spans = SplitVerses(text);
  passage.verses.reserve(spans.size());
  for (const VerseSpan& span : spans) {
    passage.verses.push_back({{*book, chapter, span.verse}, span.start, span.length});
  }
  if (!passage.verses.empty()) {
    const auto [low, high] = std::minmax_element(passage.verses.begin(), passage.verses.end(),
                                                 [](const ShownVerse& a, const ShownVerse& b) { return a.key < b.key; });
    passage.range = VerseRange{low->key, high->key};
  }
  return passage;
}

ShownPassage SearchPassage(PassageSource source, std::vector<SearchHit> hits, std::size_t textSize,
                           const BibleBooks& books) {
  ShownPassage passage{ShownPassage::Kind::Search, std::move(source), std::nullopt, {}, {}};
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const SearchHit& hit = hits[i];
    const std::optional<int> book = books.CanonicalBook({hit.testament, hit.book});
    // A skipped hit still ends the span of the hit before it, since that span's end is read from
    // hits[i + 1] whether or not that hit is kept.
    if (!book || !hit.chapter || !hit.verse || !(*hit.chapter >= 1 && *hit.chapter <= 32767)) continue;
    const std::size_t end = i + 1 < hits.size() ? hits[i + 1].entryOffset : textSize;
    passage.verses.push_back(
        {{*book, static_cast<int>(*hit.chapter), *hit.verse}, hit.entryOffset, end - hit.entryOffset});
  }
  passage.hits = std::move(hits);
  return passage;
}

}  // namespace vl

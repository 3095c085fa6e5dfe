/*
 * Works out where the passage view marks the reader's highlights, bookmarks and notes, and what
 * the store must supply for a passage. NotesForPassage fetches from the store, MarksOfPassage
 * matches that against the shown verses by verse key, and JoinedRanges turns a selection into the
 * ranges a bookmark is stored under. A highlight colours the whole verse; a bookmark or note marks
 * only the verse number.
 */
#include "core/notes/verse_marks.h"

#include <algorithm>
#include <map>

namespace vl {
namespace {

// Whether any of a set of ranges holds a verse, in O(log n) a verse: the
// ranges sorted by their first verse, beside the furthest last verse of each
// prefix.
class RangeCover {
 public:
  explicit RangeCover(std::vector<VerseRange> ranges) {
    std::sort(ranges.begin(), ranges.end(), [](const VerseRange& a, const VerseRange& b) { return a.first < b.first; });
    for (const VerseRange& range : ranges) {
      firsts_.push_back(range.first);
      // furthest_[i] is the latest last verse among the first i+1 ranges; for example, ranges 1–5
      // and 3–4 give 5 and 5.
      furthest_.push_back(furthest_.empty() ? range.last : std::max(furthest_.back(), range.last));
    }
  }
  bool Covers(const VerseKey& key) const {
    // Ranges after `after` start past key, and furthest_ covers every earlier one. With 1–5 and
    // 3–4, key 4 finds 5 >= 4 and is covered, while key 6 finds 5 < 6 and is not.
    const auto after = std::upper_bound(firsts_.begin(), firsts_.end(), key);
    if (after == firsts_.begin()) return false;
    return furthest_[static_cast<std::size_t>(after - firsts_.begin() - 1)] >= key;
  }

 private:
  std::vector<VerseKey> firsts_;
  std::vector<VerseKey> furthest_;
};

template <typename Item>
std::vector<VerseRange> RangesOf(const std::vector<Item>& items) {
  std::vector<VerseRange> ranges;
  ranges.reserve(items.size());
  for (const Item& item : items) ranges.push_back(item.range);
  return ranges;
}

// The verse number a verse's line begins with.
TextSpan NumberOf(const ShownVerse& verse, std::string_view text) {
  std::size_t end = verse.start;
  while (end < text.size() && end < verse.start + verse.length && text[end] >= '0' && text[end] <= '9') ++end;
  return {verse.start, end - verse.start};
}

}  // namespace

VerseMarks MarksOfPassage(const ShownPassage& passage, std::string_view text, const std::vector<Highlight>& highlights,
                          const std::vector<Bookmark>& bookmarks, const std::vector<VerseRange>& noted) {
  VerseMarks marks;
  std::map<VerseKey, int> colours;
  // A verse listed twice keeps the colour listed last.
  for (const Highlight& h : highlights) colours[h.verse] = h.colour;
  const RangeCover bookmarked(RangesOf(bookmarks));
  const RangeCover notedCover(noted);
  for (const ShownVerse& verse : passage.verses) {
    if (const auto colour = colours.find(verse.key);
        colour != colours.end() && colour->second >= 1 && colour->second <= kHighlightColours) {
      marks.highlights[static_cast<std::size_t>(colour->second - 1)].push_back({verse.start, verse.length});
    }
    const TextSpan number = NumberOf(verse, text);
    // A verse whose line does not start with digits gets no bookmark or note mark, though it may
    // still be highlighted.
    if (number.length == 0) continue;
    if (bookmarked.Covers(verse.key)) marks.bookmarked.push_back(number);
    if (notedCover.Covers(verse.key)) marks.noted.push_back(number);
  }
  return marks;
}

std::vector<VerseRange> JoinedRanges(const std::vector<VerseKey>& verses) {
  std::vector<VerseRange> ranges;
  for (const VerseKey& key : verses) {
    if (!ranges.empty()) {
      VerseKey& last = ranges.back().last;
      // Verses 3 then 4 of one chapter grow 3–3 into 3–4; 4 then 3, or a gap, starts a new range,
      // so input order matters.
      if (key.book == last.book && key.chapter == last.chapter && key.verse == last.verse + 1) {
        last = key;
        continue;
      }
    }
    ranges.push_back(VerseRange::Single(key));
  }
  return ranges;
}

PassageNotes NotesForPassage(const NotesStore& store, const ShownPassage& passage) {
  // An empty passage reads nothing from the store.
  if (passage.verses.empty()) return {};
  // A passage within one chapter needs only that chapter's marks; one with no range, or spanning
  // chapters, reads them all.
  if (passage.range && passage.range->first.book == passage.range->last.book &&
      passage.range->first.chapter == passage.range->last.chapter) {
    const int book = passage.range->first.book;
    const int chapter = passage.range->first.chapter;
    return {store.HighlightsInChapter(book, chapter), store.BookmarksInChapter(book, chapter),
            store.NoteRangesInChapter(book, chapter)};
  }
  return {store.Highlights(), store.Bookmarks(), store.NoteRanges()};
}

}  // namespace vl

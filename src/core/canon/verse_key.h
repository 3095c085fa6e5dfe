#pragma once

#include <compare>
#include <optional>

namespace vl {

// Books of the canon every Bible is aligned by: the 39 of the Old Testament,
// then the 27 of the New, numbered 1 to 66.
inline constexpr int kOldTestamentBooks = 39;
inline constexpr int kNewTestamentBooks = 27;
inline constexpr int kCanonBooks = kOldTestamentBooks + kNewTestamentBooks;

// One verse, the same in every Bible whatever its book names or files.
// The testament follows from the book, so it is not stored twice.
struct VerseKey {
  int book = 0;  // canonical, 1-66
  int chapter = 0;
  int verse = 0;

  int Testament() const { return book > kOldTestamentBooks ? 1 : 0; }
  bool IsValid() const { return book >= 1 && book <= kCanonBooks && chapter >= 1 && verse >= 1; }
  friend auto operator<=>(const VerseKey&, const VerseKey&) = default;
};

// The verses from first to last, both included, in canon order.
struct VerseRange {
  VerseKey first;
  VerseKey last;

  static VerseRange Single(const VerseKey& key) { return {key, key}; }
  bool Contains(const VerseKey& key) const { return first <= key && key <= last; }
  bool IsSingle() const { return first == last; }
  friend bool operator==(const VerseRange&, const VerseRange&) = default;
};

// Where a canonical book stands in a Bible: its testament and its row in
// that testament's map file, both from 0.
struct BookPlace {
  int testament = 0;
  int row = 0;
  friend bool operator==(const BookPlace&, const BookPlace&) = default;
};

// Map rows are taken by position, as names differ between translations; a
// row past its testament's canon has no canonical book.
std::optional<int> CanonicalBook(const BookPlace& place);
BookPlace PlaceOfBook(int canonicalBook);

}  // namespace vl

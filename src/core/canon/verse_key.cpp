/*
 * Converts between map-file places and canonical book numbers for a Bible of the whole canon.
 */
#include "core/canon/verse_key.h"

namespace vl {

std::optional<int> CanonicalBook(const BookPlace& place) {
  // Example: {1, 0} is book 40, and {0, 39} is past the 39 Old Testament books, so it has none.
  const int books = place.testament == 0 ? kOldTestamentBooks : kNewTestamentBooks;
  if (place.testament < 0 || place.testament > 1 || place.row < 0 || place.row >= books) return std::nullopt;
  return place.testament == 0 ? place.row + 1 : kOldTestamentBooks + place.row + 1;
}

BookPlace PlaceOfBook(int canonicalBook) {
  if (canonicalBook > kOldTestamentBooks) return {1, canonicalBook - kOldTestamentBooks - 1};
  return {0, canonicalBook - 1};
}

}  // namespace vl

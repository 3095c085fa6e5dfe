#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/canon/verse_key.h"

namespace vl {

// Which canonical book each row of a Bible's two map files holds. A Bible
// of the whole canon needs no list: its rows are the books in canon order.
// A Bible of some books only (a New Testament, the Hebrew Old Testament)
// lists its rows in a side file, so that every part of the reader aligns
// it by book, never by position.
class BibleBooks {
 public:
  // The 39 and 27 books by position; a row past them has no book.
  BibleBooks();
  // Rows of each testament: canonical books (1-66), each of its testament,
  // in canon order, no book twice. Error 52 otherwise.
  explicit BibleBooks(std::array<std::vector<int>, 2> rows);

  bool IsWholeCanon() const { return wholeCanon_; }
  std::optional<int> CanonicalBook(const BookPlace& place) const;
  std::optional<BookPlace> PlaceOf(int canonicalBook) const;
  bool Has(int canonicalBook) const { return PlaceOf(canonicalBook).has_value(); }
  // Whether the testament has any book at all.
  bool HasTestament(int testament) const;
  // The canonical books of the Bible, in canon order.
  std::vector<int> Books() const;

 private:
  bool wholeCanon_ = true;
  std::array<std::vector<int>, 2> rows_;
};

inline constexpr std::string_view kBooksFileName = "books.txt";

// The side file: "ot" or "nt", a tab and the canonical book (1-66), one
// map row a line, rows in file order. Error 52 when a line is not of that
// form or the books are out of order.
BibleBooks ParseBooksFile(std::string_view content);
std::string BooksFileText(const std::array<std::vector<int>, 2>& rows);
// The folder's table: its side file, or the whole canon without one.
BibleBooks ReadBibleBooks(std::string_view folder);

}  // namespace vl

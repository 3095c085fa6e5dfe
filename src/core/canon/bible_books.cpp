/*
 * Maps the rows of a Bible's two map files to canonical books and back. A default-built table
 * stands for the whole canon and answers by position through the verse_key functions. A table
 * built from rows checks them once in its constructor, so that PlaceOf can binary-search each
 * testament's list. ReadBibleBooks picks between the two by whether the folder has the side file.
 * BooksFileText writes rows as one 'ot' or 'nt', tab and number line each, under a heading line.
 */
#include "core/canon/bible_books.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <utility>

#include "core/files/data_files.h"
#include "core/files/paths.h"
#include "core/text/app_error.h"
#include "core/text/strings.h"

namespace vl {
namespace {

// Index 0 is the Old Testament and 1 the New, matching VerseKey::Testament and
// BookPlace::testament. ParseBooksFile turns a line's first field into a testament by its index
// here.
constexpr std::string_view kTestamentNames[2] = {"ot", "nt"};

// Every complaint about the side file goes through here, so the message names the file; it always
// throws.
[[noreturn]] void Damaged(const std::string& why) {
  throw AppError(err::BadFileNameOrNumber, "the Bible's " + std::string(kBooksFileName) + " " + why);
}

}  // namespace

BibleBooks::BibleBooks() = default;

// Checks each testament's list in one pass. A book outside 1-66, a book of the other testament, or
// a book not above the one before it throws. Strictly rising books let PlaceOf use lower_bound,
// and they also rule out duplicates.
BibleBooks::BibleBooks(std::array<std::vector<int>, 2> rows) : wholeCanon_(false), rows_(std::move(rows)) {
  for (int t = 0; t < 2; ++t) {
    int last = 0;
    for (const int book : rows_[static_cast<std::size_t>(t)]) {
      // Example: ot rows 1, 5, 5 fail at the second 5, since 5 <= last. An nt row of 12 fails,
      // because book 12 is of testament 0.
      if (book < 1 || book > kCanonBooks || VerseKey{book, 1, 1}.Testament() != t || book <= last) {
        Damaged("lists book " + std::to_string(book) + " out of its testament or out of canon order");
      }
      last = book;
    }
  }
}

std::optional<int> BibleBooks::CanonicalBook(const BookPlace& place) const {
  // A whole-canon table answers by position alone. Otherwise a place outside either testament, or
  // past its list, has no book. Example: with nt rows 40, 43, place {1, 1} gives 43 and {1, 2}
  // gives none.
  if (wholeCanon_) return vl::CanonicalBook(place);
  if (place.testament < 0 || place.testament > 1) return std::nullopt;
  const auto& rows = rows_[static_cast<std::size_t>(place.testament)];
  if (place.row < 0 || place.row >= static_cast<int>(rows.size())) return std::nullopt;
  return rows[static_cast<std::size_t>(place.row)];
}

std::optional<BookPlace> BibleBooks::PlaceOf(int canonicalBook) const {
  if (canonicalBook < 1 || canonicalBook > kCanonBooks) return std::nullopt;
  if (wholeCanon_) return PlaceOfBook(canonicalBook);
  // The testament follows from the book's number, so only that list is searched. A lower_bound
  // that misses the book means the Bible lacks it. Example: with nt rows 40, 43, book 42 lands on
  // 43 and gives none, while book 43 gives {1, 1}.
  const int testament = VerseKey{canonicalBook, 1, 1}.Testament();
  const auto& rows = rows_[static_cast<std::size_t>(testament)];
  const auto at = std::lower_bound(rows.begin(), rows.end(), canonicalBook);
  if (at == rows.end() || *at != canonicalBook) return std::nullopt;
  return BookPlace{testament, static_cast<int>(at - rows.begin())};
}

bool BibleBooks::HasTestament(int testament) const {
  if (testament < 0 || testament > 1) return false;
  // A row-listed table whose list for this testament is empty has none of it; the constructor
  // accepts empty lists.
  return wholeCanon_ || !rows_[static_cast<std::size_t>(testament)].empty();
}

std::vector<int> BibleBooks::Books() const {
  std::vector<int> books;
  if (wholeCanon_) {
    for (int b = 1; b <= kCanonBooks; ++b) books.push_back(b);
    return books;
  }
  // Old Testament rows come before New ones, and each list rises, so joining them keeps canon
  // order.
  books = rows_[0];
  books.insert(books.end(), rows_[1].begin(), rows_[1].end());
  return books;
}

BibleBooks ParseBooksFile(std::string_view content) {
  std::array<std::vector<int>, 2> rows;
  // Each line splits at its first tab. A line without a tab leaves an empty number, which
  // from_chars rejects. The number must fill the rest of the line, so trailing blanks fail too.
  // Range and order are left to the constructor.
  for (const std::string_view line : SideFileLines(content)) {
    const std::size_t tab = line.find('\t');
    const std::string_view testament = tab == std::string_view::npos ? line : line.substr(0, tab);
    const auto t = std::find(std::begin(kTestamentNames), std::end(kTestamentNames), testament);
    int book = 0;
    const std::string_view number = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), book);
    if (t == std::end(kTestamentNames) || parsed.ec != std::errc() || parsed.ptr != number.data() + number.size()) {
      Damaged("has a line that is no book: " + std::string(line.substr(0, 40)));
    }
    rows[static_cast<std::size_t>(t - std::begin(kTestamentNames))].push_back(book);
  }
  return BibleBooks(std::move(rows));
}

std::string BooksFileText(const std::array<std::vector<int>, 2>& rows) {
  // Rows are written in list order, each line ending in CR LF.
  std::string text = "# Versalume books 1: the canonical book (1-66) of each map row\r\n";
  for (int t = 0; t < 2; ++t) {
    for (const int book : rows[static_cast<std::size_t>(t)]) {
      text += std::string(kTestamentNames[t]) + "\t" + std::to_string(book) + "\r\n";
    }
  }
  return text;
}

BibleBooks ReadBibleBooks(std::string_view folder) {
  const std::string path = JoinPath(folder, kBooksFileName);
  std::error_code ec;
  // A missing side file means a whole-canon Bible. With the error_code overload, a failed
  // existence check returns false instead of throwing, so it too reads as absent.
  if (!std::filesystem::exists(ResolveDataPath(path), ec)) return BibleBooks();
  return ParseBooksFile(ReadDataFile(path));
}

}  // namespace vl

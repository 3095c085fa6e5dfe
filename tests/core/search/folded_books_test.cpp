// A UTF-8 book's text and folding are kept between searches only while its
// file is the one read.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/search/folded_books.h"
#include "core/text/app_error.h"
#include "temp_folder.h"

namespace vl {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

TEST(FoldedBooks, KeepsABookUntilItsFileChanges) {
  TempFolder folder("vl-folded-books");
  const fs::path file = folder.Path() / "John.txt";
  const std::string path = file.string();
  FoldedBooks books;
  const FoldOptions accents{.ignoreAccents = true};

  const std::string greek = "1 \xE1\xBD\x81 \xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82\r\n2 \xCE\xA3\r\n";  // '1 ὁ λόγος', '2 Σ'
  Write(file, greek);
  const FoldedBook& first = books.Book(path, accents);
  EXPECT_EQ(first.text, greek);
  EXPECT_EQ(first.folding.folded, "1 \xCE\xBF \xCE\xBB\xCE\xBF\xCE\xB3\xCE\xBF\xCF\x83\r\n2 \xCF\x83\r\n");
  // A line begins after its CR; the LF is the next line's first byte.
  EXPECT_EQ(first.folding.textLines, (std::vector<std::uint32_t>{0, 17, 23}));
  EXPECT_EQ(first.folding.foldedLines, (std::vector<std::uint32_t>{0, 16, 22}));

  // The same size and time: the kept book answers, unread. A file changed
  // within the clock's tick without changing size is not noticed.
  const auto time = fs::last_write_time(file);
  Write(file, std::string(greek.size() - 2, 'x') + "\r\n");
  fs::last_write_time(file, time);
  EXPECT_EQ(books.Book(path, accents).text, greek);

  // The accent choice has a folding of its own, read from the file as it is.
  EXPECT_EQ(books.Book(path, FoldOptions{}).text, std::string(greek.size() - 2, 'x') + "\r\n");

  // Another size, or the same size written later: read and folded anew.
  Write(file, "1 ABC\r\n");
  EXPECT_EQ(books.Book(path, accents).folding.folded, "1 abc\r\n");
  Write(file, "1 XYZ\r\n");
  fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
  EXPECT_EQ(books.Book(path, accents).folding.folded, "1 xyz\r\n");
  EXPECT_LE(books.Bytes(), FoldedBooks::kMostBytes);
}

TEST(FoldedBooks, AMissingBookIsTheReadingError) {
  TempFolder folder("vl-folded-books");
  FoldedBooks books;
  EXPECT_THROW(books.Book((folder.Path() / "Gone.txt").string(), FoldOptions{}), AppError);
  EXPECT_EQ(books.Bytes(), 0u);
}

}  // namespace
}  // namespace vl

// A UTF-8 book's folding is kept between searches only while its file is
// the one folded.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/search/folded_books.h"
#include "temp_folder.h"

namespace vl {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

TEST(FoldedBooks, KeepsAFoldingUntilItsFileChanges) {
  TempFolder folder("vl-folded-books");
  const fs::path file = folder.Path() / "John.txt";
  const std::string path = file.string();
  FoldedBooks books;
  const FoldOptions accents{.ignoreAccents = true};

  Write(file, "1 \xE1\xBD\x81 \xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82\r\n");  // '1 ὁ λόγος'
  const std::string first(books.For(path, "1 \xE1\xBD\x81 \xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82\r\n", accents).folded);
  EXPECT_EQ(first, "1 \xCE\xBF \xCE\xBB\xCE\xBF\xCE\xB3\xCE\xBF\xCF\x83\r\n");  // '1 ο λογοσ'
  // Unchanged, the kept folding answers, whatever content is passed.
  EXPECT_EQ(books.For(path, std::string(first.size() - 4, 'x') + "\r\n\r\n", accents).folded.size(), first.size());

  // The accent choice has a folding of its own.
  EXPECT_EQ(books.For(path, "1 \xE1\xBD\x81 \xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82\r\n", FoldOptions{}).folded,
            "1 \xCE\xBF\xCC\x94 \xCE\xBB\xCE\xBF\xCC\x81\xCE\xB3\xCE\xBF\xCF\x83\r\n");

  // Another size, or the same size written later: folded anew.
  Write(file, "1 ABC\r\n");
  EXPECT_EQ(books.For(path, "1 ABC\r\n", accents).folded, "1 abc\r\n");
  Write(file, "1 XYZ\r\n");
  fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
  EXPECT_EQ(books.For(path, "1 XYZ\r\n", accents).folded, "1 xyz\r\n");
  EXPECT_LE(books.Bytes(), FoldedBooks::kMostBytes);
}

}  // namespace
}  // namespace vl

// Reading a chapter skips quickly to heading lines; whatever the chunk size
// and line ends, it must give what reading every line gives.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/store/scripture_store.h"
#include "temp_folder.h"
#include "core/files/line_reader.h"

namespace vl {
namespace {

// Reads every line: the plain form of the chapter rule.
std::optional<std::string> ReadChapterLineByLine(std::string_view text, std::int16_t chapter,
                                                 std::size_t longestLine = kLongestLine) {
  LineReader lines(text, longestLine);
  std::string result;
  bool inChapter = false;
  for (std::string_view line; lines.Next(line);) {
    if (IsChapterLine(line)) {
      if (inChapter) break;
      inChapter = ChapterNumberOf(line) == chapter;
    }
    if (inChapter) result.append(line).append("\r\n");
  }
  return inChapter ? std::optional(result) : std::nullopt;
}

// A book whose lines end in every way, with headings in every case and lines
// that merely look like headings.
std::string TrickyBook(unsigned seed) {
  const std::vector<std::string> pieces = {
      "CHAPTER 1", "Chapter 2", "chapter 3", "CHAPTER 003x", "1 Cain and Abel", "2 cattle", "x\nCHAPTER 9",
      "\nChapter 4", "Chapters 5", "CHAPTE", "c", "C", "", "3 verse", "CHAPTER 5",
  };
  const std::vector<std::string> ends = {"\r\n", "\r", "\n", "\r\n"};
  std::mt19937 random(seed);
  std::string book;
  for (int i = 0; i < 200; ++i) {
    book += pieces[random() % pieces.size()];
    book += ends[random() % ends.size()];
  }
  return book;
}

TEST(ChapterReading, SkippingToHeadingsMatchesReadingEveryLine) {
  const TempFolder folder;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const std::string book = TrickyBook(seed);
    const std::string path = folder.Write("book" + std::to_string(seed) + ".txt", book);
    for (std::size_t chunk : {1, 2, 3, 5, 16, 17, 64, 65536}) {
      for (std::int16_t chapter : {1, 2, 3, 4, 5, 9, 7}) {
        LineReader lines = LineReader::OpenFile(path, chunk);
        EXPECT_EQ(ReadChapter(lines, chapter), ReadChapterLineByLine(book, chapter))
            << "seed " << seed << ", chunk " << chunk << ", chapter " << chapter;
      }
    }
    // Lines cut short pass over the same text however it is read.
    for (std::size_t longest : {1, 4, 9}) {
      for (std::size_t chunk : {1, 3, 16, 65536}) {
        for (std::int16_t chapter : {1, 3, 5, 9}) {
          LineReader lines = LineReader::OpenFile(path, chunk, longest);
          EXPECT_EQ(ReadChapter(lines, chapter), ReadChapterLineByLine(book, chapter, longest))
              << "seed " << seed << ", chunk " << chunk << ", longest " << longest << ", chapter " << chapter;
        }
      }
    }
  }
}

// A book whose lines end in LF only is one line to the reader: 32 MB of it
// give the chapter's first part, and a heading after it is still found.
TEST(ChapterReading, ABookWithoutCrsGivesTheLongestLineAndGoesOn) {
  const TempFolder folder;
  std::string book = "CHAPTER 1\n";
  while (book.size() < (32u << 20)) book += "And the evening and the morning: a verse that ends with a lone line feed.\n";
  book += "\r\nCHAPTER 2\r\n1 Found.\r\n";
  const std::string path = folder.Write("book.txt", book);
  LineReader first = LineReader::OpenFile(path);
  const std::optional<std::string> chapter1 = ReadChapter(first, 1);
  ASSERT_TRUE(chapter1);
  EXPECT_EQ(*chapter1, book.substr(0, kLongestLine) + "\r\n");
  LineReader second = LineReader::OpenFile(path);
  EXPECT_EQ(ReadChapter(second, 2), std::optional<std::string>("CHAPTER 2\r\n1 Found.\r\n"));
  LineReader third = LineReader::OpenFile(path);
  EXPECT_EQ(ReadChapter(third, 3), std::nullopt);
}

}  // namespace
}  // namespace vl

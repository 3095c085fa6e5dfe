/*
 * Tests the canon's book table: sixty-six books numbered in order, thirty-nine in testament 0,
 * each found again by number and by OSIS id, data names made from English names, and nothing
 * outside the canon.
 */
#include "core/canon/canon_books.h"

#include <gtest/gtest.h>

#include <string>

#include "core/canon/verse_key.h"

namespace vl {
namespace {

// Each book's number must equal its place plus one and lead back to the same entry, and its OSIS
// id back to that number.
TEST(CanonBooks, SixtySixNumberedInPlaceThirtyNineThenTwentySeven) {
  const auto books = CanonBooks();
  ASSERT_EQ(books.size(), 66u);
  int ot = 0;
  for (std::size_t i = 0; i < books.size(); ++i) {
    EXPECT_EQ(books[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(CanonBookNumbered(books[i].number), &books[i]);
    EXPECT_EQ(BookOfOsis(books[i].osis), books[i].number) << books[i].osis;
    ot += books[i].testament == 0;
  }
  // Testament 0 ends at Malachi and the next book opens testament 1.
  EXPECT_EQ(ot, kOldTestamentBooks);
  EXPECT_EQ(books[kOldTestamentBooks - 1].osis, "Mal");
  EXPECT_EQ(books[kOldTestamentBooks].testament, 1);
}

// The data folder's name is the English one without its blanks, short
// enough for a map record and typed whole as a reference.
TEST(CanonBooks, DataNameIsTheEnglishNameWithoutBlanks) {
  for (const CanonBook& book : CanonBooks()) {
    std::string joined;
    for (char c : book.english) {
      if (c != ' ') joined += c;
    }
    EXPECT_EQ(book.dataName, joined) << book.number;
    EXPECT_FALSE(book.dataName.empty());
    // At most fifteen characters.
    EXPECT_LE(book.dataName.size(), 15u) << book.dataName;
  }
}

struct BookCase {
  const char* name;
  const char* osis;
  int number;
  const char* dataName;
  const char* english;
};
// Lets googletest print a failing case by its name.
void PrintTo(const BookCase& c, std::ostream* os) { *os << c.name; }

class CanonBookTest : public ::testing::TestWithParam<BookCase> {};

TEST_P(CanonBookTest, EveryFormOfTheBook) {
  const BookCase& c = GetParam();
  ASSERT_EQ(BookOfOsis(c.osis), c.number);
  const CanonBook* book = CanonBookNumbered(c.number);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->osis, c.osis);
  EXPECT_EQ(book->dataName, c.dataName);
  EXPECT_EQ(book->english, c.english);
}

// Cases at the edges: first and last, both sides of the testament border, a numbered name, a
// three-word name and a short OSIS id.
const BookCase kBooks[] = {
    {"First", "Gen", 1, "Genesis", "Genesis"},
    {"NumberedBook", "1Sam", 9, "1Samuel", "1 Samuel"},
    {"ThreeWords", "Song", 22, "SongofSolomon", "Song of Solomon"},
    {"LastOfTheOld", "Mal", 39, "Malachi", "Malachi"},
    {"FirstOfTheNew", "Matt", 40, "Matthew", "Matthew"},
    {"ShortOsis", "Phlm", 57, "Philemon", "Philemon"},
    {"Last", "Rev", 66, "Revelation", "Revelation"},
};

// Each case is named by its name field.
INSTANTIATE_TEST_SUITE_P(Books, CanonBookTest, ::testing::ValuesIn(kBooks),
                         [](const auto& info) { return std::string(info.param.name); });

// Numbers 0 and 67 and unknown or miscased OSIS ids give nothing.
TEST(CanonBooks, OutsideTheCanonNothing) {
  EXPECT_EQ(CanonBookNumbered(0), nullptr);
  EXPECT_EQ(CanonBookNumbered(kCanonBooks + 1), nullptr);
  EXPECT_EQ(BookOfOsis("PrAzar"), std::nullopt);  // another canon's book
  EXPECT_EQ(BookOfOsis("gen"), std::nullopt);     // OSIS ids keep their case
  EXPECT_EQ(BookOfOsis(""), std::nullopt);
}

}  // namespace
}  // namespace vl

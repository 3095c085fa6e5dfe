#include "import/book_names.h"

#include <gtest/gtest.h>

#include <array>

namespace vl::import {
namespace {

TEST(CanonicalBooks, SixtySixBooksThirtyNineAndTwentySeven) {
  const auto books = CanonicalBooks();
  ASSERT_EQ(books.size(), 66u);
  int ot = 0;
  for (const auto& b : books) ot += b.testament == 0;
  EXPECT_EQ(ot, 39);
  EXPECT_EQ(books.front().name, "Genesis");
  EXPECT_EQ(books[38].name, "Malachi");
  EXPECT_EQ(books[39].name, "Matthew");
  EXPECT_EQ(books.back().name, "Revelation");
}

TEST(CanonicalBooks, NamesCanBeTypedWhole) {
  for (const auto& b : CanonicalBooks()) {
    EXPECT_LE(b.name.size(), 15u) << b.name;
    EXPECT_FALSE(b.name.empty());
    EXPECT_EQ(b.name.find(' '), std::string_view::npos) << b.name;
  }
  EXPECT_EQ(ShadowedBookNames(CanonicalBooks()), "");
}

TEST(ShadowedBookNames, ANameThatBeginsAnEarlierOneIsShadowed) {
  const std::array<CanonicalBook, 3> books = {{{"Judg", "Judges", 0}, {"Jude", "Jude", 1}, {"X", "Jud", 1}}};
  EXPECT_EQ(ShadowedBookNames(books), "Jud (by Judges)");
}

TEST(BookByOsis, FindsAndMisses) {
  ASSERT_NE(BookByOsis("1Sam"), nullptr);
  EXPECT_EQ(BookByOsis("1Sam")->name, "1Samuel");
  EXPECT_EQ(BookByOsis("Song")->name, "SongofSolomon");
  EXPECT_EQ(BookByOsis("PrAzar"), nullptr);
  EXPECT_EQ(BookIndex("Rev"), 65);
}

}  // namespace
}  // namespace vl::import

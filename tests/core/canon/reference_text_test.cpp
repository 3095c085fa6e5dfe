/*
 * Tests that a verse range is written as an English reference and read back to the same range, and
 * that only exactly written references are read.
 */
#include "core/canon/reference_text.h"

#include <gtest/gtest.h>

#include "core/canon/english_books.h"

namespace vl {
namespace {

struct Written {
  const char* name;
  VerseRange range;
  const char* text;
};

class ReferenceTextTest : public ::testing::TestWithParam<Written> {};

// Both directions at once: the written form must be exact and parse back equal.
TEST_P(ReferenceTextTest, IsWrittenAndReadBack) {
  EXPECT_EQ(ReferenceText(GetParam().range), GetParam().text);
  const auto parsed = ParseReferenceText(GetParam().text);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, GetParam().range);
}

// Single verses, ranges in one chapter, across chapters and across books, with book names of one,
// a number and three words.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ReferenceTextTest,
    ::testing::Values(Written{"OneVerse", VerseRange::Single({43, 3, 16}), "John 3:16"},
                      Written{"BookWithANumber", VerseRange::Single({62, 1, 9}), "1 John 1:9"},
                      Written{"NameOfThreeWords", VerseRange::Single({22, 2, 1}), "Song of Solomon 2:1"},
                      Written{"InOneChapter", {{19, 23, 1}, {19, 23, 6}}, "Psalms 23:1-6"},
                      Written{"AcrossChapters", {{43, 3, 36}, {43, 4, 2}}, "John 3:36-4:2"},
                      Written{"AcrossBooks", {{1, 50, 26}, {2, 1, 1}}, "Genesis 50:26-Exodus 1:1"},
                      Written{"LastBook", VerseRange::Single({66, 22, 21}), "Revelation 22:21"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReferenceTextRefusal, WhatIsNotWrittenExactlySoIsRefused) {
  // Refused: missing parts, misspelt books, chapter 0, letters for numbers, stray or doubled
  // blanks, and ranges ending before they start.
  for (const char* text : {"", "John", "John 3", "John 3:", "Jon 3:16", "John 3:16-", "John 3:16-15", "John 0:1",
                           "John 3:x", "John 3:16-4", "John 3:16 ", "John  3:16", "John 3:16-Acts", "John 4:1-3:5"}) {
    EXPECT_FALSE(ParseReferenceText(text)) << '"' << text << '"';
  }
  // Letter case is the one thing that may differ.
  EXPECT_EQ(ParseReferenceText("john 3:16"), ParseReferenceText("John 3:16")) << "letter case aside";
}

// Each canonical number has an English name that leads back to it; numbers outside the canon have
// none.
TEST(EnglishBookNames, EveryBookHasOneNameThatLeadsBackToIt) {
  for (int book = 1; book <= kCanonBooks; ++book) {
    ASSERT_FALSE(EnglishBookName(book).empty()) << book;
    EXPECT_EQ(BookOfEnglishName(EnglishBookName(book)), book) << EnglishBookName(book);
  }
  EXPECT_TRUE(EnglishBookName(0).empty());
  EXPECT_TRUE(EnglishBookName(kCanonBooks + 1).empty());
}

}  // namespace
}  // namespace vl

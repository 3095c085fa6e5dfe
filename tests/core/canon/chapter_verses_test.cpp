// How a chapter's lines become verses, over the shapes the imported Bibles
// write: titles before verse 1, titles inside it, speaker labels, lines that
// continue a verse, and numbering that differs between translations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/canon/chapter_verses.h"
#include "core/canon/verse_key.h"

namespace vl {
namespace {

struct Expected {
  int verse;
  std::string text;  // the span's text, line breaks included
};

struct SplitCase {
  const char* name;
  std::string text;
  std::vector<Expected> verses;
};

class SplitVersesTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitVersesTest, GivesEachVerseItsLines) {
  const SplitCase& c = GetParam();
  const std::vector<VerseSpan> spans = SplitVerses(c.text);
  ASSERT_EQ(spans.size(), c.verses.size());
  for (std::size_t i = 0; i < spans.size(); ++i) {
    EXPECT_EQ(spans[i].verse, c.verses[i].verse) << "span " << i;
    EXPECT_EQ(c.text.substr(spans[i].start, spans[i].length), c.verses[i].text) << "span " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SplitVersesTest,
    testing::Values(
        SplitCase{"KjvChapter",
                  "CHAPTER 3\r\n1 John three verse 1.\r\n2 John three verse 2.\r\n",
                  {{1, "1 John three verse 1.\r\n"}, {2, "2 John three verse 2.\r\n"}}},
        // A psalm's title on a line of its own belongs to no verse.
        SplitCase{"TitleBeforeVerseOne",
                  "CHAPTER 3\r\nA Psalm of David, when he fled from Absalom his son.\r\n1 LORD, how are they "
                  "increased\r\n2 Many there be\r\n",
                  {{1, "1 LORD, how are they increased\r\n"}, {2, "2 Many there be\r\n"}}},
        // The Reina-Valera keeps the title inside verse 1.
        SplitCase{"TitleInsideVerseOne",
                  "CHAPTER 3\r\n1 Salmo de David, cuando huía de delante de Absalom su hijo. OH Jehová, cuánto se "
                  "han multiplicado\r\n2 Muchos dicen\r\n",
                  {{1, "1 Salmo de David, cuando huía de delante de Absalom su hijo. OH Jehová, cuánto se han "
                       "multiplicado\r\n"},
                   {2, "2 Muchos dicen\r\n"}}},
        // A line without a number continues the verse before it.
        SplitCase{"SpeakerLabelLine",
                  "CHAPTER 1\r\n1 The Song of songs\r\nBeloved\r\n2 Let him kiss me\r\n",
                  {{1, "1 The Song of songs\r\nBeloved\r\n"}, {2, "2 Let him kiss me\r\n"}}},
        // A heading ends the verse before it; a lookup of several chapters
        // (or a search result) may hold several.
        SplitCase{"TwoChapters",
                  "CHAPTER 1\r\n1 a\r\nCHAPTER 2\r\n1 b\r\n",
                  {{1, "1 a\r\n"}, {1, "1 b\r\n"}}},
        // A lookup's passage: verses only, the last without a line break.
        SplitCase{"LookupPassage", "16 For God\r\n17 For God sent\r\n18 He that", {{16, "16 For God\r\n"},
                                                                               {17, "17 For God sent\r\n"},
                                                                               {18, "18 He that"}}},
        // A CR alone ends a line; a LF alone does not.
        SplitCase{"LoneLineEnds", "1 a\rb\n2 c\r2 d", {{1, "1 a\rb\n2 c\r"}, {2, "2 d"}}},
        SplitCase{"NoVerses", "CHAPTER 9\r\nNothing numbered here\r\n", {}},
        SplitCase{"Empty", "", {}},
        SplitCase{"HugeNumberIsNoVerse", "1 a\r\n12345678 b\r\n", {{1, "1 a\r\n12345678 b\r\n"}}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(VerseAt, FindsTheVerseHoldingTheCaret) {
  const std::string text = "CHAPTER 1\r\n1 ab\r\n2 cd\r\n";
  const std::vector<VerseSpan> spans = SplitVerses(text);
  const struct {
    std::size_t offset;
    int verse;  // 0: none
  } cases[] = {{0, 0}, {10, 0}, {11, 1}, {15, 1}, {17, 2}, {22, 2}, {23, 0}, {500, 0}};
  for (const auto& c : cases) {
    const VerseSpan* span = VerseAt(spans, c.offset);
    EXPECT_EQ(span ? span->verse : 0, c.verse) << "offset " << c.offset;
  }
}

TEST(CanonicalBook, RowsByPositionInEachTestament) {
  EXPECT_EQ(CanonicalBook({0, 0}), 1);
  EXPECT_EQ(CanonicalBook({0, 38}), 39);
  EXPECT_EQ(CanonicalBook({1, 0}), 40);
  EXPECT_EQ(CanonicalBook({1, 26}), 66);
  EXPECT_EQ(CanonicalBook({0, 39}), std::nullopt);
  EXPECT_EQ(CanonicalBook({1, 27}), std::nullopt);
  EXPECT_EQ(CanonicalBook({2, 0}), std::nullopt);
  EXPECT_EQ(CanonicalBook({0, -1}), std::nullopt);
  for (int book = 1; book <= kCanonBooks; ++book) EXPECT_EQ(CanonicalBook(PlaceOfBook(book)), book);
  EXPECT_EQ((VerseKey{40, 1, 1}).Testament(), 1);
  EXPECT_EQ((VerseKey{39, 1, 1}).Testament(), 0);
}

TEST(VerseRange, OrdersByBookChapterVerse) {
  const VerseRange john3 = {{43, 3, 16}, {43, 3, 18}};
  EXPECT_TRUE(john3.Contains({43, 3, 17}));
  EXPECT_FALSE(john3.Contains({43, 3, 19}));
  EXPECT_FALSE(john3.Contains({43, 4, 16}));
  EXPECT_FALSE(john3.Contains({42, 3, 17}));
  EXPECT_TRUE(VerseRange::Single({1, 1, 1}).IsSingle());
}

}  // namespace
}  // namespace vl

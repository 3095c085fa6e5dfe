// Every verse with a number, grouped by book with counts, and the verses'
// lines read for the list.
#include <gtest/gtest.h>

#include "core/wordstudy/concordance.h"
#include "core/wordstudy/verse_lines.h"
#include "core/session/catalogue.h"
#include "tagged_fixture.h"

namespace vl {
namespace {

// One book's row of the concordance, reduced to comparable numbers: how many verses hold the
// number and how many times it occurs in total.
struct Group {
  int book;
  std::size_t verses, occurrences;
  friend bool operator==(const Group&, const Group&) = default;
};

// One lookup: the Strong's number as text, the verse keys expected in order, the per-book groups,
// and the total occurrence count.
struct ConcordanceCase {
  const char* name;
  const char* number;
  std::vector<VerseKey> verses;
  std::vector<Group> books;
  std::size_t occurrences;
};

class ConcordanceTest : public testing::TestWithParam<ConcordanceCase> {};

TEST_P(ConcordanceTest, ListsEachVerseOnceGroupedByBook) {
  const ConcordanceCase& c = GetParam();
  // The parsed number is dereferenced unchecked, so every case must name a number that
  // ParseStrongsNumber accepts.
  const Concordance found = BuildConcordance(WordTags::Parse(test::kTaggedFixtureTags), *ParseStrongsNumber(c.number));
  std::vector<VerseKey> verses;
  for (const ConcordanceVerse& v : found.verses) verses.push_back(v.key);
  EXPECT_EQ(verses, c.verses);
  std::vector<Group> books;
  for (const ConcordanceBook& b : found.books) {
    books.push_back({b.book, b.verses, b.occurrences});
    // firstVerse indexes found.verses; it must be in range and must point at a verse of the same
    // book.
    ASSERT_LT(b.firstVerse, found.verses.size());
    EXPECT_EQ(found.verses[b.firstVerse].key.book, b.book);
  }
  EXPECT_EQ(books, c.books);
  EXPECT_EQ(found.occurrences, c.occurrences);
}

// In TwiceInOneVerse, Genesis 2:4 tags H8064 twice, so two verses give three occurrences. G1691 is
// the second number on one word of John 21:15. H1121 is tagged only in the Psalm 3 title.
INSTANTIATE_TEST_SUITE_P(
    Fixture, ConcordanceTest,
    testing::Values(
        ConcordanceCase{"OneBook", "H430", {{1, 1, 1}, {1, 2, 4}}, {{1, 2, 2}}, 2},
        ConcordanceCase{"TwiceInOneVerse", "H8064", {{1, 1, 1}, {1, 2, 4}}, {{1, 2, 3}}, 3},
        ConcordanceCase{"TwoBooks", "H3068", {{1, 2, 4}, {19, 3, 1}}, {{1, 1, 1}, {19, 1, 1}}, 2},
        ConcordanceCase{"SecondNumberOfAWord", "G1691", {{43, 21, 15}}, {{43, 1, 1}}, 1},
        ConcordanceCase{"OnlyInATitle", "H1121", {{19, 3, 1}}, {{19, 1, 1}}, 1},
        ConcordanceCase{"Nowhere", "H9999", {}, {}, 0}),
    [](const auto& info) { return info.param.name; });

// Each WordSpan gives an offset, a length and a flag that is true for the title tag. G25 sits at
// 14+5 in John 3:16 and at 76+11 in John 21:15, and H1121 sits at T48+3 in the title.
TEST(Concordance, MarksTheTaggedWords) {
  const Concordance found = BuildConcordance(WordTags::Parse(test::kTaggedFixtureTags), {'G', 25});
  ASSERT_EQ(found.verses.size(), 2u);
  EXPECT_EQ(found.verses[0].words, (std::vector<WordSpan>{{14, 5, false}}));
  EXPECT_EQ(found.verses[1].words, (std::vector<WordSpan>{{76, 11, false}}));
  const Concordance title = BuildConcordance(WordTags::Parse(test::kTaggedFixtureTags), {'H', 1121});
  ASSERT_EQ(title.verses.size(), 1u);
  EXPECT_EQ(title.verses[0].words, (std::vector<WordSpan>{{48, 3, true}}));
  EXPECT_EQ(test::kPsalm3Title.substr(48, 3), "son");
}

// A key without a line comes back as an empty string in its place. Genesis 2 is written with only
// four verses, John stops at chapter 3, and book 50 is not written at all.
TEST(VerseLines, ReadsEachVerseFromItsBookAcrossTestaments) {
  TempFolder folder;
  test::WriteTaggedBible(folder);
  const Catalogue catalogue = LoadCatalogue(folder.Path().string());
  const std::vector<std::string> lines = ReadVerseLines(
      catalogue.prefixes, {{1, 1, 1}, {1, 2, 4}, {1, 2, 9}, {19, 3, 1}, {43, 3, 16}, {43, 21, 15}, {50, 1, 1}});
  EXPECT_EQ(lines, (std::vector<std::string>{test::kGenesis1v1, test::kGenesis2v4, "", test::kPsalm3v1, test::kJohn3v16,
                                             "", ""}));
}

}  // namespace
}  // namespace vl

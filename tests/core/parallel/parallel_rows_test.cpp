// Verses of several Bibles side by side: read by their keys, whatever the
// books are called or how a chapter numbers its verses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/parallel/bible_by_key.h"
#include "core/parallel/parallel_rows.h"
#include "core/text/app_error.h"
#include "mini_bible.h"
#include "temp_folder.h"

namespace vl {
namespace {

using Kind = ParallelCell::Kind;

struct BodyCase {
  const char* name;
  std::string lines;
  std::string body;
};

class VerseBodyTest : public testing::TestWithParam<BodyCase> {};

TEST_P(VerseBodyTest, DropsTheNumberAndJoinsTheLines) { EXPECT_EQ(VerseBody(GetParam().lines), GetParam().body); }

INSTANTIATE_TEST_SUITE_P(
    Shapes, VerseBodyTest,
    testing::Values(BodyCase{"OneLine", "16 For God so loved the world.\r\n", "For God so loved the world."},
                    BodyCase{"TwoLines", "3 He said:\r\n  Come.\r\n", "He said: Come."},
                    BodyCase{"NoBlankAfterNumber", "7Selah.\r\n", "Selah."},
                    BodyCase{"OnlyTheNumber", "12\r\n", ""},
                    BodyCase{"CodePageLetters", "1 \xC9l dijo: \xA1S\xED!\r\n", "\xC9l dijo: \xA1S\xED!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VersesByNumberTest, KeepsTitlesAndHeadingsOutOfTheVerses) {
  const auto verses = VersesByNumber(
      "CHAPTER 3\r\nA Psalm of David, when he fled.\r\n1 LORD, how are they increased\r\n2 Many there be.\r\n");
  ASSERT_EQ(verses.size(), 2u);
  EXPECT_EQ(verses.at(1), "LORD, how are they increased");
  EXPECT_EQ(verses.at(2), "Many there be.");
}

// Three small Bibles: the second names its books in Spanish and numbers
// Psalm 3 with its title as verse 1; the third has no Psalms and no Jude.
class AlignVersesTest : public testing::Test {
 protected:
  // Books of one chapter standing in for those a test does not read, so that
  // the others are at their places in the canon.
  static std::vector<test::MiniBook> Fillers(int count, const std::string& prefix) {
    std::vector<test::MiniBook> books;
    for (int i = 0; i < count; ++i) books.push_back({prefix + std::to_string(i), {{"1 Filler."}}});
    return books;
  }
  static std::vector<test::MiniBook> Joined(std::vector<std::vector<test::MiniBook>> parts) {
    std::vector<test::MiniBook> books;
    for (auto& part : parts) books.insert(books.end(), part.begin(), part.end());
    return books;
  }

  void SetUp() override {
    test::WriteMiniBible(
        root_, "en", "English",
        Joined({{{"Genesis", {{"1 In the beginning.", "2 And the earth."}}}},
                Fillers(17, "OT"),
                {{"Psalms",
                  {{"1 Blessed is the man."},
                   {"1 Why do the heathen rage?"},
                   {"A Psalm of David.", "1 LORD, how are they increased", "2 Many there be."}}}}}),
        Joined({Fillers(3, "NT"), {{"John", {{"1 In the beginning was the Word."}}}}, Fillers(21, "NT"),
                {{"Jude", {{"1 Jude, the servant."}}}}}));
    test::WriteMiniBible(
        root_, "es", "Espa\xF1ol",
        Joined({{{"G\xE9nesis", {{"1 En el principio.", "2 Y la tierra."}}}},
                Fillers(17, "AT"),
                {{"Salmos",
                  {{"1 Bienaventurado el var\xF3n."},
                   {"1 \xBFPor qu\xE9?"},
                   {"1 Salmo de David.", "2 \xA1Oh JEHOV\xC1!", "3 Muchos son."}}}}}),
        Joined({Fillers(3, "NT"), {{"Juan", {{"1 En el principio era el Verbo."}}}}, Fillers(21, "NT"),
                {{"Judas", {{"1 Judas, siervo."}}}}}));
    test::WriteMiniBible(root_, "short", "Short", {{"Genesis", {{"1 First.", "3 Third."}}}},
                         Joined({Fillers(3, "NT"), {{"John", {{"1 Word."}}}}}));
  }

  BibleByKey Open(const std::string& folder) const {
    const std::string base = (root_.Path() / folder).string() + "/";
    return BibleByKey(std::array<std::string, 2>{base + "ot/", base + "nt/"});
  }

  static std::vector<ChapterReader> Sources(std::vector<BibleByKey>& bibles) {
    std::vector<ChapterReader> sources;
    for (BibleByKey& bible : bibles) {
      sources.push_back([&bible](int book, int chapter) -> const ChapterVerses& { return bible.Chapter(book, chapter); });
    }
    return sources;
  }

  static std::vector<Kind> KindsOf(const std::vector<ParallelRow>& rows, std::size_t column) {
    std::vector<Kind> kinds;
    for (const ParallelRow& row : rows) kinds.push_back(row.cells[column].kind);
    return kinds;
  }

  TempFolder root_;
};

TEST_F(AlignVersesTest, FindsBooksByPlaceNotByName) {
  std::vector<BibleByKey> bibles{Open("en"), Open("es")};
  const auto rows = AlignVerses({{1, 1, 1}, {1, 1, 2}, {43, 1, 1}}, Sources(bibles));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].cells[1], (ParallelCell{Kind::Text, "En el principio."}));
  EXPECT_EQ(rows[1].cells[0], (ParallelCell{Kind::Text, "And the earth."}));
  EXPECT_EQ(rows[1].cells[1], (ParallelCell{Kind::Text, "Y la tierra."}));
  EXPECT_EQ(rows[2].cells[1], (ParallelCell{Kind::Text, "En el principio era el Verbo."}));
  EXPECT_EQ(rows[2].key, (VerseKey{43, 1, 1}));
}

TEST_F(AlignVersesTest, AlignsByVerseNumberWhereNumberingDiffers) {
  std::vector<BibleByKey> bibles{Open("en"), Open("es")};
  const auto rows = AlignVerses({{19, 3, 1}, {19, 3, 2}, {19, 3, 3}}, Sources(bibles));
  // The title is no verse in the first Bible and verse 1 in the second: each
  // row holds the verse of its own number, and the first has no verse 3.
  EXPECT_EQ(rows[0].cells[0].text, "LORD, how are they increased");
  EXPECT_EQ(rows[0].cells[1].text, "Salmo de David.");
  EXPECT_EQ(rows[1].cells[1].text, "\xA1Oh JEHOV\xC1!");
  EXPECT_EQ(KindsOf(rows, 0), (std::vector{Kind::Text, Kind::Text, Kind::NoVerse}));
  EXPECT_EQ(KindsOf(rows, 1), (std::vector{Kind::Text, Kind::Text, Kind::Text}));
}

TEST_F(AlignVersesTest, MissingVerseIsAnEmptyCellAndTheRowsGoOn) {
  std::vector<BibleByKey> bibles{Open("en"), Open("short")};
  const auto rows = AlignVerses({{1, 1, 1}, {1, 1, 2}, {1, 1, 3}}, Sources(bibles));
  EXPECT_EQ(KindsOf(rows, 1), (std::vector{Kind::Text, Kind::NoVerse, Kind::Text}));
  EXPECT_EQ(rows[2].cells[1].text, "Third.");
  EXPECT_EQ(KindsOf(rows, 0), (std::vector{Kind::Text, Kind::Text, Kind::NoVerse}));
}

TEST_F(AlignVersesTest, MissingChapterLeavesEmptyCells) {
  std::vector<BibleByKey> bibles{Open("short")};
  EXPECT_EQ(KindsOf(AlignVerses({{1, 2, 1}}, Sources(bibles)), 0), (std::vector{Kind::NoVerse}));
  EXPECT_TRUE(bibles[0].Chapter(1, 2).chapterMissing);
}

TEST_F(AlignVersesTest, MissingBookSaysSoOncePerRunOfItsRows) {
  std::vector<BibleByKey> bibles{Open("en"), Open("short")};
  // Psalms (an Old Testament book past its map) and Jude (past the New).
  const auto rows = AlignVerses({{19, 3, 1}, {19, 3, 2}, {43, 1, 1}, {65, 1, 1}, {65, 1, 2}}, Sources(bibles));
  EXPECT_EQ(KindsOf(rows, 1), (std::vector{Kind::NoBook, Kind::Unread, Kind::Text, Kind::NoBook, Kind::Unread}));
  EXPECT_EQ(KindsOf(rows, 0), (std::vector{Kind::Text, Kind::Text, Kind::Text, Kind::Text, Kind::NoVerse}));
}

TEST_F(AlignVersesTest, ChapterReadOnceIsKept) {
  BibleByKey bible = Open("en");
  const ChapterVerses& first = bible.Chapter(19, 3);
  std::filesystem::remove(root_.Path() / "en" / "ot" / "Psalms.txt");
  // Kept: no file needed for it again.
  EXPECT_EQ(&bible.Chapter(19, 3), &first);
  EXPECT_EQ(bible.Chapter(19, 3).verses.size(), 2u);
  // Not kept: its book file has gone, which is an error, not a missing book.
  EXPECT_THROW(bible.Chapter(19, 1), AppError);
}

TEST_F(AlignVersesTest, BibleWhoseMapFileIsUnreadableIsAnError) {
  std::filesystem::remove_all(root_.Path() / "es" / "nt");
  root_.Write("es/nt", "not a folder");
  EXPECT_THROW(Open("es"), AppError);
}

}  // namespace
}  // namespace vl

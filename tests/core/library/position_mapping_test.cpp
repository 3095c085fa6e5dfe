/*
 * Tests the helpers that carry a reading position from one Bible translation to another.
 * LineOfCaret and CaretOfLine convert between a caret offset and a line index in chapter text with
 * CRLF breaks. PositionInBible uses them to take a testament, book, chapter and line from the text
 * shown in one Bible to the same place in another, matching books by their place in the testament
 * rather than by name. The fixture writes four small Bibles with differing books, chapters and
 * lines and reads chapter text back through ScriptureStore, so expected carets come from real
 * text. A missing line falls back to the chapter's start, a missing chapter to the book's first, a
 * missing book to the testament's first, and a missing testament to the first book of the other.
 */
#include "core/library/position_mapping.h"

#include <gtest/gtest.h>

#include "core/session/catalogue.h"
#include "core/store/scripture_store.h"
#include "mini_bible.h"
#include "temp_folder.h"

namespace vl {
namespace {

struct LineCase {
  const char* name;
  std::int32_t caret;
  int line;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

const std::string kChapter = "CHAPTER 1\r\n1 First\r\n2 Second\r\n";

class LineOfCaretTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineOfCaretTest, CountsTheLineBreaksBeforeTheCaret) {
  EXPECT_EQ(LineOfCaret(kChapter, GetParam().caret), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Carets, LineOfCaretTest,
                         testing::Values(LineCase{"Start", 0, 0}, LineCase{"InTheHeading", 4, 0},
                                         LineCase{"BetweenCrAndLf", 10, 0}, LineCase{"StartOfVerseOne", 11, 1},
                                         LineCase{"InVerseTwo", 25, 2}, LineCase{"AtTheEnd", 31, 3},
                                         LineCase{"PastTheEnd", 500, 3}, LineCase{"Negative", -3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CaretOfLine, TheStartOfTheLineOrNoneWhenTheTextIsShorter) {
  EXPECT_EQ(CaretOfLine(kChapter, 0), 0);
  EXPECT_EQ(CaretOfLine(kChapter, 1), 11);
  EXPECT_EQ(CaretOfLine(kChapter, 2), 20);
  EXPECT_EQ(CaretOfLine(kChapter, 3), std::nullopt);  // nothing after the last line break
  // The last line needs no break of its own for its start to be found.
  EXPECT_EQ(CaretOfLine("CHAPTER 1\r\n1 no line break", 1), 11);
  EXPECT_EQ(CaretOfLine("", 0), 0);
}

// Two translations with different names: the shown one has Genesis (3
// chapters) and Exodus, the other Génesis (2 chapters) with shorter lines
// and a chapter 2 of one verse only.
class SwitchBibleTest : public testing::Test {
 protected:
  void SetUp() override {
    test::WriteMiniBible(root_, "en", "English",
                         {{"Genesis", {{"1 In the beginning", "2 And the earth"}, {"1 Thus", "2 And on", "3 And God"},
                                       {"1 Now the serpent"}}},
                          {"Exodus", {{"1 Now these"}}}},
                         {{"John", {{"1 In the beginning was"}, {"1 And the third day"}}}});
    test::WriteMiniBible(root_, "es", "Espa\xF1ol",
                         {{"G\xE9nesis", {{"1 En el principio", "2 Y la tierra"}, {"1 Y fueron"}}}},
                         {{"Juan", {{"1 En el principio era"}, {"1 Y al tercer d\xED" "a"}}}, {"Judas", {{"1 Judas"}}}});
    test::WriteMiniBible(root_, "nt", "New Testament only", {}, {{"Mateo", {{"1 Libro"}}}});
    // Has no books in either testament, for the case where no position exists.
    test::WriteMiniBible(root_, "none", "No books", {}, {});
  }
  std::array<std::string, 2> Prefixes(const std::string& bible) const {
    // Two prefixes, indexed by testament, as PositionInBible and ReadMapFile take them.
    return LoadCatalogue(root_ / bible).prefixes;
  }
  // The chapter text the reader shows for a book and chapter of a Bible.
  std::string Shown(const std::string& bible, const std::string& book, std::int16_t chapter) const {
    std::string name = book;
    return ScriptureStore(Prefixes(bible)).GetPassage(name, chapter);
  }
  TempFolder root_;
};

struct SwitchCase {
  const char* name;
  std::string from;  // Bible shown
  std::string fromBook;
  ReadingPosition shown;
  int caretLine;  // of the shown chapter text
  std::string to;
  ReadingPosition expected;
  int expectedLine;  // the caret lands at this line's start
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class SwitchPositionTest : public SwitchBibleTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchPositionTest, LandsOnTheSamePlaceInTheCanonOrFallsBack) {
  const SwitchCase& c = GetParam();
  // Positions count chapters from 0 while GetPassage takes them from 1, hence the + 1.
  const std::string shownText = Shown(c.from, c.fromBook, static_cast<std::int16_t>(c.shown.chapter + 1));
  ASSERT_FALSE(shownText.empty());
  ReadingPosition shown = c.shown;
  shown.caret = *CaretOfLine(shownText, c.caretLine) + 2;  // inside the line, not at its start
  const std::optional<ReadingPosition> landed = PositionInBible(shown, shownText, Prefixes(c.to));
  ASSERT_TRUE(landed.has_value());
  EXPECT_EQ(landed->testament, c.expected.testament);
  EXPECT_EQ(landed->book, c.expected.book);
  EXPECT_EQ(landed->chapter, c.expected.chapter);
  // The landed book index is turned back into a name through the target's map file so its chapter
  // text can be fetched and the expected caret computed from it.
  const std::vector<BookRecord> books = ReadMapFile(Prefixes(c.to)[landed->testament]);
  const std::string landedText = Shown(c.to, ListedName(books.at(static_cast<std::size_t>(landed->book))),
                                       static_cast<std::int16_t>(landed->chapter + 1));
  // The shown caret was two bytes into its line, but the landed caret must be at the very start of
  // the expected line.
  EXPECT_EQ(landed->caret, *CaretOfLine(landedText, c.expectedLine));
}

INSTANTIATE_TEST_SUITE_P(
    Positions, SwitchPositionTest,
    testing::Values(
        SwitchCase{"SameBookChapterAndLine", "en", "Genesis", {0, 0, 0, 0}, 2, "es", {0, 0, 0, 0}, 2},
        SwitchCase{"LineTheOtherChapterLacksGoesToItsStart", "en", "Genesis", {0, 0, 1, 0}, 3, "es", {0, 0, 1, 0}, 0},
        SwitchCase{"ChapterTheOtherBookLacks", "en", "Genesis", {0, 0, 2, 0}, 1, "es", {0, 0, 0, 0}, 0},
        SwitchCase{"BookTheOtherTestamentLacks", "en", "Exodus", {0, 1, 0, 0}, 1, "es", {0, 0, 0, 0}, 0},
        SwitchCase{"NewTestamentByPositionNotName", "en", "John", {1, 0, 1, 0}, 1, "es", {1, 0, 1, 0}, 1},
        SwitchCase{"BackToABibleWithMoreChapters", "es", "G\xE9nesis", {0, 0, 1, 0}, 1, "en", {0, 0, 1, 0}, 1},
        SwitchCase{"TestamentTheOtherBibleLacks", "en", "Genesis", {0, 0, 0, 0}, 1, "nt", {1, 0, 0, 0}, 0},
        SwitchCase{"LaterBookTheOtherBibleLacks", "es", "Judas", {1, 1, 0, 0}, 1, "en", {1, 0, 0, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwitchBibleTest, ABibleWithoutBooksHasNoPosition) {
  const std::string shownText = Shown("en", "Genesis", 1);
  // Even with a caret inside a verse, a Bible without books gives no position at all.
  EXPECT_FALSE(PositionInBible({0, 0, 0, 11}, shownText, Prefixes("none")).has_value());
}

TEST_F(SwitchBibleTest, AMissingBookFileLandsAtTheChaptersStart) {
  // With the target book's text file gone, the chapter is still found but no line can be matched,
  // so the caret goes to 0.
  std::filesystem::remove(root_ / "es/ot/G\xC3\xA9nesis.txt");
  const std::string shownText = Shown("en", "Genesis", 1);
  const auto landed = PositionInBible({0, 0, 0, 25}, shownText, Prefixes("es"));
  ASSERT_TRUE(landed.has_value());
  EXPECT_EQ(landed->chapter, 0);
  EXPECT_EQ(landed->caret, 0);
}

}  // namespace
}  // namespace vl

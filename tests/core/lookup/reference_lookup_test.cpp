/*
 * Tests LookupReference, which splits a typed reference such as "john 3:16-18" into a book prefix,
 * chapter and verse range, fetches the text from a ScriptureStore over fixture data, and returns
 * an uppercased heading, the passage and a note when nothing was found. A ListSelector that only
 * counts its calls lets each case check how many fetches found a book. The tables cover worked
 * examples, stray blanks, colons and dashes, number forms with rounding and range limits, books
 * whose names begin with a number, and the notes for missing books, chapters and verses. A case
 * with 0 fetches keeps the typed book in its heading, because no book was resolved.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/session/catalogue.h"
#include "fixture_texts.h"
#include "core/lookup/reference_lookup.h"
#include "core/store/scripture_store.h"

namespace vl {
namespace {

using fixture::kGenesis1;
using fixture::kGenesis3;
using fixture::kJohn3_16;
using fixture::kJohn3_17;
using fixture::kJohn3_18;

// Ignores its arguments and only counts calls.
class CountingSelector : public ListSelector {
 public:
  void SelectInLists(int, const std::string&, std::int16_t) override { ++calls; }
  int calls = 0;
};

ScriptureStore FixtureStore(ListSelector* selector = nullptr) {
  // Reads the fixture catalogue afresh, so each test gets its own store; no selector unless one is
  // passed.
  return ScriptureStore(LoadCatalogue(fixture::kDataFolder).prefixes, selector);
}

struct LookupCase {
  const char* name;
  std::string typed;
  std::string heading;
  std::string passage;
  int fetches;  // GetPassage calls that found the book, so moved the lists
};
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class LookupTest : public testing::TestWithParam<LookupCase> {};

TEST_P(LookupTest, GivesHeadingAndPassage) {
  const LookupCase& c = GetParam();
  CountingSelector selector;
  ScriptureStore store = FixtureStore(&selector);
  const LookupResult result = LookupReference(c.typed, store);
  EXPECT_EQ(result.heading, c.heading);
  EXPECT_EQ(result.passage, c.passage);
  EXPECT_EQ(selector.calls, c.fetches);
}

const std::string kCrLf = "\r\n";

// Verses first to last of Genesis 2 (there is no verse 3), joined by line
// breaks; the chapter's last verse keeps its own.
std::string Genesis2Verses(int first, int last) {
  std::string text;
  for (int v = first; v <= last; ++v) {
    if (v == 3) continue;
    if (!text.empty()) text += "\r\n";
    text += fixture::Genesis2Verse(v);
  }
  return last == 31 ? text + "\r\n" : text;
}

// Genesis has three chapters here (chapter 3 has three verses, chapter 2
// lacks verse 3); John 3 has verses 1 to 18.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, LookupTest,
    testing::Values(
        LookupCase{"BookAlone", "gen", "GENESIS 1", kGenesis1, 1},
        LookupCase{"BookAndChapter", "Genesis 3", "GENESIS 3", kGenesis3, 1},
        LookupCase{"ChapterWithColon", "gen 3:", "GENESIS 3", kGenesis3, 1},
        LookupCase{"VerseTheChapterLacks", "gen 3:16", "GENESIS 3:16", "", 1},
        LookupCase{"Range", "john 3:16-18", "JOHN 3:16-18", kJohn3_16 + kCrLf + kJohn3_17 + kCrLf + kJohn3_18 + kCrLf,
                   3},
        LookupCase{"EqualEnds", "gen 1:5-5", "GENESIS 1:5", "5 And God called the light Day, and he put on a GLOVE.\r\n",
                   1},
        LookupCase{"EqualEndsMissing", "gen 3:5-5", "GENESIS 3:5", "", 1},
        LookupCase{"ReversedRange", "gen 3:5-2", "GEN 3:5-2", "", 0},
        LookupCase{"DashWithoutEnd", "gen 3:16-", "GEN 3:16-0", "", 0},
        LookupCase{"NoChapter", "gen :5", "GENESIS 0:5", "", 1},
        LookupCase{"ChapterZero", "gen 0", "GENESIS 0", "", 1},
        LookupCase{"ChapterNotANumber", "gen abc", "GENESIS 0", "", 1},
        LookupCase{"HalfToEvenDown", "gen 2.5", "GENESIS 2", fixture::Genesis2(), 1},
        LookupCase{"HalfToEvenUp", "gen 3.5", "GENESIS 4", "", 1},
        LookupCase{"LettersAfterTheVerse", "john 3:16a", "JOHN 3:16", kJohn3_16 + kCrLf, 1},
        LookupCase{"BlankInsideTheChapter", "gen 1 2", "GENESIS 12", "", 1},
        LookupCase{"NoBlankAfterTheBook", "gen3:16", "GEN3:16 1", "", 0},
        LookupCase{"NoSuchBook", "xyz 2", "XYZ 2", "", 0},
        LookupCase{"Empty", "", "GENESIS 1", kGenesis1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, LookupTest,
    testing::Values(
        LookupCase{"OnlyBlanks", "    ", "GENESIS 1", kGenesis1, 1},
        LookupCase{"BlanksAroundAndBetween", "  john   3:16  ", "JOHN 3:16", kJohn3_16 + kCrLf, 1},
        LookupCase{"SingleVerseEndsWithOneLineBreak", "gen 3:2", "GENESIS 3:2",
                   "2 And the woman said unto the serpent.\r\n", 1},
        LookupCase{"RangePastTheLastVerse", "john 3:17-25", "JOHN 3:17-25",
                   kJohn3_17 + kCrLf + kJohn3_18 + kCrLf, 3},
        // Verse 3 is missing; the first line that begins with '3' is verse 30.
        LookupCase{"RangeOverTheGap", "gen 2:2-4", "GENESIS 2:2-4",
                   Genesis2Verses(2, 29) + kCrLf + Genesis2Verses(30, 31) + kCrLf + Genesis2Verses(4, 4) + kCrLf,
                   3},
        LookupCase{"RangeStoppedAtAMissingVerse", "gen 1:11-20", "GENESIS 1:11-20",
                   "11 And God said, Let the earth bring forth grass.\r\n"
                   "12 And the earth brought forth grass.\r\nLove stands at the start of this line.\r\n\r\n",
                   3},
        LookupCase{"VerseBeginningWithADash", "gen 3:-4", "GENESIS 3:0-4", "", 1},
        LookupCase{"SecondColonStaysInTheVerse", "john 3:16:2", "JOHN 3:16", kJohn3_16 + kCrLf, 1},
        LookupCase{"BlanksInsideTheVerse", "john 3:1 6", "JOHN 3:16", kJohn3_16 + kCrLf, 1},
        LookupCase{"ChapterWithoutColonReadsBlanksAway", "john 3 16", "JOHN 316", "", 1},
        LookupCase{"FractionalVerse", "john 3:2.5", "JOHN 3:2.5", "", 1},
        LookupCase{"FractionalRange", "john 3:1.5-3", "JOHN 3:1.5-3", "", 1},
        LookupCase{"BookNameWithBlankCannotBeTypedWhole", "song of solomon 1:2", "SONG OF SOLOMON 0:2", "", 1},
        LookupCase{"OtherTestament", "jude 1:1", "JUDE 1:1", "1 Jude, the servant of Jesus Christ.\r\n", 1},
        LookupCase{"OtherTestamentBookAlone", "jude", "JUDE 1",
                   "CHAPTER 1\r\n1 Jude, the servant of Jesus Christ.\r\n"
                   "2 Mercy unto you, and peace, and love, be multiplied.\r\n",
                   1},
        LookupCase{"VerseWithContinuationLine", "gen 1:2", "GENESIS 1:2",
                   "2 And the earth was without form, and void;\r\nand darkness was upon the face of the deep.\r\n", 1},
        // Verse 3 is missing; the first line that begins with '3' is verse 30,
        // and it runs to the first line that begins with '4'.
        LookupCase{"MissingVerseTakesTheNextWithItsDigits", "gen 2:3", "GENESIS 2:3",
                   Genesis2Verses(30, 31) + kCrLf, 1},
        LookupCase{"HalfToEvenUpToAChapter", "gen 1.5", "GENESIS 2", fixture::Genesis2(), 1},
        LookupCase{"UnreachableBookGivesTheEarlierOne", "Gen 1:1", "GENESIS 1:1",
                   "1 In the beginning God created the heaven and the earth.\r\n", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing typed makes the lookup fail: it shows the heading of what was asked.
INSTANTIATE_TEST_SUITE_P(
    BadInput, LookupTest,
    testing::Values(
        LookupCase{"OnlyColons", ":::", "::: 1", "", 0},
        LookupCase{"ColonsAndBlanks", " : : ", ": 0", "", 0},
        LookupCase{"OnlyDashes", "---", "--- 1", "", 0},
        LookupCase{"DashesAsVerses", "gen 1:---", "GENESIS 1:0", "", 1},
        LookupCase{"ColonsAfterTheBook", "gen :::", "GENESIS 0:0", "", 1},
        LookupCase{"HexChapter", "gen &H2", "GENESIS 2", fixture::Genesis2(), 1},
        LookupCase{"HexChapterNegative", "gen &HFFFF", "GENESIS -1", "", 1},
        LookupCase{"HexChapterSmallest", "gen &H8000", "GENESIS -32768", "", 1},
        LookupCase{"HexVerse", "john 3:&H10", "JOHN 3:16", kJohn3_16 + kCrLf, 1},
        LookupCase{"OctalVerse", "john 3:&O20", "JOHN 3:16", kJohn3_16 + kCrLf, 1},
        LookupCase{"HexChapterBeyond16Bits", "gen &H10000", "GEN &H10000", "", 0},
        LookupCase{"HexVerseBeyond32Bits", "gen 1:&H100000000", "GEN 1:&H100000000", "", 0},
        LookupCase{"ChapterBeyond16Bits", "gen 40000", "GEN 40000", "", 0},
        LookupCase{"ChapterHalfPastTheLargest", "gen 32767.5", "GEN 32767.5", "", 0},
        LookupCase{"ChapterBelow16Bits", "gen -32769", "GEN -32769", "", 0},
        LookupCase{"HundredDigitChapter", "gen " + std::string(100, '9'), "GEN " + std::string(100, '9'), "", 0},
        LookupCase{"VerseNoNumberHolds", "john 3:1E999", "JOHN 3:1E999", "", 0},
        LookupCase{"RangeEndNoNumberHolds", "john 3:16-1D400", "JOHN 3:16-1D400", "", 0},
        LookupCase{"HugeRangeEndsAtTheChapterEnd", "john 3:18-1E300", "JOHN 3:18-1" + std::string(300, '0'),
                   kJohn3_18 + kCrLf, 2},
        LookupCase{"HundredDigitRangeEnd", "john 3:18-" + std::string(100, '9'), "JOHN 3:18-1" + std::string(100, '0'),
                   kJohn3_18 + kCrLf, 2},
        LookupCase{"CodePageLettersUpperCased", "g\xE9n\xFF 2", "G\xC9N\x9F 2", "", 0},
        LookupCase{"UndefinedBytes", "\x81\x8D\x90 1", "\x81\x8D\x90 1", "", 0},
        LookupCase{"TabIsNoBlank", "john\t3", "JOHN\t3 1", "", 0},
        LookupCase{"LineBreakInside", "john\r\n3", "JOHN\r\n3 1", "", 0},
        LookupCase{"NulByte", std::string("jo\0hn 3", 7), std::string("JO\0HN 3", 7), "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A book whose name begins with a number may be typed with a blank after the
// number ('1 john' for '1John'); every other reference reads as before.
INSTANTIATE_TEST_SUITE_P(
    NumberedBooks, LookupTest,
    testing::Values(
        LookupCase{"VerseOfANumberedBook", "1 John 1:9", "1JOHN 1:9", "9 First John one verse 9.\r\n", 1},
        LookupCase{"NumberedBookAlone", "1 john", "1JOHN 1", fixture::FirstJohn1(), 1},
        LookupCase{"NumberedBookChapter", "1 jo 1", "1JOHN 1", fixture::FirstJohn1(), 1},
        LookupCase{"SeveralBlanksAfterTheNumber", "1   john   1:9", "1JOHN 1:9", "9 First John one verse 9.\r\n", 1},
        LookupCase{"NumberedBookWrittenWhole", "1john 1:9", "1JOHN 1:9", "9 First John one verse 9.\r\n", 1},
        LookupCase{"NumberedBookTheDataLacks", "1 cor 13", "1COR 13", "", 0},
        LookupCase{"NumberedBookTheDataLacksWithoutChapter", "1 cor", "1COR 1", "", 0},
        LookupCase{"TwoNumbersAfterANumberStayNumbers", "1 1 1", "1JOHN 11", "", 1},
        LookupCase{"NumberThenLetterThenNumber", "12 x 3", "12X 3", "", 0},
        LookupCase{"NumberThenDashIsNoBook", "2 -3", "2 -3", "", 0},
        LookupCase{"LettersBeforeDigitsAreNoNumber", "a1 john 3", "A1 0", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// What the view says, in grey, when a lookup shows nothing.
struct NoteCase {
  const char* name;
  std::string typed;
  std::string note;
};
void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.name; }

class NotFoundNoteTest : public testing::TestWithParam<NoteCase> {};

TEST_P(NotFoundNoteTest, SaysWhatWasNotThere) {
  ScriptureStore store = FixtureStore();
  const LookupResult result = LookupReference(GetParam().typed, store);
  EXPECT_EQ(result.notFound, GetParam().note);
  // The passage must be empty only when a note is given; RangeFoundInPart has no note and shows
  // what it found.
  if (!result.notFound.empty()) {
    EXPECT_EQ(result.passage, "");
  }
}

// A missing book is named as typed, uppercased; a missing chapter or verse names the book as the
// data spells it. A range reports its first missing verse, and a reversed range or an oversized
// number gets its own note.
INSTANTIATE_TEST_SUITE_P(
    Lookups, NotFoundNoteTest,
    testing::Values(NoteCase{"NoSuchBook", "xyz 1:1", "No book begins with XYZ"},
                    NoteCase{"NoSuchChapter", "john 99", "No chapter 99 in John"},
                    NoteCase{"BookWithOneChapter", "jude 3", "No chapter 3 in Jude"},
                    NoteCase{"ChapterZero", "gen 0", "No chapter 0 in Genesis"},
                    NoteCase{"NoSuchVerse", "jude 1:3", "No verse 3 in Jude 1"},
                    NoteCase{"RangeWhoseFirstVerseIsMissing", "jude 1:3-9", "No verse 3 in Jude 1"},
                    NoteCase{"ChapterMissingForAVerse", "john 9:1", "No chapter 9 in John"},
                    NoteCase{"ReversedRange", "gen 3:5-2", "No verses from 5 to 2"},
                    NoteCase{"NumberTooGreat", "gen 40000", "No chapter or verse has so great a number"},
                    NoteCase{"RangeFoundInPart", "john 3:17-40", ""},
                    NoteCase{"ChapterFound", "john 3", ""},
                    NoteCase{"NumberedBook", "1 cor 13", "No book begins with 1COR"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lookup, HundredDigitVerseFetchesOnceAndShowsTheNumberAsAsked) {
  CountingSelector selector;
  ScriptureStore store = FixtureStore(&selector);
  const LookupResult result = LookupReference("john 3:" + std::string(100, '1'), store);
  EXPECT_EQ(result.passage, "");
  // 100 ones keep their first 16 digits, so the heading shows 16 ones followed by 84 zeros, after
  // a single fetch.
  EXPECT_EQ(result.heading, "JOHN 3:" + std::string(16, '1') + std::string(84, '0'));
  EXPECT_EQ(selector.calls, 1);
}

TEST(Lookup, ReferenceTooLongForItsPositionsShowsWhatWasTyped) {
  // A 40000-byte reference is longer than the parser's positions can reach, so the heading is the
  // whole typed text uppercased and nothing is shown.
  const std::string typed(40000, 'g');
  ScriptureStore store = FixtureStore();
  const LookupResult result = LookupReference(typed, store);
  EXPECT_EQ(result.heading, std::string(40000, 'G'));
  EXPECT_EQ(result.passage, "");
}

}  // namespace
}  // namespace vl

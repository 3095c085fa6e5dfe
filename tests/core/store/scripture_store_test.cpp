/*
 * Tests ScriptureStore on the fixture data folder and on temp folders. It covers finding a book by
 * the start of its name, reading a whole chapter or one verse, telling a ListSelector where the
 * lists should move, and reporting broken files. GetPassage and FindBook take the book name by
 * reference and leave it upper-cased: completed to the full name when a book matches, and as typed
 * otherwise. An empty string means no such chapter or verse, while unreadable paths throw AppError
 * with a number. DamagedBooksTest writes a folder of broken books for each test, and Get opens a
 * fresh store for every call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/session/catalogue.h"
#include "fixture_texts.h"
#include "core/store/map_file.h"
#include "core/store/scripture_store.h"
#include "temp_folder.h"
#include "core/text/app_error.h"

namespace vl {
namespace {

using fixture::kGenesis1;
using fixture::kGenesis3;

// Records every move of the lists.
class RecordingSelector : public ListSelector {
 public:
  // Stores the testament index, completed book name and chapter of each call, in call order.
  void SelectInLists(int testament, const std::string& book, std::int16_t chapter) override {
    calls.emplace_back(testament, book, chapter);
  }
  std::vector<std::tuple<int, std::string, std::int16_t>> calls;
};

// Prefixes come from the fixture catalogue in testament order, ot first. With the default null
// selector, GetPassage moves no lists.
ScriptureStore FixtureStore(ListSelector* selector = nullptr) {
  return ScriptureStore(LoadCatalogue(fixture::kDataFolder).prefixes, selector);
}

struct PassageCase {
  const char* name;
  std::string book;
  std::int16_t chapter;
  // An empty verse asks for the whole chapter.
  std::optional<double> verse;
  // What the book argument must hold after the call.
  std::string completedBook;
  std::string passage;
};
void PrintTo(const PassageCase& c, std::ostream* os) { *os << c.name; }

class GetPassageTest : public testing::TestWithParam<PassageCase> {};

TEST_P(GetPassageTest, GivesThePassageAndCompletesTheBook) {
  const PassageCase& c = GetParam();
  // A copy, because GetPassage rewrites the name it is given.
  std::string book = c.book;
  EXPECT_EQ(FixtureStore().GetPassage(book, c.chapter, c.verse), c.passage);
  EXPECT_EQ(book, c.completedBook);
}

// Genesis 2 in the fixture has no verse 3, so verse 2 runs on through verses 4 to 29 until the
// first line beginning with '3', which is verse 30. The lines are joined by CRLF with none after
// the last.
std::string Genesis2Through29() {
  std::string text = fixture::Genesis2Verse(2);
  for (int v = 4; v <= 29; ++v) text += "\r\n" + fixture::Genesis2Verse(v);
  return text;
}

// Asking for verse 3 selects the first line starting with '3' (verse 30). No later line starts
// with '4', so the passage runs to the end of the chapter and keeps its final CRLF.
const std::string kGenesis2Verse3 = fixture::Genesis2Verse(30) + "\r\n" + fixture::Genesis2Verse(31) + "\r\n";

// A chapter result includes its heading and a CRLF after every line. A verse result has no final
// CRLF unless it runs to the chapter's end. "1" does not pick verse 10, and 1.5 matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetPassageTest,
    testing::Values(
        // Chapters
        PassageCase{"FirstChapterWithoutTheTextBeforeIt", "Genesis", 1, {}, "GENESIS", kGenesis1},
        PassageCase{"MixedCaseHeadingAsWritten", "genesis", 2, {}, "GENESIS", fixture::Genesis2()},
        PassageCase{"ZeroPaddedHeadingRunsToTheEnd", "GENESIS", 3, {}, "GENESIS", kGenesis3},
        PassageCase{"ChapterZero", "gen", 0, {}, "GENESIS", ""},
        PassageCase{"ChapterNegative", "gen", -1, {}, "GENESIS", ""},
        PassageCase{"ChapterBeyondTheBook", "gen", 99, {}, "GENESIS", ""},
        PassageCase{"VerseOfAMissingChapter", "gen", 99, 1.0, "GENESIS", ""},
        PassageCase{"NameWithBlanks", "song", 1, {},
                    "SONG OF SOLOMON",
                    "CHAPTER 1\r\n1 The song of songs, which is Solomon\x92s.\r\n"
                    "2 Let him kiss me; thy love is better than wine.\r\n"},
        PassageCase{"FifteenCharacterNameLowerCaseFile", "Lamentationsabc", 1, {}, "LAMENTATIONSABC",
                    "CHAPTER 1\r\n1 How doth the city sit solitary.\r\n2 She weepeth sore in the night.\r\n"},
        PassageCase{"NewTestament", "  Jude ", 1, 2.0, "JUDE",
                    "2 Mercy unto you, and peace, and love, be multiplied.\r\n"},
        // Book names
        PassageCase{"EmptyNameIsTheFirstBook", "", 1, {}, "GENESIS", kGenesis1},
        PassageCase{"BlankNameIsTheFirstBook", "   ", 1, {}, "GENESIS", kGenesis1},
        PassageCase{"PrefixOfAnEarlierBookFindsTheEarlier", "Gen", 1, {}, "GENESIS", kGenesis1},
        PassageCase{"NoSuchBook", "xyz", 1, {}, "XYZ", ""},
        PassageCase{"LongerThanAnyName", "genesis1", 1, {}, "GENESIS1", ""},
        PassageCase{"CodePageLetterUpperCased", "\xE9xode", 1, {}, "\xC9XODE", ""},
        // Verses
        PassageCase{"VerseOneIsNotVerseTen", "gen", 1, 1.0, "GENESIS",
                    "1 In the beginning God created the heaven and the earth."},
        PassageCase{"VerseTen", "gen", 1, 10.0, "GENESIS", "10 And God called the dry land Earth."},
        PassageCase{"ContinuationLine", "gen", 1, 2.0, "GENESIS",
                    "2 And the earth was without form, and void;\r\nand darkness was upon the face of the deep."},
        PassageCase{"LastVerseTakesTheLinesAfterIt", "gen", 1, 12.0, "GENESIS",
                    "12 And the earth brought forth grass.\r\nLove stands at the start of this line.\r\n"},
        PassageCase{"OnePastTheLastVerse", "gen", 1, 13.0, "GENESIS", ""},
        PassageCase{"VerseZero", "gen", 1, 0.0, "GENESIS", ""},
        PassageCase{"NegativeVerse", "gen", 1, -1.0, "GENESIS", ""},
        PassageCase{"FractionalVerse", "gen", 1, 1.5, "GENESIS", ""},
        // Verse 3 is missing: the first line that begins with '3' is verse 30,
        // and no line after it begins with '4'.
        PassageCase{"MissingVerseTakesTheFirstLineWithItsDigits", "gen", 2, 3.0, "GENESIS", kGenesis2Verse3},
        // Verse 2 runs up to the first line that begins with '3': verse 30.
        PassageCase{"VerseBeforeTheGapRunsToTheNextDigits", "gen", 2, 2.0, "GENESIS", Genesis2Through29()},
        PassageCase{"VerseAfterTheGap", "gen", 2, 4.0, "GENESIS", fixture::Genesis2Verse(4)},
        PassageCase{"MiddleVerse", "john", 3, 16.0, "JOHN", fixture::kJohn3_16},
        PassageCase{"LastVerseEndsWithItsLineEnd", "jo", 3, 18.0, "JOHN", fixture::kJohn3_18},
        PassageCase{"VerseOneOfEighteen", "john", 3, 1.0, "JOHN", "1 John three verse 1."}),
    [](const auto& info) { return std::string(info.param.name); });

struct FindCase {
  const char* name;
  // The name is typed as it stands. The testament is the prefix index or kBookNotFound, and
  // completed is the name left afterwards.
  std::string book;
  int testament;
  std::string completed;
};
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class FindBookTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindBookTest, FindsByTheBeginningOfTheName) {
  std::string book = GetParam().book;
  // FindBook returns the index of the testament searched first that holds a match, and completes
  // the name in place.
  EXPECT_EQ(FixtureStore().FindBook(book), GetParam().testament);
  EXPECT_EQ(book, GetParam().completed);
}

// Within a testament the first match in map-file order wins. Genesis precedes Gen in the fixture,
// so Gen can't be reached by name, and "j" gives John before Jude. A blank inside the name must
// match blanks in the record.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindBookTest,
    testing::Values(FindCase{"Prefix", "gen", 0, "GENESIS"}, FindCase{"Empty", "", 0, "GENESIS"},
                    FindCase{"WholeName", "Genesis", 0, "GENESIS"},
                    FindCase{"UnreachableLaterBook", "GEN", 0, "GENESIS"},
                    FindCase{"BlanksInside", "song of", 0, "SONG OF SOLOMON"},
                    FindCase{"BlanksAroundTrimmed", "  lam  ", 0, "LAMENTATIONSABC"},
                    FindCase{"NewTestament", "john", 1, "JOHN"},
                    FindCase{"FirstOfTwoInFileOrder", "j", 1, "JOHN"}, FindCase{"Second", "jud", 1, "JUDE"},
                    FindCase{"NotFound", "xyz", kBookNotFound, "XYZ"},
                    FindCase{"LongerThanTheName", "JOHNS", kBookNotFound, "JOHNS"},
                    FindCase{"BlankInsideDoesNotMatch", "gen esis", kBookNotFound, "GEN ESIS"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GetPassage, MovesTheListsOnceWithTheCompletedName) {
  RecordingSelector selector;
  ScriptureStore store = FixtureStore(&selector);
  std::string book = "jo";
  store.GetPassage(book, 3, 16.0);
  using Call = std::tuple<int, std::string, std::int16_t>;
  // One call per GetPassage, carrying the completed name rather than the "jo" that was typed.
  EXPECT_EQ(selector.calls, (std::vector<Call>{{1, "JOHN", 3}}));

  // A chapter the book lacks still moves the lists, before the file is read.
  selector.calls.clear();
  book = "gen";
  // Chapter 99 is not in Genesis, yet the lists still move and the passage is empty.
  EXPECT_EQ(store.GetPassage(book, 99), "");
  EXPECT_EQ(selector.calls, (std::vector<Call>{{0, "GENESIS", 99}}));
}

TEST(GetPassage, NoBookMovesNothing) {
  RecordingSelector selector;
  std::string book = "xyz";
  // When no book matches, SelectInLists is never called.
  EXPECT_EQ(FixtureStore(&selector).GetPassage(book, 1), "");
  EXPECT_TRUE(selector.calls.empty());
}

// The main window's chapter handler reads the chapter from inside
// SelectInLists; the outer read must not be disturbed by it.
TEST(GetPassage, ASelectorMayReadAPassageItself) {
  class NestedReader : public ListSelector {
   public:
    ScriptureStore* store = nullptr;
    std::string nested;
    bool moved = false;
    void SelectInLists(int, const std::string& book, std::int16_t chapter) override {
      // The nested GetPassage calls SelectInLists again. This flag makes that inner call return at
      // once, so it neither recurses nor reads a third time.
      if (moved) return;  // the lists are in place: nothing runs
      moved = true;
      std::string copy = book;
      nested = store->GetPassage(copy, chapter);
    }
  } selector;
  // The selector exists before the store, and the store pointer is filled in afterwards.
  ScriptureStore store = FixtureStore(&selector);
  selector.store = &store;
  std::string book = "genesis";
  // The outer verse 2 request still gets its own text, although a whole-chapter read of the same
  // book ran in the middle of it.
  EXPECT_EQ(store.GetPassage(book, 1, 2.0),
            "2 And the earth was without form, and void;\r\nand darkness was upon the face of the deep.");
  EXPECT_EQ(selector.nested, kGenesis1);
}

// One testament's folder is gone: the other one still answers, and a book
// found in neither is the error, naming the missing folder.
TEST(MissingTestament, TheOtherTestamentStillAnswers) {
  const TempFolder folder;
  // Only the nt folder is created. The ot prefix points at a folder that does not exist.
  folder.Write("nt/map.txt", EncodeBookRecord("John", 1));
  folder.Write("nt/John.txt", "CHAPTER 1\r\n1 In the beginning was the Word\r\n");
  ScriptureStore store({folder / "ot/", folder / "nt/"});
  std::string book = "jo";
  EXPECT_EQ(store.GetPassage(book, 1), "CHAPTER 1\r\n1 In the beginning was the Word\r\n");
  EXPECT_EQ(book, "JOHN");
  std::string missing = "gen";
  // "gen" matches nothing in nt, and reaching ot fails, so the error names the ot folder.
  try {
    store.GetPassage(missing, 1);
    FAIL() << "no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), err::PathNotFound);
    EXPECT_EQ(e.Description(), "Path not found: " + folder / "ot");
  }
}

// A data folder of damaged books: 'Missing' has no file, 'Folder' is a folder.
class DamagedBooksTest : public testing::Test {
 protected:
  // The seven books go into the ot map with one chapter each, and the nt map is empty. "Missing"
  // gets no file and "Folder" becomes a directory.
  void SetUp() override {
    std::string map;
    for (const char* name : {"Missing", "Empty", "Binary", "LongLine", "Headings", "Folder", "Overflow"}) {
      map += EncodeBookRecord(name, 1);
    }
    folder_.Write("ot/map.txt", map);
    folder_.Write("nt/map.txt", "");
    folder_.Write("ot/Empty.txt", "");
    std::string binary;
    // Because 7 and 256 share no factor, the 1024 bytes hold every byte value four times, line-end
    // bytes included.
    for (int i = 0; i < 1024; ++i) binary += static_cast<char>(i * 7 % 256);
    folder_.Write("ot/Binary.txt", binary);
    // Over a megabyte in one line, after a verse number, so it is verse 1 of chapter 1.
    longLine_ = "1 " + std::string(1 << 20, 'x');
    folder_.Write("ot/LongLine.txt", "CHAPTER 1\r\n" + longLine_ + "\r\n2 after\r\n");
    folder_.Write("ot/Headings.txt",
                  "CHAPTER\r\n1 chapter zero\r\n"
                  "CHAPTER 99999999999\r\n1 too big\r\n"
                  "CHAPTERS 5\r\n1 letters after the word\r\n"
                  "chapter 2.5\r\n1 two and a half\r\n"
                  "CHAPTER &H2\r\n1 hex two\r\n");
    std::filesystem::create_directories(folder_.Path() / "ot/Folder.txt");
    // The second heading's number is too large for the chapter type.
    folder_.Write("ot/Overflow.txt", "CHAPTER 1\r\n1 one\r\nCHAPTER 1E999\r\n1 never\r\n");
  }

  // A new store per call. The book is taken by value so tests can pass literals, which GetPassage
  // then rewrites.
  std::string Get(std::string book, std::int16_t chapter, std::optional<double> verse = {}) {
    ScriptureStore store({folder_ / "ot/", folder_ / "nt/"});
    return store.GetPassage(book, chapter, verse);
  }

  // Returns the AppError number, or 0 if the read threw nothing.
  int ErrorOf(std::string book, std::int16_t chapter) {
    try {
      Get(std::move(book), chapter);
    } catch (const AppError& e) {
      return e.Number();
    }
    return 0;
  }

  TempFolder folder_;
  std::string longLine_;
};

TEST_F(DamagedBooksTest, UnreadableBookFilesAreErrors) {
  // A missing book file is FileNotFound, and a book "file" that is a directory is
  // PathFileAccessError.
  EXPECT_EQ(ErrorOf("missing", 1), err::FileNotFound);
  EXPECT_EQ(ErrorOf("folder", 1), err::PathFileAccessError);
}

TEST_F(DamagedBooksTest, BooksWithoutTheChapterGiveNothing) {
  EXPECT_EQ(Get("empty", 1), "");
  // Neither file has a heading, so even chapter 0 gives nothing.
  EXPECT_EQ(Get("binary", 1), "");
  EXPECT_EQ(Get("binary", 0), "");
}

TEST_F(DamagedBooksTest, AOneMegabyteLineIsReadWhole) {
  EXPECT_EQ(Get("longline", 1), "CHAPTER 1\r\n" + longLine_ + "\r\n2 after\r\n");
  // Verse 1 is the long line without its line end. Verse 2 is the chapter's last line, so it keeps
  // its CRLF.
  EXPECT_EQ(Get("longline", 1, 1.0), longLine_);
  EXPECT_EQ(Get("longline", 1, 2.0), "2 after\r\n");
}

TEST_F(DamagedBooksTest, HeadingNumbersFollowTheNumberRules) {
  // A bare "CHAPTER" is chapter 0, and "&H2" is read as 2, while "2.5" is not 2. "CHAPTERS 5" is
  // not chapter 5, and the huge number matches neither end of the range. Passing those headings
  // raises no error.
  EXPECT_EQ(Get("headings", 0), "CHAPTER\r\n1 chapter zero\r\n");
  EXPECT_EQ(Get("headings", 2), "CHAPTER &H2\r\n1 hex two\r\n");
  EXPECT_EQ(Get("headings", 5), "");
  EXPECT_EQ(Get("headings", 32767), "");
  EXPECT_EQ(Get("headings", -32768), "");
}

TEST_F(DamagedBooksTest, AHeadingNoNumberHoldsIsAnErrorOnlyWhenReached) {
  // Chapter 1 stops at the next heading without needing its number. Looking for chapter 2 must
  // evaluate "1E999", which overflows.
  EXPECT_EQ(Get("overflow", 1), "CHAPTER 1\r\n1 one\r\n");
  EXPECT_EQ(ErrorOf("overflow", 2), err::Overflow);
}

}  // namespace
}  // namespace vl

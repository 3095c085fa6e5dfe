/*
 * Checks reading of two dictionary file formats: word dictionaries with '|' fields (headword,
 * definition, references) and name dictionaries with ',' fields (name, meaning). The first line of
 * either is a caption. LookUpDictionaryEntry scans for the first line whose headword equals the
 * trimmed text, ignoring case. It calls the yield callback and builds "HEADWORD: meaning" plus any
 * references. ReadDictionaryList gives the caption and field one of each later line, and
 * FirstEntryStartingWith picks the list index that type-ahead text selects. Missing files,
 * overlong lines and lines with too many separators must each give a defined result or AppError.
 */
#include "core/dictionaries/dictionary_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "core/text/app_error.h"
#include "fixture_texts.h"

namespace vl {
namespace {

constexpr std::string_view kWords = fixture::kWordDictionary;

// A names file with CR LF ends, a meaning holding a second comma, an empty meaning and a name with
// no comma at all.
constexpr std::string_view kNames =
    "Bible Names\r\n"
    "ABEL,breath, vapour\r\n"
    "CAIN,\r\n"
    "SETH\r\n";

// Only the word format has references, so name cases expect an empty vector.
struct LookupCase {
  const char* name;
  DictionaryFormat format;
  std::string typed;
  std::optional<std::string> definition;  // nullopt: not found
  std::vector<std::string> references;
};
// Keeps gtest's failure output to the case name.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class LookupTest : public testing::TestWithParam<LookupCase> {
 protected:
  TempFolder folder;
};

TEST_P(LookupTest, FindsTheFirstMatchingLine) {
  const LookupCase& c = GetParam();
  // The format's hasReferences flag picks which sample file the case is read from.
  const std::string path = folder.Write("dictionary.txt", c.format.hasReferences ? kWords : kNames);
  int yields = 0;
  const auto entry = LookUpDictionaryEntry(path, c.format, c.typed, [&] { ++yields; });
  // Every lookup here, found or not, must call the yield callback exactly once.
  EXPECT_EQ(yields, 1);
  ASSERT_EQ(entry.has_value(), c.definition.has_value());
  if (!entry) return;
  EXPECT_EQ(entry->definition, *c.definition);
  EXPECT_EQ(entry->references, c.references);
}

// The headword in a definition is upper-cased: "Caf\xe9" gives "CAF\xc9: ...". Typed text is
// trimmed, so the file's "Lamb " can never match. "   " trims to "" and finds the empty headword.
// A missing third field gives one empty reference, and references keep their blanks (" Acts 2:1").
INSTANTIATE_TEST_SUITE_P(
    Dictionaries, LookupTest,
    testing::Values(
        LookupCase{"BlanksAndCaseIgnoredFirstOfTwoWins", kWordDictionaryFormat, " altar ",
                   "ALTAR: A place of sacrifice", {"John 3:16", " Acts 2:1"}},
        LookupCase{"TrailingBlankHeadwordNeverFound", kWordDictionaryFormat, "Lamb ", std::nullopt, {}},
        LookupCase{"NotInTheFile", kWordDictionaryFormat, "manna", std::nullopt, {}},
        LookupCase{"EmptyThirdFieldGivesOneEmptyReference", kWordDictionaryFormat, "word", "WORD: Speech", {""}},
        LookupCase{"BlankWordFindsTheEmptyLine", kWordDictionaryFormat, "   ", ": ", {""}},
        LookupCase{"MissingThirdFieldCountsAsEmpty", kWordDictionaryFormat, "short", "SHORT: Only two fields", {""}},
        LookupCase{"HeadwordAloneCountsAsEmptyFields", kWordDictionaryFormat, "bare", "BARE: ", {""}},
        LookupCase{"CodePageLetterUpperCasedFieldsAfterThirdIgnored", kWordDictionaryFormat, "CAF\xc9",
                   "CAF\xc9: A code page letter", {"Jude 1"}},
        LookupCase{"NameMeaningEndsAtSecondComma", kNamesDictionaryFormat, "abel", "ABEL: breath", {}},
        LookupCase{"NameWithEmptyMeaning", kNamesDictionaryFormat, "Cain", "CAIN: ", {}},
        LookupCase{"NameWithoutCommaCountsAsEmptyMeaning", kNamesDictionaryFormat, "seth", "SETH: ", {}},
        LookupCase{"NamesCaptionNeverMatched", kNamesDictionaryFormat, "Bible Names", std::nullopt, {}}),
    [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// The caption is the whole first line, unsplit. Headwords keep their case and blanks, and the
// empty one is listed too.
TEST(DictionaryListTest, ListsFieldOneOfEveryLineAfterTheCaption) {
  TempFolder folder;
  const DictionaryContents words = ReadDictionaryList(folder.Write("words.txt", kWords), kWordDictionaryFormat);
  EXPECT_EQ(words.caption, "ALTAR|The caption line|Jude 1");
  EXPECT_EQ(words.headwords,
            (std::vector<std::string>{"Altar", "ALTAR", "Lamb ", "WORD", "", "SHORT", "BARE", "Caf\xe9", "Zion"}));

  const DictionaryContents names = ReadDictionaryList(folder.Write("names.txt", kNames), kNamesDictionaryFormat);
  EXPECT_EQ(names.caption, "Bible Names");
  EXPECT_EQ(names.headwords, (std::vector<std::string>{"ABEL", "CAIN", "SETH"}));
}

// More separators than a field count can hold: the line is still listed,
// the others are still found, and only a lookup of that line fails.
TEST(DictionaryListTest, ALineOfFortyThousandSeparatorsHidesNothing) {
  TempFolder folder;
  // 40000 '|' characters follow BROKEN, so that line holds 40001 fields.
  const std::string path =
      folder.Write("words.txt", "Caption\r\nBROKEN" + std::string(40000, '|') + "\r\nWORD|Speech|Jude 1\r\n");
  const DictionaryContents contents = ReadDictionaryList(path, kWordDictionaryFormat);
  EXPECT_EQ(contents.headwords, (std::vector<std::string>{"BROKEN", "WORD"}));
  ASSERT_TRUE(LookUpDictionaryEntry(path, kWordDictionaryFormat, "word").has_value());
  EXPECT_EQ(LookUpDictionaryEntry(path, kWordDictionaryFormat, "word")->definition, "WORD: Speech");
  try {
    LookUpDictionaryEntry(path, kWordDictionaryFormat, "broken");
    FAIL() << "no error";
  } catch (const AppError& e) {
    // Only the line with too many fields fails, with err::Overflow, while WORD on the next line is
    // still found.
    EXPECT_EQ(e.Number(), err::Overflow);
  }
}

// A line of ten megabytes gives its first megabyte and says it was cut; the
// lines after it are listed and found as ever.
TEST(DictionaryListTest, AHugeLineIsCutWithANote) {
  TempFolder folder;
  // 10u << 20 is 10485760 bytes of 'd' between HUGE and its reference field.
  const std::string huge = "HUGE|" + std::string(10u << 20, 'd') + "|Jude 1";
  const std::string path = folder.Write("words.txt", "Caption\r\n" + huge + "\r\nWORD|Speech|Jude 1\r\n");
  EXPECT_EQ(ReadDictionaryList(path, kWordDictionaryFormat).headwords, (std::vector<std::string>{"HUGE", "WORD"}));
  const std::optional<DictionaryEntry> entry = LookUpDictionaryEntry(path, kWordDictionaryFormat, "huge");
  ASSERT_TRUE(entry.has_value());
  // The definition holds the line's first kLongestDictionaryLine bytes with the 5 bytes of "HUGE|"
  // removed, then kCutEntryNote.
  EXPECT_EQ(entry->definition, "HUGE: " + huge.substr(5, kLongestDictionaryLine - 5) + std::string(kCutEntryNote));
  ASSERT_TRUE(LookUpDictionaryEntry(path, kWordDictionaryFormat, "word").has_value());
  EXPECT_EQ(LookUpDictionaryEntry(path, kWordDictionaryFormat, "word")->definition, "WORD: Speech");
}

TEST(DictionaryListTest, EmptyFileHasNoCaptionAndFindsNothing) {
  TempFolder folder;
  const std::string path = folder.Write("empty.txt", "");
  const DictionaryContents contents = ReadDictionaryList(path, kWordDictionaryFormat);
  // An empty file has no caption at all, not an empty one, and even the empty headword finds
  // nothing.
  EXPECT_FALSE(contents.caption.has_value());
  EXPECT_TRUE(contents.headwords.empty());
  EXPECT_FALSE(LookUpDictionaryEntry(path, kWordDictionaryFormat, "").has_value());
}

TEST(DictionaryListTest, MissingFileIsErrorFiftyThreeBeforeAnyYield) {
  TempFolder folder;
  const std::string path = folder / "absent.txt";
  for (const DictionaryFormat format : {kWordDictionaryFormat, kNamesDictionaryFormat}) {
    try {
      ReadDictionaryList(path, format);
      ADD_FAILURE() << "no error when reading the list";
    } catch (const AppError& e) {
      EXPECT_EQ(e.Number(), err::FileNotFound);
      EXPECT_EQ(e.Description(), "File not found");
    }
    bool yielded = false;
    // The error must come before the yield callback is ever called.
    EXPECT_THROW(LookUpDictionaryEntry(path, format, "abel", [&] { yielded = true; }), AppError);
    EXPECT_FALSE(yielded);
  }
}

struct PrefixCase {
  const char* name;
  std::string typed;
  // The expected index into the list, or -1 when nothing is selected.
  int index;
};
void PrintTo(const PrefixCase& c, std::ostream* os) { *os << c.name; }

class PrefixTest : public testing::TestWithParam<PrefixCase> {};

TEST_P(PrefixTest, SelectsTheFirstEntryThatBeginsSo) {
  // The list holds an empty entry and a single-byte code page letter, so both are tested by
  // prefix.
  const std::vector<std::string> entries{"Abel", "ALTAR", "altars", "Lamb ", "", "Caf\xe9"};
  EXPECT_EQ(FirstEntryStartingWith(entries, GetParam().typed), GetParam().index);
}

// "ALTARS" is longer than "ALTAR", so it passes on to "altars" at 2. Blanks are matched like
// letters, and one blank more than "Lamb " matches nothing.
INSTANTIATE_TEST_SUITE_P(Dictionaries, PrefixTest,
                         testing::Values(PrefixCase{"EmptyTextMatchesTheFirstEntry", "", 0},
                                         PrefixCase{"CaseIgnored", "al", 1},
                                         PrefixCase{"WholeEntryMatches", "altar", 1},
                                         PrefixCase{"LongerThanFirstCandidate", "ALTARS", 2},
                                         PrefixCase{"BlanksCountAsTyped", "lamb ", 3},
                                         PrefixCase{"LongerThanEveryEntry", "lamb  ", -1},
                                         PrefixCase{"CodePageLetterInOtherCase", "CAF\xc9", 5},
                                         PrefixCase{"NoEntryBeginsSo", "x", -1}),
                         [](const testing::TestParamInfo<PrefixCase>& info) { return std::string(info.param.name); });

TEST(PrefixTest, EmptyListSelectsNothing) { EXPECT_EQ(FirstEntryStartingWith({}, ""), -1); }

}  // namespace
}  // namespace vl

/*
 * Checks the helpers that derive book names for lookup. ShadowedBookNames reports each name that
 * is the beginning of an earlier name, which a first-match prefix lookup could never reach, and it
 * reports them as "name (by earlier)". TypedBookName turns a localized UTF-8 name into its letters
 * and digits in the code page, cut to fifteen characters. BookAbbreviation and ShortestBookPrefix
 * give prefixes that FirstBookBeginningWith must resolve back to the same book.
 */
#include "import/book_names.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/store/scripture_store.h"

namespace vl::import {
namespace {

// The canon's own data names leave nothing shadowed, so the result is an empty string.
TEST(ShadowedBookNames, NoneInTheCanonsDataNames) { EXPECT_EQ(ShadowedBookNames(CanonBooks()), ""); }

TEST(ShadowedBookNames, ANameThatBeginsAnEarlierOneIsShadowed) {
  const std::array<CanonBook, 3> books = {
      {{7, "Judg", "Judges", "Judges", 0}, {65, "Jude", "Jude", "Jude", 1}, {66, "X", "Jud", "Jud", 1}}};
  EXPECT_EQ(ShadowedBookNames(books), "Jud (by Judges)");
}

TEST(ShadowedBookNames, OverNamesInTheCodePage) {
  EXPECT_EQ(ShadowedBookNames(std::vector<std::string>{"Jonos", "Jono", "Juan"}), "Jono (by Jonos)");
  // A "É" and an "é" match each other, but "é" and "e" do not. The result is written back as
  // UTF-8.
  EXPECT_EQ(ShadowedBookNames(std::vector<std::string>{"G\xE9nesis", "Genesis2"}), "");
  EXPECT_EQ(ShadowedBookNames(std::vector<std::string>{"\xC9xodo", "\xE9x"}), "\xC3\xA9x (by \xC3\x89xodo)");
}

struct TypedNameCase {
  const char* name;
  const char* localized;  // UTF-8
  // nullopt means the name has a letter outside the code page and yields no typed form.
  std::optional<std::string> typed;
};
void PrintTo(const TypedNameCase& c, std::ostream* os) { *os << c.name; }

class TypedBookNameTest : public ::testing::TestWithParam<TypedNameCase> {};

TEST_P(TypedBookNameTest, LettersAndDigitsInTheCodePage) {
  EXPECT_EQ(TypedBookName(GetParam().localized), GetParam().typed);
}

// In the "ApostropheAndSlashLeftOut" case, dropping the apostrophe, blank and slash leaves
// "Johannesåpenbaringx", and the cut to fifteen characters gives "Johannesåpenbar".
const TypedNameCase kTypedNames[] = {
    {"AccentKept", "G\u00e9nesis", "G\xE9nesis"},
    {"CapitalAccent", "\u00c9xodo", "\xC9xodo"},
    {"BlankLeftOut", "1 Reyes", "1Reyes"},
    {"WordsJoined", "Song of Solomon", "SongofSolomon"},
    {"FullStopLeftOut", "1. Mose", "1Mose"},
    {"ApostropheAndSlashLeftOut", "Johannes\u2019 \u00e5penbaring/x", "Johannes\xE5penbar"},
    {"CutToFifteen", "1 Tesalonicenses", "1Tesalonicenses"},
    {"LongerCut", "Apostelgeschichte", "Apostelgeschich"},
    {"LetterOutsideTheCodePage", "P\u0159\u00edslov\u00ed", std::nullopt},
    {"DotlessI", "Yarat\u0131l\u0131\u015f", std::nullopt},
    {"Cyrillic", "\u0411\u044b\u0442\u0438\u0435", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Names, TypedBookNameTest, ::testing::ValuesIn(kTypedNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EnglishBookNames, TheCanonsNames) {
  const std::vector<std::string> names = EnglishBookNames();
  ASSERT_EQ(names.size(), 66u);
  // Index 21 is book 22, whose blanks are removed to give "SongofSolomon".
  EXPECT_EQ(names[21], "SongofSolomon");
  EXPECT_EQ(ShadowedBookNames(names), "");
}

struct AbbreviationCase {
  const char* name;
  const char* osis;
  const char* abbreviation;
};
void PrintTo(const AbbreviationCase& c, std::ostream* os) { *os << c.name; }

class BookAbbreviationTest : public ::testing::TestWithParam<AbbreviationCase> {};

TEST_P(BookAbbreviationTest, ShortestThatFindsTheBook) {
  EXPECT_EQ(BookAbbreviation(BookOfOsis(GetParam().osis).value()), GetParam().abbreviation);
}

// Philemon needs "Phile" because "Phil" already finds Philippians, the earlier book.
const AbbreviationCase kAbbreviations[] = {
    {"ThreeLettersSuffice", "Gen", "Gen"},
    {"Exodus", "Exod", "Exo"},
    {"DigitNotCountedAsALetter", "1Chr", "1Chr"},
    {"FirstOfTwoBooksWithTheSameBeginning", "Phil", "Phi"},
    {"LaterBookNeedsMoreLetters", "Phlm", "Phile"},
    {"JudgesBeforeJude", "Judg", "Jud"},
    {"JudeWhole", "Jude", "Jude"},
    {"JohnAfterJobJoelJoshuaJonah", "John", "Joh"},
    {"FirstJohnAfterFirstKings", "1John", "1Joh"},
    {"SongOfSolomon", "Song", "Son"},
    {"Psalms", "Ps", "Psa"},
    {"ThreeLetterBookWhole", "Job", "Job"},
};

INSTANTIATE_TEST_SUITE_P(Books, BookAbbreviationTest, ::testing::ValuesIn(kAbbreviations),
                         [](const auto& info) { return std::string(info.param.name); });

// What the reader's lookup does with every abbreviation: it finds the same
// book, and no shorter beginning of three letters would.
TEST(BookAbbreviation, EveryBookFoundByTheLookupAndNoShorterOneWould) {
  std::vector<std::string> names;
  for (const auto& b : CanonBooks()) names.emplace_back(b.dataName);
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    // Books are numbered from 1, and the index the lookup returns counts from 0.
    const int book = i + 1;  // the lookup counts from 0
    const std::string abbreviation(BookAbbreviation(book));
    EXPECT_EQ(FirstBookBeginningWith(names, abbreviation), i) << abbreviation;
    int letters = 0;
    // Only ASCII letters are counted, so the digit in "1Chr" does not help reach the three
    // letters.
    for (char c : abbreviation) letters += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // An abbreviation has at least three letters, or the whole name when the name is shorter than
    // that.
    EXPECT_GE(letters, std::min(3, static_cast<int>(names[static_cast<std::size_t>(i)].size()))) << abbreviation;
    const std::string shorter = abbreviation.substr(0, abbreviation.size() - 1);
    // Above three letters, dropping the last character must lose the book, which shows no shorter
    // form would do.
    if (letters > 3) {
      EXPECT_NE(FirstBookBeginningWith(names, shorter), i) << abbreviation;
    }
    // The shortest prefix has no three-letter floor, so it may be shorter than the abbreviation.
    // For Psalms it is "Ps", while the abbreviation is "Psa".
    const std::string prefix(ShortestBookPrefix(book));
    EXPECT_EQ(FirstBookBeginningWith(names, prefix), i) << prefix;
    EXPECT_LE(prefix.size(), abbreviation.size()) << prefix;
  }
  EXPECT_EQ(ShortestBookPrefix(BookOfOsis("Ps").value()), "Ps");
}

}  // namespace
}  // namespace vl::import

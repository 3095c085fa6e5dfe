/*
 * Tests the find-in-text helpers. FindFrom is given text already upper-cased with cp1252::Upper
 * and search text in any case, and returns the offset of the first match at or after from, or
 * nullopt. FindSearchText puts a blank before the typed text for a word search. FindSubstring is
 * checked against std::string_view::find on random text.
 */
#include "core/search/find_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/text/code_page.h"

namespace vl {
namespace {

// One FindFrom case: the text before upper-casing, the search text, the offset to start from, and
// the offset expected, with nullopt for no match.
struct FindCase {
  const char* name;
  std::string text;
  std::string searchText;
  std::size_t from;
  std::optional<std::size_t> expected;
};

// gtest prints a parameter through PrintTo, so a failing case shows its name and not its bytes.
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class FindFromTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindFromTest, FindsTheFirstOccurrenceAtOrAfterFrom) {
  const FindCase& c = GetParam();
  EXPECT_EQ(FindFrom(cp1252::Upper(c.text), c.searchText, c.from), c.expected);
}

// Offsets count every byte of each CR LF. The first "Moses" starts at 12 ("Exodus 2:10 " is 12
// bytes). The second starts at 17 + 4 + 11 = 32, and the last at 42 + 4 + 13 = 59.
const std::string kResults = "Exodus 2:10 Moses\r\n\r\nExodus 3:1 moses kept\r\n\r\nNumbers 12:3 MOSES was meek";

INSTANTIATE_TEST_SUITE_P(
    Texts, FindFromTest,
    testing::Values(FindCase{"FirstOccurrenceIgnoresCase", kResults, "moses", 0, 12},
                    FindCase{"OccurrenceAtFromIsTaken", kResults, "moses", 12, 12},
                    FindCase{"NextOccurrenceCountsLineBreaksAsTwo", kResults, "moses", 17, 32},
                    FindCase{"LastOccurrence", kResults, "Moses", 33, 59},
                    FindCase{"NoneAfterTheLast", kResults, "moses", 60, std::nullopt},
                    FindCase{"OverlapFirst", "AAAA", "AA", 0, 0},
                    FindCase{"OverlapSecondStartsAfterTheFirst", "AAAA", "AA", 2, 2},
                    FindCase{"OverlapNoThird", "AAAA", "AA", 4, std::nullopt},
                    FindCase{"FromAtTheEnd", "abc", "c", 3, std::nullopt},
                    FindCase{"FromPastTheEnd", "abc", "a", 10, std::nullopt},
                    FindCase{"EmptySearchText", "abc", "", 0, std::nullopt},
                    FindCase{"EmptyText", "", "a", 0, std::nullopt},
                    FindCase{"SearchTextLongerThanText", "ab", "abc", 0, std::nullopt},
                    FindCase{"WordSearchSkipsGlove", "GLOVE and love", " love", 0, 9},
                    FindCase{"WordSearchNotAtTextStart", "love", " love", 0, std::nullopt},
                    FindCase{"CodePageLetters", "x CAF\xC9", "caf\xE9", 0, 2},
                    FindCase{"MatchEndsAtTheLastCharacter", std::string(40, 'x') + "yz", "xyz", 0, 39}),
    [](const auto& info) { return std::string(info.param.name); });

// Word search puts one blank in front and keeps a typed trailing blank. Without word search the
// text passes through unchanged.
TEST(FindSearchText, WordSearchPutsOneBlankBeforeTheTypedText) {
  EXPECT_EQ(FindSearchText("Love ", true), " Love ");
  EXPECT_EQ(FindSearchText(" Love", false), " Love");
}

// Stepping as the dialog does: each Find starts after the previous selection.
TEST(FindFrom, SteppingVisitsEachOccurrenceOnce) {
  const std::string upper = cp1252::Upper(kResults);
  std::vector<std::size_t> found;
  std::size_t caret = 0;
  while (const auto at = FindFrom(upper, "moses", caret)) {
    found.push_back(*at);
    // Moving the caret past the 5-byte match makes each occurrence count once, and the loop ends
    // when FindFrom gives nullopt.
    caret = *at + 5;
  }
  EXPECT_EQ(found, (std::vector<std::size_t>{12, 32, 59}));
}

TEST(FindSubstring, AgreesWithTheStandardFindOnRandomText) {
  // A fixed seed makes any failing text repeat on every run.
  std::mt19937 random(4242);
  std::uniform_int_distribution<int> letter(0, 2);
  for (int round = 0; round < 300; ++round) {
    std::string text(static_cast<std::size_t>(random() % 200), 'a');
    for (char& c : text) c = static_cast<char>('a' + letter(random));
    std::string needle(1 + random() % 6, 'a');
    for (char& c : needle) c = static_cast<char>('a' + letter(random));
    // from goes up to one past the end, so FindSubstring must agree with npos for a start beyond
    // the text.
    for (std::size_t from = 0; from <= text.size() + 1; from += 1 + random() % 7) {
      ASSERT_EQ(FindSubstring(text, needle, from), std::string_view(text).find(needle, from))
          << "text '" << text << "' needle '" << needle << "' from " << from;
    }
  }
}

}  // namespace
}  // namespace vl

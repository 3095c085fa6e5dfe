/*
 * Tests ShownTitle, which turns a catalogue title into the text a menu shows. Each control
 * character, NUL, CR, LF, tab and DEL among them, becomes one blank, while other bytes, code-page
 * letters too, stay. A title longer than kLongestShownTitle is cut to one byte less and ended with
 * byte 0x85, which the case names an ellipsis.
 */
#include "core/library/edition_title.h"

#include <gtest/gtest.h>

#include <string>

namespace vl {
namespace {

struct ShownTitleCase {
  const char* name;
  std::string title;
  std::string shown;
};
void PrintTo(const ShownTitleCase& c, std::ostream* os) { *os << c.name; }

class ShownTitleTest : public testing::TestWithParam<ShownTitleCase> {};

TEST_P(ShownTitleTest, HasNoControlCharacterAndFitsTheMenu) {
  EXPECT_EQ(ShownTitle(GetParam().title), GetParam().shown);
}

// "King\r\nJames\x7F" keeps its length: CR and LF give two blanks and DEL a trailing one. 5000
// letters shrink to kLongestShownTitle − 1 plus 0x85, exactly the longest length.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownTitleTest,
    testing::Values(ShownTitleCase{"Plain", "King James Version ", "King James Version "},
                    ShownTitleCase{"TabBecomesABlank", "King\tJames", "King James"},
                    ShownTitleCase{"NulBecomesABlank", std::string("King\0James", 10), "King James"},
                    ShownTitleCase{"LineBreaks", "King\r\nJames\x7F", "King  James "},
                    ShownTitleCase{"CodePageLettersStay", "Reina-Valera espa\xF1ol \x97", "Reina-Valera espa\xF1ol \x97"},
                    ShownTitleCase{"ExactlyTheLongest", std::string(kLongestShownTitle, 'a'),
                                   std::string(kLongestShownTitle, 'a')},
                    ShownTitleCase{"LongerIsCutWithAnEllipsis", std::string(5000, 'a'),
                                   std::string(kLongestShownTitle - 1, 'a') + "\x85"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl

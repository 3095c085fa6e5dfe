/*
 * Tests SplitLeadingTitle, which cuts a psalm's title from the front of a verse where a sentence
 * ends and the next word opens in capitals. It also tests TakeLeadingTitle, which applies that
 * split to a VerseText. The table cases are run by name.
 */
#include "import/psalm_titles.h"

#include <gtest/gtest.h>

namespace vl::import {
namespace {

struct TitleCase {
  const char* name;
  const char* verse;
  const char* title;  // empty: no title
  const char* rest;
};
// Lets gtest show a failing case by its name instead of its raw fields.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class LeadingTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(LeadingTitle, IsCutWhereTheVerseOpensInCapitals) {
  const TitleCase& c = GetParam();
  const auto split = SplitLeadingTitle(c.verse);
  // An empty expected title means no split; the title is streamed only when the check fails, which
  // is when there is one to show.
  if (*c.title == '\0') {
    EXPECT_FALSE(split.has_value()) << split->title;
    return;
  }
  ASSERT_TRUE(split.has_value());
  EXPECT_EQ(split->title, c.title);
  EXPECT_EQ(split->verse, c.rest);
}

// The cases show that a title needs a full sentence before the capitals, and that an opening "¿"
// or "¡" before the capital word still counts. A verse opening "Aleluya." gives no split even
// though capitals follow.
const TitleCase kTitles[] = {
    {"ShortTitle", "Salmo de David. JEHOVÁ es mi pastor; nada me faltará.", "Salmo de David.",
     "JEHOVÁ es mi pastor; nada me faltará."},
    {"CapitalStandingAlone", "Salmo de David. A TI, oh Jehová, levantaré mi alma.", "Salmo de David.",
     "A TI, oh Jehová, levantaré mi alma."},
    {"OpeningQuestionMark", "Al Músico principal: Salmo de David. ¿HASTA cuándo, Jehová?",
     "Al Músico principal: Salmo de David.", "¿HASTA cuándo, Jehová?"},
    {"OpeningExclamationMark", "Salmo de David, cuando huía de delante de Absalom su hijo. ¡OH Jehová, cuánto",
     "Salmo de David, cuando huía de delante de Absalom su hijo.", "¡OH Jehová, cuánto"},
    {"VerseWithoutTitle", "BIENAVENTURADO el varón que no anduvo", "", ""},
    {"QuestionWithoutTitle", "¿POR qué se amotinan las gentes", "", ""},
    {"NoCapitalsAtAll", "y los pueblos piensan vanidad.", "", ""},
    {"WordsBeforeCapitalsEndNoSentence", "Salmo de David YO DIJE", "", ""},
    {"HallelujahOpensTheVerse", "Aleluya. ALABAR\xC3\x89 \xC3\xA1 Jehov\xC3\xA1", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Psalms, LeadingTitle, ::testing::ValuesIn(kTitles),
                         [](const auto& info) { return std::string(info.param.name); });

// A verse whose title the markup already gave keeps its title and text as they are; one with an
// empty title has it split out of its text.
TEST(TakeLeadingTitle, KeepsATitleTheMarkupGave) {
  VerseText verse{"A Psalm of David.", "LORD, how are they increased"};
  TakeLeadingTitle(verse);
  EXPECT_EQ(verse.title, "A Psalm of David.");
  EXPECT_EQ(verse.text, "LORD, how are they increased");
  VerseText spanish{"", "Salmo de David. JEHOVÁ es mi pastor"};
  TakeLeadingTitle(spanish);
  EXPECT_EQ(spanish.title, "Salmo de David.");
  EXPECT_EQ(spanish.text, "JEHOVÁ es mi pastor");
}

}  // namespace
}  // namespace vl::import

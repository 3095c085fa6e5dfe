#include "import/verse_text.h"

#include <gtest/gtest.h>

namespace vl::import {
namespace {

struct StripCase {
  const char* name;
  const char* osis;
  const char* text;
  const char* title;
};
void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

class VerseTextTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(VerseTextTest, StripsMarkup) {
  const StripCase& c = GetParam();
  const VerseText v = StripVerseMarkup(c.osis);
  EXPECT_EQ(v.text, c.text);
  EXPECT_EQ(v.title, c.title);
}

const StripCase kCases[] = {
    {"MatterAfterTheBooksEndGoes",
     R"(saints. Amen.  <chapter eID="Rev.22"/><div eID="g1" type="x-p"/> <div canonical="true" eID="g2" osisID="Rev" type="book"/> <div sID="g3" type="glossary"/> <title type="main">Glossary</title> The following words)",
     "saints. Amen.", ""},
    {"StrongsNumbersGo", R"(In the <w lemma="strong:H7225">beginning</w> <w lemma="strong:H0430">God</w>.)",
     "In the beginning God.", ""},
    {"MorphologyAndTransChange",
     R"(<w lemma="strong:H2822" morph="x">darkness</w> <transChange type="added">was</transChange> upon)",
     "darkness was upon", ""},
    {"DivineNameKept", R"(of the <divineName><w lemma="strong:H3068">LORD</w></divineName>.)", "of the LORD.", ""},
    {"FootnoteDroppedWithItsText",
     R"(the LORD.<note placement="foot"><reference type="annotateRef">119.1 </reference>undefiled: or, perfect</note> <l eID="x"/>)",
     "the LORD.", ""},
    {"NoteBetweenWordsLeavesABlank",
     R"(<w>God</w><note placement="foot">The Hebrew word rendered “God”</note><w>created</w>)", "God created", ""},
    {"NoteAfterCommaLeavesABlank", R"(Christ,<note placement="foot">Messiah</note><w>the</w> son)", "Christ, the son",
     ""},
    {"NoteBeforeFullStopLeavesNone", R"(earth<note placement="foot">x</note>.)", "earth.", ""},
    {"ParagraphSignGoes", "<q marker=\"\" who=\"Jesus\">\xC2\xB6 <w>For</w> God</q>", "For God", ""},
    {"ParagraphMilestonesGo",
     R"(<div type="x-milestone" subType="x-preverse" sID="pv5746"/><div sID="gen8359" type="x-p"/> <div type="x-milestone" subType="x-preverse" eID="pv5746"/>For God)",
     "For God", ""},
    {"EditorsHeadingDropped", R"(<title type="section">The Creation</title>In the beginning)", "In the beginning",
     ""},
    {"CanonicalPsalmTitleKeptApart",
     R"(<title canonical="true" type="psalm">A <w>Psalm</w> of David.</title> <lg sID="a"/> <l sID="b"/>LORD, how)",
     "LORD, how", "A Psalm of David."},
    {"PoetryLinesSeparated", R"(increased!<l eID="a" level="1"/><l level="2" sID="b"/>Many are)",
     "increased! Many are", ""},
    {"CurlyQuotesStraightened", "\xE2\x80\x9CYahweh\xE2\x80\x99s law\xE2\x80\x9D", "\"Yahweh's law\"", ""},
    {"EntitiesDecoded", "A &amp; B &lt;C&gt; &#233;", "A & B <C> \xC3\xA9", ""},
    {"QuoteMarkerWritten", R"(<q marker="“" sID="q1"/>Hear<q marker="”" eID="q1"/>)", "\"Hear\"", ""},
    {"BlanksCollapsed", "  a \t b\n c  ", "a b c", ""},
    {"NestedNotesDropped", R"(a<note>x<note>y</note>z</note> b)", "a b", ""},
    {"AlternateReadingDropped", R"(word<rdg>other</rdg> more)", "word more", ""},
};

INSTANTIATE_TEST_SUITE_P(Osis, VerseTextTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VerseTextOptions, CurlyQuotesKeptOnRequest) {
  VerseTextOptions options;
  options.straightQuotes = false;
  EXPECT_EQ(StripVerseMarkup("\xE2\x80\x9Cyes\xE2\x80\x9D", options).text, "\xE2\x80\x9Cyes\xE2\x80\x9D");
}

TEST(StraightenQuotes, LowAndReversedQuotesAndPrimes) {
  EXPECT_EQ(StraightenQuotes("\xE2\x80\x9E" "a" "\xE2\x80\x9B" "b" "\xE2\x80\xB2" "c" "\xE2\x80\xB3"), "\"a'b'c\"");
  EXPECT_EQ(StraightenQuotes("\xE2\x80\x94"), "\xE2\x80\x94");  // an em dash is no quote
}

}  // namespace
}  // namespace vl::import

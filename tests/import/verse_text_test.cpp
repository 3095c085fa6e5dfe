/*
 * Checks StripVerseMarkup, which turns a verse's OSIS markup into plain text and keeps a canonical
 * title apart from it, and also checks the quote options. Each StripCase gives markup with the
 * text and title expected from it. Two case tables run through the same parameterised body and are
 * named by each case's name. They cover dropped notes, headings, readings, speaker labels and
 * matter after a book's end, divine names kept in capitals, collapsed blanks, decoded entities and
 * straightened quotes. They also cover where blanks go when inserted words touch the words around
 * them.
 */
#include "import/verse_text.h"

#include <gtest/gtest.h>

namespace vl::import {
namespace {

// Plain C strings let the tables be constant arrays; the name serves both as the test's name and
// as its printed form.
struct StripCase {
  const char* name;
  const char* osis;
  const char* text;
  const char* title;
};
// Makes gtest print a failing case by its name instead of the bytes of the struct.
void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

class VerseTextTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(VerseTextTest, StripsMarkup) {
  const StripCase& c = GetParam();
  // Default options are used, so curly quotes are straightened here.
  const VerseText v = StripVerseMarkup(c.osis);
  EXPECT_EQ(v.text, c.text);
  EXPECT_EQ(v.title, c.title);
}

// A note leaves one blank between words and after a comma, but none before a full stop. A poetry
// line break becomes a blank. A quote marker is written as a straight quote. The paragraph sign
// goes together with the blank after it.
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
    {"DivineNameInAnInsertionInCapitals",
     R"(while I <w>meet</w> <transChange type="added">the <seg type="x-nested"><divineName>Lord</divineName></seg></transChange> <w>yonder</w>.)",
     "while I meet the LORD yonder.", ""},
    {"DivineNamePossessiveEndingKept", R"(the <divineName><w>LORD</w>'s</divineName> passover)", "the LORD's passover",
     ""},
    {"SpeakerLabelIsNoPartOfTheVerse",
     R"(<div type="x-milestone" subType="x-preverse" sID="p"/><speaker>Beloved</speaker> <lg sID="a"/> <l level="1" sID="b"/><div type="x-milestone" subType="x-preverse" eID="p"/>Let <w>him</w> kiss me)",
     "Let him kiss me", ""},
};

// The prefixes Osis and Insertions keep the two tables' test names apart.
INSTANTIATE_TEST_SUITE_P(Osis, VerseTextTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Insertions that touch the words around them with no blank, as sampled
// from the Reina-Valera 1909: a blank at a word boundary, none where an
// object pronoun joins the verb before it.
const StripCase kInsertions[] = {
    {"InsertedWordBetweenWords", R"(<w>vengo á ser</w><transChange type="added">como</transChange><w>metal</w> <w>que resuena</w>)",
     "vengo á ser como metal que resuena", ""},
    {"InsertedWordAfterAnAccent", R"(<w>hay allí</w><transChange type="added">también</transChange><w>bdelio</w>)",
     "hay allí también bdelio", ""},
    {"InsertedWordsBeforeAPreposition", R"(<w>y engendró</w><transChange type="added">un hijo</transChange><w>á su semejanza</w>)",
     "y engendró un hijo á su semejanza", ""},
    {"InsertionBeforePunctuation", R"(<w>Abram</w><transChange type="added">de allí</transChange>, <w>y</w>)",
     "Abram de allí, y", ""},
    {"EncliticOfAPastTense", R"(<w>y</w> <w>presentáron</w><transChange type="added">le</transChange>.)",
     "y presentáronle.", ""},
    {"EncliticOfAnInfinitive", R"(<w>para pagar</w><transChange type="added">la</transChange>.)", "para pagarla.", ""},
    {"EncliticOfAVerbOpeningTheVerse", R"(<w>Dad</w><transChange type="added">me</transChange> <w>agua</w>)",
     "Dadme agua", ""},
    {"EncliticThenTheNextWord", R"(<w>y</w> <w>díjo</w><transChange type="added">le</transChange><w>Dios</w>:)",
     "y díjole Dios:", ""},
    {"TwoEnclitics", R"(<w>para condenar</w><transChange type="added">os</transChange><w>lo</w> <w>digo</w>)",
     "para condenaroslo digo", ""},
    {"PronounAfterNoIsAWord", R"(<w>Mas</w> <w>no</w><transChange type="added">lo</transChange><w>hizo</w>)",
     "Mas no lo hizo", ""},
    {"PronounAfterANameIsAWord", R"(<w>el ángel de Jehová</w><transChange type="added">los</transChange><w>acose</w>.)",
     "el ángel de Jehová los acose.", ""},
    {"PronounAfterAnAccentedQuestionWordIsAWord", R"(<w>cuánto</w><transChange type="added">nos</transChange><w>ayudó</w>)",
     "cuánto nos ayudó", ""},
    {"EnglishInsertionKeepsItsBlanks", R"(<w>many</w> <transChange type="added">are</transChange> they)",
     "many are they", ""},
};

// A blank separates an insertion from a neighbouring word, but punctuation after the insertion
// gets none. A short pronoun joins a verb before it with no blank, yet after "no", a name or an
// accented question word it stays a separate word. English insertions already keep their blanks.
INSTANTIATE_TEST_SUITE_P(Insertions, VerseTextTest, ::testing::ValuesIn(kInsertions),
                         [](const auto& info) { return std::string(info.param.name); });

// With straightQuotes turned off, curly quotes pass through unchanged; the default straightens
// them, as CurlyQuotesStraightened shows.
TEST(VerseTextOptions, CurlyQuotesKeptOnRequest) {
  VerseTextOptions options;
  options.straightQuotes = false;
  EXPECT_EQ(StripVerseMarkup("\xE2\x80\x9Cyes\xE2\x80\x9D", options).text, "\xE2\x80\x9Cyes\xE2\x80\x9D");
}

TEST(StraightenQuotes, LowAndReversedQuotesAndPrimes) {
  // The low double quote and the double prime become a straight double quote, and the reversed
  // quote and the prime become an apostrophe.
  EXPECT_EQ(StraightenQuotes("\xE2\x80\x9E" "a" "\xE2\x80\x9B" "b" "\xE2\x80\xB2" "c" "\xE2\x80\xB3"), "\"a'b'c\"");
  EXPECT_EQ(StraightenQuotes("\xE2\x80\x94"), "\xE2\x80\x94");  // an em dash is no quote
}

}  // namespace
}  // namespace vl::import

/*
 * Tests the import of Strong's dictionary entries into a list of names with meanings. Raw entry
 * markup is parsed into names, an own meaning, a first sense, pointers to other entries and a
 * kinship phrase. Meanings are then cleaned and judged fit to show. NamesBuilder takes Hebrew and
 * Greek entries by number, and Build asks callbacks for the spelling a text gives a word, how
 * often the text tags a word with an entry, and, optionally, whether a word is common; it yields
 * lines of name and meaning. In the filter tests, StrongsTags counts tags from OSIS verses and
 * TextWords learns capitalisation from the same verses as plain text, and these two feed the
 * callbacks.
 */
#include "import/strongs_names.h"

#include "import/strongs_tags.h"
#include "import/text_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace vl::import {
namespace {

// Entries as the SWORD modules hold them (pronunciations left out).
constexpr const char* kH1 =
    R"(<entryFree n="1"> <orth>אב</orth><lb/> <def>A primitive word;<lb/> <hi rend="italic">father</hi> in a literal and {immediate} or figurative and remote <hi rend="bold">application:</hi> - {chief} (fore-) father. Compare names in "Abi-"</def> </entryFree>)";
// This entry is of foreign origin and has no italic gloss before its braced name, so the name
// Abagtha is found but no meaning is.
constexpr const char* kH5 =
    R"(<entryFree n="5"> <def>Of foreign origin;<lb/> <hi rend="italic">{Abagtha}</hi> a eunuch of <hi rend="bold">Xerxes:</hi> - Abagtha.</def> </entryFree>)";
// The italic "meadow" is expected to keep its article, as "a meadow", and the ref text H58 becomes
// the pointer.
constexpr const char* kH59 =
    R"(<entryFree n="59"> <def>From <ref target="StrongsHebrew:58">H58</ref>; a <hi rend="italic">meadow</hi>;<lb/> <hi rend="italic">{Abel}</hi> the name of two places in <hi rend="bold">Palestine:</hi> - Abel.</def> </entryFree>)";
constexpr const char* kH85 =
    R"(<entryFree n="85"> <def>Contracted from <ref target="StrongsHebrew:1">H1</ref> and an unused root (probably meaning to <hi rend="italic">be populous</hi>);<lb/> <hi rend="italic">father of a multitude</hi>;<lb/> <hi rend="italic">{Abraham}</hi> the later name of <hi rend="bold">Abram:</hi> - Abraham.</def> </entryFree>)";
constexpr const char* kH89 =
    R"(<entryFree n="89"> <def>Probably from <ref target="StrongsHebrew:1">H1</ref>;<lb/> <hi rend="italic">{Agee}</hi> an <hi rend="bold">Israelite:</hi> - Agee.</def> </entryFree>)";
// Braces sit inside and around the italics, and the gloss goes on after "that is", so the first
// sense must stop at "ruddy".
constexpr const char* kH120 =
    R"(<entryFree n="120"> <def>From <ref target="StrongsHebrew:119">H119</ref>; <hi rend="italic">{ruddy}</hi> that {is} a <hi rend="italic">human being</hi> (an individual or the {species} {<hi rend="italic">mankind</hi>} etc.): - X {another} + {hypocrite} man person.</def> </entryFree>)";
constexpr const char* kH121 =
    R"(<entryFree n="121"> <def>The same as <ref target="StrongsHebrew:120">H120</ref>; <hi rend="italic">{Adam}</hi> the name of the first {man} also of a place in <hi rend="bold">Palestine:</hi> - Adam.</def> </entryFree>)";
constexpr const char* kH1412 =
    R"(<entryFree n="1412"> <def>By reduplication from <ref target="StrongsHebrew:1413">H1413</ref> (in the sense of <hi rend="italic">cutting</hi>) <hi rend="italic">cleft</hi>;<lb/> <hi rend="italic">{Gudgodah}</hi> a place in the <hi rend="bold">Desert:</hi> - Gudgodah.</def> </entryFree>)";
constexpr const char* kH1892 =
    R"(<entryFree n="1892"> <def>From <ref target="StrongsHebrew:1891">H1891</ref>; <hi rend="italic">emptiness</hi> or <hi rend="italic">vanity</hi>; figuratively something <hi rend="italic">transitory</hi> and <hi rend="italic">unsatisfactory</hi>; often used as an <hi rend="bold">adverb:</hi> - X {altogether} {vain} vanity.</def> </entryFree>)";
constexpr const char* kH1893 =
    R"(<entryFree n="1893"> <def>The same as <ref target="StrongsHebrew:1892">H1892</ref>; <hi rend="italic">{Hebel}</hi> the son of <hi rend="bold">Adam:</hi> - Abel.</def> </entryFree>)";
// Jehoshua is italic without braces, Joshua is braced inside a parenthesis, and the renderings
// after " - " add Jehoshuah; another ref sits in braces after "Compare".
constexpr const char* kH3091 =
    R"(<entryFree n="3091"> <def>From <ref target="StrongsHebrew:3068">H3068</ref> and <ref target="StrongsHebrew:3467">H3467</ref>; <hi rend="italic">Jehovah-saved</hi>;<lb/> <hi rend="italic">Jehoshua</hi> (that {is} {Joshua}) the Jewish <hi rend="bold">leader:</hi> - {Jehoshua} {Jehoshuah} Joshua. Compare {<ref target="StrongsHebrew:1954">H1954</ref>} <ref target="StrongsHebrew:3442">H3442</ref>.</def> </entryFree>)";
constexpr const char* kH3478 =
    R"(<entryFree n="3478"> <def>From <ref target="StrongsHebrew:8280">H8280</ref> and <ref target="StrongsHebrew:410">H410</ref>; <hi rend="italic">he will rule</hi> as <hi rend="italic">God</hi>;<lb/> <hi rend="italic">{Jisrael}</hi> a symbolical name of Jacob; also (typically) of his <hi rend="bold">posterity:</hi> - Israel.</def> </entryFree>)";
// "Patronymic from" with "descendant of" is expected to give the kinship "descendant of", with a
// pointer to H3478.
constexpr const char* kH3481 =
    R"(<entryFree n="3481"> <def>Patronymic from <ref target="StrongsHebrew:3478">H3478</ref>; a <hi rend="italic">Jisreelite</hi> or descendant of <hi rend="bold">Jisrael:</hi> - of {Israel} Israelite.</def> </entryFree>)";
// The italic "sterility" follows the pointer clause and is expected as the meaning; the italic
// "Arab" after it is a name, not a meaning.
constexpr const char* kH6152 =
    R"(<entryFree n="6152"> <def>From <ref target="StrongsHebrew:6150">H6150</ref> in the figuratively sense of <hi rend="italic">sterility</hi>;<lb/> <hi rend="italic">Arab</hi> (that {is} {<hi rend="italic">Arabia</hi>}) a country East of <hi rend="bold">Palestine:</hi> - Arabia.</def> </entryFree>)";
constexpr const char* kH6215 =
    R"(<entryFree n="6215"> <def>From <ref target="StrongsHebrew:6213">H6213</ref> (in the original sense of <hi rend="italic">handling</hi>); <hi rend="italic">rough</hi> (that {is} sensibly <hi rend="italic">felt</hi>);<lb/> <hi rend="italic">{Esav}</hi> a son of Isaac, including his posterity: - Esau.</def> </entryFree>)";
// Greek entries have another layout: the derivation sits in orig, a plain gloss follows the line
// break, and renderings come after a double hyphen instead of " - ".
constexpr const char* kG406 =
    R"(<entryFree n="00406"> <orth>Ἀνδρέας</orth> <def><orig>from <ref target="StrongsGreek:435">G435</ref>;</orig><lb/> manly; Andreas, an Israelite:--Andrew. </def> </entryFree>)";
// The ref target names StrongsGreek but its text reads H03091; the parse is expected to give the
// pointer "H3091", keeping the H of the text and dropping the zeros.
constexpr const char* kG2424 =
    R"(<entryFree n="02424"> <def><orig>of Hebrew origin (<ref target="StrongsGreek:03091">H03091</ref>);</orig><lb/> Jesus (i.e. Jehoshua), the name of our Lord and two (three) other Israelites:--Jesus. </def> </entryFree>)";
// The gloss "little" stands first inside a parenthesis, ahead of "but remotely from a derivative
// of G3973".
constexpr const char* kG3972 =
    R"(<entryFree n="03972"> <def><orig>of Latin origin;</orig><lb/> (little; but remotely from a derivative of <ref target="StrongsGreek:3973">G3973</ref>, meaning the same); Paulus, the name of a Roman and of an apostle:--Paul, Paulus. </def> </entryFree>)";
// The meaning keeps "(piece of)" but drops "(larger than G3037)", whose only content is a pointer,
// and it stops before "as a name".
constexpr const char* kG4074 =
    R"(<entryFree n="04074"> <def><orig>apparently a primary word;</orig><lb/> a (piece of) rock (larger than <ref target="StrongsGreek:3037">G3037</ref>); as a name, Petrus, an apostle:--Peter, rock. Compare <ref target="StrongsGreek:2786">G2786</ref>. </def> </entryFree>)";
// Its renderings hold no capitalised name, so the Greek parse must give no names.
constexpr const char* kG230 =
    R"(<entryFree n="00230"> <def><orig>adverb from <ref target="StrongsGreek:227">G227</ref>;</orig><lb/> truly:--indeed, surely, verily. </def> </entryFree>)";

// What one entry says: the names it gives (some of them), its own meaning,
// the first sense of the word, the words it comes from.
struct EntryCase {
  const char* name;
  // Selects ParseGreekEntry instead of ParseHebrewEntry, since the two layouts differ.
  bool greek;
  const char* raw;
  std::vector<std::string> names;  // each must be among the entry's names; empty: no name entry
  // Compared exactly; empty means the entry gives no meaning of its own.
  const char* meaning;
  const char* primary;               // null: not checked
  std::vector<std::string> pointers;  // empty: not checked
  // Always compared; empty when the entry states no kinship.
  const char* kinship;
};
// Lets gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class EntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryTest, Parses) {
  const EntryCase& c = GetParam();
  const StrongsEntry e = c.greek ? ParseGreekEntry(c.raw) : ParseHebrewEntry(c.raw);
  // An empty list requires no names at all. A non-empty list only asks that each listed name be
  // among those parsed, so extra names still pass.
  if (c.names.empty()) {
    EXPECT_TRUE(e.names.empty());
  }
  for (const std::string& name : c.names) {
    EXPECT_NE(std::find(e.names.begin(), e.names.end(), name), e.names.end()) << name;
  }
  EXPECT_EQ(e.meaning, c.meaning);
  if (c.primary) {
    EXPECT_EQ(e.primary, c.primary);
  }
  // When checked, pointers are compared as a whole, so their order and count must match; for
  // example, kH85 must give just {"H1"}.
  if (!c.pointers.empty()) {
    EXPECT_EQ(e.pointers, c.pointers);
  }
  EXPECT_EQ(e.kinship, c.kinship);
}

// Case names become test names through the generator below, so each must be unique and made only
// of letters and digits. For kH85, the italic "be populous" inside the derivation's parenthesis is
// passed over; "father of a multitude", the italic clause just before the braced name, is the
// meaning.
const EntryCase kEntries[] = {
    {"OrdinaryWordIsNoName", false, kH1, {}, "", "father", {}, ""},
    {"MeaningIsTheClauseBeforeTheName", false, kH85, {"Abraham"}, "father of a multitude", nullptr, {"H1"}, ""},
    {"MeaningWithItsArticle", false, kH59, {"Abel"}, "a meadow", nullptr, {"H58"}, ""},
    {"NameWithoutBracesAndRenderedNames", false, kH3091, {"Jehoshua", "Joshua", "Jehoshuah"}, "Jehovah-saved", nullptr,
     {}, ""},
    {"ForeignNameHasNoMeaning", false, kH5, {"Abagtha"}, "", nullptr, {}, ""},
    {"NameAfterThePointerClause", false, kH1893, {"Hebel", "Abel"}, "", nullptr, {"H1892"}, ""},
    {"SenseOfTheRootJoinedByOr", false, kH1892, {}, "", "emptiness or vanity", {}, ""},
    {"FirstSenseStopsWhereTheGlossGoesOn", false, kH120, {}, "", "ruddy", {}, ""},
    {"ItalicsAfterThePointerOnly", false, kH6152, {"Arab", "Arabia"}, "sterility", nullptr, {}, ""},
    {"ParenthesisOfTheDerivationLeftBehind", false, kH1412, {"Gudgodah"}, "cleft", nullptr, {}, ""},
    {"ParenthesisOfTheMeaningKeptWhole", false, kH6215, {"Esau"}, "rough (that is sensibly felt)", nullptr, {}, ""},
    {"PatronymicIsKinship", false, kH3481, {"Israelite"}, "", nullptr, {"H3478"}, "descendant of"},
    {"GreekMeaningBeforeTheNameClause", true, kG406, {"Andrew"}, "manly", nullptr, {}, ""},
    {"GreekOfHebrewOriginIsAPointer", true, kG2424, {"Jesus"}, "", nullptr, {"H3091"}, ""},
    {"GreekAsANamePointerInParenthesesLeftOut", true, kG4074, {"Peter"}, "a (piece of) rock", nullptr, {}, ""},
    {"GreekGlossInParenthesesFirstClause", true, kG3972, {"Paul", "Paulus"}, "little", nullptr, {}, ""},
    {"GreekOrdinaryWordIsNoName", true, kG230, {}, "", nullptr, {}, ""},
};

INSTANTIATE_TEST_SUITE_P(Strongs, EntryTest, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
  const char* name;
  const char* input;
  const char* expected;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class CleanMeaningTest : public ::testing::TestWithParam<TextCase> {};

// As the cases show, CleanMeaning trims, drops braces, turns a comma into a semicolon, and drops a
// parenthesis that holds only a pointer. It also drops a lone parenthesis mark, cuts a dangling
// "i.e." or "(that is", and gives empty text when the result is too long to show.
TEST_P(CleanMeaningTest, Cleans) { EXPECT_EQ(CleanMeaning(GetParam().input), GetParam().expected); }

const TextCase kCleanings[] = {
    {"NoCommasNoBraces", " {breath}, vapour; ", "breath; vapour"},
    {"PointerInParenthesesLeftOut", "a rock (larger than G3037)", "a rock"},
    {"UnbalancedParenthesisLeftOut", "unbalanced (paren", "unbalanced paren"},
    {"DanglingIe", "descendant of Israel i.e.", "descendant of Israel"},
    {"DanglingThatIs", "a hillock (that is", "a hillock"},
    {"TooLong", "a gloss that goes on and on well past anything that a names line could show in its small box",
     ""},
};

INSTANTIATE_TEST_SUITE_P(Strongs, CleanMeaningTest, ::testing::ValuesIn(kCleanings),
                         [](const auto& info) { return std::string(info.param.name); });

struct CleanCase {
  const char* name;
  const char* meaning;
  const char* forName;
  bool clean;
};
void PrintTo(const CleanCase& c, std::ostream* os) { *os << c.name; }

class IsCleanMeaningTest : public ::testing::TestWithParam<CleanCase> {};

// A meaning is judged for the name it would stand beside. It must not be or contain that name or
// another spelling of it, and it must not be only names, a pointer, an origin phrase, or only
// small words. Three letters are enough, as "fat" for Chesil shows.
TEST_P(IsCleanMeaningTest, Judges) {
  EXPECT_EQ(IsCleanMeaning(GetParam().meaning, GetParam().forName), GetParam().clean);
}

const CleanCase kJudgements[] = {
    {"PlainMeaning", "father of a multitude", "Abraham", true},
    {"HyphenatedMeaning", "Jehovah-saved", "Joshua", true},
    {"CapitalisedWordInAMeaning", "God has blessed", "Barachel", true},
    {"StrongsPointer", "From H6150 in the figuratively sense of sterility", "Arabia", false},
    {"DerivativeOfAPointer", "but remotely from a derivative of G3973", "Paul", false},
    {"OriginWithoutNumber", "of Latin origin", "Paul", false},
    {"TheNameItself", "Adam", "Adam", false},
    {"TheNameAmongItsWords", "masters of Judah", "Judah", false},
    {"AnotherSpellingOfTheName", "Jochanan", "John", false},
    {"OnlyNames", "Jabesh of Gilad", "Gilead", false},
    {"DanglingIe", "an Israelite i.e.", "Israelite", false},
    {"Empty", "", "Abel", false},
    {"OnlySmallWords", "in", "Baana", false},
    {"ArticleAndAName", "an Achaian", "Achaicus", false},
    {"ThreeLetterWord", "fat", "Chesil", true},
};

INSTANTIATE_TEST_SUITE_P(Strongs, IsCleanMeaningTest, ::testing::ValuesIn(kJudgements),
                         [](const auto& info) { return std::string(info.param.name); });

std::string UpperAscii(std::string s) {
  // The cast to unsigned char keeps bytes above 0x7F from reaching std::toupper as negative
  // values, which it does not accept.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

class NamesBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Numbers go in padded, as "00001", and bare, as "5". Agee's meaning "father" comes through
    // its pointer H1 to the entry added as "00001", so the builder must treat the two forms as the
    // same number.
    for (const auto& [number, raw] : std::map<const char*, const char*>{
             {"00001", kH1}, {"5", kH5}, {"59", kH59}, {"85", kH85}, {"89", kH89}, {"120", kH120}, {"121", kH121},
             {"1892", kH1892}, {"1893", kH1893}, {"3091", kH3091}, {"3478", kH3478}, {"3481", kH3481}}) {
      builder_.AddHebrew(number, raw);
    }
    // Greek entries are added after the Hebrew ones. Jesus gets "Jehovah-saved" through G2424's
    // pointer H3091, so pointers reach from Greek entries into Hebrew ones.
    builder_.AddGreek("02424", kG2424);
    builder_.AddGreek("00406", kG406);
    builder_.AddGreek("03972", kG3972);
  }
  // 'Abel' as the text tags it: Adam's son more often than the meadow.
  std::vector<std::string> Build(int meadowTags, int sonTags, std::size_t* leftOut = nullptr) const {
    // This stands in for the text: only the listed words get a spelling, so Hebel, Andrew and
    // every other name get an empty one and count as absent.
    const auto spelling = [](const std::string& upper) -> std::string {
      for (const char* w : {"Abagtha", "Abel", "Abraham", "Adam", "Agee", "Israel", "Israelite", "Joshua", "Jesus", "Paul"}) {
        if (UpperAscii(w) == upper) return w;
      }
      return {};
    };
    // Only ABEL is tagged, with H59 for the meadow and H1893 for Adam's son; every other pair of
    // word and entry counts zero.
    const auto tags = [&](const std::string& upper, const std::string& entry) {
      if (upper != "ABEL") return 0;
      return entry == "H59" ? meadowTags : entry == "H1893" ? sonTags : 0;
    };
    std::vector<std::string> got;
    // Each line is flattened to "name,meaning" so that a whole list compares in one EXPECT_EQ.
    for (const NameLine& l : builder_.Build(spelling, tags, leftOut)) got.push_back(l.name + "," + l.meaning);
    return got;
  }
  NamesBuilder builder_;
};

TEST_F(NamesBuilderTest, MeaningsOfTheNamesTheTextHolds) {
  std::size_t leftOut = 0;
  const std::vector<std::string> expected = {
      "Abel,emptiness or vanity",       // tagged as Adam's son: the word it is the same as (H1892)
      "Abraham,father of a multitude",  // its own meaning
      "Adam,ruddy",                     // no meaning of its own, and the name is not one: the word it comes from
      "Agee,father",                    // no meaning of its own: the word it comes from (H1)
      "Israel,he will rule as God",
      "Israelite,descendant of Israel",  // a patronymic of Israel
      "Jesus,Jehovah-saved",             // Greek, of Hebrew origin: the Hebrew name's meaning
      "Joshua,Jehovah-saved",
      "Paul,little",
  };  // Abagtha: no meaning anywhere; Andrew: not in the text
  // With 3 meadow tags against 8 for the son, H1893 wins. It has no meaning of its own, so Abel
  // takes the first sense of H1892, "emptiness or vanity". The expected list is in name order.
  EXPECT_EQ(Build(3, 8, &leftOut), expected);
  // One spelt name is left out for lack of any meaning, Abagtha by the note on the list; Andrew is
  // not counted, since the text never spells it.
  EXPECT_EQ(leftOut, 1u);
}

TEST_F(NamesBuilderTest, TheEntryTaggedMostOftenOnTheNameWins) {
  // With 8 meadow tags against 3, H59 wins and gives "a meadow".
  EXPECT_EQ(Build(8, 3).front(), "Abel,a meadow");
  // With no tags at all, Abel takes the first of its two entries, H59.
  EXPECT_EQ(Build(0, 0).front(), "Abel,a meadow");  // untagged: the first entry
  // A single tag is enough to move it to H1893.
  EXPECT_EQ(Build(0, 1).front(), "Abel,emptiness or vanity");
}

constexpr const char* kH1168 =
    R"(<entryFree n="1168"> <def>The same as <ref target="StrongsHebrew:1167">H1167</ref>; <hi rend="italic">{Baal}</hi> a Phoenician <hi rend="bold">deity:</hi> - {Baal} [plural] Baalim.</def> </entryFree>)";
constexpr const char* kH1176 =
    R"(<entryFree n="1176"> <def>From <ref target="StrongsHebrew:1168">H1168</ref> and <ref target="StrongsHebrew:2070">H2070</ref>; <hi rend="italic">Baal of</hi> (the) <hi rend="italic">Fly</hi>;<lb/> <hi rend="italic">Baal {Zebub}</hi> a special deity of the <hi rend="bold">Ekronites:</hi> - Baal-zebub.</def> </entryFree>)";
// Here the derivation stands outside def, so "heroic" is the first thing inside it.
constexpr const char* kG2264 =
    R"(<entryFree n="02264"> compound of <ref target="StrongsGreek:1491">G1491</ref>;<lb/> <def>heroic; Herod, the name of four Jewish kings:--Herod. </def> </entryFree>)";
// The filter expects "partisans of Herod", the words after "i.e.", as the Herodians' meaning.
constexpr const char* kG2265 =
    R"(<entryFree n="02265"> <def><orig>plural of a derivative of <ref target="StrongsGreek:2264">G2264</ref>;</orig><lb/> Herodians, i.e. partisans of Herod:--Herodians. </def> </entryFree>)";
// This entry has no meaning of its own and is the same as G4735, so Stephen is expected to take
// that entry's first sense.
constexpr const char* kG4736 =
    R"(<entryFree n="04736"> <def><orig>the same as <ref target="StrongsGreek:4735">G4735</ref>;</orig><lb/> Stephanus, a Christian:--Stephen. </def> </entryFree>)";
// Both the long parenthesis that ends in G1238 and the trailing ", literally or figuratively" must
// go, leaving "a chaplet".
constexpr const char* kG4735 =
    R"(<entryFree n="04735"> <def><orig>from an apparently primary stephō (to twine or wreathe);</orig><lb/> a chaplet (as a badge of royalty, a prize in the public games or a symbol of honor generally; but more conspicuous and elaborate than the simple fillet, <ref target="StrongsGreek:1238">G1238</ref>), literally or figuratively:--crown. </def> </entryFree>)";
// The kind of entry whose renderings made common words names: its KJV
// renderings hold capitalised words that the text writes as common words.
constexpr const char* kH1439 =
    R"(<entryFree n="1439"> <def>From <ref target="StrongsHebrew:1438">H1438</ref>; <hi rend="italic">feller</hi> (that {is} <hi rend="italic">warrior</hi>);<lb/> <hi rend="italic">{Gidon}</hi> an <hi rend="bold">Israelite:</hi> - Gideon King See That.</def> </entryFree>)";

// The names filter over a text: a word is a name where the text writes it
// so, and takes the meaning of the entry the text tags on it most often.
class NamesFilter : public ::testing::Test {
 protected:
  // Each verse goes into tags_ as markup, for the tag counts, and into words_ as plain text, for
  // spelling and common-word checks, so both see the same words.
  void SetUp() override {
    for (const auto& [number, raw] : std::map<const char*, const char*>{
             {"59", kH59}, {"1168", kH1168}, {"1176", kH1176}, {"1439", kH1439}, {"1892", kH1892}, {"1893", kH1893}}) {
      builder_.AddHebrew(number, raw);
    }
    for (const auto& [number, raw] :
         std::map<const char*, const char*>{{"2264", kG2264}, {"2265", kG2265}, {"4735", kG4735}, {"4736", kG4736}}) {
      builder_.AddGreek(number, raw);
    }
    // King, See and That appear at verse openings, after commas and in lower case, while the
    // renderings of H1439 list them capitalised; only the common-word callback keeps them out.
    for (const char* verse : {
             R"(And <w lemma="strong:H1893">Abel</w> was a keeper of sheep, and the king said, See that it be so.)",
             R"(Go, enquire of <w lemma="strong:H1176">Baal-zebub</w> the god of Ekron. See, the king of Israel.)",
             R"(The <w lemma="strong:G2265">Herodians</w> came, and <w lemma="strong:G4736">Stephen</w> said, That is the king.)",
             R"(And <w lemma="strong:H1439">Gideon</w> said to the king that he would see the fly.)",
             R"(King of kings. That is so. In the beginning.)"}) {
      tags_.AddVerse(verse);
      words_.Add(PlainOf(verse));
    }
  }
  // Keeps only the characters outside angle brackets, so a w element reduces to its word, such as
  // "Abel".
  static std::string PlainOf(std::string_view osis) {
    std::string plain;
    bool inTag = false;
    for (char c : osis) {
      if (c == '<') inTag = true;
      else if (c == '>') inTag = false;
      else if (!inTag) plain += c;
    }
    return plain;
  }
  // Passes nullptr for the left-out count and gives the common-word check as a fourth callback;
  // lines are keyed by name for lookup.
  std::map<std::string, std::string> Lines() const {
    std::map<std::string, std::string> lines;
    for (const NameLine& l : builder_.Build([&](const std::string& upper) { return words_.Spelling(upper); },
                                           [&](const std::string& upper, const std::string& entry) {
                                             return tags_.Count(upper, entry);
                                           },
                                           nullptr,
                                           [&](const std::string& upper) { return words_.IsCommonWord(upper); })) {
      lines[l.name] = l.meaning;
    }
    return lines;
  }
  NamesBuilder builder_;
  StrongsTags tags_;
  TextWords words_;
};

struct FilterCase {
  const char* name;
  const char* word;
  const char* meaning;  // nullptr: no entry
};
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class NamesFilterCases : public NamesFilter, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(NamesFilterCases, TakesNamesOnlyWithTheirMeaning) {
  const std::map<std::string, std::string> lines = Lines();
  const auto it = lines.find(GetParam().word);
  // A null meaning requires that the word yields no line at all.
  if (GetParam().meaning == nullptr) {
    EXPECT_EQ(it, lines.end()) << it->second;
    return;
  }
  // ASSERT ends the test here, before a missing line is read.
  ASSERT_NE(it, lines.end());
  EXPECT_EQ(it->second, GetParam().meaning);
}

INSTANTIATE_TEST_SUITE_P(
    Strongs, NamesFilterCases,
    ::testing::Values(FilterCase{"KingIsACommonWord", "King", nullptr},
                      FilterCase{"SeeIsACommonWord", "See", nullptr},
                      FilterCase{"ThatIsACommonWord", "That", nullptr},
                      FilterCase{"AbelAdamsSon", "Abel", "emptiness or vanity"},
                      FilterCase{"HerodiansArePartisans", "Herodians", "partisans of Herod"},
                      FilterCase{"BaalZebubOfTheFly", "Baal-zebub", "Baal of (the) Fly"},
                      FilterCase{"GideonStillAName", "Gideon", "feller (that is warrior)"},
                      FilterCase{"StephenWithoutGrammarNote", "Stephen", "a chaplet"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextWords, ANameIsCapitalisedInsideSentencesMostOften) {
  TextWords words;
  words.Add("And Abel said, See the king.");
  words.Add("King Saul came. That day they did see it, and that was all.");
  words.Add("Abel went.");  // opening a verse: says nothing either way
  // Abel is capitalised once inside a sentence and once at a verse opening, which does not count,
  // so the capital wins.
  EXPECT_EQ(words.Spelling("ABEL"), "Abel");
  // Saul stands inside the sentence after "King", so its capital counts even though the verse
  // opens one word earlier.
  EXPECT_EQ(words.Spelling("SAUL"), "Saul");
  // One capital and one lower-case use tie, and a tie gives no spelling.
  EXPECT_EQ(words.Spelling("SEE"), "");   // once 'See' after a comma, once 'see'
  EXPECT_EQ(words.Spelling("KING"), "");  // 'King' opens its verse
  EXPECT_EQ(words.Spelling("THAT"), "");
  // A word the text never holds gets an empty spelling.
  EXPECT_EQ(words.Spelling("MOSES"), "");
  // KING is written in lower case in the first verse and is capitalised only where it opens a
  // verse, so it is a common word.
  EXPECT_TRUE(words.IsCommonWord("KING"));
  EXPECT_FALSE(words.IsCommonWord("ABEL"));
}

struct UsageNoteCase {
  const char* name;
  const char* input;
  const char* expected;
};
void PrintTo(const UsageNoteCase& c, std::ostream* os) { *os << c.name; }
class UsageNotes : public ::testing::TestWithParam<UsageNoteCase> {};

// Notes such as "literally or figuratively" and "by implication" are cut together with the comma
// that leads them. A parenthesis left empty goes too, while one that still holds words keeps them.
TEST_P(UsageNotes, AreLeftOut) { EXPECT_EQ(CleanMeaning(GetParam().input), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Strongs, UsageNotes,
    ::testing::Values(UsageNoteCase{"AfterAComma", "a chaplet, literally or figuratively", "a chaplet"},
                      UsageNoteCase{"InsideParentheses", "a \"father\" (literally or figuratively, near or more remote)",
                                    "a \"father\" (near or more remote)"},
                      UsageNoteCase{"AfterAParenthesis", "fruit (as plucked), literally or figuratively", "fruit (as plucked)"},
                      UsageNoteCase{"AloneInParentheses", "strength (by implication)", "strength"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl::import

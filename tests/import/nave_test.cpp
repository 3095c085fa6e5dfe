/*
 * Checks the conversion of Nave topic entries into an outline of plain text plus a list of
 * references in reader form. ConvertReference turns one tagged reference into reader text or a
 * failure status, checked against the VerseIndex from SmallIndex, or for form only when given
 * none. RecoverNumberedBookReference reads references whose numbered book is split across the end
 * of the tag. ConvertNaveEntry applies both to a whole entry and adds to a ReferenceCounts the
 * caller passes in, which TopicList::Add also adjusts when it joins entries of one headword.
 */
#include "import/nave.h"

#include <gtest/gtest.h>

#include <set>

#include "import/book_names.h"
#include "import/nave_recovery.h"
#include "import/verse_index.h"

namespace vl::import {
namespace {

// Genesis: 50 chapters of 30 verses; every other book: 150 chapters of 180.
VerseIndex SmallIndex() {
  // Counts are indexed by the book's position in CanonBooks, and each inner vector holds one verse
  // count per chapter.
  std::vector<std::vector<int>> counts(CanonBooks().size(), std::vector<int>(150, 180));
  counts[0] = std::vector<int>(50, 30);
  counts[static_cast<std::size_t>(*BookOfOsis("Obad") - 1)].clear();  // a Bible without it
  return VerseIndex(std::move(counts));
}

using Status = ConvertedReference::Status;

// One reference as the module writes it: osisRef is the tag's attribute, shown the text inside the
// tag, and before and after the text around it. Status and text are what ConvertReference must
// return, with text empty whenever the status is not Ok.
struct RefCase {
  const char* name;
  const char* osisRef;
  const char* shown;
  const char* before;
  const char* after;
  Status status;
  const char* text;
};
void PrintTo(const RefCase& c, std::ostream* os) { *os << c.name; }

class ReferenceTest : public ::testing::TestWithParam<RefCase> {};

TEST_P(ReferenceTest, Converts) {
  const RefCase& c = GetParam();
  const VerseIndex index = SmallIndex();
  const ConvertedReference r = ConvertReference(c.osisRef, c.shown, c.before, c.after, &index);
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.text, c.text);
}

// Gen 51 and Gen 1:31 lie past Genesis's 50 chapters of 30 verses, and Obadiah has no chapters, so
// those cases are NotInText. A range over two chapters is CrossChapter, PrAzar is OtherCanon, and
// shown text that disagrees with the osisRef, or that has words glued on either side, is Garbled.
// Ok texts cut the name to three letters, and a numbered book keeps its digit (1Sam). Philemon
// shares its start with an earlier book and gets Phile.
const RefCase kRefs[] = {
    {"Verse", "Gen.8.20", "Ge 8:20", " ", " ", Status::Ok, "Gen 8:20"},
    {"VerseRange", "John.3.16-John.3.18", "Joh 3:16-18", "; ", "; ", Status::Ok, "Joh 3:16-18"},
    {"WholeChapter", "1Chr.24", "24", "; ", "", Status::Ok, "1Chr 24"},
    {"VerseShownAlone", "Gen.4.25", "25", ",", " ", Status::Ok, "Gen 4:25"},
    {"ChapterAndVerseShown", "Lev.11.1", "11:1", "; ", ";", Status::Ok, "Lev 11:1"},
    {"NumberedBook", "1Sam.12.8", "1Sa 12:8", " ", ";", Status::Ok, "1Sam 12:8"},
    {"AbbreviationWithBlanks", "Judg.12.13-Judg.12.15", "Jud  12:13-15", " ", " ", Status::Ok, "Jud 12:13-15"},
    {"SongName", "Song.2.1", "So 2:1", " ", "", Status::Ok, "Son 2:1"},
    {"ChapterRangeOfWholeChapters", "Exod.28", "Ex 28", " ", ";", Status::Ok, "Exo 28"},
    {"TextGluedAfter", "Mic.2", "Micah 2", "Son of ", "Ch 34:20 ", Status::Garbled, ""},
    {"TextGluedBefore", "Chr.34.20", "Ch 34:20", "Son of Micah 2", " ", Status::Garbled, ""},
    {"ShownVerseDisagrees", "Gen.4.25", "26", ",", " ", Status::Garbled, ""},
    {"ShownChapterDisagrees", "Gen.8.20", "Ge 9:20", " ", " ", Status::Garbled, ""},
    {"ShownRangeCutShort", "Judg.12.13-Judg.12.15", "12:13", " ", " ", Status::Garbled, ""},
    {"ShownNotAReference", "Gen.8.20", "see above", " ", " ", Status::Garbled, ""},
    {"ShownEmpty", "Gen.8.20", "", " ", " ", Status::Garbled, ""},
    {"OsisRefWithoutChapter", "Gen", "Ge", " ", " ", Status::Garbled, ""},
    {"OsisRefNotNumbers", "Gen.x.1", "Ge x:1", " ", " ", Status::Garbled, ""},
    {"OsisRefLeadingZero", "Gen.08.20", "Ge 8:20", " ", " ", Status::Garbled, ""},
    {"RangeIntoAnotherBook", "Gen.50.1-Exod.1.1", "Ge 50:1-Ex 1:1", " ", " ", Status::Garbled, ""},
    {"RangeReversed", "Gen.3.5-Gen.3.2", "3:5-2", " ", " ", Status::Garbled, ""},
    {"RangeOfVerseToChapter", "Gen.3.5-Gen.4", "3:5-4", " ", " ", Status::Garbled, ""},
    {"RangeOverChapterEnd", "Gen.1.31-Gen.2.3", "Ge 1:31-2:3", " ", " ", Status::CrossChapter, ""},
    {"BookOutsideTheCanon", "PrAzar.1.1", "PrAz 1:1", " ", " ", Status::OtherCanon, ""},
    {"ChapterNotInText", "Gen.51.1", "Ge 51:1", " ", " ", Status::NotInText, ""},
    {"VerseNotInText", "Gen.1.31", "Ge 1:31", " ", " ", Status::NotInText, ""},
    {"RangeEndNotInText", "Gen.1.29-Gen.1.31", "Ge 1:29-31", " ", " ", Status::NotInText, ""},
    {"BookNotInText", "Obad.1.4", "Ob 1:4", " ", " ", Status::NotInText, ""},
    {"WholeChapterOfABookNotInText", "Obad.1", "Ob 1", " ", " ", Status::NotInText, ""},
    {"LaterOfTwoBooksWithTheSameBeginning", "Phlm.1.10", "Phm 1:10", " ", " ", Status::Ok, "Phile 1:10"},
    {"LongPsalmRangeTakesTheShortestPrefix", "Ps.119.100-Ps.119.102", "Ps 119:100-102", " ", " ", Status::Ok,
     "Ps 119:100-102"},
    {"ShortPsalmRangeKeepsThreeLetters", "Ps.119.96-Ps.119.100", "Ps 119:96-100", " ", " ", Status::Ok,
     "Psa 119:96-100"},
};

// In the last two cases, Psa 119:100-102 would take fifteen characters and Ps is expected. The
// fourteen-character Psa 119:96-100 keeps Psa.
INSTANTIATE_TEST_SUITE_P(Nave, ReferenceTest, ::testing::ValuesIn(kRefs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConvertReference, WithoutIndexNothingIsCheckedForExistence) {
  // With no index only the form is checked, so chapter 99 is still Ok.
  EXPECT_EQ(ConvertReference("Gen.99.1", "Ge 99:1", "", "", nullptr).text, "Gen 99:1");
}

// Five numbered items, a cross-reference to another topic, and one verse shown without its book
// (9:36). The fifth item has Ch 34:20 glued right after its Micah 2 tag.
constexpr const char* kAbdon =
    R"(<entryFree n="ABDON"> <def> <lb/>1. A judge of Israel, in the time of the judges <ref osisRef="Judg.12.13-Judg.12.15">Jud  12:13-15</ref> )"
    R"(<lb/>2. A Levitical city <ref osisRef="Josh.21.30">Jos 21:30</ref>; <ref osisRef="1Chr.6.74">1Ch 6:74</ref> )"
    R"(<lb/>3. A Benjamite chief <ref osisRef="1Chr.8.23">1Ch 8:23</ref> <list> <item>See <ref target="Nave:ACHBOR">ACHBOR</ref></item> </list> )"
    R"(<lb/>4. Son of Gibeon <ref osisRef="1Chr.8.30">1Ch 8:30</ref>; <ref osisRef="1Chr.9.36">9:36</ref> )"
    R"(<lb/>5. Son of <ref osisRef="Mic.2">Micah 2</ref>Ch 34:20 <list> <item>Also called ACHBOR <ref osisRef="2Kgs.22.12">2Ki 22:12</ref></item> </list> </def> </entryFree>)";

TEST(ConvertNaveEntry, OutlineWithoutReferencesAndReferencesInReaderForm) {
  ReferenceCounts counts;
  const VerseIndex index = SmallIndex();
  // The glued tag is Garbled for ConvertReference alone, but ConvertNaveEntry recovers it. So it
  // counts as recovered, not garbled, and it is among the eight written.
  const NaveEntry e = ConvertNaveEntry("ABDON", kAbdon, &index, counts);
  EXPECT_EQ(e.headword, "ABDON");
  EXPECT_EQ(e.definition,
            "1. A judge of Israel, in the time of the judges. 2. A Levitical city. 3. A Benjamite chief. See ACHBOR. "
            "4. Son of Gibeon. 5. Son of Micah. Also called ACHBOR");
  // 'Micah 2' glued to 'Ch 34:20' is 2 Chronicles 34:20.
  const std::vector<std::string> expected = {"Jud 12:13-15", "Jos 21:30", "1Chr 6:74", "1Chr 8:23",
                                             "1Chr 8:30", "1Chr 9:36", "2Chr 34:20", "2Kin 22:12"};
  EXPECT_EQ(e.references, expected);
  EXPECT_EQ(counts.written, 8u);
  EXPECT_EQ(counts.recovered, 1u);
  EXPECT_EQ(counts.garbled, 0u);
  EXPECT_TRUE(counts.garbledTopics.empty());
}

// The closing number of shown picks the numbered book, and the words before it are the name left
// in the outline. consumed counts the characters of after that the references used.
struct GluedCase {
  const char* name;
  const char* shown;
  const char* after;
  const char* recoveredName;  // empty: not of the shape
  std::vector<std::string> osisRefs;
  std::size_t consumed;
};
void PrintTo(const GluedCase& c, std::ostream* os) { *os << c.name; }

class NumberedBookRecovery : public ::testing::TestWithParam<GluedCase> {};

TEST_P(NumberedBookRecovery, ReadsTheShapesTheModuleHas) {
  const GluedCase& c = GetParam();
  // Ezra 1 with Ch 4:18 gives 1Chr.4.18 and consumes seven characters, leaving the blank. Sa
  // 19:13; with 17:25 stops after eight because with is no chapter. Ezra 3 fails because there is
  // no third Chronicles, and a blank right after the tag means nothing is glued.
  const auto found = RecoverNumberedBookReference(c.shown, c.after);
  // An empty recoveredName means the shape must not be recognized.
  if (*c.recoveredName == '\0') {
    EXPECT_FALSE(found.has_value());
    return;
  }
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->name, c.recoveredName);
  EXPECT_EQ(found->osisRefs, c.osisRefs);
  EXPECT_EQ(found->consumed, c.consumed);
}

// The shapes found in the module (JERED, MELECH, RULERS, AMBASSADORS, AMNESTY, ILLYRICUM, ...).
const GluedCase kGlued[] = {
    {"OneVerse", "Ezra 1", "Ch 4:18 ", "Ezra", {"1Chr.4.18"}, 7},
    {"TwoVerses", "Ezra 1", "Ch 4:17,19", "Ezra", {"1Chr.4.17", "1Chr.4.19"}, 10},
    {"AnotherChapterAfterASemicolon", "Micah 1", "Ch 8:35; 9:41,42", "Micah", {"1Chr.8.35", "1Chr.9.41", "1Chr.9.42"}, 16},
    {"VerseAndRange", "Zechariah 2", "Ch 24:2,17-25", "Zechariah", {"2Chr.24.2", "2Chr.24.17-2Chr.24.25"}, 13},
    {"Kings", "So 2", "Ki 17:4 ", "So", {"2Kgs.17.4"}, 7},
    {"Samuel", "Amos 2", "Sa 19:13; with 17:25", "Amos", {"2Sam.19.13"}, 8},
    {"Timothy", "Titus 2", "Ti 4:10", "Titus", {"2Tim.4.10"}, 7},
    {"FirstKingsAfterOneChapterBook", "Obadiah 1", "Ki 18:3,4", "Obadiah", {"1Kgs.18.3", "1Kgs.18.4"}, 9},
    {"UnknownAbbreviation", "Micah 2", "Xy 3:4", "", {}, 0},
    {"NoNumberInTheTag", "Ezra", "Ch 4:18", "", {}, 0},
    {"NoChapterAfterTheAbbreviation", "Ezra 1", "Ch and more", "", {}, 0},
    {"NothingGlued", "Ezra 1", " Ch 4:18", "", {}, 0},
    {"NoSuchNumberedBook", "Ezra 3", "Ch 4:18", "", {}, 0},
};

INSTANTIATE_TEST_SUITE_P(Nave, NumberedBookRecovery, ::testing::ValuesIn(kGlued),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConvertNaveEntry, TopicOfAWronglyTaggedReferenceGetsItBack) {
  ReferenceCounts counts;
  const VerseIndex index = SmallIndex();
  // The arrow opening the item is not kept. The name from the tag stays in the outline, and the
  // glued verse becomes the reference.
  const NaveEntry e = ConvertNaveEntry(
      "JERED", R"(<entryFree n="JERED"> <def> <lb/>→ Son of <ref osisRef="Ezra.1">Ezra 1</ref>Ch 4:18</def> </entryFree>)",
      &index, counts);
  EXPECT_EQ(e.definition, "Son of Ezra");
  EXPECT_EQ(e.references, std::vector<std::string>{"1Chr 4:18"});
}

TEST(ConvertNaveEntry, GarbledReferencesAreReportedByTopic) {
  ReferenceCounts counts;
  // Shown chapter 9 against osisRef chapter 8 is garbled even without an index, and the headword
  // is recorded under garbledTopics.
  ConvertNaveEntry("X", R"(<def><lb/>Odd <ref osisRef="Gen.8.20">Ge 9:20</ref></def>)", nullptr, counts);
  EXPECT_EQ(counts.garbled, 1u);
  EXPECT_EQ(counts.garbledTopics, std::set<std::string>{"X"});
}

TEST(ReferenceNamesOf, ATranslationsOwnNamesWholeWhenTheyFit) {
  // Positions 4, 42 and 61 of the English list hold Deuteronomy, John and 1 John, and the copy
  // replaces them.
  std::vector<std::string> spanish = EnglishBookNames();
  spanish[4] = "Deuteronomio";
  spanish[42] = "Juan";
  spanish[61] = "1Juan";
  const ReferenceBookNames names = ReferenceNamesOf(spanish);
  // Juan and 1Juan fit, so they are kept whole as written.
  EXPECT_EQ(ConvertReference("John.3.16", "Jn 3:16", " ", " ", nullptr, names).text, "Juan 3:16");
  EXPECT_EQ(ConvertReference("1John.4.8", "1Jn 4:8", " ", " ", nullptr, names).text, "1Juan 4:8");
  // 'Deuteronomio 6:4' is too long for the list.
  EXPECT_EQ(ConvertReference("Deut.6.4", "De 6:4", " ", " ", nullptr, names).text, "Deu 6:4");
}

// Names in UTF-8 stay so, their length counted in characters, not bytes.
TEST(ReferenceNamesOf, UTF8NamesWholeWhenTheyFitInCharacters) {
  std::vector<std::string> russian;
  // Books other than the two replaced keep their dataName.
  for (const CanonBook& book : CanonBooks()) russian.emplace_back(book.dataName);
  russian[4] = "\xD0\x92\xD1\x82\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB7\xD0\xB0\xD0\xBA\xD0\xBE\xD0\xBD\xD0\xB8\xD0\xB5";  // 'Второзаконие'
  russian[42] = "\xD0\x98\xD0\xBE\xD0\xB0\xD0\xBD\xD0\xBD\xD0\xB0";  // 'Иоанна'
  const ReferenceBookNames names = ReferenceNamesOf(russian, TextEncoding::kUtf8);
  // Eleven characters in seventeen bytes: it fits.
  EXPECT_EQ(ConvertReference("John.3.16", "Jn 3:16", " ", " ", nullptr, names).text,
            "\xD0\x98\xD0\xBE\xD0\xB0\xD0\xBD\xD0\xBD\xD0\xB0 3:16");
  // 'Второзаконие 6:4' does not: 'Вто 6:4'.
  EXPECT_EQ(ConvertReference("Deut.6.4", "De 6:4", " ", " ", nullptr, names).text, "\xD0\x92\xD1\x82\xD0\xBE 6:4");
}

TEST(ConvertNaveEntry, EveryReferenceKeptInOrderRepeatsOnce) {
  std::string raw = "<entryFree n=\"X\"><def><lb/>Topic ";
  for (int v = 1; v <= 90; ++v) {
    // For v from 1 to 79 this gives verses 2 to 80, then 1 at v = 80, then 2 to 11 again: eighty
    // distinct verses and ten repeats.
    const std::string verse = std::to_string(v % 80 + 1);
    raw += "<ref osisRef=\"Exod.1." + verse + "\">Ex 1:" + verse + "</ref>; ";
  }
  raw += "</def></entryFree>";
  ReferenceCounts counts;
  const NaveEntry e = ConvertNaveEntry("X", raw, nullptr, counts);
  // A repeat is dropped where it recurs, so first-seen order holds: Exo 1:2 comes first and Exo
  // 1:1, first seen eightieth, comes last.
  ASSERT_EQ(e.references.size(), 80u);
  EXPECT_EQ(e.references.front(), "Exo 1:2");
  EXPECT_EQ(e.references.back(), "Exo 1:1");
  EXPECT_EQ(counts.written, 80u);
  EXPECT_EQ(counts.duplicate, 10u);
  EXPECT_EQ(e.definition, "Topic");
}

// In the quotations a passage is paired with the one it quotes: a passage
// quoted twice stays beside each that quotes it, so the pairs read in order.
TEST(ConvertNaveEntry, APassagePairedByWithStaysBesideItsPartner) {
  const std::string raw =
      R"(<entryFree n="QUOTATIONS"><def><lb/>IN THE NEW TESTAMENT <ref osisRef="Matt.9.13">Mt 9:13</ref>; with )"
      R"(<ref osisRef="Hos.6.6">Ho 6:6</ref>. <ref osisRef="Matt.12.7">Mt 12:7</ref>; with )"
      R"(<ref osisRef="Hos.6.6">Ho 6:6</ref>. <ref osisRef="Matt.9.13">Mt 9:13</ref>. </def></entryFree>)";
  ReferenceCounts counts;
  const NaveEntry e = ConvertNaveEntry("QUOTATIONS", raw, nullptr, counts);
  // Hos 6:6 appears twice because each copy follows a with and sits beside its own Matthew
  // passage.
  EXPECT_EQ(e.references, (std::vector<std::string>{"Mat 9:13", "Hos 6:6", "Mat 12:7", "Hos 6:6"}));
  EXPECT_EQ(counts.duplicate, 1u);  // the last Mt 9:13, paired with nothing
}

TEST(ConvertNaveEntry, LongOutlineKeptWhole) {
  std::string raw = "<def>";
  std::string expected;
  for (int i = 0; i < 60; ++i) {
    raw += "<lb/>item number " + std::to_string(i) + " ";
    // Items are joined by a full stop and a blank, with none after the last, and all sixty are
    // expected.
    expected += (i ? ". item number " : "item number ") + std::to_string(i);
  }
  raw += "</def>";
  ReferenceCounts counts;
  EXPECT_EQ(ConvertNaveEntry("LONG", raw, nullptr, counts).definition, expected);
}

// Verses that the module left after the tag of a one-chapter book's
// reference ('Jude 1</ref>:9') belong to the reference, not to the outline.
TEST(ConvertNaveEntry, VersesAfterTheTagOfAOneChapterBook) {
  constexpr const char* kAngels =
      R"(<def><lb/>Of different orders <ref osisRef="Jude.1.1">Jude 1</ref>:9 <lb/>Messengers <ref osisRef="3John.1.1">3Jo 1</ref>:9,10; )"
      R"(<ref osisRef="Jude.1.1">Jude 1</ref>:8-13</def>)";
  ReferenceCounts counts;
  const NaveEntry e = ConvertNaveEntry("ANGEL", kAngels, nullptr, counts);
  EXPECT_EQ(e.definition, "Of different orders. Messengers");
  // The verses after the tag replace the osisRef's verse 1. 9,10 yields one reference per verse,
  // while 8-13 stays a range.
  const std::vector<std::string> expected = {"Jude 1:9", "3Joh 1:9", "3Joh 1:10", "Jude 1:8-13"};
  EXPECT_EQ(e.references, expected);
}

// A headword, the raw entry, and the outline ConvertNaveEntry must leave; the references are not
// checked.
struct OutlineCase {
  const char* name;
  const char* headword;
  const char* raw;
  const char* definition;
};
void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

class OutlineTest : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(OutlineTest, Cleaned) {
  ReferenceCounts counts;
  EXPECT_EQ(ConvertNaveEntry(GetParam().headword, GetParam().raw, nullptr, counts).definition, GetParam().definition);
}

// A blank between an apostrophe and s closes only for a small s after small letters or a capital S
// after capitals. A stray = or escaped > after a cross-reference goes. An item opening with an
// abbreviation glued to the headword is dropped whole. Connectives, with before untagged verses or
// chapters, a doubled full stop, and a comma before a removed reference go along with the
// reference.
const OutlineCase kOutlines[] = {
    {"BlankBeforePossessiveS", "DANIEL", "<def><lb/>Daniel' s prayer. <lb/>The kings' servants</def>",
     "Daniel's prayer. The kings' servants"},
    {"QuoteThenWordLeftAlone", "X", "<def><lb/>called ' sons' of God</def>", "called ' sons' of God"},
    {"StrayEqualsAfterACrossReference", "REVERENCE",
     R"(<def><lb/>See <ref target="Nave:RULERS">RULERS</ref>= <lb/>For magistrates</def>)", "See RULERS. For magistrates"},
    {"AbbreviationGluedToTheHeadword", "REVERENCE",
     R"(<def><lb/>REVERENCEGe 35:5; <ref osisRef="Exod.18.21">Ex 18:21</ref> <lb/>INSTANCES OF</def>)", "INSTANCES OF"},
    {"ConnectivesBetweenReferences", "QUOTATIONS",
     R"(<def><lb/>IN THE NEW TESTAMENT <ref osisRef="Matt.1.23">Mt 1:23</ref>; with <ref osisRef="Isa.7.14">Isa 7:14</ref>. )"
     R"(<ref osisRef="Matt.2.6">Mt 2:6</ref>; with <ref osisRef="Mic.5.2">Mic 5:2</ref>.</def>)",
     "IN THE NEW TESTAMENT"},
    {"StrayGreaterThanAfterACrossReference", "BURIAL",
     R"(<def><list><item>See <ref target="Nave:DEATH">DEATH</ref>&amp;gt;</item></list></def>)", "See DEATH"},
    {"PossessiveInCapitals", "GOD", "<def><lb/>GOD' S CARE OF</def>", "GOD'S CARE OF"},
    {"CapitalSAfterSmallLettersStaysApart", "X", "<def><lb/>the prophets' S words</def>", "the prophets' S words"},
    {"FullStopsAroundACutReference", "X", "<def><lb/>Of old. <ref osisRef=\"Gen.1.1\">Ge 1:1</ref>. Again</def>",
     "Of old. Again"},
    {"WithBeforeAnUntaggedReference", "ABIATHAR",
     R"(<def><item>the City of Nob <ref osisRef="1Sam.22.20-1Sam.22.23">1Sa 22:20-23</ref>; with 22:6-19</item> <item>Consults</item></def>)",
     "the City of Nob. Consults"},
    {"WithBeforeAnUntaggedChapter", "ARMIES",
     R"(<def><lb/>Refusal to obey, instance of <ref osisRef="Judg.21.5-Judg.21.11">Jud 21:5-11</ref>;  with 20 <lb/>Tactics</def>)",
     "Refusal to obey, instance of. Tactics"},
    {"ItemOpeningWithAFullStop", "DIPLOMACY",
     R"(<def><list><item>by Nehemiah <ref osisRef="Neh.6">Ne 6</ref></item></list> <lb/>.The people of Tyre</def>)",
     "by Nehemiah. The people of Tyre"},
    {"ColonLeftWhereAReferenceStood", "MUSIC",
     R"(<def><lb/>to become wise, hence, <ref osisRef="Ps.47.7">Ps 47:7</ref>: "Sing ye praises"</def>)",
     R"(to become wise, hence: "Sing ye praises")"},
};

INSTANTIATE_TEST_SUITE_P(Nave, OutlineTest, ::testing::ValuesIn(kOutlines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TopicList, SameHeadwordJoinedIntoTheFirstLine) {
  ReferenceCounts counts;
  counts.written = 5;
  TopicList topics;
  // Add shares the counts with ConvertNaveEntry, and written is preset to stand for five
  // references already written.
  topics.Add({"SIN", "1. Desert of", {"Exo 16:1", "Num 33:11"}}, counts);
  topics.Add({"SINAI", "Mount", {"Exo 19:1"}}, counts);
  // Sin matches SIN regardless of case and joins it, not SINAI. Its repeated Num 33:11 is dropped,
  // so duplicate rises by one and written falls from 5 to 4.
  topics.Add({"Sin", "Degrees in", {"Rom 3:23", "Num 33:11", "Joh 19:11"}}, counts);
  ASSERT_EQ(topics.Topics().size(), 2u);
  const NaveEntry& sin = topics.Topics()[0];
  // The first entry's spelling is kept, and definitions are joined with a full stop.
  EXPECT_EQ(sin.headword, "SIN");
  EXPECT_EQ(sin.definition, "1. Desert of. Degrees in");
  const std::vector<std::string> expected = {"Exo 16:1", "Num 33:11", "Rom 3:23", "Joh 19:11"};
  EXPECT_EQ(sin.references, expected);
  EXPECT_EQ(topics.Topics()[1].headword, "SINAI");
  EXPECT_EQ(topics.Merged(), 1u);
  EXPECT_EQ(counts.duplicate, 1u);
  EXPECT_EQ(counts.written, 4u);
}

TEST(CleanField, NoFieldSeparatorsLeft) {
  // Blanks are trimmed and runs closed up, a bar becomes a slash, and a semicolon becomes a comma.
  EXPECT_EQ(CleanField(" a|b;c  d "), "a/b,c d");
}

TEST(ConvertNaveEntry, HeadwordCleaned) {
  ReferenceCounts counts;
  // Headwords go through the same cleaning.
  EXPECT_EQ(ConvertNaveEntry("A;B|C", "<def></def>", nullptr, counts).headword, "A,B/C");
}

}  // namespace
}  // namespace vl::import

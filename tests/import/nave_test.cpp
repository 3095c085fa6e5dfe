#include "import/nave.h"

#include <gtest/gtest.h>

#include "import/book_names.h"
#include "import/verse_index.h"

namespace vl::import {
namespace {

// Genesis: 50 chapters of 30 verses; every other book: 150 chapters of 180.
VerseIndex SmallIndex() {
  std::vector<std::vector<int>> counts(CanonicalBooks().size(), std::vector<int>(150, 180));
  counts[0] = std::vector<int>(50, 30);
  return VerseIndex(std::move(counts));
}

using Status = ConvertedReference::Status;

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

const RefCase kRefs[] = {
    {"Verse", "Gen.8.20", "Ge 8:20", " ", " ", Status::Ok, "Genesis 8:20"},
    {"VerseRange", "John.3.16-John.3.18", "Joh 3:16-18", "; ", "; ", Status::Ok, "John 3:16-18"},
    {"WholeChapter", "1Chr.24", "24", "; ", "", Status::Ok, "1Chronicles 24"},
    {"VerseShownAlone", "Gen.4.25", "25", ",", " ", Status::Ok, "Genesis 4:25"},
    {"ChapterAndVerseShown", "Lev.11.1", "11:1", "; ", ";", Status::Ok, "Leviticus 11:1"},
    {"NumberedBook", "1Sam.12.8", "1Sa 12:8", " ", ";", Status::Ok, "1Samuel 12:8"},
    {"AbbreviationWithBlanks", "Judg.12.13-Judg.12.15", "Jud  12:13-15", " ", " ", Status::Ok, "Judges 12:13-15"},
    {"SongName", "Song.2.1", "So 2:1", " ", "", Status::Ok, "SongofSolomon 2:1"},
    {"ChapterRangeOfWholeChapters", "Exod.28", "Ex 28", " ", ";", Status::Ok, "Exodus 28"},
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
};

INSTANTIATE_TEST_SUITE_P(Nave, ReferenceTest, ::testing::ValuesIn(kRefs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConvertReference, WithoutIndexNothingIsCheckedForExistence) {
  EXPECT_EQ(ConvertReference("Gen.99.1", "Ge 99:1", "", "", nullptr).text, "Genesis 99:1");
}

constexpr const char* kAbdon =
    R"(<entryFree n="ABDON"> <def> <lb/>1. A judge of Israel, in the time of the judges <ref osisRef="Judg.12.13-Judg.12.15">Jud  12:13-15</ref> )"
    R"(<lb/>2. A Levitical city <ref osisRef="Josh.21.30">Jos 21:30</ref>; <ref osisRef="1Chr.6.74">1Ch 6:74</ref> )"
    R"(<lb/>3. A Benjamite chief <ref osisRef="1Chr.8.23">1Ch 8:23</ref> <list> <item>See <ref target="Nave:ACHBOR">ACHBOR</ref></item> </list> )"
    R"(<lb/>4. Son of Gibeon <ref osisRef="1Chr.8.30">1Ch 8:30</ref>; <ref osisRef="1Chr.9.36">9:36</ref> )"
    R"(<lb/>5. Son of <ref osisRef="Mic.2">Micah 2</ref>Ch 34:20 <list> <item>Also called ACHBOR <ref osisRef="2Kgs.22.12">2Ki 22:12</ref></item> </list> </def> </entryFree>)";

TEST(ConvertNaveEntry, OutlineWithoutReferencesAndReferencesInReaderForm) {
  ReferenceCounts counts;
  const VerseIndex index = SmallIndex();
  const NaveEntry e = ConvertNaveEntry("ABDON", kAbdon, &index, counts);
  EXPECT_EQ(e.headword, "ABDON");
  EXPECT_EQ(e.definition,
            "1. A judge of Israel, in the time of the judges. 2. A Levitical city. 3. A Benjamite chief. See ACHBOR. "
            "4. Son of Gibeon. 5. Son of. Also called ACHBOR");
  const std::vector<std::string> expected = {"Judges 12:13-15", "Joshua 21:30", "1Chronicles 6:74", "1Chronicles 8:23",
                                             "1Chronicles 8:30", "1Chronicles 9:36", "2Kings 22:12"};
  EXPECT_EQ(e.references, expected);
  EXPECT_EQ(counts.written, 7u);
  EXPECT_EQ(counts.garbled, 1u);  // 'Micah 2' glued to 'Ch 34:20'
}

TEST(ConvertNaveEntry, RepeatsAndTheFortyLimit) {
  std::string raw = "<entryFree n=\"X\"><def><lb/>Topic ";
  for (int v = 1; v <= 45; ++v) {
    raw += "<ref osisRef=\"Exod.1." + std::to_string(v % 40 + 1) + "\">Ex 1:" + std::to_string(v % 40 + 1) + "</ref>; ";
  }
  raw += "</def></entryFree>";
  ReferenceCounts counts;
  const NaveEntry e = ConvertNaveEntry("X", raw, nullptr, counts);
  EXPECT_EQ(e.references.size(), 40u);
  EXPECT_EQ(counts.duplicate, 5u);
  EXPECT_EQ(e.definition, "Topic");
}

TEST(ConvertNaveEntry, LongOutlineCutAtAWord) {
  std::string raw = "<def>";
  for (int i = 0; i < 60; ++i) raw += "<lb/>item number " + std::to_string(i) + " ";
  raw += "</def>";
  ReferenceCounts counts;
  const NaveEntry e = ConvertNaveEntry("LONG", raw, nullptr, counts);
  EXPECT_LE(e.definition.size(), kMaxDefinition);
  EXPECT_EQ(e.definition.substr(e.definition.size() - 3), "...");
  EXPECT_EQ(e.definition.substr(0, 30), "item number 0. item number 1. ");
}

TEST(CleanField, NoFieldSeparatorsLeft) {
  EXPECT_EQ(CleanField(" a|b;c  d "), "a/b,c d");
}

TEST(ConvertNaveEntry, HeadwordCleaned) {
  ReferenceCounts counts;
  EXPECT_EQ(ConvertNaveEntry("A;B|C", "<def></def>", nullptr, counts).headword, "A,B/C");
}

}  // namespace
}  // namespace vl::import

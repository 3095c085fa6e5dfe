#include "import/strongs_names.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vl::import {
namespace {

// Entries as the SWORD modules hold them (abridged).
constexpr const char* kH1 =
    R"(<entryFree n="1"> <orth>אב</orth><lb/> <def>A primitive word;<lb/> <hi rend="italic">father</hi> in a literal and {immediate} or figurative and remote <hi rend="bold">application:</hi> - {chief} (fore-) father. Compare names in "Abi-"</def> </entryFree>)";
constexpr const char* kH5 =
    R"(<entryFree n="5"> <def>Of foreign origin;<lb/> <hi rend="italic">{Abagtha}</hi> a eunuch of <hi rend="bold">Xerxes:</hi> - Abagtha.</def> </entryFree>)";
constexpr const char* kH59 =
    R"(<entryFree n="59"> <def>From <ref target="StrongsHebrew:58">H58</ref>; a <hi rend="italic">meadow</hi>;<lb/> <hi rend="italic">{Abel}</hi> the name of two places in <hi rend="bold">Palestine:</hi> - Abel.</def> </entryFree>)";
constexpr const char* kH85 =
    R"(<entryFree n="85"> <def>Contracted from <ref target="StrongsHebrew:1">H1</ref> and an unused root (probably meaning to <hi rend="italic">be populous</hi>);<lb/> <hi rend="italic">father of a multitude</hi>;<lb/> <hi rend="italic">{Abraham}</hi> the later name of <hi rend="bold">Abram:</hi> - Abraham.</def> </entryFree>)";
constexpr const char* kH89 =
    R"(<entryFree n="89"> <def>Probably from <ref target="StrongsHebrew:1">H1</ref>;<lb/> <hi rend="italic">{Agee}</hi> an <hi rend="bold">Israelite:</hi> - Agee.</def> </entryFree>)";
constexpr const char* kH3091 =
    R"(<entryFree n="3091"> <def>From <ref target="StrongsHebrew:3068">H3068</ref> and <ref target="StrongsHebrew:3467">H3467</ref>; <hi rend="italic">Jehovah-saved</hi>;<lb/> <hi rend="italic">Jehoshua</hi> (that {is} {Joshua}) the Jewish <hi rend="bold">leader:</hi> - {Jehoshua} {Jehoshuah} Joshua. Compare {<ref target="StrongsHebrew:1954">H1954</ref>} <ref target="StrongsHebrew:3442">H3442</ref>.</def> </entryFree>)";
constexpr const char* kG406 =
    R"(<entryFree n="00406"> <orth>Ἀνδρέας</orth> <def><orig>from <ref target="StrongsGreek:435">G435</ref>;</orig><lb/> manly; Andreas, an Israelite:--Andrew. </def> </entryFree>)";
constexpr const char* kG2424 =
    R"(<entryFree n="02424"> <def><orig>of Hebrew origin (<ref target="StrongsGreek:03091">H03091</ref>);</orig><lb/> Jesus (i.e. Jehoshua), the name of our Lord and two (three) other Israelites:--Jesus. </def> </entryFree>)";
constexpr const char* kG4074 =
    R"(<entryFree n="04074"> <def><orig>apparently a primary word;</orig><lb/> a (piece of) rock (larger than <ref target="StrongsGreek:3037">G3037</ref>); as a name, Petrus, an apostle:--Peter, rock. Compare <ref target="StrongsGreek:2786">G2786</ref>. </def> </entryFree>)";
constexpr const char* kG230 =
    R"(<entryFree n="00230"> <def><orig>adverb from <ref target="StrongsGreek:227">G227</ref>;</orig><lb/> truly:--indeed, surely, verily. </def> </entryFree>)";

bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

TEST(ParseHebrewEntry, OrdinaryWordIsNoName) {
  const StrongsEntry e = ParseHebrewEntry(kH1);
  EXPECT_TRUE(e.names.empty());
  EXPECT_EQ(e.primary, "father");
}

TEST(ParseHebrewEntry, MeaningIsTheLastClauseBeforeTheName) {
  const StrongsEntry e = ParseHebrewEntry(kH85);
  EXPECT_TRUE(Has(e.names, "Abraham"));
  EXPECT_EQ(e.meaning, "father of a multitude");
  EXPECT_EQ(e.pointers, std::vector<std::string>{"H1"});
}

TEST(ParseHebrewEntry, MeaningWithArticle) {
  const StrongsEntry e = ParseHebrewEntry(kH59);
  EXPECT_TRUE(Has(e.names, "Abel"));
  EXPECT_EQ(e.meaning, "a meadow");
}

TEST(ParseHebrewEntry, NameWithoutBracesAndRenderedNames) {
  const StrongsEntry e = ParseHebrewEntry(kH3091);
  EXPECT_TRUE(Has(e.names, "Jehoshua"));
  EXPECT_TRUE(Has(e.names, "Joshua"));
  EXPECT_TRUE(Has(e.names, "Jehoshuah"));
  EXPECT_EQ(e.meaning, "Jehovah-saved");
}

TEST(ParseHebrewEntry, ForeignNameHasNoMeaning) {
  const StrongsEntry e = ParseHebrewEntry(kH5);
  EXPECT_TRUE(Has(e.names, "Abagtha"));
  EXPECT_EQ(e.meaning, "");
}

TEST(ParseGreekEntry, MeaningBeforeTheNameClause) {
  const StrongsEntry e = ParseGreekEntry(kG406);
  EXPECT_TRUE(Has(e.names, "Andrew"));
  EXPECT_EQ(e.meaning, "manly");
}

TEST(ParseGreekEntry, HebrewOriginIsAPointer) {
  const StrongsEntry e = ParseGreekEntry(kG2424);
  EXPECT_TRUE(Has(e.names, "Jesus"));
  EXPECT_EQ(e.meaning, "");
  EXPECT_EQ(e.pointers, std::vector<std::string>{"H3091"});
}

TEST(ParseGreekEntry, AsANameWithPointerInParenthesesLeftOut) {
  const StrongsEntry e = ParseGreekEntry(kG4074);
  EXPECT_TRUE(Has(e.names, "Peter"));
  EXPECT_EQ(e.meaning, "a (piece of) rock");
}

TEST(ParseGreekEntry, OrdinaryWordIsNoName) {
  EXPECT_TRUE(ParseGreekEntry(kG230).names.empty());
}

TEST(CleanMeaning, NoCommasNoBraces) {
  EXPECT_EQ(CleanMeaning(" {breath}, vapour; "), "breath; vapour");
  EXPECT_EQ(CleanMeaning("a rock (larger than G3037)"), "a rock");
  EXPECT_EQ(CleanMeaning("unbalanced (paren"), "unbalanced paren");
}

TEST(NamesBuilder, FollowsPointersAndKeepsNamesOfTheText) {
  NamesBuilder b;
  b.AddHebrew("00001", kH1);
  b.AddHebrew("5", kH5);
  b.AddHebrew("59", kH59);
  b.AddHebrew("85", kH85);
  b.AddHebrew("89", kH89);
  b.AddHebrew("3091", kH3091);
  b.AddGreek("02424", kG2424);
  b.AddGreek("00406", kG406);
  const auto spelling = [](const std::string& upper) -> std::string {
    for (const char* w : {"Abagtha", "Abel", "Abraham", "Agee", "Joshua", "Jesus"}) {
      std::string u = w;
      for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (u == upper) return w;
    }
    return {};
  };
  const auto lines = b.Build(spelling);
  std::vector<std::string> got;
  for (const NameLine& l : lines) got.push_back(l.name + "," + l.meaning);
  const std::vector<std::string> expected = {
      "Abel,a meadow",                 // its own meaning
      "Abraham,father of a multitude", // its own meaning
      "Agee,father",                   // no meaning of its own: the word it comes from (H1)
      "Jesus,Jehovah-saved",           // Greek, of Hebrew origin: the Hebrew name's meaning
      "Joshua,Jehovah-saved",
  };  // Abagtha: no meaning anywhere; Andrew: not in the text
  EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace vl::import

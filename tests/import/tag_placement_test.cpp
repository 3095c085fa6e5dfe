// Where each tagged word of a verse's markup lands in the text the chapter
// file writes, over the shapes the modules give.
#include <gtest/gtest.h>

#include "core/text/code_page_mapping.h"
#include "import/tag_placement.h"
#include "import/verse_text.h"

namespace vl::import {
namespace {

// One placed tag in the form the tests compare: the text its start and length cut out, its numbers
// joined by single blanks, and whether it lies in the title.
struct Placed {
  std::string word;  // the text at the tag's place; empty for a tag on no word
  std::string numbers;
  bool inTitle = false;
  friend bool operator==(const Placed&, const Placed&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << (p.inTitle ? "title " : "") << '"' << p.word << "\" " << p.numbers;
  }
};

// One markup shape: the OSIS verse, the tags expected in order, and how many tags PlaceTags could
// not find in the written text.
struct PlacementCase {
  const char* name;
  std::string osis;
  std::vector<Placed> expected;
  // Zero by default, so only a case that expects a tag to go missing needs to set it.
  std::size_t unplaced = 0;
};

class TagPlacementTest : public testing::TestWithParam<PlacementCase> {};

// The text as the importer makes it, and the tags placed in it.
TEST_P(TagPlacementTest, FindsEachTaggedWordInTheWrittenText) {
  const PlacementCase& c = GetParam();
  // The text is built the way the importer builds it, with markup stripped and then mapped to the
  // code page, so the offsets PlaceTags returns index the mapped text.
  cp1252::CodePageMapper mapper;
  const VerseText verse = StripVerseMarkup(c.osis);
  const std::string text = mapper.Map(verse.text);
  const std::string title = mapper.Map(verse.title);
  // The callback turns any run of markup into the same mapped text, so PlaceTags can match a tag's
  // inner markup against the written text in its own form.
  const PlacedTags placed =
      PlaceTags(c.osis, text, title, [&](std::string_view run) { return mapper.Map(StripVerseMarkup(run).text); });
  std::vector<Placed> got;
  for (const TaggedWord& w : placed.words) {
    std::string numbers;
    for (const StrongsNumber& n : w.numbers) numbers += (numbers.empty() ? "" : " ") + n.ToString();
    // A title tag indexes the title string and any other tag the verse text; a zero-length tag
    // gives an empty word.
    got.push_back({(w.inTitle ? title : text).substr(w.start, w.length), numbers, w.inTitle});
  }
  // The written text is printed on failure, so a wrong placement can be read against it.
  EXPECT_EQ(got, c.expected) << text;
  EXPECT_EQ(placed.unplaced, c.unplaced);
}

// Each case is named by its name field. The editor's heading drops its tagged "Father", so only
// the lower-case "father" remains. An empty element keeps its numbers on no word. A lemma without
// a Strong's number gives no tag at all.
INSTANTIATE_TEST_SUITE_P(
    Markup, TagPlacementTest,
    testing::Values(
        PlacementCase{"Plain",
                      R"(In the <w lemma="strong:H7225">beginning</w> <w lemma="strong:H0430">God</w>.)",
                      {{"beginning", "H7225"}, {"God", "H430"}}},
        PlacementCase{"UntaggedSameWordBefore",
                      R"(God said, <w lemma="strong:H0430">God</w> <w lemma="strong:H0559">said</w>)",
                      {{"God", "H430"}, {"said", "H559"}}},
        PlacementCase{"ParagraphSignAndPreverseMatter",
                      R"(<div type="x-milestone" subType="x-preverse" sID="p1"/><div sID="g1" type="x-p"/> )"
                      R"(<div type="x-milestone" subType="x-preverse" eID="p1"/>¶ And he said, <w lemma="strong:H1961">be</w>)",
                      {{"be", "H1961"}}},
        PlacementCase{"ItalicsAddedWordsBetween",
                      R"(<w lemma="strong:H2822">darkness</w> <transChange type="added">was</transChange> upon )"
                      R"(<w lemma="strong:H6440">face</w>)",
                      {{"darkness", "H2822"}, {"face", "H6440"}}},
        PlacementCase{"ItalicsInsideATag",
                      R"(<w lemma="strong:G4613">Simon</w>, <seg><transChange type="added">son</transChange></seg> )"
                      R"(<w lemma="strong:G2495">of <transChange type="added">the</transChange> Jonas</w>?)",
                      {{"Simon", "G4613"}, {"of the Jonas", "G2495"}}},
        PlacementCase{"SpanOfTwoWordsAndPunctuation",
                      R"(<q marker="" who="Jesus"><w lemma="strong:G2889">the world</w>, <w lemma="strong:G5620">that</w></q>)",
                      {{"the world", "G2889"}, {"that", "G5620"}}},
        PlacementCase{"TwoNumbersAndMorphology",
                      R"(<w lemma="strong:G0025 strong:G4771" morph="robinson:V-PAI-2S">lovest thou</w> me)",
                      {{"lovest thou", "G25 G4771"}}},
        PlacementCase{"NoteSkipped",
                      R"(<w lemma="strong:H3117">day</w>.<note placement="foot">Heb. And the day was</note> )"
                      R"(<w lemma="strong:H3117">day</w>)",
                      {{"day", "H3117"}, {"day", "H3117"}}},
        PlacementCase{"CanonicalTitle",
                      R"(<title canonical="true" type="psalm">A <w lemma="strong:H4210">Psalm</w> of )"
                      R"(<w lemma="strong:H1732">David</w>.</title> <divineName><w lemma="strong:H3068">LORD</w></divineName>, how)",
                      {{"Psalm", "H4210", true}, {"David", "H1732", true}, {"LORD", "H3068"}}},
        PlacementCase{"EditorsHeadingSkipped",
                      R"(<title>The <w lemma="strong:H1">Father</w></title>the <w lemma="strong:H1">father</w>)",
                      {{"father", "H1"}}},
        PlacementCase{"EntitiesAndCurlyQuotes",
                      "\xE2\x80\x9C" "Behold &amp; <w lemma=\"strong:H2009\">see</w>\xE2\x80\x9D",
                      {{"see", "H2009"}}},
        PlacementCase{"EmptyTagKeptOnNoWord",
                      R"(<w lemma="strong:H0853"/><w lemma="strong:H8064">heaven</w>)",
                      {{"", "H853"}, {"heaven", "H8064"}}},
        PlacementCase{"NoStrongsNumberNoTag", R"(<w lemma="lemma.TR:x">word</w> <w morph="x">other</w>)", {}}),
    [](const auto& info) { return info.param.name; });

// With an identity mapping, "mother" is not in the text "father". Its tag is kept with length zero
// at offset 6, the end of the six-letter text, and it is counted as unplaced.
TEST(TagPlacement, AWordTheTextLacksIsKeptAndCounted) {
  const std::string osis = R"(<w lemma="strong:H1">father</w> <w lemma="strong:H2">mother</w>)";
  const PlacedTags placed = PlaceTags(osis, "father", "", [](std::string_view run) { return std::string(run); });
  ASSERT_EQ(placed.words.size(), 2u);
  EXPECT_EQ(placed.words[1].length, 0u);
  EXPECT_EQ(placed.words[1].start, 6u);
  EXPECT_EQ(placed.unplaced, 1u);
}

}  // namespace
}  // namespace vl::import

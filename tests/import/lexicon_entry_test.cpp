// Entries of the Strong's dictionary modules as the word study keeps them.
#include <gtest/gtest.h>

#include "import/lexicon_entry.h"

namespace vl::import {
namespace {

// The five-digit key with its language letter becomes the number, leading zeros dropped: 'H' and
// 00430 read as H430.
TEST(LexiconEntry, HebrewEntry) {
  // The lemma is the first orth, the transliteration the orth of type trans, and the pronunciation
  // the pron. The definition keeps the text inside ref and hi tags, without the tags.
  const auto entry = ParseLexiconEntry(
      'H', "00430",
      "<entryFree n=\"430\"> <orth>\xD7\x90\xD7\x9C\xD7\x94\xD7\x99\xD7\x9D</orth><lb/> <orth rend=\"bold\" "
      "type=\"trans\">'\xC4\x95l\xC3\xB4h\xC3\xAEym</orth> <pron rend=\"italic\">el-o-heem'</pron><lb/> <def>Plural "
      "of <ref target=\"StrongsHebrew:433\">H433</ref>; <hi rend=\"italic\">gods</hi> in the ordinary sense: - "
      "{angels} X God (gods).</def> </entryFree>");
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->number.ToString(), "H430");
  EXPECT_EQ(entry->lemma, "\xD7\x90\xD7\x9C\xD7\x94\xD7\x99\xD7\x9D");
  EXPECT_EQ(entry->transliteration, "'\xC4\x95l\xC3\xB4h\xC3\xAEym");
  EXPECT_EQ(entry->pronunciation, "el-o-heem'");
  EXPECT_EQ(entry->definition, "Plural of H433; gods in the ordinary sense: - {angels} X God (gods).");
}

TEST(LexiconEntry, GreekEntryLeavesOutTheLatinSpellingAndKeepsItsOrigin) {
  // The orth of type writing is dropped both in the headword and in the origin. The origin text
  // between pron and def leads the definition, with its line break read as one blank.
  const auto entry = ParseLexiconEntry(
      'G', "00025",
      "<entryFree n=\"00025\"> <orth>\xE1\xBC\x80\xCE\xB3\xCE\xB1\xCF\x80\xCE\xAC\xCF\x89</orth> <orth "
      "type=\"writing\">A)GAPA/W</orth> <orth rend=\"bold\" type=\"trans\">agap\xC3\xA1\xC5\x8D</orth> <pron "
      "rend=\"italic\">ag-ap-ah'-o</pron><lb/> <lb/> perhaps from <orth>\xE1\xBC\x84\xCE\xB3\xCE\xB1\xCE\xBD</orth> "
      "<orth type=\"writing\">A)/GAN</orth> <orth rend=\"bold\" type=\"trans\">\xC3\xA1gan</orth> (much);<lb/> "
      "<def>to love:--(be-)love(-ed). Compare <ref target=\"StrongsGreek:5368\">G5368</ref>. </def> </entryFree>");
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->number.ToString(), "G25");
  EXPECT_EQ(entry->lemma, "\xE1\xBC\x80\xCE\xB3\xCE\xB1\xCF\x80\xCE\xAC\xCF\x89");
  EXPECT_EQ(entry->transliteration, "agap\xC3\xA1\xC5\x8D");
  EXPECT_EQ(entry->pronunciation, "ag-ap-ah'-o");
  // The blank before the closing def tag does not reach the definition.
  EXPECT_EQ(entry->definition,
            "perhaps from \xE1\xBC\x84\xCE\xB3\xCE\xB1\xCE\xBD \xC3\xA1gan (much); to love:--(be-)love(-ed). Compare G5368.");
}

// A key that is not a number, such as front matter, or an empty key and body, gives no entry.
TEST(LexiconEntry, FrontMatterIsNoEntry) {
  EXPECT_FALSE(ParseLexiconEntry('H', "!About", "<p>About</p>").has_value());
  EXPECT_FALSE(ParseLexiconEntry('G', "", "").has_value());
}

}  // namespace
}  // namespace vl::import

/*
 * Checks how Strong's keys are normalised and how tagged capitalised words are counted. StrongsKey
 * drops an optional "strong:" prefix and leading zeros but keeps a lone "H0". It gives an empty
 * key for a lemma of another kind or for digits followed by letters. StrongsTags counts each
 * capitalised word, upper-cased with its hyphen removed, under each key of its tag.
 */
#include "import/strongs_tags.h"

#include <gtest/gtest.h>

namespace vl::import {
namespace {

TEST(StrongsKey, NumbersWithoutLeadingZeros) {
  EXPECT_EQ(StrongsKey("strong:H01893"), "H1893");
  EXPECT_EQ(StrongsKey("G3972"), "G3972");
  EXPECT_EQ(StrongsKey("H0"), "H0");
  EXPECT_EQ(StrongsKey("lemma.TR:paulos"), "");
  EXPECT_EQ(StrongsKey("strong:H12a"), "");
}

TEST(StrongsTags, CountsCapitalisedTaggedWords) {
  StrongsTags tags;
  tags.AddVerse(R"(And she bare his <w lemma="strong:H0251">brother</w> <w lemma="strong:H1893">Abel</w>. And )"
                R"(<w lemma="strong:H1893">Abel</w> was a keeper, <w lemma="strong:H0059">Abel</w> untagged Abel)");
  // A tag with two numbers counts its word once under each of them, so ABELMEHOLAH has one count
  // under H65 and one under H9999.
  tags.AddVerse(R"(<w lemma="strong:H0065 strong:H9999">Abel-meholah</w> <w lemma="strong:G3972" morph="x">Paul</w>)");
  // The untagged "Abel" adds nothing, and neither does the "Abel" tagged H59, so H1893 counts
  // exactly its two tags.
  EXPECT_EQ(tags.Count("ABEL", "H1893"), 2);
  EXPECT_EQ(tags.Count("ABEL", "H59"), 1);
  EXPECT_EQ(tags.Count("ABELMEHOLAH", "H65"), 1);
  EXPECT_EQ(tags.Count("ABELMEHOLAH", "H9999"), 1);
  EXPECT_EQ(tags.Count("PAUL", "G3972"), 1);
  EXPECT_EQ(tags.Count("BROTHER", "H251"), 0);  // not capitalised: no name
  EXPECT_EQ(tags.Count("CAIN", "H7014"), 0);
}

}  // namespace
}  // namespace vl::import

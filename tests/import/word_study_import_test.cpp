// The side files a tagged Bible gets: tags at their places and the
// renderings counted from them.
#include <gtest/gtest.h>

#include "core/wordstudy/lexicon.h"
#include "core/wordstudy/word_tags.h"
#include "import/word_study_import.h"

namespace vl::import {
namespace {

TEST(WordStudyImport, PlacesTagsInTheVerseLineAndCountsRenderings) {
  WordStudyImport study({});
  study.AddVerse({1, 1, 1}, R"(In the <w lemma="strong:H7225">beginning</w> <w lemma="strong:H0430">God</w>.)",
                 "In the beginning God.", "");
  study.AddVerse({1, 1, 2}, "An untagged verse", "An untagged verse", "");
  study.AddVerse({1, 1, 10}, R"(<w lemma="strong:H0430">God</w> and <w lemma="strong:H0430">gods</w>, <w lemma="strong:H0430">god</w>)",
                 "God and gods, god", "");
  study.AddLexiconEntry('H', "00430", "<entryFree><orth>x</orth><pron>p</pron><def>d</def></entryFree>");
  study.AddLexiconEntry('H', "07225", "<entryFree><orth>y</orth><pron>q</pron><def>e</def></entryFree>");
  EXPECT_TRUE(study.HasTags());
  EXPECT_EQ(study.Tags(), 5u);
  const WordTags tags = WordTags::Parse(study.TagsFile());
  EXPECT_EQ(tags.Verses().size(), 2u);  // the untagged verse has no line
  const auto words = tags.Words({1, 1, 10});
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[0].start, 3u);  // after "10 "
  EXPECT_EQ(words[1].start, 11u);
  const auto first = tags.Words({1, 1, 1});
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1].start, 19u);  // "1 In the beginning God"
  const Lexicon lexicon = Lexicon::Parse(study.LexiconFile());
  ASSERT_NE(lexicon.Find({'H', 430}), nullptr);
  // 'God' and 'god' are one rendering, shown as written most often.
  EXPECT_EQ(lexicon.Find({'H', 430})->renderings, (std::vector<Rendering>{{"God", 3}, {"gods", 1}}));
  EXPECT_EQ(lexicon.Find({'H', 7225})->renderings, (std::vector<Rendering>{{"beginning", 1}}));
}

TEST(WordStudyImport, ABibleWithoutTagsHasNone) {
  WordStudyImport study({});
  study.AddVerse({1, 1, 1}, "In the beginning God", "In the beginning God", "");
  EXPECT_FALSE(study.HasTags());
}

}  // namespace
}  // namespace vl::import

// Strong's entries read back in their scripts, and what Ctrl+C copies.
#include <gtest/gtest.h>

#include "core/text/app_error.h"
#include "core/wordstudy/copy_text.h"
#include "core/wordstudy/lexicon.h"
#include "tagged_fixture.h"

namespace vl {
namespace {

// Parsed once and shared by every test in the file; Find returns pointers into it, so it must
// outlive them.
const Lexicon& Fixture() {
  static const Lexicon lexicon = Lexicon::Parse(test::kTaggedFixtureLexicon);
  return lexicon;
}

TEST(Lexicon, ReadsHebrewAndGreekInTheirScripts) {
  const LexiconEntry* god = Fixture().Find({'H', 430});
  ASSERT_NE(god, nullptr);
  EXPECT_EQ(god->lemma, "\xD7\x90\xD7\x9C\xD7\x94\xD7\x99\xD7\x9D");  // אלהים
  EXPECT_EQ(god->transliteration, "'\xC4\x95l\xC3\xB4h\xC3\xAEym");
  EXPECT_EQ(god->pronunciation, "el-o-heem'");
  EXPECT_EQ(god->definition, "Plural of H433; gods in the ordinary sense");
  // The file's last field "2346 God;244 gods" puts the count first, while each Rendering holds the
  // text first.
  EXPECT_EQ(god->renderings, (std::vector<Rendering>{{"God", 2346}, {"gods", 244}}));
  const LexiconEntry* love = Fixture().Find({'G', 25});
  ASSERT_NE(love, nullptr);
  EXPECT_EQ(love->lemma, "\xE1\xBC\x80\xCE\xB3\xCE\xB1\xCF\x80\xCE\xAC\xCF\x89");  // ἀγαπάω
  const LexiconEntry* friendly = Fixture().Find({'G', 5368});
  ASSERT_NE(friendly, nullptr);
  // An empty last field gives no renderings.
  EXPECT_TRUE(friendly->renderings.empty());
  // The same value under the other letter is a different number and is not found.
  EXPECT_EQ(Fixture().Find({'G', 430}), nullptr);
  EXPECT_EQ(Fixture().Find({'H', 25}), nullptr);
}

TEST(Lexicon, WrittenEntriesReadBackTheSame) {
  LexiconEntry entry{{'H', 157}, "\xD7\x90\xD7\x94\xD7\x91", "'\xC3\xA2hab", "aw-hab'", "to have affection for",
                     {{"love", 208}, {"lovers", 19}}};
  // These fields hold characters the format uses. The tab and the CR LF in the definition read
  // back as spaces, giving two spaces for CR LF. The semicolon inside a rendering reads back as a
  // comma.
  LexiconEntry awkward{{'G', 1}, "A", "A", "", "a tab\there and a\r\nline", {{"x; y", 2}}};
  const std::string text = LexiconHeader() + "\r\n" + FormatLexiconEntry(awkward) + "\r\n" + FormatLexiconEntry(entry) + "\r\n";
  const Lexicon lexicon = Lexicon::Parse(text);
  ASSERT_EQ(lexicon.Size(), 2u);
  // An ordinary entry must read back equal to what was written.
  EXPECT_EQ(*lexicon.Find({'H', 157}), entry);
  const LexiconEntry* read = lexicon.Find({'G', 1});
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->definition, "a tab here and a  line");
  EXPECT_EQ(read->renderings, (std::vector<Rendering>{{"x, y", 2}}));
}

TEST(Lexicon, DamagedLinesAreNamed) {
  for (const std::string text : {"versalume lexicon 1\r\nH1\tonly two\r\n", "versalume lexicon 1\r\nX1\ta\tb\tc\td\t\r\n",
                                 "versalume lexicon 1\r\nH1\ta\tb\tc\td\tmany love\r\n"}) {
    try {
      Lexicon::Parse(text, "lexicon.txt");
      // Reached only if Parse accepts the damaged text.
      ADD_FAILURE() << "no error for " << text;
    } catch (const AppError& e) {
      EXPECT_NE(e.Description().find("lexicon.txt"), std::string::npos) << e.Description();
      EXPECT_NE(e.Description().find("line 2"), std::string::npos) << e.Description();
    }
  }
}

TEST(CopyText, EntryIsPlainTextWithTheShortNumber) {
  LexiconEntry entry = *Fixture().Find({'H', 430});
  // The plain text runs short number and lemma, then transliteration with pronunciation in
  // brackets, then the definition, then the renderings with their counts.
  EXPECT_EQ(EntryAsPlainText(entry),
            "H430 \xD7\x90\xD7\x9C\xD7\x94\xD7\x99\xD7\x9D\n'\xC4\x95l\xC3\xB4h\xC3\xAEym (el-o-heem')\n"
            "Plural of H433; gods in the ordinary sense\nRendered: God (2346), gods (244)\n");
  // Empty lemma, transliteration and pronunciation drop their parts, and no renderings drops the
  // Rendered line.
  entry = LexiconEntry{{'G', 5368}, "", "", "", "to be a friend to", {}};
  EXPECT_EQ(EntryAsPlainText(entry), "G5368\nto be a friend to\n");
}

TEST(CopyText, RowsAreReferenceTabText) {
  // One line per row with reference and text split by a tab, each ended by LF; no rows give the
  // empty string.
  EXPECT_EQ(RowsAsPlainText({{"John 3:16", "For God so loved the world"}, {"John 21:15", "So when they had dined"}}),
            "John 3:16\tFor God so loved the world\nJohn 21:15\tSo when they had dined\n");
  EXPECT_EQ(RowsAsPlainText({}), "");
}

}  // namespace
}  // namespace vl

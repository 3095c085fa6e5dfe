/*
 * Tests ConvertOsisNote, which turns a note's OSIS markup into a CommentaryNote on John 3:16. Each
 * case writes the note with FormatNotes, checks the text after the "@ 43.3.16" header against the
 * expected notes-file form, compares the reference counts, and parses the text back to the same
 * note. References go through FakeResolve, so only the osisRef strings it knows become links.
 */
#include "import/osis_note.h"

#include <gtest/gtest.h>

#include "core/commentary/note_format.h"

namespace vl::import {
namespace {

// Resolves "Rom 5:8" and "John 3:16" only, as the library would those that exist.
std::vector<VerseRange> FakeResolve(std::string_view osisRef) {
  if (osisRef == "Rom 5:8") return {VerseRange::Single({45, 5, 8})};
  // One osisRef naming two passages gives two ranges, which the several_passages_one_link case
  // expects as a single link written "{r 43.3.16;43.3.18}".
  if (osisRef == "joh 3:16 joh 3:18") return {VerseRange::Single({43, 3, 16}), VerseRange::Single({43, 3, 18})};
  return {};
}

struct OsisCase {
  const char* name;
  const char* markup;
  const char* written;  // the note as the notes file holds it, after its "@" line
  // The cases expect {1, 1} for a resolved link, {1, 0} for a reference left as text, and {0, 0}
  // for a reference with no words.
  NoteReferenceCounts counts;
};

class OsisNoteTest : public ::testing::TestWithParam<OsisCase> {};

TEST_P(OsisNoteTest, BecomesTheNote) {
  NoteReferenceCounts counts;
  // The range passed here is John 3:16, which is why every written note starts with the "@
  // 43.3.16" header.
  const CommentaryNote note = ConvertOsisNote(GetParam().markup, VerseRange::Single({43, 3, 16}), FakeResolve, counts);
  const std::string text = FormatNotes({note});
  const std::string header = "@ 43.3.16\n";
  // ASSERT stops the test here so the body comparison never runs on text with the wrong header.
  ASSERT_EQ(text.substr(0, header.size()), header);
  EXPECT_EQ(text.substr(header.size()), GetParam().written);
  EXPECT_EQ(counts, GetParam().counts);
  // What is written reads back as the same note.
  EXPECT_EQ(ParseNotes(text, "test"), std::vector<CommentaryNote>{note});
}

// In the expected text, styles are closed and reopened around nested styles and links: in
// styles_nest, bold inside italic becomes {/i}{b}{i}not{/i}{/b}{i}. A literal "{" is doubled,
// entities are decoded, and milestone paragraph markers split "p" lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, OsisNoteTest,
    ::testing::Values(
        OsisCase{"paragraph_milestones",
                 "<div eID=\"g1\" type=\"x-p\"/> one\n  two <div sID=\"g2\" type=\"x-p\"/>three<div eID=\"g2\" type=\"x-p\"/>",
                 "p one two\np three\n", {}},
        OsisCase{"styles_nest", "<hi type=\"bold\">perish</hi> means <hi type=\"italic\">lost, <hi type=\"bold\">not</hi> ended</hi>.",
                 "p {b}perish{/b} means {i}lost, {/i}{b}{i}not{/i}{/b}{i} ended{/i}.\n", {}},
        OsisCase{"title_and_list",
                 "<title type=\"x-s\">Book Introduction</title> Text <list> <item type=\"x-indent-1\">Creation</item> "
                 "<item type=\"x-indent-2\">Fall</item> </list> after",
                 "h Book Introduction\np Text\nl1 Creation\nl2 Fall\np after\n", {}},
        OsisCase{"empty_title_left_out", "<title type=\"x-s\"></title> <chapter n=\"1\" sID=\"Gen.1\"/>Text",
                 "p Text\n", {}},
        OsisCase{"reference_becomes_link", "see <reference osisRef=\"Rom 5:8\"> Romans 5:8</reference>; and",
                 "p see {r 45.5.8}Romans 5:8{/r}; and\n", {1, 1}},
        OsisCase{"several_passages_one_link",
                 "<hi type=\"italic\">(See <reference osisRef=\"joh 3:16 joh 3:18\">John 3:16,18</reference>)</hi>",
                 "p {i}(See {/i}{r 43.3.16;43.3.18}{i}John 3:16,18{/i}{/r}{i}){/i}\n", {1, 1}},
        OsisCase{"unresolved_reference_stays_text", "as in <reference osisRef=\"Ps.37.30-Ps.31.9\">Ps 37:30</reference>.",
                 "p as in Ps 37:30.\n", {1, 0}},
        OsisCase{"reference_without_words_is_dropped", "a<reference osisRef=\"Rom 5:8\"> </reference>b", "p a b\n", {0, 0}},
        OsisCase{"entities_and_braces", "&lt;God&gt; &amp; {Elohim} &#x3b1;", "p <God> & {{Elohim} \xCE\xB1\n", {}},
        OsisCase{"poetry_lines_and_table_cells",
                 "<lg><l>The Lord is</l><l>my shepherd</l></lg><table><row><cell>Shekel</cell><cell>20 gerahs</cell></row></table>",
                 "p The Lord is\np my shepherd\np Shekel | 20 gerahs\n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Markup holding only milestones and blanks yields no paragraphs at all, not one empty paragraph.
TEST(OsisNoteTest, MarkupWithoutTextGivesNoParagraphs) {
  NoteReferenceCounts counts;
  const CommentaryNote note = ConvertOsisNote("<div sID=\"gen2\" type=\"book\"/> <milestone type=\"x-usfm-toc1\"/> ",
                                              VerseRange::Single({1, 0, 0}), FakeResolve, counts);
  EXPECT_TRUE(note.paragraphs.empty());
}

}  // namespace
}  // namespace vl::import

/*
 * Tests BibleNamed, which resolves a typed name to one library entry by folder name, title or full
 * path, and BibleNamesList, which prints each entry as its folder name and title. The fixture
 * holds four entries: one whose title ends with a blank, two sharing a title, and one whose title
 * is stored in a single-byte code page. Letter case is ignored, titles are trimmed, a code-page
 * title matches the same title typed in UTF-8, a title shared by two Bibles matches neither, and
 * an unknown or empty name gives null.
 */
#include "core/library/named_bible.h"

#include <gtest/gtest.h>

#include "bible_entry.h"

namespace vl {
namespace {

// The program's own Bible, two that share a title and one whose title is in
// the code page.
BibleLibrary Library() {
  BibleLibrary library;
  library.bibles = {test::Entry("/usr/share/versalume", "King James Version "),
                    test::Entry("/home/u/bibles/web", "World English Bible"),
                    test::Entry("/home/u/bibles/web-copy", "World English Bible"),
                    test::Entry("/home/u/bibles/rv", "Reina-Valera G\xe9nesis")};
  return library;
}

struct NameCase {
  const char* name;
  std::string given;
  std::string expected;  // "" for none
};

class NamedBibleTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NamedBibleTest, Finds) {
  const BibleLibrary library = Library();
  const BibleEntry* found = BibleNamed(library, GetParam().given);
  // A null result compares as the empty folder, which is why "" in expected means no match.
  EXPECT_EQ(found ? found->folder : std::string(), GetParam().expected);
}

// PathTellsThemApart shows a full path, even with a trailing slash, picks one of the two
// same-titled Bibles; the last case shows the folder name is the path's last part.
INSTANTIATE_TEST_SUITE_P(
    Names, NamedBibleTest,
    ::testing::Values(NameCase{"FolderName", "web", "/home/u/bibles/web"},
                      NameCase{"FolderNameLetterCaseAside", "WEB", "/home/u/bibles/web"},
                      NameCase{"TitleTrimmedLetterCaseAside", "king james version", "/usr/share/versalume"},
                      NameCase{"TitleInTheCodePageTypedInUtf8", "reina-valera g\xc3\xa9nesis", "/home/u/bibles/rv"},
                      NameCase{"ATitleTwoBiblesShareNamesNeither", "World English Bible", ""},
                      NameCase{"PathTellsThemApart", "/home/u/bibles/web-copy/", "/home/u/bibles/web-copy"},
                      NameCase{"InstalledBibleByItsFolderName", "versalume", "/usr/share/versalume"},
                      NameCase{"Unknown", "sparv", ""},
                      NameCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NamedBibleList, NamesEachBibleByFolderAndTitle) {
  // Library order is kept, each line is indented by two blanks, titles are trimmed, and the
  // code-page title is printed in UTF-8.
  EXPECT_EQ(BibleNamesList(Library()),
            "  versalume (King James Version)\n"
            "  web (World English Bible)\n"
            "  web-copy (World English Bible)\n"
            "  rv (Reina-Valera G\xc3\xa9nesis)\n");
}

}  // namespace
}  // namespace vl

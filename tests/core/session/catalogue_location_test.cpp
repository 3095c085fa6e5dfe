/*
 * Checks how the catalogue file is found. LocateCatalogue searches the program's folder first and
 * then a folder given relative to it. CatalogueFolders builds that ordered pair of folders. Each
 * search case lays out a temporary prefix with bin/ and share/versalume/, writes the catalogue
 * into one, both or neither, and compares the place and path reported. The folder-list cases need
 * no files, because they only check how a relative climb is joined onto the program folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/session/catalogue_location.h"
#include "core/text/app_error.h"
#include "temp_folder.h"

namespace vl {
namespace {

// A prefix laid out as an installation: the program in bin/, the installed
// data folder in share/versalume/.
struct LayoutCase {
  // Becomes the test's name through PrintTo and PrintToStringParamName, so it must be a valid test
  // identifier.
  const char* name;
  // May hold a subpath such as "bible.dat/readme", which turns bible.dat into a folder rather than
  // a file.
  const char* besideFile;     // written into bin/, or nullptr
  const char* installedFile;  // written into share/versalume/, or nullptr
  FolderPlace expected;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class CatalogueSearchTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(CatalogueSearchTest, TakesTheFirstFolderThatHoldsTheCatalogue) {
  const LayoutCase& c = GetParam();
  TempFolder prefix;
  std::filesystem::create_directories(prefix.Path() / "bin");
  // Each copy is a one-line, six-item catalogue. The first item differs between the two copies,
  // but only the reported place and path are checked.
  if (c.besideFile) prefix.Write(std::string("bin/") + c.besideFile, "Beside,ot\\,nt\\,w,n,u\r\n");
  if (c.installedFile) prefix.Write(std::string("share/versalume/") + c.installedFile, "Installed,ot\\,nt\\,w,n,u\r\n");

  // The relative part is taken from prefix/bin, so the installed folder comes out as
  // prefix/share/versalume.
  const CatalogueFolder found = LocateCatalogue(prefix / "bin", "../share/versalume");
  EXPECT_EQ(found.place, c.expected);
  // The installed folder is named without the climb from bin/.
  EXPECT_EQ(found.path, c.expected == FolderPlace::BesideProgram ? prefix / "bin" : prefix / "share/versalume");
}

// Letter case is ignored when matching the file name. A catalogue beside the program wins over the
// installed one. A folder named bible.dat, or other files beside the program, do not count as a
// catalogue.
INSTANTIATE_TEST_SUITE_P(
    Layouts, CatalogueSearchTest,
    testing::Values(LayoutCase{"BesideOnly", "bible.dat", nullptr, FolderPlace::BesideProgram},
                    LayoutCase{"InstalledOnly", nullptr, "bible.dat", FolderPlace::Installed},
                    LayoutCase{"BesideWinsOverInstalled", "bible.dat", "bible.dat", FolderPlace::BesideProgram},
                    LayoutCase{"BesideInOtherLetterCase", "BIBLE.DAT", "bible.dat", FolderPlace::BesideProgram},
                    LayoutCase{"InstalledInOtherLetterCase", nullptr, "Bible.Dat", FolderPlace::Installed},
                    // A folder of that name is no catalogue.
                    LayoutCase{"FolderBesideIsSkipped", "bible.dat/readme", "bible.dat", FolderPlace::Installed},
                    LayoutCase{"OtherFilesBesideOnly", "ot/map.txt", "bible.dat", FolderPlace::Installed}),
    testing::PrintToStringParamName());

// When neither folder holds the catalogue, the error is FileNotFound. Its description names both
// folders in search order.
TEST(CatalogueSearch, NeitherFolderNamesBoth) {
  TempFolder prefix;
  std::filesystem::create_directories(prefix.Path() / "bin");
  try {
    LocateCatalogue(prefix / "bin", "../share/versalume");
    FAIL() << "no catalogue was found, yet no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), err::FileNotFound);
    EXPECT_EQ(e.Description(), "File not found: bible.dat is neither in " + (prefix / "bin") + " nor in " +
                                   (prefix / "share/versalume"));
  }
}

struct FoldersCase {
  const char* name;
  const char* programFolder;
  const char* installedRelative;
  // The expected installed path, already normalised.
  const char* installed;
};
void PrintTo(const FoldersCase& c, std::ostream* os) { *os << c.name; }

class CatalogueFoldersTest : public testing::TestWithParam<FoldersCase> {};

// Index 0 is always the program folder as given, and index 1 the installed folder.
TEST_P(CatalogueFoldersTest, ProgramFolderFirstThenTheInstalledOne) {
  const FoldersCase& c = GetParam();
  const auto folders = CatalogueFolders(c.programFolder, c.installedRelative);
  EXPECT_EQ(folders[0].path, c.programFolder);
  EXPECT_EQ(folders[0].place, FolderPlace::BesideProgram);
  EXPECT_EQ(folders[1].path, c.installed);
  EXPECT_EQ(folders[1].place, FolderPlace::Installed);
}

// The joined path is normalised lexically. A trailing separator is dropped, ".." at the root stays
// at the root ("/" plus "../share/versalume" gives "/share/versalume"), and three ".." climb three
// levels from /opt/v/lib/x/bin.
INSTANTIATE_TEST_SUITE_P(
    Prefixes, CatalogueFoldersTest,
    testing::Values(FoldersCase{"Usr", "/usr/bin", "../share/versalume", "/usr/share/versalume"},
                    FoldersCase{"HomePrefix", "/home/ann/.local/bin", "../share/versalume",
                                "/home/ann/.local/share/versalume"},
                    FoldersCase{"TrailingSeparator", "/opt/v/bin", "../share/versalume/", "/opt/v/share/versalume"},
                    FoldersCase{"ProgramAtTheRoot", "/", "../share/versalume", "/share/versalume"},
                    FoldersCase{"DeeperBinFolder", "/opt/v/lib/x/bin", "../../../share/versalume",
                                "/opt/v/share/versalume"}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace vl

// Path arithmetic and file queries of the application utilities.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/files/path_utilities.h"
#include "core/text/app_error.h"
#include "temp_folder.h"

using namespace vl;

namespace {

// One ResolvePath row; name only labels the generated test and its printout.
struct ResolveCase {
  const char* name;
  const char* folder;
  const char* relative;
  const char* separator;
  const char* expected;
};
// gtest prints a failing parameter through this, so only the name appears.
void PrintTo(const ResolveCase& c, std::ostream* os) { *os << c.name; }

class ResolvePathTest : public testing::TestWithParam<ResolveCase> {};

// For "C:\Texts\Data" and "..\Notes\list.txt", the one ".." drops "Data" and the rest is joined:
// "C:\Texts\Notes\list.txt".
TEST_P(ResolvePathTest, AppliesTheUpLevels) {
  const ResolveCase& c = GetParam();
  EXPECT_EQ(ResolvePath(c.folder, c.relative, c.separator), c.expected);
}

// A trailing separator on the folder changes nothing, and a path with no ".." is joined as is.
// From "C:\Texts" three levels up stop at "C:\". The lambda names each test after its case, so
// names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolvePathTest,
    testing::Values(ResolveCase{"OneLevelUp", "C:\\Texts\\Data", "..\\Notes\\list.txt", "\\", "C:\\Texts\\Notes\\list.txt"},
                    ResolveCase{"TrailingSeparator", "C:\\Texts\\Data\\", "..\\Notes\\list.txt", "\\",
                                "C:\\Texts\\Notes\\list.txt"},
                    ResolveCase{"TwoLevelsUp", "C:\\Texts\\Data", "..\\..\\list.txt", "\\", "C:\\list.txt"},
                    ResolveCase{"SlashSeparator", "/home/reader/texts", "../notes/a.txt", "/", "/home/reader/notes/a.txt"},
                    ResolveCase{"NoUpLevelJoinsAsIs", "C:\\Texts", "Notes\\list.txt", "\\", "C:\\Texts\\Notes\\list.txt"},
                    ResolveCase{"ClimbingPastTheRootStopsThere", "C:\\Texts", "..\\..\\..\\list.txt", "\\",
                                "C:\\list.txt"}),
    [](const testing::TestParamInfo<ResolveCase>& info) { return std::string(info.param.name); });

// from is a folder or a file in one; the input separator is fixed to "\" in the call, while
// outSeparator picks the result's.
struct RelativeCase {
  const char* name;
  const char* from;
  const char* to;
  const char* outSeparator;
  const char* expected;
};
void PrintTo(const RelativeCase& c, std::ostream* os) { *os << c.name; }

class RelativePathTest : public testing::TestWithParam<RelativeCase> {};

TEST_P(RelativePathTest, SeesTargetFromTheFolder) {
  const RelativeCase& c = GetParam();
  EXPECT_EQ(RelativePath(c.from, c.to, "\\", c.outSeparator), c.expected);
}

// Levels compare without regard to letter case and only whole: "Text" differs from "Texts", giving
// "..\Texts\x.txt". On another drive the whole target comes back, written with the output
// separator.
INSTANTIATE_TEST_SUITE_P(
    Cases, RelativePathTest,
    testing::Values(
        RelativeCase{"SiblingFolderIgnoringCase", "C:\\Texts\\Data\\", "c:\\texts\\Notes\\list.txt", "\\",
                     "..\\Notes\\list.txt"},
        RelativeCase{"SlashOutput", "C:\\Texts\\Data\\", "c:\\texts\\Notes\\list.txt", "/", "../Notes/list.txt"},
        RelativeCase{"FileNameIsNotALevel", "C:\\Texts\\Data\\index.txt", "c:\\texts\\Notes\\list.txt", "\\",
                     "..\\Notes\\list.txt"},
        RelativeCase{"SameFolder", "C:\\Texts\\Data\\", "C:\\Texts\\Data\\list.txt", "\\", "list.txt"},
        RelativeCase{"DeeperTarget", "C:\\Texts\\", "C:\\Texts\\Data\\Sub\\list.txt", "\\", "Data\\Sub\\list.txt"},
        RelativeCase{"DeeperTargetSlashes", "C:\\Texts\\", "C:\\Texts\\Data\\Sub\\list.txt", "/", "Data/Sub/list.txt"},
        RelativeCase{"TwoLevelsUp", "C:\\A\\B\\C\\", "C:\\A\\x.txt", "\\", "..\\..\\x.txt"},
        RelativeCase{"LevelThatOnlyStartsAlike", "C:\\Text\\", "C:\\Texts\\x.txt", "\\", "..\\Texts\\x.txt"},
        RelativeCase{"AnotherDriveGivesTheTarget", "C:\\Texts\\Data\\", "D:\\Notes\\list.txt", "\\",
                     "D:\\Notes\\list.txt"},
        RelativeCase{"AnotherDriveSlashes", "C:\\Texts\\", "D:\\Notes\\list.txt", "/", "D:/Notes/list.txt"}),
    [](const testing::TestParamInfo<RelativeCase>& info) { return std::string(info.param.name); });

// The two-argument form must default both separators to "\"; matching ignores case, but the result
// keeps the target's spelling.
TEST(RelativePathTest, KeepsTheTargetsLetterCase) {
  EXPECT_EQ(RelativePath("c:\\TEXTS\\data\\", "C:\\Texts\\Data\\Psalms.TXT"), "Psalms.TXT");
}

// A scratch folder with a file of 2048 bytes.
class FileQueryTest : public testing::Test {
 protected:
  // Each test gets a fresh folder holding a 2048-byte sample.dat, the size the FileSize tests
  // divide.
  void SetUp() override { folder_.Write("sample.dat", std::string(2048, 'x')); }
  // Joins the name onto the scratch folder; the file need not exist.
  std::string Path(const char* name) const { return folder_ / name; }

  TempFolder folder_;
};

// FileExists is false for a missing name, for the folder itself and for the empty string.
TEST_F(FileQueryTest, FileExistsOnlyForAReadableFile) {
  EXPECT_TRUE(FileExists(Path("sample.dat")));
  EXPECT_TRUE(FileExists(Path("SAMPLE.DAT")));  // names match without regard to letter case
  EXPECT_FALSE(FileExists(Path("missing.dat")));
  EXPECT_FALSE(FileExists(folder_.Path().string()));
  EXPECT_FALSE(FileExists(""));
}

// A name that ends in a separator names a folder: no file exists by it.
TEST_F(FileQueryTest, FileExistsIsFalseForANameEndingInASeparator) {
  // Streaming the separator into each expectation shows which of the two failed.
  for (const char* separator : {"/", "\\"}) {
    EXPECT_FALSE(FileExists(Path("sample.dat") + separator)) << separator;
    EXPECT_FALSE(FileExists(Path("missing.dat") + separator)) << separator;
    EXPECT_FALSE(FileExists(folder_.Path().string() + separator)) << separator;
  }
}

TEST_F(FileQueryTest, FileSizeInEachUnit) {
  // Unit 1 gives whole bytes as int32; units 2 and 3 give doubles: 2048 / 1024 = 2.0 and 2048 /
  // 1048576 = 0.001953125.
  EXPECT_EQ(std::get<std::int32_t>(FileSize(Path("sample.dat"), 1).value()), 2048);
  EXPECT_EQ(std::get<double>(FileSize(Path("sample.dat"), 2).value()), 2.0);
  EXPECT_EQ(std::get<double>(FileSize(Path("sample.dat"), 3).value()), 0.001953125);
}

TEST_F(FileQueryTest, OtherUnitsGiveNoValueWithoutLookingAtTheFile) {
  for (const char* name : {"sample.dat", "missing.dat"}) {
    // An empty result for units 0 and 4 even on a missing file shows the unit is checked before
    // the file is touched.
    EXPECT_FALSE(FileSize(Path(name), 0).has_value()) << name;
    EXPECT_FALSE(FileSize(Path(name), 4).has_value()) << name;
  }
}

TEST_F(FileQueryTest, MissingFileIsAnError) {
  // ADD_FAILURE marks a unit that returned without throwing, and the loop still tries the rest.
  for (int unit : {1, 2, 3}) {
    try {
      FileSize(Path("missing.dat"), unit);
      ADD_FAILURE() << "no error for unit " << unit;
    } catch (const AppError& error) {
      EXPECT_EQ(error.Number(), err::FileNotFound);
    }
  }
}

}  // namespace

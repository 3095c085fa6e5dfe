/*
 * Checks how data and record files are found and read. ReadDataFile and ResolveDataPath must map a
 * path to the spelling on disk, ignoring the letter case of each component and taking '\' or '/'
 * as separators. When that fails, an AppError's Number and Path must tell why and where.
 * ReadRecordFile creates a missing file empty, and WriteRecordFile overwrites bytes in place.
 * ReadDataFileIfPresent gives nullopt for an absent file and a described error for any other
 * failure. Pipes and devices must be refused before any read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>

#include "core/files/data_files.h"
#include "odd_files.h"
#include "temp_folder.h"
#include "core/text/app_error.h"

namespace vl {
namespace {

// Paths below a folder holding 'Data/Books/Genesis.txt', 'Data/Books/Café.txt'
// (the name in UTF-8, as file names are on disk) and the folder 'Data/Empty'.
struct OpenCase {
  const char* name;
  std::string relative;  // appended to the folder with "/"
  std::string content;   // what reading gives, when error is 0
  // 0 means the read must succeed and give content.
  int error;
  std::string named;  // the path the error names, below the folder
};
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class OpenForReadingTest : public testing::TestWithParam<OpenCase> {
 protected:
  void SetUp() override {
    folder_.Write("Data/Books/Genesis.txt", "genesis");
    folder_.Write("Data/Books/Caf\xC3\xA9.txt", "cafe");
    // The empty folder lets a folder be matched in another case where no file sits inside.
    std::filesystem::create_directories(folder_.Path() / "Data/Empty");
  }
  TempFolder folder_;
};

TEST_P(OpenForReadingTest, FindsTheFileOrReportsWhy) {
  const OpenCase& c = GetParam();
  // Joined with "/", so a case's own separators, backslashes included, reach the reader unchanged.
  const std::string path = folder_.Path().string() + "/" + c.relative;
  if (c.error == 0) {
    EXPECT_EQ(ReadDataFile(path), c.content);
    return;
  }
  try {
    ReadDataFile(path);
    FAIL() << "no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), c.error) << e.Description();
    EXPECT_EQ(e.Path(), folder_.Path().string() + "/" + c.named);
  }
}

// A missing file is named with the on-disk spelling of the folders that exist ("DATA" becomes
// "Data"). A missing folder, or a file used as one, gives err::PathNotFound, and a folder gives
// err::PathFileAccessError. A closing separator after a file gives err::BadFileNameOrNumber, named
// as given.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenForReadingTest,
    testing::Values(OpenCase{"Exact", "Data/Books/Genesis.txt", "genesis", 0, ""},
                    OpenCase{"UpperCaseName", "Data/Books/GENESIS.txt", "genesis", 0, ""},
                    OpenCase{"EveryComponentInOtherCase", "DATA/books/genesis.TXT", "genesis", 0, ""},
                    OpenCase{"BackslashSeparators", "Data\\Books\\GENESIS.txt", "genesis", 0, ""},
                    OpenCase{"MixedSeparators", "data\\BOOKS/Genesis.txt", "genesis", 0, ""},
                    OpenCase{"DoubledSeparators", "Data//Books\\\\Genesis.txt", "genesis", 0, ""},
                    // 'CAFÉ.txt' asked for in UTF-8 upper case
                    OpenCase{"CodePageLetterInOtherCase", "Data/Books/CAF\xC3\x89.TXT", "cafe", 0, ""},
                    // Errors name the file as it is on disk, as far as it exists.
                    OpenCase{"MissingFile", "DATA/Books/Exodus.txt", "", err::FileNotFound, "Data/Books/Exodus.txt"},
                    OpenCase{"MissingFolder", "Data/Nowhere/Genesis.txt", "", err::PathNotFound,
                             "Data/Nowhere/Genesis.txt"},
                    OpenCase{"FileUsedAsFolder", "Data/Books/Genesis.txt/x.txt", "", err::PathNotFound,
                             "Data/Books/Genesis.txt/x.txt"},
                    OpenCase{"Folder", "Data/Books", "", err::PathFileAccessError, "Data/Books"},
                    OpenCase{"FolderInOtherCase", "data\\empty", "", err::PathFileAccessError, "Data/Empty"},
                    OpenCase{"FolderWithClosingSeparator", "Data/Books/", "", err::PathFileAccessError, "Data/Books/"},
                    // A closing separator names a folder, never the file before it.
                    OpenCase{"FileWithClosingSeparator", "Data/Books/Genesis.txt/", "", err::BadFileNameOrNumber,
                             "Data/Books/Genesis.txt/"},
                    OpenCase{"FileWithClosingBackslash", "Data/Books/Genesis.txt\\", "", err::BadFileNameOrNumber,
                             "Data/Books/Genesis.txt\\"},
                    OpenCase{"MissingWithClosingSeparator", "Data/Books/Exodus/", "", err::BadFileNameOrNumber,
                             "Data/Books/Exodus/"},
                    // A bad name is named as given.
                    OpenCase{"ControlCharacter", "Data/Books/Gen\x01sis.txt", "", err::BadFileNameOrNumber,
                             "Data/Books/Gen\x01sis.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFiles, EmptyNameIsError52) {
  // Both readers share one signature, so they fit in one list.
  for (auto read : {ReadDataFile, ReadRecordFile}) {
    try {
      read("");
      ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
      EXPECT_EQ(e.Number(), err::BadFileNameOrNumber);
    }
  }
}

TEST(DataFiles, ARelativePathIsNamedWhole) {
  try {
    ReadDataFile("no-such-file.txt");
    FAIL() << "no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), err::FileNotFound);
    EXPECT_EQ(e.Description(), "File not found");
    // A relative name is reported joined to the current working directory.
    EXPECT_EQ(e.Path(), (std::filesystem::current_path() / "no-such-file.txt").string());
  }
}

TEST(DataFiles, ResolvesToTheNameOnDisk) {
  const TempFolder folder;
  folder.Write("Ot/Genesis.txt", "x");
  // The backslash path in upper case resolves to "Ot/Genesis.txt" as spelled on disk.
  EXPECT_EQ(ResolveDataPath(folder.Path().string() + "\\OT\\GENESIS.TXT"), folder.Path() / "Ot/Genesis.txt");
}

TEST(RecordFile, AMissingFileIsCreatedEmpty) {
  const TempFolder folder;
  // A missing record file is created with size 0 and reads as empty.
  EXPECT_EQ(ReadRecordFile(folder / "new.bin"), "");
  ASSERT_TRUE(std::filesystem::exists(folder.Path() / "new.bin"));
  EXPECT_EQ(std::filesystem::file_size(folder.Path() / "new.bin"), 0u);
}

TEST(RecordFile, ReadsTheWholeFileInOtherCase) {
  const TempFolder folder;
  folder.Write("Map.TXT", std::string("ab\0cd", 5));
  // The whole file is read, NUL byte included, and no second file in the asked case is created.
  EXPECT_EQ(ReadRecordFile(folder / "map.txt"), std::string("ab\0cd", 5));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "map.txt"));
}

TEST(RecordFile, MissingFolderIsError76AndCreatesNothing) {
  const TempFolder folder;
  try {
    ReadRecordFile(folder / "none/map.txt");
    FAIL() << "no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), err::PathNotFound);
    EXPECT_EQ(e.Path(), folder / "none/map.txt");
  }
  // Nothing is created, not even the missing folder.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "none"));
}

TEST(RecordFile, FolderIsError75) {
  const TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "map.txt");
  // The unary + turns each captureless lambda into a plain function pointer, so both fit one list.
  for (auto access : {+[](const std::string& p) { ReadRecordFile(p); },
                      +[](const std::string& p) { WriteRecordFile(p, 0, "x"); }}) {
    try {
      access(folder / "map.txt");
      ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
      EXPECT_EQ(e.Number(), err::PathFileAccessError);
      EXPECT_EQ(e.Path(), folder / "map.txt");
    }
  }
}

TEST(RecordFile, WriteKeepsTheBytesAroundTheRecord) {
  const TempFolder folder;
  folder.Write("setting.bib", "0123456789");
  // Writes "ab" at offset 2 into the existing file reached in another case: "0123456789" becomes
  // "01ab456789".
  WriteRecordFile(folder / "SETTING.BIB", 2, "ab");
  EXPECT_EQ(folder.Read("setting.bib"), "01ab456789");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "SETTING.BIB"));
}

TEST(RecordFile, WriteCreatesAMissingFile) {
  const TempFolder folder;
  // A missing file is created holding just the record, NUL bytes included.
  WriteRecordFile(folder / "setting.bib", 0, std::string("\0x\0", 3));
  EXPECT_EQ(folder.Read("setting.bib"), std::string("\0x\0", 3));
}

// A pipe waits for a writer and a device such as /dev/zero never ends: a
// data file of either kind is refused at once, whoever opens it.
TEST(DataFiles, APipeOrDeviceIsRefusedAtOnce) {
  const TempFolder folder;
  const std::string pipe = folder / "names.txt";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string zero = folder / "units.rtf";
  // The file is a symbolic link, so the check must look at what the link leads to.
  std::filesystem::create_symlink("/dev/zero", zero);
  for (const std::string& path : {pipe, zero}) {
    SCOPED_TRACE(path);
    // These lambdas capture, so they are wrapped in std::function rather than turned into
    // pointers.
    for (const auto& open : {std::function<void()>([&] { OpenDataFileForReading(path); }),
                             std::function<void()>([&] { ReadRecordFile(path); })}) {
      try {
        open();
        ADD_FAILURE() << "no error";
      } catch (const AppError& e) {
        EXPECT_EQ(e.Number(), err::PathFileAccessError);
        EXPECT_EQ(e.Description(), "Not a file but a device, pipe or socket");
        EXPECT_EQ(e.Path(), path);
      }
    }
  }
}

// A file a data folder may lack: nothing there is no file, found in any
// letter case; anything else that cannot be read is said to be so, and why.
TEST(DataFileIfPresent, NothingThereIsNoFile) {
  const TempFolder folder;
  folder.Write("wordstudy/Tags.txt", "tags\r\n");
  EXPECT_EQ(ReadDataFileIfPresent(folder / "WORDSTUDY/tags.txt", "The tags file"), "tags\r\n");
  EXPECT_EQ(ReadDataFileIfPresent(folder / "wordstudy/lexicon.txt", "The lexicon"), std::nullopt);
  // Absence of a whole folder also gives nullopt, not an error.
  EXPECT_EQ(ReadDataFileIfPresent(folder / "notes/43/3.txt", "The notes"), std::nullopt) << "its folder is missing";
}

// Each OddFileCase gives a kind of unreadable file, its expected error number and the reason text.
class DataFileIfPresentTest : public testing::TestWithParam<test::OddFileCase> {};

TEST_P(DataFileIfPresentTest, AnythingElseThereIsSaidToBeUnreadable) {
  // Some kinds can only be shown when the process lacks the power to read any file.
  if (!test::CanShow(GetParam().kind)) GTEST_SKIP() << "root reads any file";
  const TempFolder folder;
  const std::string path = folder / "wordstudy/tags.txt";
  test::MakeOddFile(GetParam().kind, path);
  try {
    ReadDataFileIfPresent(folder / "wordstudy/TAGS.txt", "The word study file");
    FAIL() << "no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), GetParam().number);
    // The message joins the caller's label, the on-disk path (lower-case "tags.txt", though
    // "TAGS.txt" was asked), " cannot be read: ", the reason and a full stop.
    EXPECT_EQ(e.Description(), "The word study file " + path + " cannot be read: " + GetParam().why + ".");
  }
}

INSTANTIATE_TEST_SUITE_P(OddFiles, DataFileIfPresentTest, testing::ValuesIn(test::OddFileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl

/*
 * Tests how a testament's map file of fixed-size book records becomes a list of names and chapter
 * counts, and checks the record encoder and book file paths against the same layout. Each record,
 * as Rec builds it, is a 15-byte blank-padded name followed by one chapter-count byte, and a
 * trailing partial record is dropped. The parameterized cases write raw bytes into a temp folder,
 * read them back through ReadMapFile with a testament prefix, and compare the results through
 * ListOf. The error cases check the AppError number and, for a missing folder, the message naming
 * it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/session/catalogue.h"
#include "fixture_texts.h"
#include "core/store/map_file.h"
#include "temp_folder.h"
#include "core/text/app_error.h"

namespace vl {
namespace {

// The comparable form of a record: the listed (trimmed) name and the chapter count, with a
// defaulted == so whole vectors compare in one EXPECT_EQ.
struct Listed {
  std::string name;
  int chapters;
  bool operator==(const Listed&) const = default;
};

// The size check shows that records keep their full padded width and that only ListedName removes
// the blanks.
std::vector<Listed> ListOf(const std::vector<BookRecord>& records) {
  std::vector<Listed> out;
  for (const BookRecord& r : records) {
    EXPECT_EQ(r.name.size(), kBookNameSize);
    out.push_back({ListedName(r), r.chapters});
  }
  return out;
}

// The caller must pass exactly 15 name bytes. The count becomes one char, so 150 and 255 check
// that the reader takes that byte as unsigned.
std::string Rec(const std::string& name15, unsigned char chapters) { return name15 + static_cast<char>(chapters); }

struct MapCase {
  const char* name;
  std::string bytes;
  std::vector<Listed> books;
};
// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const MapCase& c, std::ostream* os) { *os << c.name; }

class MapFileTest : public testing::TestWithParam<MapCase> {};

TEST_P(MapFileTest, ListsEveryWholeRecord) {
  const TempFolder folder;
  folder.Write("ot/map.txt", GetParam().bytes);
  // The map file path is the prefix followed by "map.txt", so "ot/" reads ot/map.txt.
  EXPECT_EQ(ListOf(ReadMapFile(folder / "ot/")), GetParam().books);
}

// PartialRecordIgnored is 16 + 16 + 8 bytes: two whole records, and the 8-byte tail gives nothing.
// An all-blank name still gives an entry, with an empty name.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapFileTest,
    testing::Values(MapCase{"Empty", "", {}},
                    MapCase{"OneRecord", Rec("Genesis        ", 50), {{"Genesis", 50}}},
                    MapCase{"PartialRecordIgnored",
                            Rec("Genesis        ", 50) + Rec("Exodus         ", 40) + "Leviticu",
                            {{"Genesis", 50}, {"Exodus", 40}}},
                    MapCase{"OnlyAPartialRecord", "Genesis", {}},
                    MapCase{"BlanksInsideKept", Rec("Song of Solomon", 8), {{"Song of Solomon", 8}}},
                    MapCase{"BlanksAtBothEndsRemoved", Rec("  1 Kings      ", 22), {{"1 Kings", 22}}},
                    MapCase{"AllBlanksIsAnEmptyEntry", Rec(std::string(15, ' '), 1) + Rec("Ruth           ", 4),
                            {{"", 1}, {"Ruth", 4}}},
                    MapCase{"ChaptersAreUnsigned", Rec("Psalms         ", 150) + Rec("Big            ", 255),
                            {{"Psalms", 150}, {"Big", 255}}},
                    MapCase{"NoChapters", Rec("None           ", 0), {{"None", 0}}},
                    MapCase{"CodePageName", Rec("Cantique \xE9t\xE9   ", 3), {{"Cantique \xE9t\xE9", 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MapFile, FixtureHasFourBooksAndAPartialRecord) {
  const Catalogue c = LoadCatalogue(fixture::kDataFolder);
  const std::vector<Listed> ot{{"Genesis", 3}, {"Song of Solomon", 1}, {"Lamentationsabc", 1}, {"Gen", 1}};
  const std::vector<Listed> nt{{"John", 3}, {"1John", 1}, {"Jude", 1}};
  // The fixture's ot map ends in an 8-byte partial record, which the expected list of four books
  // does not show.
  EXPECT_EQ(std::filesystem::file_size(fixture::kDataFolder + "/ot/map.txt") % kBookRecordSize, 8u);
  EXPECT_EQ(ListOf(ReadMapFile(c.prefixes[0])), ot);
  EXPECT_EQ(ListOf(ReadMapFile(c.prefixes[1])), nt);
}

TEST(MapFile, AMissingMapFileIsCreatedEmpty) {
  const TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "ot");
  // A prefix ending in a backslash still reaches ot/map.txt. The missing file is created with zero
  // bytes and yields no books.
  EXPECT_TRUE(ReadMapFile(folder / "ot\\").empty());
  ASSERT_TRUE(std::filesystem::exists(folder.Path() / "ot/map.txt"));
  EXPECT_EQ(std::filesystem::file_size(folder.Path() / "ot/map.txt"), 0u);
}

TEST(MapFile, APrefixIsNotAFolder) {
  const TempFolder folder;
  // The prefix is joined to "map.txt" as text, so a prefix without a separator reads "otmap.txt"
  // beside the folder.
  folder.Write("otmap.txt", Rec("Genesis        ", 50));
  EXPECT_EQ(ListOf(ReadMapFile(folder / "ot")), (std::vector<Listed>{{"Genesis", 50}}));
}

struct BadMapCase {
  const char* name;
  // The folder created before reading, the prefix passed to ReadMapFile, and the AppError number
  // expected.
  std::string folderToMake;  // created as a folder below the temp folder
  std::string prefix;
  int error;
};
void PrintTo(const BadMapCase& c, std::ostream* os) { *os << c.name; }

class BadMapFileTest : public testing::TestWithParam<BadMapCase> {};

TEST_P(BadMapFileTest, IsAnError) {
  const TempFolder folder;
  std::filesystem::create_directories(folder.Path() / GetParam().folderToMake);
  try {
    ReadMapFile(folder / GetParam().prefix);
    // Reached only if ReadMapFile returns instead of throwing.
    FAIL() << "no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), GetParam().error);
    // A missing folder is named, so the user knows which testament is gone.
    if (e.Number() == err::PathNotFound) {
      // The message names the testament folder without its trailing separator.
      EXPECT_EQ(e.Description(), "Path not found: " + folder / "nt");
    }
  }
}

// A map.txt that is a folder is an access error, while a missing testament folder is PathNotFound.
INSTANTIATE_TEST_SUITE_P(Cases, BadMapFileTest,
                         testing::Values(BadMapCase{"MapFileIsAFolder", "ot/map.txt", "ot/", err::PathFileAccessError},
                                         BadMapCase{"PrefixFolderMissing", "ot", "nt/", err::PathNotFound}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BookRecord, EncodesBlankPaddedOrCut) {
  // "John" is padded with blanks to 15 bytes and 21 is stored as the byte 0x15. A longer name is
  // cut to its first 15 bytes.
  EXPECT_EQ(EncodeBookRecord("John", 21), "John           \x15");
  EXPECT_EQ(EncodeBookRecord("A name longer than fifteen", 1), "A name longer t\x01");
}

TEST(BookRecord, BookFileIsPrefixNameAndTxt) {
  // The path is the prefix, the name and ".txt", with the prefix's separators kept as given.
  EXPECT_EQ(BookFilePath("/data\\ot\\", "GENESIS"), "/data\\ot\\GENESIS.txt");
  // The name goes from the code page to the UTF-8 of file names.
  EXPECT_EQ(BookFilePath("ot/", "CANTIQUE \xC9T\xC9"), "ot/CANTIQUE \xC3\x89T\xC3\x89.txt");
}

}  // namespace
}  // namespace vl

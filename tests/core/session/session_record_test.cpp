/*
 * Tests the session record and its file. EncodeSession and DecodeSession turn a SessionRecord into
 * 15 little-endian bytes and back. ReadSessionFile reads only that first record, and creates a
 * missing file empty. WriteSessionFile replaces only those 15 bytes and keeps whatever follows.
 * The tests expect no setting.bib.new to be left behind, the file type to stay the same, and a
 * huge sparse file to keep its size and holes. Special files, missing folders, protected files and
 * a full disk each give an AppError with its own number and leave the old file unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/session/session_record.h"
#include "temp_folder.h"
#include "core/text/app_error.h"

namespace vl {
namespace {

// The arguments follow the byte layout: four reserved bytes, one flag byte, then testament, book
// and chapter as two bytes each, and caret as four bytes, 15 in all.
SessionRecord Record(std::array<std::uint8_t, 4> reserved, std::uint8_t flag, std::int16_t testament,
                     std::int16_t book, std::int16_t chapter, std::int32_t caret) {
  SessionRecord r;
  r.reserved = reserved;
  r.savePosition = flag;
  r.position = {testament, book, chapter, caret};
  return r;
}

// Compares field by field, so a failure names the field that differs.
void ExpectSame(const SessionRecord& a, const SessionRecord& b) {
  EXPECT_EQ(a.reserved, b.reserved);
  EXPECT_EQ(a.savePosition, b.savePosition);
  EXPECT_EQ(a.position.testament, b.position.testament);
  EXPECT_EQ(a.position.book, b.position.book);
  EXPECT_EQ(a.position.chapter, b.position.chapter);
  EXPECT_EQ(a.position.caret, b.position.caret);
}

struct EncodeCase {
  const char* name;
  SessionRecord record;
  std::string bytes;
};
void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.name; }

class SessionEncodingTest : public testing::TestWithParam<EncodeCase> {};

// Each case is both encoded and decoded, so the byte layout is checked in both directions.
TEST_P(SessionEncodingTest, FifteenLittleEndianBytes) {
  EXPECT_EQ(EncodeSession(GetParam().record), GetParam().bytes);
  ExpectSame(DecodeSession(GetParam().bytes), GetParam().record);
}

// For EveryField, book 0x1234 is stored as 34 12 and caret 0x01020304 as 04 03 02 01. In
// NoSelection, each -1 takes two FF bytes. In Extremes, -32768 becomes 00 80, 32767 becomes FF 7F,
// and caret -2 becomes FE FF FF FF.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionEncodingTest,
    testing::Values(
        EncodeCase{"StartValues", SessionRecord{}, std::string(15, '\0')},
        EncodeCase{"EveryField", Record({1, 2, 3, 4}, 1, 1, 0x1234, 2, 0x01020304),
                   std::string("\x01\x02\x03\x04\x01\x01\x00\x34\x12\x02\x00\x04\x03\x02\x01", 15)},
        EncodeCase{"NoSelection", Record({0, 0, 0, 0}, 0, -1, -1, -1, 0),
                   std::string("\x00\x00\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\xFF\x00\x00\x00\x00", 15)},
        EncodeCase{"Extremes", Record({0xFF, 0, 0x80, 0}, 0xFF, -32768, 32767, 0, -2),
                   std::string("\xFF\x00\x80\x00\xFF\x00\x80\xFF\x7F\x00\x00\xFE\xFF\xFF\xFF", 15)}),
    [](const auto& info) { return std::string(info.param.name); });

// Fourteen bytes are not decoded partly: every field keeps its start value.
TEST(SessionRecord, FewerThanFifteenBytesGiveTheStartValues) {
  ExpectSame(DecodeSession(""), SessionRecord{});
  ExpectSame(DecodeSession(std::string(14, '\x01')), SessionRecord{});
}

// Only the first 15 bytes are decoded; the trailing text is ignored.
TEST(SessionRecord, BytesBeyondTheRecordAreNotRead) {
  const std::string bytes = EncodeSession(Record({9, 8, 7, 6}, 1, 0, 3, 4, 77)) + "garbage";
  ExpectSame(DecodeSession(bytes), Record({9, 8, 7, 6}, 1, 0, 3, 4, 77));
}

// Reading a missing file creates it with size 0 rather than failing.
TEST(SessionFile, AMissingFileIsCreatedEmptyAndGivesTheStartValues) {
  const TempFolder folder;
  ExpectSame(ReadSessionFile(folder / "setting.bib"), SessionRecord{});
  ASSERT_TRUE(std::filesystem::exists(folder.Path() / "setting.bib"));
  EXPECT_EQ(std::filesystem::file_size(folder.Path() / "setting.bib"), 0u);
}

TEST(SessionFile, WriteThenReadGivesTheRecordBack) {
  const TempFolder folder;
  const SessionRecord record = Record({0, 0, 0, 0}, 1, 1, 0, 2, 123456);
  WriteSessionFile(folder / "setting.bib", record);
  // A new file holds exactly one record and nothing more.
  EXPECT_EQ(std::filesystem::file_size(folder.Path() / "setting.bib"), 15u);
  ExpectSame(ReadSessionFile(folder / "setting.bib"), record);
}

// The 15 bytes of record one are replaced, and the five-byte tail after them survives unchanged.
TEST(SessionFile, WriteKeepsTheBytesBeyondRecordOne) {
  const TempFolder folder;
  folder.Write("setting.bib", std::string(15, 'x') + "tail!");
  const SessionRecord record = Record({1, 2, 3, 4}, 0, 0, 1, 2, 3);
  WriteSessionFile(folder / "setting.bib", record);
  EXPECT_EQ(folder.Read("setting.bib"), EncodeSession(record) + "tail!");
}

// A two-byte file is too short for a record, so the start values come back.
TEST(SessionFile, ShortFileGivesTheStartValues) {
  const TempFolder folder;
  folder.Write("setting.bib", "\x01\x01");
  ExpectSame(ReadSessionFile(folder / "setting.bib"), SessionRecord{});
}

// With the folder missing, the write fails with PathNotFound.
TEST(SessionFile, MissingFolderIsError76) {
  const TempFolder folder;
  try {
    WriteSessionFile(folder / "gone/setting.bib", SessionRecord{});
    FAIL() << "no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), err::PathNotFound);
  }
}

TEST(SessionFile, ReadTakesRecordOneOnlyFromALargeFile) {
  const TempFolder folder;
  const SessionRecord record = Record({1, 2, 3, 4}, 1, 1, 5, 6, 7);
  folder.Write("setting.bib", EncodeSession(record));
  // 64 MB of holes past the record: read whole, the test would crawl.
  std::filesystem::resize_file(folder.Path() / "setting.bib", 64u << 20);
  ExpectSame(ReadSessionFile(folder / "setting.bib"), record);
}

TEST(SessionFile, WriteGoesThroughACopyThatIsRenamedOverTheOldFile) {
  const TempFolder folder;
  folder.Write("setting.bib", std::string(20, 'x'));
  // A copy left by a crash mid-write is overwritten, not appended to.
  folder.Write("setting.bib.new", "stale");
  const auto before = std::filesystem::status(folder.Path() / "setting.bib");
  const SessionRecord record = Record({0, 0, 0, 0}, 1, 0, 2, 3, 4);
  WriteSessionFile(folder / "setting.bib", record);
  // The old file had 20 bytes, so the result is the 15-byte record followed by the last five x's.
  EXPECT_EQ(folder.Read("setting.bib"), EncodeSession(record) + "xxxxx");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "setting.bib.new"));
  // The path is still a regular file after the write.
  EXPECT_EQ(std::filesystem::status(folder.Path() / "setting.bib").type(), before.type());
}

TEST(SessionFile, AFailedWriteLeavesTheOldFileAndNoCopy) {
  const TempFolder folder;
  // A folder in the file's place makes the write fail.
  std::filesystem::create_directory(folder.Path() / "setting.bib");
  EXPECT_THROW(WriteSessionFile(folder / "setting.bib", SessionRecord{}), AppError);
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "setting.bib"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "setting.bib.new"));
}

TEST(SessionFile, AWriteProtectedFileIsError70AndKeepsItsBytes) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anything";
  const TempFolder folder;
  folder.Write("setting.bib", std::string(15, 'k'));
  // The owner may read but not write the file, so the write must fail with PermissionDenied.
  std::filesystem::permissions(folder.Path() / "setting.bib", std::filesystem::perms::owner_read);
  try {
    WriteSessionFile(folder / "setting.bib", SessionRecord{});
    FAIL() << "no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), err::PermissionDenied);
  }
  EXPECT_EQ(folder.Read("setting.bib"), std::string(15, 'k'));
}

// Closing with a huge session file writes the record and nothing else: the
// file keeps its size and its holes.
TEST(SessionFile, AHugeSparseFileGetsItsRecordWrittenInPlace) {
  const TempFolder folder;
  const std::string path = folder.Write("setting.bib", std::string(15, 'x') + "tail");
  // Two gibibytes: 2 shifted left by 30.
  constexpr std::uintmax_t kTwoGigabytes = 2ull << 30;
  std::filesystem::resize_file(path, kTwoGigabytes);
  const SessionRecord record = Record({1, 2, 3, 4}, 1, 1, 2, 3, 4);
  WriteSessionFile(path, record);
  ExpectSame(ReadSessionFile(path), record);
  EXPECT_EQ(std::filesystem::file_size(path), kTwoGigabytes);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // st_blocks counts 512-byte units. Less than 1 MiB allocated means the holes past the record
  // stayed holes.
  EXPECT_LT(info.st_blocks * 512, 1 << 20) << "the holes were filled";
  std::ifstream in(path, std::ios::binary);
  // Nineteen bytes: the 15-byte record plus the four bytes of "tail".
  std::string start(19, '\0');
  in.read(start.data(), static_cast<std::streamsize>(start.size()));
  EXPECT_EQ(start, EncodeSession(record) + "tail");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "setting.bib.new"));
}

struct SpecialFileCase {
  const char* name;
  // Builds the special file at the given path.
  void (*make)(const std::string& path);
};
void PrintTo(const SpecialFileCase& c, std::ostream* os) { *os << c.name; }

class SessionSpecialFileTest : public testing::TestWithParam<SpecialFileCase> {};

// A pipe would block the start for ever and /dev/zero never ends: each is
// refused at once with a message, and is left as it was.
TEST_P(SessionSpecialFileTest, IsRefusedAtOnceAndLeftAlone) {
  const TempFolder folder;
  const std::string path = folder / "setting.bib";
  GetParam().make(path);
  const auto type = std::filesystem::status(path).type();
  // Both the read and the write are tried on the same special file, and each must fail the same
  // way.
  for (const auto& use : {std::function<void()>([&] { ReadSessionFile(path); }),
                          std::function<void()>([&] { WriteSessionFile(path, SessionRecord{}); })}) {
    try {
      use();
      ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
      EXPECT_EQ(e.Number(), err::PathFileAccessError);
      EXPECT_EQ(e.Description(), "Not a file but a device, pipe or socket");
      EXPECT_EQ(e.Path(), path);
    }
  }
  // The special file is neither replaced nor removed.
  EXPECT_EQ(std::filesystem::status(path).type(), type);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "setting.bib.new"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessionSpecialFileTest,
    testing::Values(SpecialFileCase{"Pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
                    SpecialFileCase{"LinkToDevZero",
                                    [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A small file system of its own, filled up; only root may make one.
class FullDisk {
 public:
  FullDisk() {
    // Mounts a 64 KiB tmpfs over the temporary folder. If this fails, as it does without root,
    // mounted_ stays false and the test is skipped.
    if (::mount("tmpfs", folder_.Path().c_str(), "tmpfs", 0, "size=64k") != 0) return;
    mounted_ = true;
  }
  ~FullDisk() {
    if (mounted_) ::umount(folder_.Path().c_str());
  }
  bool Mounted() const { return mounted_; }
  const TempFolder& Folder() const { return folder_; }
  // Tries to write up to 64 blocks of 4096 bytes, 256 KiB in all, which is four times the file
  // system's size. It stops at the first write that fails.
  void Fill() const {
    std::ofstream filler(folder_.Path() / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    for (int i = 0; i < 64 && filler.write(block.data(), block.size()); ++i) {
    }
  }

 private:
  TempFolder folder_;
  bool mounted_ = false;
};

// The old record is written before the disk is filled. The new write must then fail with DiskFull,
// leave those bytes as they were and leave no copy.
TEST(SessionFile, AFullDiskSaysSoAndKeepsTheOldFile) {
  const FullDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small file system here";
  const std::string old = EncodeSession(Record({0, 0, 0, 0}, 1, 0, 1, 2, 3));
  const std::string path = disk.Folder().Write("setting.bib", old);
  disk.Fill();
  try {
    WriteSessionFile(path, Record({0, 0, 0, 0}, 1, 1, 5, 6, 7));
    FAIL() << "no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), err::DiskFull);
    EXPECT_EQ(e.Description(), "Disk full");
  }
  EXPECT_EQ(disk.Folder().Read("setting.bib"), old);
  EXPECT_FALSE(std::filesystem::exists(disk.Folder().Path() / "setting.bib.new"));
}

}  // namespace
}  // namespace vl

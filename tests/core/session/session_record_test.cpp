#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/session/session_record.h"
#include "temp_folder.h"
#include "core/text/app_error.h"

namespace vl {
namespace {

SessionRecord Record(std::array<std::uint8_t, 4> reserved, std::uint8_t flag, std::int16_t testament,
                     std::int16_t book, std::int16_t chapter, std::int32_t caret) {
  SessionRecord r;
  r.reserved = reserved;
  r.savePosition = flag;
  r.position = {testament, book, chapter, caret};
  return r;
}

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

TEST_P(SessionEncodingTest, FifteenLittleEndianBytes) {
  EXPECT_EQ(EncodeSession(GetParam().record), GetParam().bytes);
  ExpectSame(DecodeSession(GetParam().bytes), GetParam().record);
}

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

TEST(SessionRecord, FewerThanFifteenBytesGiveTheStartValues) {
  ExpectSame(DecodeSession(""), SessionRecord{});
  ExpectSame(DecodeSession(std::string(14, '\x01')), SessionRecord{});
}

TEST(SessionRecord, BytesBeyondTheRecordAreNotRead) {
  const std::string bytes = EncodeSession(Record({9, 8, 7, 6}, 1, 0, 3, 4, 77)) + "garbage";
  ExpectSame(DecodeSession(bytes), Record({9, 8, 7, 6}, 1, 0, 3, 4, 77));
}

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
  EXPECT_EQ(std::filesystem::file_size(folder.Path() / "setting.bib"), 15u);
  ExpectSame(ReadSessionFile(folder / "setting.bib"), record);
}

TEST(SessionFile, WriteKeepsTheBytesBeyondRecordOne) {
  const TempFolder folder;
  folder.Write("setting.bib", std::string(15, 'x') + "tail!");
  const SessionRecord record = Record({1, 2, 3, 4}, 0, 0, 1, 2, 3);
  WriteSessionFile(folder / "setting.bib", record);
  EXPECT_EQ(folder.Read("setting.bib"), EncodeSession(record) + "tail!");
}

TEST(SessionFile, ShortFileGivesTheStartValues) {
  const TempFolder folder;
  folder.Write("setting.bib", "\x01\x01");
  ExpectSame(ReadSessionFile(folder / "setting.bib"), SessionRecord{});
}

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
  EXPECT_EQ(folder.Read("setting.bib"), EncodeSession(record) + "xxxxx");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "setting.bib.new"));
  EXPECT_EQ(std::filesystem::status(folder.Path() / "setting.bib").type(), before.type());
}

TEST(SessionFile, AFailedWriteLeavesTheOldFileAndNoCopy) {
  const TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "setting.bib");
  EXPECT_THROW(WriteSessionFile(folder / "setting.bib", SessionRecord{}), AppError);
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "setting.bib"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "setting.bib.new"));
}

TEST(SessionFile, AWriteProtectedFileIsError70AndKeepsItsBytes) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anything";
  const TempFolder folder;
  folder.Write("setting.bib", std::string(15, 'k'));
  std::filesystem::permissions(folder.Path() / "setting.bib", std::filesystem::perms::owner_read);
  try {
    WriteSessionFile(folder / "setting.bib", SessionRecord{});
    FAIL() << "no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), err::PermissionDenied);
  }
  EXPECT_EQ(folder.Read("setting.bib"), std::string(15, 'k'));
}

}  // namespace
}  // namespace vl

// Replacing a file whole: the old one stays until the new one is complete,
// and nothing of the user's beside it is touched.
#include "core/files/safe_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/text/app_error.h"
#include "temp_folder.h"

namespace vl {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

TEST(WriteFileReplacing, ReplacesTheFileAndLeavesTheUsersFilesBesideIt) {
  TempFolder folder("vl-safe-write");
  const fs::path target = folder.Write("notes.jsonl", "old");
  ::chmod(target.c_str(), 0600);
  // Names a program might take for its temporary file.
  for (const char* name : {"notes.jsonl.new", "notes.jsonl.tmp", "notes.jsonl~"}) folder.Write(name, name);

  WriteFileReplacing(target, "new contents\n");

  EXPECT_EQ(folder.Read("notes.jsonl"), "new contents\n");
  EXPECT_EQ(Names(folder.Path()),
            (std::set<std::string>{"notes.jsonl", "notes.jsonl.new", "notes.jsonl.tmp", "notes.jsonl~"}));
  for (const char* name : {"notes.jsonl.new", "notes.jsonl.tmp", "notes.jsonl~"}) {
    EXPECT_EQ(folder.Read(name), name);
  }
  struct stat written {};
  ASSERT_EQ(::stat(target.c_str(), &written), 0);
  EXPECT_EQ(written.st_mode & 07777, 0600u) << "a replaced file keeps its permissions";
}

TEST(WriteFileReplacing, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
  TempFolder folder("vl-safe-write");
  // A folder in the target's place: the rename into place fails.
  const fs::path target = folder.Path() / "out.jsonl";
  fs::create_directory(target);
  folder.Write("out.jsonl/inside", "kept");
  EXPECT_THROW(WriteFileReplacing(target, "new"), AppError);
  EXPECT_EQ(folder.Read("out.jsonl/inside"), "kept");
  EXPECT_EQ(Names(folder.Path()), std::set<std::string>{"out.jsonl"});

  // A folder that cannot be written: nothing is made, and the message names the file.
  const fs::path missing = folder.Path() / "no such folder" / "out.jsonl";
  try {
    WriteFileReplacing(missing, "new");
    FAIL() << "wrote into a missing folder";
  } catch (const AppError& e) {
    EXPECT_NE(e.Description().find(missing.string()), std::string::npos) << e.Description();
  }
}

}  // namespace
}  // namespace vl

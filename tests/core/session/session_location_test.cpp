/*
 * Tests where the session file lives. UserStateFolder picks the per-user state folder from an
 * XDG_STATE_HOME value or the home folder. StateNameOf turns a data folder path into one file
 * name. SessionFilePath chooses between the data folder itself and a per-folder subfolder of the
 * state folder. PrepareSessionFile makes that choice on disk and creates private folders as
 * needed. FolderIsWritable and InstanceLockNames are checked alongside. StateHome points
 * XDG_STATE_HOME at a temporary folder for one test and puts the old value back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "core/session/session_location.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace vl {
namespace {

struct StateFolderCase {
  const char* name;
  // nullptr stands for an unset variable.
  const char* xdgStateHome;
  const char* home;
  const char* expected;
};
void PrintTo(const StateFolderCase& c, std::ostream* os) { *os << c.name; }

class UserStateFolderTest : public testing::TestWithParam<StateFolderCase> {};

TEST_P(UserStateFolderTest, FollowsTheBaseDirectoryRules) {
  const StateFolderCase& c = GetParam();
  // Both values are passed in, so these cases never change the real environment.
  EXPECT_EQ(UserStateFolder(c.xdgStateHome, c.home), c.expected);
}

// An absolute XDG_STATE_HOME is used as given. If it is unset, empty or relative, the folder falls
// back to home/.local/state. Trailing separators are dropped before the program's folder name is
// added.
INSTANTIATE_TEST_SUITE_P(
    Environments, UserStateFolderTest,
    testing::Values(StateFolderCase{"XdgStateHomeSet", "/var/tmp/ann-state", "/home/ann", "/var/tmp/ann-state/versalume"},
                    StateFolderCase{"XdgStateHomeUnset", nullptr, "/home/ann", "/home/ann/.local/state/versalume"},
                    StateFolderCase{"XdgStateHomeEmpty", "", "/home/ann", "/home/ann/.local/state/versalume"},
                    // A relative path is invalid there and is ignored.
                    StateFolderCase{"XdgStateHomeRelative", "state", "/home/ann", "/home/ann/.local/state/versalume"},
                    StateFolderCase{"TrailingSeparators", "/var/tmp/s/", "/home/ann/", "/var/tmp/s/versalume"}),
    testing::PrintToStringParamName());

// Accepts the readable part followed by exactly eight lower-case hex digits. For example, with
// "usr-share-versalume-" (20 bytes) the name must be 28 bytes and its last 8 must be in 0-9a-f.
bool IsStateName(const std::string& name, const std::string& readable) {
  if (name.size() != readable.size() + 8) return false;
  if (name.compare(0, readable.size(), readable) != 0) return false;
  return name.find_first_not_of("0123456789abcdef", name.size() - 8) == std::string::npos;
}

TEST(StateName, TellsTheDataFolderAndEndsWithAHash) {
  // The leading separator is dropped, each other one becomes a hyphen, and a hyphen comes before
  // the hash. The root path leaves only the hash.
  EXPECT_PRED2(IsStateName, StateNameOf("/usr/share/versalume"), "usr-share-versalume-");
  EXPECT_PRED2(IsStateName, StateNameOf("/home/ann/Bibles/web"), "home-ann-Bibles-web-");
  EXPECT_PRED2(IsStateName, StateNameOf("/"), "");
}

// These four paths read nearly alike once separators become hyphens. The hash, which also tells
// letter case apart, is expected to keep all four names distinct.
TEST(StateName, KeepsApartFoldersThatReadAlike) {
  const std::set<std::string> names{StateNameOf("/a-b/c"), StateNameOf("/a/b-c"), StateNameOf("/a/b/c"),
                                    StateNameOf("/A/b/c")};
  EXPECT_EQ(names.size(), 4u);
}

TEST(StateName, LongPathsKeepTheirEndWithinOneFileName) {
  // Forty "/levelN" parts plus "/bible" make a path far longer than 120 bytes.
  std::string deep;
  for (int i = 0; i < 40; ++i) deep += "/level" + std::to_string(i);
  const std::string name = StateNameOf(deep + "/bible");
  EXPECT_LE(name.size(), 120u);
  EXPECT_NE(name.find("level39-bible-"), std::string::npos);
  // A cut never splits a character in two.
  // "/é" and 99 more letters: the cut falls after the first byte of "é".
  const std::string accented = StateNameOf("/\xc3\xa9" + std::string(99, 'x'));
  EXPECT_EQ(accented.find('\xa9'), std::string::npos);
  // The expected name starts with the 99 x's and a hyphen. So the cut character is dropped whole,
  // not kept as a stray byte.
  EXPECT_EQ(accented.substr(0, 100), std::string(99, 'x') + "-");
}

struct PlaceCase {
  const char* name;
  FolderPlace place;
  bool writable;
  // True when the session file is expected beside the catalogue rather than in the state folder.
  bool beside;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class SessionFilePathTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(SessionFilePathTest, BesideTheCatalogueOnlyInAFolderOfTheUsersOwn) {
  const PlaceCase& c = GetParam();
  // Only a path is computed here, so the data folder need not exist.
  const CatalogueFolder data{"/srv/bibles/kjv", c.place};
  // Writability is passed in rather than probed, so every combination can be tried.
  const std::string path = SessionFilePath(data, c.writable, "/home/ann/.local/state/versalume");
  EXPECT_EQ(path, c.beside ? "/srv/bibles/kjv/setting.bib"
                           : "/home/ann/.local/state/versalume/" + StateNameOf(data.path) + "/setting.bib");
}

// Only a writable folder beside the program keeps the session file beside the catalogue. A
// read-only one falls back to the state folder.
INSTANTIATE_TEST_SUITE_P(
    Folders, SessionFilePathTest,
    testing::Values(PlaceCase{"WritableBesideProgram", FolderPlace::BesideProgram, true, true},
                    PlaceCase{"ReadOnlyBesideProgram", FolderPlace::BesideProgram, false, false},
                    // The installed folder is shared by every user, even one who may write there.
                    PlaceCase{"InstalledWritable", FolderPlace::Installed, true, false},
                    PlaceCase{"InstalledReadOnly", FolderPlace::Installed, false, false}),
    testing::PrintToStringParamName());

// A missing path and a regular file both count as not writable.
TEST(FolderIsWritable, TellsWhetherFilesCanBeCreated) {
  TempFolder folder;
  EXPECT_TRUE(FolderIsWritable(folder.Path().string()));
  EXPECT_FALSE(FolderIsWritable(folder / "missing"));
  const std::string file = folder.Write("file", "x");
  EXPECT_FALSE(FolderIsWritable(file));
}

TEST(FolderIsWritable, ReadOnlyFolderIsNot) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write into any folder";
  TempFolder folder;
  fs::create_directory(folder.Path() / "locked");
  // The owner may read and list the folder but not write into it.
  fs::permissions(folder.Path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(FolderIsWritable(folder / "locked"));
  // Write permission is put back, so the folder's contents can be removed afterwards.
  fs::permissions(folder.Path() / "locked", fs::perms::owner_all);
}

// Points XDG_STATE_HOME at a temporary folder for one test.
class StateHome {
 public:
  explicit StateHome(const std::string& path) {
    // If the variable was unset, old_ stays empty.
    if (const char* old = std::getenv("XDG_STATE_HOME")) old_ = old;
    ::setenv("XDG_STATE_HOME", path.c_str(), 1);
  }
  ~StateHome() {
    // An empty old_ means the variable was unset before (or empty), so it is removed rather than
    // set to an empty value.
    if (old_.empty()) {
      ::unsetenv("XDG_STATE_HOME");
    } else {
      ::setenv("XDG_STATE_HOME", old_.c_str(), 1);
    }
  }

 private:
  std::string old_;
};

// For an installed folder, each level of the state folder tree is created with owner-only
// permissions. The session file itself is not created, and nothing is written into the data
// folder.
TEST(PrepareSessionFile, MakesAPrivateStateFolderForASharedDataFolder) {
  TempFolder temp;
  const StateHome stateHome(temp / "state");
  const CatalogueFolder data{temp / "share/versalume", FolderPlace::Installed};
  fs::create_directories(data.path);

  const std::string path = PrepareSessionFile(data);
  const fs::path folder = temp.Path() / "state/versalume" / StateNameOf(data.path);
  EXPECT_EQ(path, (folder / "setting.bib").string());
  ASSERT_TRUE(fs::is_directory(folder));
  for (const fs::path& made : {temp.Path() / "state", temp.Path() / "state/versalume", folder}) {
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
  }
  EXPECT_FALSE(fs::exists(path)) << "the file itself is the session's to create";
  EXPECT_TRUE(fs::is_empty(data.path));
}

// A folder beside the program keeps its session file next to it, and the state folder is never
// created.
TEST(PrepareSessionFile, LeavesAFolderOfTheUsersOwnAsItIs) {
  TempFolder temp;
  const StateHome stateHome(temp / "state");
  const CatalogueFolder data{temp / "portable", FolderPlace::BesideProgram};
  fs::create_directories(data.path);
  EXPECT_EQ(PrepareSessionFile(data), temp / "portable/setting.bib");
  EXPECT_FALSE(fs::exists(temp.Path() / "state"));
}

// One Bible reached through a link (a linked $XDG_DATA_HOME) keeps one state
// folder and one set of locks; a folder without links keeps its old name.
TEST(PrepareSessionFile, ALinkedPathGivesTheSameStateFolderAndLocks) {
  TempFolder temp;
  const StateHome stateHome(temp / "state");
  fs::create_directories(temp.Path() / "real/bibles/kjv");
  fs::create_directory_symlink(temp.Path() / "real", temp.Path() / "link");
  const std::string real = temp / "real/bibles/kjv", linked = temp / "link/bibles/kjv";
  // Both the session file and the lock names follow the resolved path, so both spellings of the
  // same folder share them.
  const std::string path = PrepareSessionFile({real, FolderPlace::Installed});
  EXPECT_EQ(path, (temp.Path() / "state/versalume" / StateNameOf(real) / "setting.bib").string());
  EXPECT_EQ(PrepareSessionFile({linked, FolderPlace::Installed}), path);
  EXPECT_EQ(InstanceLockNames(linked), InstanceLockNames(real));
  // The first lock name is the state name of the resolved folder with ".lock" added.
  EXPECT_EQ(InstanceLockNames(real).front(), StateNameOf(real) + ".lock");
  // A different folder, even the parent, gets different locks.
  EXPECT_NE(InstanceLockNames(real), InstanceLockNames(temp / "real/bibles"));
}

// A state folder made before links were resolved is still found.
TEST(PrepareSessionFile, KeepsAStateFolderNamedAfterTheLinkedPath) {
  TempFolder temp;
  const StateHome stateHome(temp / "state");
  fs::create_directories(temp.Path() / "real/kjv");
  fs::create_directory_symlink(temp.Path() / "real", temp.Path() / "link");
  const std::string linked = temp / "link/kjv";
  // Made before the call, so the older name is already present on disk.
  const fs::path old = temp.Path() / "state/versalume" / StateNameOf(linked);
  fs::create_directories(old);
  EXPECT_EQ(PrepareSessionFile({linked, FolderPlace::Installed}), (old / "setting.bib").string());
}

}  // namespace
}  // namespace vl

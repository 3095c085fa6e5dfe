/*
 * Tests which folders of a Bible library may be deleted. The fixture writes three catalogue roots
 * under a temporary folder: a program's own Bible, an installed Bible, and a user library holding
 * a Bible, a commentary and a plain folder, all read with ListBibles. RemovableFolders must offer
 * only the Bible and commentary inside the user library, with trimmed titles and a commentary
 * flag. RemoveFromLibrary must delete such a folder whole, refuse anything else with an AppError
 * that names the folder, and drop a symbolic link without touching what it points at.
 */
#include "core/library/library_removal.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/text/app_error.h"
#include "temp_folder.h"

namespace vl {
namespace {

namespace fs = std::filesystem;

// The program's own Bible, an installed one, and the user's library with a
// Bible, a commentary and a folder that is neither.
class LibraryRemovalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The quoted title ends with a blank, and the offered title below comes back without it.
    root_.Write("own/bible.dat", "\"Own \",ot\\,nt\\,d,n,u\r\n");
    root_.Write("installed/kjv/bible.dat", "\"Installed \",ot\\,nt\\,d,n,u\r\n");
    root_.Write("user/web/bible.dat", "\"World English \",ot\\,nt\\,d,n,u\r\n");
    // An empty file gives the Bible a subfolder, used both as a folder to refuse and as proof that
    // a refused removal left the Bible whole.
    root_.Write("user/web/ot/map.txt", "");
    // A commentary is known by its own header line and takes its title from the title= key.
    root_.Write("user/notes/commentary.dat", "versalume commentary 1\ntitle=Scofield Notes\nnotes=1\nbooks=43\n");
    // A folder with no catalogue: neither offered nor removable.
    root_.Write("user/mine/letter.txt", "keep");
  }

  std::string User() const { return root_ / "user"; }
  // All three roots are listed so the user's library is checked against Bibles that lie outside
  // it.
  BibleLibrary Library() const { return ListBibles({root_ / "own", root_ / "installed", User()}); }

  TempFolder root_{"removal"};
};

TEST_F(LibraryRemovalTest, OffersOnlyWhatLiesInTheUsersLibrary) {
  // The Bible comes before the commentary; the own and installed Bibles and the plain folder are
  // left out.
  const std::vector<RemovableFolder> folders = RemovableFolders(Library(), User());
  ASSERT_EQ(folders.size(), 2u);
  EXPECT_EQ(folders[0].folder, root_ / "user/web");
  EXPECT_EQ(folders[0].title, "World English");
  EXPECT_FALSE(folders[0].commentary);
  EXPECT_EQ(folders[1].folder, root_ / "user/notes");
  EXPECT_EQ(folders[1].title, "Scofield Notes");
  EXPECT_TRUE(folders[1].commentary);
}

TEST_F(LibraryRemovalTest, RemovesTheFolderWithEverythingInIt) {
  RemoveFromLibrary(root_ / "user/web", User());
  // A trailing slash must still match the commentary's folder.
  RemoveFromLibrary(root_ / "user/notes/", User());
  EXPECT_FALSE(fs::exists(root_ / "user/web"));
  EXPECT_FALSE(fs::exists(root_ / "user/notes"));
  // Removal stays inside the named folder; a file in a sibling folder survives.
  EXPECT_EQ(root_.Read("user/mine/letter.txt"), "keep");
  // With both gone nothing is left to offer, since the plain folder is never offered.
  EXPECT_TRUE(RemovableFolders(Library(), User()).empty());
}

// Each row: a folder that must stay, and the error number.
struct KeptCase {
  const char* name;
  const char* folder;  // below the test's root
  int number;
};

// Shares the fixture so each case sees the same files.
class KeptFolderTest : public LibraryRemovalTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptFolderTest, IsRefusedAndKept) {
  const std::string folder = root_ / GetParam().folder;
  // The Missing case never existed, so the check after the call compares against the state before
  // it rather than assuming the folder is there.
  const bool existed = fs::exists(folder);
  try {
    RemoveFromLibrary(folder, User());
    // Reached only when RemoveFromLibrary returns without throwing.
    FAIL() << "removed";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), GetParam().number);
    // The message must hold the folder exactly as passed, ".." included for the dots case.
    EXPECT_NE(e.Description().find(folder), std::string::npos) << e.Description();
  }
  EXPECT_EQ(fs::exists(folder), existed);
  // No refused call may touch the Bible's files, not even the case that aims at its subfolder.
  EXPECT_TRUE(fs::exists(root_ / "user/web/ot/map.txt"));
}

// Every refusal is PermissionDenied except a folder that does not exist, which is PathNotFound;
// "user/../installed/kjv" starts with the library's path but resolves outside it.
INSTANTIATE_TEST_SUITE_P(Cases, KeptFolderTest,
                         ::testing::Values(KeptCase{"ProgramsOwn", "own", err::PermissionDenied},
                                           KeptCase{"Installed", "installed/kjv", err::PermissionDenied},
                                           KeptCase{"NeitherBibleNorCommentary", "user/mine", err::PermissionDenied},
                                           KeptCase{"TheLibraryItself", "user", err::PermissionDenied},
                                           KeptCase{"BelowABible", "user/web/ot", err::PermissionDenied},
                                           KeptCase{"OutOfTheLibraryByDots", "user/../installed/kjv", err::PermissionDenied},
                                           KeptCase{"Missing", "user/gone", err::PathNotFound}),
                         [](const auto& info) { return std::string(info.param.name); });

// A link in the library to a Bible elsewhere: the link goes, the Bible stays.
TEST_F(LibraryRemovalTest, ALinkGoesAndWhatItPointsAtStays) {
  // The link lives inside the user's library and points at the installed Bible.
  fs::create_directory_symlink(root_ / "installed/kjv", root_ / "user/linked");
  RemoveFromLibrary(root_ / "user/linked", User());
  // symlink_status looks at the link itself; plain exists would follow it to the installed folder,
  // which still exists.
  EXPECT_FALSE(fs::exists(fs::symlink_status(root_ / "user/linked")));
  EXPECT_TRUE(fs::exists(root_ / "installed/kjv/bible.dat"));
}

}  // namespace
}  // namespace vl

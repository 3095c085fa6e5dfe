/*
 * Tests how the library is gathered from several root folders and how its folders are found from
 * the environment. ListBibles takes roots in order and lists a root that is itself a Bible before
 * the Bibles in its subfolders. It passes over roots that are missing and folders with no
 * catalogue, and lists a folder reached twice only once. Bibles whose catalogue or folder cannot
 * be read go to damaged with their folder, error number and description, while the others stay
 * listed. MenuTitle, UserBibleFolder and LibraryRoots are checked with HOME, XDG_DATA_HOME and
 * XDG_DATA_DIRS set through ScopedEnvironment objects.
 */
#include "core/library/bible_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

#include <unistd.h>

#include "bible_entry.h"
#include "core/text/app_error.h"
#include "mini_bible.h"
#include "scoped_environment.h"
#include "temp_folder.h"

namespace vl {
namespace {

using test::ScopedEnvironment;

// One book with one verse line, enough for a catalogue to load.
const std::vector<test::MiniBook> kOneBook = {{"Genesis", {{"1 In the beginning"}}}};

// Titles in listing order, the order the tests compare.
std::vector<std::string> Titles(const BibleLibrary& library) {
  std::vector<std::string> titles;
  for (const BibleEntry& b : library.bibles) titles.push_back(b.catalogue.title);
  return titles;
}

// An empty subfolder name writes the Bible straight into the program root. The missing root and
// the notes folder yield neither a Bible nor a damaged entry, and titles keep their trailing
// blanks.
TEST(ListBibles, ARootThatIsABibleThenTheBiblesInsideEachRootByName) {
  TempFolder program, user;
  test::WriteMiniBible(program, "", "Program Edition ", kOneBook, {});
  test::WriteMiniBible(user, "web", "World English ", kOneBook, {});
  test::WriteMiniBible(user, "Reina", "Reina-Valera", kOneBook, {});
  test::WriteMiniBible(user, "kjv", "King James", kOneBook, {});
  user.Write("notes/readme.txt", "no catalogue here");
  const BibleLibrary library = ListBibles({program.Path().string(), (user.Path() / "missing").string(),
                                          user.Path().string()});
  EXPECT_EQ(Titles(library),
            (std::vector<std::string>{"Program Edition ", "King James", "Reina-Valera", "World English "}));
  ASSERT_EQ(library.bibles.size(), 4u);
  // A Bible at a root carries the root's own path as its folder; one in a subfolder carries root /
  // name.
  EXPECT_EQ(library.bibles[0].folder, program.Path().string());
  EXPECT_EQ(library.bibles[2].folder, user / "Reina");
  EXPECT_TRUE(library.damaged.empty());
}

TEST(ListBibles, AFolderReachedTwiceIsListedOnce) {
  TempFolder root;
  test::WriteMiniBible(root, "kjv", "King James", kOneBook, {});
  // The same Bible is reached as a subfolder of the root, as a root of its own and through a
  // trailing slash, yet appears once.
  const BibleLibrary library = ListBibles({root.Path().string(), root / "kjv", root.Path().string() + "/"});
  EXPECT_EQ(Titles(library), std::vector<std::string>{"King James"});
}

// errorNumber is the number the damaged entry must carry for this catalogue.
struct DamageCase {
  const char* name;
  std::string catalogue;
  int errorNumber;
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedCatalogueTest : public testing::TestWithParam<DamageCase> {};

// The damaged Bible sits between two sound ones, so listing must go on past it.
TEST_P(DamagedCatalogueTest, IsReportedByItsFolderAndTheOthersStayListed) {
  TempFolder root;
  test::WriteMiniBible(root, "a", "First", kOneBook, {});
  test::WriteMiniBible(root, "b", "Damaged", kOneBook, {});
  test::WriteMiniBible(root, "c", "Third", kOneBook, {});
  root.Write("b/bible.dat", GetParam().catalogue);
  const BibleLibrary library = ListBibles({root.Path().string()});
  EXPECT_EQ(Titles(library), (std::vector<std::string>{"First", "Third"}));
  ASSERT_EQ(library.damaged.size(), 1u);
  EXPECT_EQ(library.damaged[0].folder, root / "b");
  EXPECT_EQ(library.damaged[0].errorNumber, GetParam().errorNumber);
  EXPECT_FALSE(library.damaged[0].description.empty());
}

// A catalogue with too few items and an empty one are expected to give 62; control bytes give 52.
INSTANTIATE_TEST_SUITE_P(Catalogues, DamagedCatalogueTest,
                         testing::Values(DamageCase{"TooFewItems", "\"Title\",ot\\,nt\\\r\n", 62},
                                         DamageCase{"Empty", "", 62},
                                         DamageCase{"Binary", "\x01\x02,\x03,\x04,\x05,\x06,\x07", 52}),
                         [](const auto& info) { return std::string(info.param.name); });

// A Bible folder that cannot be looked into is named, not silently missing.
TEST(ListBibles, AFolderThatCannotBeEnteredIsNamedAsDamaged) {
  TempFolder root;
  test::WriteMiniBible(root, "a", "First", kOneBook, {});
  // A symbolic link to itself cannot be entered and is expected as damaged; the .import-x folder
  // has no catalogue and is expected nowhere.
  std::filesystem::create_directory_symlink(root.Path() / "loop", root.Path() / "loop");
  root.Write(".import-x/partial.txt", "an import under way");
  const bool asRoot = ::geteuid() == 0;  // root enters any folder
  // The locked case runs only when not root, since root would enter it and it would list.
  if (!asRoot) {
    test::WriteMiniBible(root, "locked", "Locked", kOneBook, {});
    std::filesystem::permissions(root.Path() / "locked", std::filesystem::perms::none);
  }
  const BibleLibrary library = ListBibles({root.Path().string()});
  // Permissions come back before any check, so nothing after the listing, the folder's removal
  // included, meets a folder it cannot enter.
  if (!asRoot) std::filesystem::permissions(root.Path() / "locked", std::filesystem::perms::owner_all);
  EXPECT_EQ(Titles(library), std::vector<std::string>{"First"});
  std::vector<std::pair<std::string, int>> damaged;
  for (const DamagedBible& bible : library.damaged) damaged.emplace_back(bible.folder, bible.errorNumber);
  std::vector<std::pair<std::string, int>> expected{{root / "loop", err::PathFileAccessError}};
  if (!asRoot) expected.insert(expected.begin(), {root / "locked", err::PermissionDenied});
  // The test fixes no order among damaged entries, so both lists are sorted before comparing.
  std::sort(damaged.begin(), damaged.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(damaged, expected);
}

// A title of blanks only falls back to the folder's last name, trailing slash ignored. The UTF-8
// "é" (C3 A9) comes back as the single byte E9.
TEST(MenuTitle, TheTitleWithoutTrailingBlanksOrTheFolderName) {
  EXPECT_EQ(MenuTitle(test::Entry("/data/kjv", "King James Version ")), "King James Version");
  EXPECT_EQ(MenuTitle(test::Entry("/data/g\xC3\xA9nesis/", "  ")), "g\xE9nesis");
}

struct UserFolderCase {
  const char* name;
  // std::nullopt leaves XDG_DATA_HOME unset for the case.
  std::optional<std::string> dataHome;
  std::string expected;
};
void PrintTo(const UserFolderCase& c, std::ostream* os) { *os << c.name; }

class UserBibleFolderTest : public testing::TestWithParam<UserFolderCase> {};

TEST_P(UserBibleFolderTest, FollowsTheBaseDirectoryRules) {
  const ScopedEnvironment home("HOME", "/home/reader");
  const ScopedEnvironment dataHome("XDG_DATA_HOME", GetParam().dataHome);
  EXPECT_EQ(UserBibleFolder(), GetParam().expected);
}

// A relative XDG_DATA_HOME is treated as unset, giving HOME + "/.local/share/versalume/bibles".
INSTANTIATE_TEST_SUITE_P(
    Environment, UserBibleFolderTest,
    testing::Values(UserFolderCase{"DataHomeSet", "/data/me", "/data/me/versalume/bibles"},
                    UserFolderCase{"DataHomeUnset", std::nullopt, "/home/reader/.local/share/versalume/bibles"},
                    UserFolderCase{"DataHomeRelativeIsIgnored", "rel", "/home/reader/.local/share/versalume/bibles"}),
    [](const auto& info) { return std::string(info.param.name); });

// The program folder comes as given, then each absolute XDG_DATA_DIRS entry with "/versalume",
// then the user's folder. Empty and relative entries are dropped.
TEST(LibraryRoots, ProgramFolderThenInstalledDataThenTheUsersLibrary) {
  const ScopedEnvironment dataHome("XDG_DATA_HOME", "/data/me");
  {
    const ScopedEnvironment dirs("XDG_DATA_DIRS", "/opt/share::relative:/usr/share");
    EXPECT_EQ(LibraryRoots("/opt/versalume/bin"),
              (std::vector<std::string>{"/opt/versalume/bin", "/opt/share/versalume", "/usr/share/versalume",
                                        "/data/me/versalume/bibles"}));
  }
  const ScopedEnvironment dirs("XDG_DATA_DIRS", std::nullopt);
  // With XDG_DATA_DIRS unset, "/usr/local/share" and "/usr/share" stand in its place.
  EXPECT_EQ(LibraryRoots("/app"), (std::vector<std::string>{"/app", "/usr/local/share/versalume",
                                                             "/usr/share/versalume", "/data/me/versalume/bibles"}));
}

}  // namespace
}  // namespace vl

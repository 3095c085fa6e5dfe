/*
 * Checks DataFolderWriter, which is built on a target folder with a force flag, collects files
 * through Add and writes them on Commit. A commit must leave every added file readable, keep files
 * it was not given, and leave no ".<name>.import-" entry beside the target. When a catalogue, a
 * user's file or a foreign bible.dat is in the way, either the constructor or Commit throws
 * ImportError and every byte stays. With force, the earlier import's own entries give way, as
 * listed in its ".versalume-import" marker. Read, Write and EntriesBeside are plain
 * std::filesystem helpers shared by all tests.
 */
#include "import/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "temp_folder.h"

namespace vl::import {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so bytes such as CR LF come back exactly as written and
// contents can be compared byte for byte.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes the bytes exactly, replacing any file already there; the tests use it to plant user files
// and catalogues before a writer runs.
void Write(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

// Counts entries in the target's parent whose names begin with a dot, the target's own name and
// ".import-". For a target /tmp/a/out, an entry /tmp/a/.out.import-x counts. rfind with position 0
// is a prefix test, and each true adds 1. Every test that commits or is refused expects 0, so no
// such entry may outlive the writer.
int EntriesBeside(const fs::path& target) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(target.parent_path())) {
    n += e.path().filename().string().rfind("." + target.filename().string() + ".import-", 0) == 0;
  }
  return n;
}

TEST(DataFolderWriter, NewFolderAppearsWhole) {
  // The target does not exist yet, so the writer must make it. Add with a slash, as in ot/map.txt,
  // needs its subfolder made too.
  TempFolder out("vl-import-new", TempFolder::Start::Absent);
  DataFolderWriter w(out.Path(), false);
  w.Add("ot/map.txt", "m");
  w.Add("bible.dat", "cat");
  w.Add("units.rtf", "u");
  w.Commit();
  EXPECT_EQ(Read(out.Path() / "ot/map.txt"), "m");
  EXPECT_EQ(Read(out.Path() / "bible.dat"), "cat");
  EXPECT_EQ(EntriesBeside(out.Path()), 0);
}

TEST(DataFolderWriter, IntoTheProgramsFolderKeepingItsFiles) {
  TempFolder out("vl-import-existing", TempFolder::Start::Absent);
  // An existing folder with an unrelated file in it: committing adds the new files and must not
  // touch the one already there.
  fs::create_directories(out.Path());
  Write(out.Path() / "versalume", "program");
  DataFolderWriter w(out.Path(), false);
  w.Add("nt/John.txt", "j");
  w.Add("bible.dat", "cat");
  w.Commit();
  EXPECT_EQ(Read(out.Path() / "versalume"), "program");
  EXPECT_EQ(Read(out.Path() / "nt/John.txt"), "j");
  EXPECT_EQ(Read(out.Path() / "bible.dat"), "cat");
  EXPECT_EQ(EntriesBeside(out.Path()), 0);
}

TEST(DataFolderWriter, RefusesAnExistingCatalogueWithoutForce) {
  TempFolder out("vl-import-refuse", TempFolder::Start::Absent);
  fs::create_directories(out.Path());
  Write(out.Path() / "bible.dat", "old");
  // With force false, a bible.dat already present makes the constructor itself throw, before any
  // Add, and its bytes stay.
  EXPECT_THROW(DataFolderWriter(out.Path(), false), ImportError);
  EXPECT_EQ(Read(out.Path() / "bible.dat"), "old");
}

TEST(DataFolderWriter, ForceReplacesTheOldData) {
  TempFolder out("vl-import-force", TempFolder::Start::Absent);
  // A first import writes ot/Stale.txt. The forced one writes ot anew, so ot is replaced as a
  // whole rather than merged, and the stale file must be gone.
  DataFolderWriter earlier(out.Path(), false);
  earlier.Add("ot/Stale.txt", "stale");
  earlier.Add("bible.dat", "old");
  earlier.Commit();
  DataFolderWriter w(out.Path(), true);
  w.Add("ot/Genesis.txt", "g");
  w.Add("bible.dat", "new");
  w.Commit();
  EXPECT_EQ(Read(out.Path() / "bible.dat"), "new");
  EXPECT_EQ(Read(out.Path() / "ot/Genesis.txt"), "g");
  EXPECT_FALSE(fs::exists(out.Path() / "ot" / "Stale.txt"));
  EXPECT_EQ(EntriesBeside(out.Path()), 0);
}

// What an import finds in its way; each is refused and left byte for byte.
struct InTheWayCase {
  // Both the case's printed name and its suffix in the suite's test names.
  const char* name;
  bool force;
  bool earlierImport;                          // an import wrote the folder first
  std::vector<std::pair<std::string, std::string>> userFiles;  // written after it
  std::string named;                           // what the message names
};
// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const InTheWayCase& c, std::ostream* os) { *os << c.name; }

class InTheWayTest : public testing::TestWithParam<InTheWayCase> {};

// First an optional earlier import, then the user's files written into or beside it, then a full
// six-entry import inside try. Either the constructor or Commit must throw ImportError; if neither
// does, FAIL reports it. The message must name what is in the way and say nothing was replaced.
// Afterwards every user file and the earlier catalogue are checked, and no leftover entry may
// remain.
TEST_P(InTheWayTest, IsRefusedAndKeptByteForByte) {
  const InTheWayCase& c = GetParam();
  TempFolder out("vl-import-way", TempFolder::Start::Absent);
  fs::create_directories(out.Path());
  if (c.earlierImport) {
    DataFolderWriter earlier(out.Path(), false);
    earlier.Add("ot/Genesis.txt", "earlier genesis");
    earlier.Add("bible.dat", "earlier");
    earlier.Commit();
  }
  for (const auto& [relative, bytes] : c.userFiles) {
    fs::create_directories((out.Path() / relative).parent_path());
    Write(out.Path() / relative, bytes);
  }
  // The same six top-level names every case collides with: ot, nt, dictionary.txt, names.txt,
  // units.rtf and bible.dat.
  const auto add = [](DataFolderWriter& w) {
    w.Add("ot/Genesis.txt", "g");
    w.Add("nt/John.txt", "j");
    w.Add("dictionary.txt", "d");
    w.Add("names.txt", "n");
    w.Add("units.rtf", "u");
    w.Add("bible.dat", "new");
  };
  try {
    DataFolderWriter w(out.Path(), c.force);
    add(w);
    w.Commit();
    FAIL() << "no error";
  } catch (const ImportError& e) {
    EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("nothing was replaced"), std::string::npos) << e.what();
  }
  for (const auto& [relative, bytes] : c.userFiles) EXPECT_EQ(Read(out.Path() / relative), bytes) << relative;
  if (c.earlierImport) {
    EXPECT_EQ(Read(out.Path() / "bible.dat"), "earlier");
  }
  EXPECT_EQ(EntriesBeside(out.Path()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InTheWayTest,
    testing::Values(
        InTheWayCase{"UsersFilesWithoutCatalogue", false, false,
                     {{"ot/Notes.txt", "mine"}, {"nt/Letters.txt", "mine too"}, {"dictionary.txt", "my words"},
                      {"names.txt", "my names"}, {"units.rtf", "{\\rtf1 mine}"}},
                     "ot, nt, dictionary.txt, names.txt, units.rtf"},
        InTheWayCase{"UsersFilesWithoutCatalogueForced", true, false,
                     {{"ot/Notes.txt", "mine"}, {"dictionary.txt", "my words"}},
                     "ot, dictionary.txt"},
        InTheWayCase{"ForeignCatalogueForced", true, false, {{"bible.dat", "someone's"}}, "bible.dat"},
        InTheWayCase{"UsersFileInsideAnEarlierImport", true, true, {{"ot/Notes.txt", "mine"}}, "ot"},
        InTheWayCase{"UsersFileBesideAnEarlierImport", true, true, {{"units.rtf", "my units"}}, "units.rtf"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolderWriter, ForceLeavesTheUsersOtherFilesAlone) {
  TempFolder out("vl-import-others", TempFolder::Start::Absent);
  DataFolderWriter earlier(out.Path(), false);
  earlier.Add("bible.dat", "old");
  earlier.Commit();
  // A file no import wrote, and which the new import does not write either; force must leave it.
  Write(out.Path() / "my notes.txt", "notes");
  DataFolderWriter w(out.Path(), true);
  w.Add("bible.dat", "new");
  w.Commit();
  EXPECT_EQ(Read(out.Path() / "bible.dat"), "new");
  EXPECT_EQ(Read(out.Path() / "my notes.txt"), "notes");
}

// A format file left from a UTF-8 import would make the reader take a
// Windows-1252 import for UTF-8: what only the earlier import wrote goes.
TEST(DataFolderWriter, ForceRemovesTheEarlierImportsFilesThatItDoesNotWrite) {
  TempFolder out("vl-import-stale", TempFolder::Start::Absent);
  DataFolderWriter earlier(out.Path(), false);
  // The earlier import writes five entries and the forced one writes only bible.dat, so
  // format.txt, books.txt and wordstudy must go.
  for (const char* file : {"bible.dat", "format.txt", "books.txt", "wordstudy/tags.txt", "notes/a.txt"}) {
    earlier.Add(file, "old");
  }
  earlier.Commit();
  Write(out.Path() / "my notes.txt", "notes");
  // A user's file inside notes, a folder the earlier import also wrote.
  Write(out.Path() / "notes" / "mine.txt", "mine");
  DataFolderWriter w(out.Path(), true);
  w.Add("bible.dat", "new");
  w.Commit();
  EXPECT_EQ(Read(out.Path() / "bible.dat"), "new");
  for (const char* gone : {"format.txt", "books.txt", "wordstudy"}) EXPECT_FALSE(fs::exists(out.Path() / gone)) << gone;
  EXPECT_EQ(Read(out.Path() / "my notes.txt"), "notes");
  // notes is kept as a whole, the earlier a.txt included, because it now holds the user's
  // mine.txt.
  EXPECT_EQ(Read(out.Path() / "notes" / "a.txt"), "old");
  EXPECT_EQ(Read(out.Path() / "notes" / "mine.txt"), "mine");
  EXPECT_EQ(EntriesBeside(out.Path()), 0);
}

// A marker saved by an editor with CR LF ends lists the same files.
TEST(DataFolderWriter, AMarkerWithCrLfEndsStillListsItsFiles) {
  TempFolder out("vl-import-crlf-marker", TempFolder::Start::Absent);
  fs::create_directories(out.Path());
  Write(out.Path() / "bible.dat", "old");
  Write(out.Path() / "format.txt", "old");
  // The marker has CR LF line ends, a line starting with #, and a line listing the marker itself.
  // format.txt being removed shows that its line was read without the CR.
  Write(out.Path() / ".versalume-import", "# an earlier import\r\nbible.dat\r\nformat.txt\r\n.versalume-import\r\n");
  DataFolderWriter w(out.Path(), true);
  w.Add("bible.dat", "new");
  w.Commit();
  EXPECT_EQ(Read(out.Path() / "bible.dat"), "new");
  EXPECT_FALSE(fs::exists(out.Path() / "format.txt"));
}

// A marker line that names no file below the folder (the folder itself, a
// parent, an absolute path) never lets --force move anything but listed files.
TEST(DataFolderWriter, MarkerLinesOutsideTheFolderNameNothing) {
  using namespace std::string_literals;
  // Seven lines, each tried in a fresh folder whose marker lists only that line and the marker.
  // They are an absolute path, a ./ path, a ../ path, the folder itself, a doubled slash, and two
  // with NUL bytes that the s suffix keeps inside the strings. Whatever the line, the forced
  // commit must not throw and must write both new files.
  for (const std::string& line :
       {"/ot/A.txt"s, "./.versalume-import"s, "../out"s, "."s, "ot//A.txt"s, "\0\x01ot/B.txt"s, "ot\0/A.txt"s}) {
    TempFolder out("vl-import-marker-lines", TempFolder::Start::Absent);
    fs::create_directories(out.Path());
    Write(out.Path() / ".versalume-import", line + "\n.versalume-import\n");
    DataFolderWriter w(out.Path(), true);
    w.Add("ot/A.txt", "new genesis");
    w.Add("bible.dat", "new catalogue");
    ASSERT_NO_THROW(w.Commit()) << line;
    EXPECT_EQ(Read(out.Path() / "ot" / "A.txt"), "new genesis") << line;
    EXPECT_EQ(Read(out.Path() / "bible.dat"), "new catalogue") << line;
  }
}

// A fresh account: ~/.local/share/versalume/bibles is not there yet.
TEST(DataFolderWriter, MissingParentsAreMadeAsMkdirMakesThem) {
  TempFolder out("vl-import-noparent", TempFolder::Start::Absent);
  const fs::path target = out.Path() / "versalume" / "bibles" / "web";
  DataFolderWriter w(target, false);
  // The constructor makes the missing parents, before any Commit.
  EXPECT_TRUE(fs::is_directory(target.parent_path()));
  // umask can only be read by setting it, so it is set to 0 and the old mask is put back at once.
  const mode_t mask = umask(0);
  umask(mask);
  // The new parent must have mode 0777 with the umask bits cleared, as mkdir gives; with umask 022
  // that is 0755.
  EXPECT_EQ(static_cast<unsigned>(fs::status(target.parent_path()).permissions()), 0777u & ~mask);
  w.Add("bible.dat", "catalogue");
  w.Commit();
  EXPECT_EQ(Read(target / "bible.dat"), "catalogue");
}

// A parent that cannot be made is named, with why.
TEST(DataFolderWriter, AParentThatCannotBeMadeIsNamed) {
  TempFolder out("vl-import-parentfile", TempFolder::Start::Absent);
  fs::create_directories(out.Path());
  // A regular file stands where a parent folder must go, so creating versalume/bibles fails.
  Write(out.Path() / "versalume", "a file");
  const fs::path target = out.Path() / "versalume" / "bibles" / "web";
  try {
    DataFolderWriter w(target, false);
    FAIL() << "a folder made under a file";
  } catch (const ImportError& e) {
    // The message names the target's immediate parent, followed by ": " and a reason; the blocking
    // file stays as it was.
    EXPECT_NE(std::string(e.what()).find("cannot create the folder " + target.parent_path().string() + ": "),
              std::string::npos)
        << e.what();
  }
  EXPECT_EQ(Read(out.Path() / "versalume"), "a file");
}

TEST(DataFolderWriter, AFileInTheWayIsAnError) {
  TempFolder out("vl-import-file", TempFolder::Start::Absent);
  // The target itself is a regular file, so the constructor throws.
  Write(out.Path(), "x");
  EXPECT_THROW(DataFolderWriter(out.Path(), false), ImportError);
}

TEST(DataFolderWriter, UnwritableParentLeavesNothing) {
  // Root ignores the permission bits, so the expected failure would not happen for root.
  if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  TempFolder parent("vl-import-ro", TempFolder::Start::Absent);
  fs::create_directories(parent.Path());
  // The parent can be read and entered but not written.
  fs::permissions(parent.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  // The constructor does not throw here, since the parent exists; the failure must come at Commit.
  DataFolderWriter w(parent.Path() / "out", false);
  w.Add("bible.dat", "x");
  EXPECT_THROW(w.Commit(), ImportError);
  // The owner's permissions are given back before the check that no out folder was left.
  fs::permissions(parent.Path(), fs::perms::owner_all);
  EXPECT_FALSE(fs::exists(parent.Path() / "out"));
}

}  // namespace
}  // namespace vl::import

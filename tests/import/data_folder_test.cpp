#include "import/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <unistd.h>

#include "temp_folder.h"

namespace vl::import {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

int EntriesBeside(const fs::path& target) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(target.parent_path())) {
    n += e.path().filename().string().rfind("." + target.filename().string() + ".import-", 0) == 0;
  }
  return n;
}

TEST(DataFolderWriter, NewFolderAppearsWhole) {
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
  EXPECT_THROW(DataFolderWriter(out.Path(), false), ImportError);
  EXPECT_EQ(Read(out.Path() / "bible.dat"), "old");
}

TEST(DataFolderWriter, ForceReplacesTheOldData) {
  TempFolder out("vl-import-force", TempFolder::Start::Absent);
  fs::create_directories(out.Path() / "ot");
  Write(out.Path() / "bible.dat", "old");
  Write(out.Path() / "ot" / "Stale.txt", "stale");
  DataFolderWriter w(out.Path(), true);
  w.Add("ot/Genesis.txt", "g");
  w.Add("bible.dat", "new");
  w.Commit();
  EXPECT_EQ(Read(out.Path() / "bible.dat"), "new");
  EXPECT_EQ(Read(out.Path() / "ot/Genesis.txt"), "g");
  EXPECT_FALSE(fs::exists(out.Path() / "ot" / "Stale.txt"));
  EXPECT_EQ(EntriesBeside(out.Path()), 0);
}

TEST(DataFolderWriter, MissingParentIsAnError) {
  TempFolder out("vl-import-noparent", TempFolder::Start::Absent);
  EXPECT_THROW(DataFolderWriter(out.Path() / "a" / "b", false), ImportError);
}

TEST(DataFolderWriter, AFileInTheWayIsAnError) {
  TempFolder out("vl-import-file", TempFolder::Start::Absent);
  Write(out.Path(), "x");
  EXPECT_THROW(DataFolderWriter(out.Path(), false), ImportError);
}

TEST(DataFolderWriter, UnwritableParentLeavesNothing) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  TempFolder parent("vl-import-ro", TempFolder::Start::Absent);
  fs::create_directories(parent.Path());
  fs::permissions(parent.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  DataFolderWriter w(parent.Path() / "out", false);
  w.Add("bible.dat", "x");
  EXPECT_THROW(w.Commit(), ImportError);
  fs::permissions(parent.Path(), fs::perms::owner_all);
  EXPECT_FALSE(fs::exists(parent.Path() / "out"));
}

}  // namespace
}  // namespace vl::import

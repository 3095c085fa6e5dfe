#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/library/commentary_library.h"
#include "core/session/catalogue.h"

// The Bibles the reader can show: each a folder holding a catalogue
// "bible.dat" and the books it names.
namespace vl {

struct BibleEntry {
  std::string folder;   // native path (UTF-8), as found under its root
  Catalogue catalogue;  // as read when the library was listed
};

// A Bible whose catalogue could not be read: its folder and the error.
struct DamagedBible {
  std::string folder;
  int errorNumber = 0;
  std::string description;
};

struct BibleLibrary {
  std::vector<BibleEntry> bibles;
  std::vector<DamagedBible> damaged;
  std::vector<CommentaryEntry> commentaries = {};  // listed beside the Bibles
};

// One name for a folder however it is written ("a/b" and "a/b/", or
// through a link).
std::filesystem::path FolderIdentity(std::string_view folder);
bool SameFolder(std::string_view a, std::string_view b);

// The folder's own name, a trailing separator aside ("/data/kjv/" gives
// "kjv"); native (UTF-8).
std::string FolderName(std::string_view folder);

// Every Bible under the roots, in the roots' order: a root that holds a
// catalogue is a Bible itself, and so is each folder right inside it that
// holds one (by name, letter case aside). A folder reached twice is listed once;
// a missing root lists nothing. The commentaries right inside the roots are
// listed beside them.
BibleLibrary ListBibles(const std::vector<std::string>& roots);

// The user's own data: $XDG_DATA_HOME/versalume, or
// ~/.local/share/versalume when that is not set.
std::string UserDataFolder();
// The user's own library, "bibles" in it.
std::string UserBibleFolder();
// The user's bookmarks, highlights and notes, "notes.sqlite" in it.
std::string UserNotesFile();

// The roots to list, in order: the program's own folder, the installed data
// folders ("versalume" in each of $XDG_DATA_DIRS, by default
// /usr/local/share and /usr/share), then the user's library.
std::vector<std::string> LibraryRoots(std::string_view applicationFolder);

// The title for a menu: the edition title without its trailing blanks, or
// the folder's name when the title is empty; in the code page.
std::string MenuTitle(const BibleEntry& bible);

}  // namespace vl

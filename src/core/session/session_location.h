#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/session/catalogue_location.h"
#include "core/session/session_record.h"

// Where the session file lives. A data folder of the user's own keeps it
// beside the catalogue; a shared or read-only one leaves it to each user's
// state folder, one file per data folder.
namespace vl {

// $XDG_STATE_HOME/versalume, or ~/.local/state/versalume when that variable
// is unset or not an absolute path (as the base directory rules say).
std::string UserStateFolder(const char* xdgStateHome, const char* home);
// The same from this process's environment.
std::string UserStateFolder();

// A folder name that tells the data folder and keeps apart any two:
// "/usr/share/versalume" gives "usr-share-versalume-" and 8 hex digits.
std::string StateNameOf(std::string_view dataFolder);

// The folder with every link resolved, so that each path to one Bible gives
// one name (FolderIdentity as a text).
std::string ResolvedFolder(std::string_view folder);

// The locks one copy of the reader holds for the Bible it shows: one named
// as its state folder (by the resolved path) and one by its device and
// inode, which tells one folder reached through two mounts.
std::vector<std::string> InstanceLockNames(std::string_view dataFolder);

// True when this user may create and write files in the folder.
bool FolderIsWritable(std::string_view folder);

// Beside the catalogue when the data folder lies beside the program and the
// user may write there; otherwise in the user's state folder. The installed
// data folder is shared by every user, so it never holds one user's position.
std::string SessionFilePath(const CatalogueFolder& data, bool folderWritable, std::string_view userStateFolder);

// SessionFilePath for this user, by the resolved folder, with its state
// folder created (owner only) when the file goes there. A state folder named
// after the path as given is still used when it alone exists. A folder that
// cannot be created shows up as the session file's own error when it is
// opened.
std::string PrepareSessionFile(const CatalogueFolder& data);

// ReadSessionFile, except that a session file whose folder cannot be made
// or written is an error saying so and naming where the position will not
// be kept.
SessionRecord ReadUserSession(std::string_view sessionFile);

}  // namespace vl

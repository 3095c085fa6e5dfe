#pragma once

#include <string>
#include <string_view>

#include "core/session/catalogue_location.h"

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

// True when this user may create and write files in the folder.
bool FolderIsWritable(std::string_view folder);

// Beside the catalogue when the data folder lies beside the program and the
// user may write there; otherwise in the user's state folder. The installed
// data folder is shared by every user, so it never holds one user's position.
std::string SessionFilePath(const CatalogueFolder& data, bool folderWritable, std::string_view userStateFolder);

// SessionFilePath for this user, with its state folder created (owner only)
// when the file goes there. A folder that cannot be created shows up as the
// session file's own error when it is opened.
std::string PrepareSessionFile(const CatalogueFolder& data);

}  // namespace vl

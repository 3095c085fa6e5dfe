#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/library/bible_library.h"

// Taking a Bible or a commentary out of the user's own library. Only a
// folder right inside that library that holds a catalogue is ever removed:
// the program's own Bible and the installed ones are not the user's.
namespace vl {

struct RemovableFolder {
  std::string folder;  // native path (UTF-8)
  std::string title;   // UTF-8
  bool commentary = false;
};

// The Bibles, then the commentaries, that lie in userLibrary.
std::vector<RemovableFolder> RemovableFolders(const BibleLibrary& library, std::string_view userLibrary);

// Deletes folder with everything in it; throws AppError, deleting nothing,
// when it is not a Bible or commentary folder right inside userLibrary.
void RemoveFromLibrary(std::string_view folder, std::string_view userLibrary);

}  // namespace vl

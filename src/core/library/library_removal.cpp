/*
 * Finds which listed Bibles and commentaries lie directly in the user's library, and deletes one
 * of them on request. InsideLibrary is the single test both functions use: the folder's parent
 * must be the same folder as the user library by FolderIdentity. RemoveFromLibrary checks that the
 * folder exists, that it passes this test, and that it holds a catalogue before anything is
 * deleted.
 */
#include "core/library/library_removal.h"

#include <filesystem>
#include <system_error>

#include "core/library/commentary_library.h"
#include "core/session/catalogue.h"
#include "core/text/app_error.h"
#include "core/text/code_page.h"

namespace fs = std::filesystem;

namespace vl {
namespace {

bool InsideLibrary(std::string_view folder, std::string_view userLibrary) {
  const fs::path path = fs::path(folder).lexically_normal();
  // "/lib/bibles/kjv/" normalizes to a path with an empty filename. Its parent_path is
  // "/lib/bibles/kjv", whose own parent, "/lib/bibles", is the one compared.
  const fs::path own = path.has_filename() ? path : path.parent_path();
  return SameFolder(own.parent_path().string(), userLibrary);
}

}  // namespace

std::vector<RemovableFolder> RemovableFolders(const BibleLibrary& library, std::string_view userLibrary) {
  std::vector<RemovableFolder> folders;
  for (const BibleEntry& bible : library.bibles) {
    if (InsideLibrary(bible.folder, userLibrary)) {
      // MenuTitle is in the catalogue's encoding, so it is converted to UTF-8 for the
      // RemovableFolder.
      folders.push_back({bible.folder, ToUtf8(MenuTitle(bible), bible.catalogue.encoding), false});
    }
  }
  for (const CommentaryEntry& commentary : library.commentaries) {
    if (InsideLibrary(commentary.folder, userLibrary)) folders.push_back({commentary.folder, commentary.title, true});
  }
  return folders;
}

void RemoveFromLibrary(std::string_view folder, std::string_view userLibrary) {
  const std::string shown(folder);
  std::error_code ec;
  // symlink_status looks at a link itself rather than its target, so a link whose target is gone
  // still counts as present.
  const fs::file_status status = fs::symlink_status(fs::path(folder), ec);
  if (ec || !fs::exists(status)) throw AppError(err::PathNotFound, "The folder " + shown + " is not there");
  // These checks follow links, so a link in the library that points at a Bible or commentary
  // folder passes.
  const bool catalogue = fs::is_regular_file(fs::path(folder) / kCatalogueFileName, ec) || HoldsCommentary(folder);
  if (!InsideLibrary(folder, userLibrary) || !catalogue) {
    throw AppError(err::PermissionDenied, "The folder " + shown + " is no Bible or commentary of your own library, " +
                                              std::string(userLibrary) + ", so it is not removed");
  }
  // A link in the library goes, and what it points at stays.
  if (fs::is_symlink(status)) {
    fs::remove(fs::path(folder), ec);
  } else {
    fs::remove_all(fs::path(folder), ec);
  }
  // Partial deletion is possible before remove_all reports an error; the error message then
  // carries the system's text.
  if (ec) throw AppError(err::PathFileAccessError, "The folder " + shown + " could not be removed: " + ec.message());
}

}  // namespace vl

/*
 * Finds the Bibles under a list of root folders and works out where those roots lie. ListBibles
 * goes through each root in turn: first the root itself, then the folders right inside it that
 * BibleFoldersInside picks and sorts. Each catalogue that loads goes into bibles, and each
 * AppError goes into damaged. Folders that could not be looked into are added to damaged after
 * each root. One set of FolderIdentity values is shared across all roots, so a folder reached
 * twice, under another spelling or through a link, is listed once. LibraryRoots and the User*
 * functions build the roots from the XDG base directory variables.
 */
#include "core/library/bible_library.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

#include "core/session/catalogue.h"
#include "core/text/app_error.h"
#include "core/text/code_page.h"
#include "core/text/strings.h"

namespace fs = std::filesystem;

namespace vl {
namespace {

constexpr std::string_view kProgramFolder = "versalume";
constexpr std::string_view kBiblesFolder = "bibles";

// Any error lands in ec, so a catalogue that is absent or cannot be reached simply reads as false.
bool HoldsCatalogue(const fs::path& folder) {
  std::error_code ec;
  return fs::is_regular_file(folder / kCatalogueFileName, ec);
}

// The error met when looking for a catalogue in folder, other than its
// absence: a folder the user may not enter, a loop of links.
std::error_code CatalogueLookError(const fs::path& folder) {
  std::error_code ec;
  const bool isFolder = fs::is_directory(folder, ec);
  // Only a folder has its catalogue's status asked. For a plain file, is_directory returns false
  // with ec clear, so a plain file is never reported.
  if (isFolder) static_cast<void>(fs::status(folder / kCatalogueFileName, ec));
  // A missing folder or missing catalogue is the ordinary case of no Bible, not an error to
  // report.
  if (ec == std::errc::no_such_file_or_directory) ec.clear();
  return ec;
}

DamagedBible Unreadable(const fs::path& folder, std::error_code ec) {
  // Both denial codes map to PermissionDenied; every other failure is a general access error.
  const bool denied = ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted;
  const int number = denied ? err::PermissionDenied : err::PathFileAccessError;
  return {folder.string(), number, StandardDescription(number)};
}

// The folders right inside root that hold a catalogue, by name; a folder
// that cannot be looked into goes to unreadable, so that it is named rather
// than silently missing. Hidden folders (an import under way) are passed over.
std::vector<fs::path> BibleFoldersInside(const fs::path& root, std::vector<DamagedBible>& unreadable) {
  std::vector<fs::path> folders;
  std::error_code ec;
  // If root cannot be opened (for example a missing root), ec is set and the loop ends before the
  // first entry. An error while advancing also ends it.
  for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (HoldsCatalogue(it->path())) {
      // is_directory follows links, so a link to a Bible folder is kept under the link's own path.
      if (fs::is_directory(it->path(), ec)) folders.push_back(it->path());
    } else if (it->path().filename().string().rfind('.', 0) != 0) {
      if (const std::error_code error = CatalogueLookError(it->path())) unreadable.push_back(Unreadable(it->path(), error));
    }
    // This clears any error from is_directory or the catalogue look, so one bad entry does not
    // stop the walk. Only increment's own error ends the loop.
    ec.clear();
  }
  // Letter case aside, so 'kjv' and 'Reina' stand as a reader expects.
  auto key = [](const fs::path& p) { return std::make_pair(cp1252::Upper(cp1252::FromUtf8(p.filename().string())), p); };
  // The path in each pair breaks ties between names that are equal once uppercased, so the order
  // is fully fixed. For example, "kjv" and "KJV" both come before "Reina", and between themselves
  // they fall in path order.
  std::sort(folders.begin(), folders.end(), [&](const fs::path& a, const fs::path& b) { return key(a) < key(b); });
  return folders;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

fs::path FolderIdentity(std::string_view folder) {
  std::error_code ec;
  // weakly_canonical resolves links and ".." for the part of the path that exists. When it fails,
  // the path is only normalized lexically, so a link is then not seen through.
  fs::path identity = fs::weakly_canonical(fs::path(folder), ec);
  if (ec) identity = fs::path(folder).lexically_normal();
  // "a/b/" and "a/b" are one folder.
  return identity.has_filename() ? identity : identity.parent_path();
}

bool SameFolder(std::string_view a, std::string_view b) { return FolderIdentity(a) == FolderIdentity(b); }

std::string FolderName(std::string_view folder) {
  fs::path path = fs::path(folder).lexically_normal();
  if (!path.has_filename()) path = path.parent_path();
  return path.filename().string();
}

BibleLibrary ListBibles(const std::vector<std::string>& roots) {
  BibleLibrary library;
  std::set<fs::path> seen;
  auto add = [&](const fs::path& folder) {
    // The second member of insert's result is false when this identity was already met, under this
    // root or an earlier one.
    if (!seen.insert(FolderIdentity(folder.string())).second) return;
    try {
      const Catalogue catalogue = LoadCatalogue(folder.string());
      library.bibles.push_back({folder.string(), catalogue});
    } catch (const AppError& e) {
      library.damaged.push_back({folder.string(), e.Number(), e.Description()});
    }
  };
  for (const std::string& root : roots) {
    if (root.empty()) continue;
    // A root that is itself a Bible is added first, and its subfolders are still searched.
    if (HoldsCatalogue(root)) add(root);
    std::vector<DamagedBible> unreadable;
    for (const fs::path& folder : BibleFoldersInside(root, unreadable)) add(folder);
    for (DamagedBible& bible : unreadable) {
      // An unreadable folder is named at most once, and never when a folder of the same identity
      // is already listed.
      if (seen.insert(FolderIdentity(bible.folder)).second) library.damaged.push_back(std::move(bible));
    }
  }
  // The commentaries are gathered by a separate walk over the same roots, with a separate record
  // of folders already seen.
  library.commentaries = ListCommentaries(roots);
  return library;
}

std::string UserDataFolder() {
  fs::path data = Environment("XDG_DATA_HOME");
  // The base directory rules ignore a relative path.
  if (data.empty() || data.is_relative()) data = fs::path(Environment("HOME")) / ".local" / "share";
  return (data / kProgramFolder).string();
}

std::string UserBibleFolder() { return (fs::path(UserDataFolder()) / kBiblesFolder).string(); }

std::string UserNotesFile() { return (fs::path(UserDataFolder()) / "notes.sqlite").string(); }

std::vector<std::string> LibraryRoots(std::string_view applicationFolder) {
  std::vector<std::string> roots{std::string(applicationFolder)};
  std::string dirs = Environment("XDG_DATA_DIRS");
  // The default applies when the variable is unset or empty.
  if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
  // Using start <= size lets an empty last field after a trailing colon be visited; start = end +
  // 1 then exceeds size and the loop ends. For "/a::b" the fields are "/a", "" and "/b", and the
  // empty one is skipped.
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const fs::path dir = dirs.substr(start, end - start);
    // Relative entries are dropped, just as the base directory rules require.
    if (!dir.empty() && dir.is_absolute()) roots.push_back((dir / kProgramFolder).string());
    start = end + 1;
  }
  roots.push_back(UserBibleFolder());
  return roots;
}

std::string MenuTitle(const BibleEntry& bible) {
  std::string title(TrimBlanks(bible.catalogue.title));
  if (!title.empty()) return title;
  // FolderName gives UTF-8, while a title is in the catalogue's encoding, so the folder name is
  // converted to that encoding first.
  return FromUtf8(FolderName(bible.folder), bible.catalogue.encoding);
}

}  // namespace vl

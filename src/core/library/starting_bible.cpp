/*
 * Chooses the Bible to open with: first the last shown folder, then the program's own folder, then
 * the first listed Bible. Readable matches a folder against the listed Bibles by FolderIdentity,
 * so only a folder whose catalogue loaded can be chosen.
 */
#include "core/library/starting_bible.h"

namespace vl {
namespace {

const BibleEntry* Readable(const BibleLibrary& library, std::string_view folder) {
  // An empty folder never matches, even one whose identity would resolve to the current folder.
  if (folder.empty()) return nullptr;
  const auto wanted = FolderIdentity(folder);
  for (const BibleEntry& bible : library.bibles) {
    if (FolderIdentity(bible.folder) == wanted) return &bible;
  }
  return nullptr;
}

}  // namespace

const BibleEntry* StartingBible(const BibleLibrary& library, std::string_view lastShown,
                                const std::optional<std::string>& own) {
  if (const BibleEntry* last = Readable(library, lastShown)) return last;
  if (own) {
    if (const BibleEntry* bible = Readable(library, *own)) return bible;
  }
  return library.bibles.empty() ? nullptr : &library.bibles.front();
}

}  // namespace vl

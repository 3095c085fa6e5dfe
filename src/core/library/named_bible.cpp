#include "core/library/named_bible.h"

#include "core/text/text_encoding.h"
#include "core/text/text_folding.h"

namespace vl {
namespace {

std::string TitleUtf8(const BibleEntry& bible) { return ToUtf8(MenuTitle(bible), bible.catalogue.encoding); }

// Only a name with a separator is a path: "web" is never the folder of that
// name in the current folder.
bool IsFolderOf(const BibleEntry& bible, std::string_view name) {
  return name.find('/') != std::string_view::npos && SameFolder(bible.folder, name);
}

bool Answers(const BibleEntry& bible, std::string_view name, const std::string& folded) {
  if (IsFolderOf(bible, name)) return true;
  return FoldCaseUtf8(FolderName(bible.folder)) == folded || FoldCaseUtf8(TitleUtf8(bible)) == folded;
}

}  // namespace

const BibleEntry* BibleNamed(const BibleLibrary& library, std::string_view name) {
  if (name.empty()) return nullptr;
  const std::string folded = FoldCaseUtf8(name);
  const BibleEntry* found = nullptr;
  for (const BibleEntry& bible : library.bibles) {
    if (!Answers(bible, name, folded)) continue;
    // A path names one folder; a name two Bibles share names neither.
    if (IsFolderOf(bible, name)) return &bible;
    if (found) return nullptr;
    found = &bible;
  }
  return found;
}

std::string BibleNamesList(const BibleLibrary& library) {
  std::string list;
  for (const BibleEntry& bible : library.bibles) {
    list += "  " + FolderName(bible.folder) + " (" + TitleUtf8(bible) + ")\n";
  }
  return list;
}

}  // namespace vl

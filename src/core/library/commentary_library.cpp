/*
 * Lists the commentary folders right inside each root. Within one root, the folders holding a
 * commentary catalogue are gathered, sorted by path and loaded one by one. A set of FolderIdentity
 * values shared across roots drops any folder reached again. A catalogue that fails to load still
 * yields an entry, titled by its folder name and carrying the error's description.
 */
#include "core/library/commentary_library.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "core/commentary/commentary_catalogue.h"
#include "core/library/bible_library.h"
#include "core/text/app_error.h"

namespace fs = std::filesystem;

namespace vl {

bool HoldsCommentary(std::string_view folder) {
  std::error_code ec;
  return fs::is_regular_file(fs::path(folder) / kCommentaryCatalogueFileName, ec);
}

std::vector<CommentaryEntry> ListCommentaries(const std::vector<std::string>& roots) {
  std::vector<CommentaryEntry> commentaries;
  std::set<fs::path> seen;
  for (const std::string& root : roots) {
    if (root.empty()) continue;
    std::vector<fs::path> folders;
    std::error_code ec;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
      // The loop condition runs after increment(ec), which resets ec on success. So an error from
      // is_directory only skips this one entry.
      if (it->is_directory(ec) && HoldsCommentary(it->path().string())) folders.push_back(it->path());
    }
    // Plain path order is used, so unlike the Bibles, letter case counts here.
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders) {
      if (!seen.insert(FolderIdentity(folder.string())).second) continue;
      CommentaryEntry entry{folder.string(), FolderName(folder.string()), {}};
      try {
        const CommentaryCatalogue catalogue = LoadCommentaryCatalogue(folder.string());
        // An empty catalogue title leaves the folder name in place.
        if (!catalogue.title.empty()) entry.title = catalogue.title;
      } catch (const AppError& e) {
        entry.error = e.Description();
      }
      commentaries.push_back(std::move(entry));
    }
  }
  return commentaries;
}

}  // namespace vl

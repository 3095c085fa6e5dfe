/*
 * Reads the importer's module listing and works out which modules a reader could still add.
 * ParseModuleList splits each line into fields. InLibrary compares a module with the listed Bibles
 * or commentaries by folder name and by title. ToAdd keeps the modules of one type that InLibrary
 * does not find, ordered by description. Names are compared after conversion to the code page and
 * uppercasing, so letter case does not count.
 */
#include "core/library/sword_modules.h"

#include <algorithm>

#include "core/library/edition_title.h"
#include "core/text/code_page.h"
#include "core/text/lines.h"
#include "core/text/strings.h"

namespace vl {
namespace {

std::string UpperUtf8(std::string_view utf8) { return cp1252::Upper(cp1252::FromUtf8(utf8)); }

}  // namespace

std::vector<SwordModule> ParseModuleList(std::string_view listing) {
  std::vector<SwordModule> modules;
  LineSplitter lines(listing, LineEnds::kAnyBreak);
  for (std::string_view line; lines.Next(line);) {
    std::string fields[3];
    bool complete = true;
    // Three tab-ended fields are taken off the front of each line. For example,
    // "web\tWEB\tBiblical Texts\tWorld English" gives the name, abbreviation and type, with "World
    // English" left as the description.
    for (std::string& field : fields) {
      const std::size_t tab = line.find('\t');
      if (tab == std::string_view::npos) {
        // A line with fewer than three tabs is skipped whole.
        complete = false;
        break;
      }
      field = line.substr(0, tab);
      line.remove_prefix(tab + 1);
    }
    // The description is the rest of the line, tabs and all.
    if (complete && !fields[0].empty()) modules.push_back({fields[0], fields[1], fields[2], std::string(line)});
  }
  return modules;
}

bool InLibrary(const SwordModule& module, const BibleLibrary& library) {
  const std::string name = UpperUtf8(module.name);
  if (module.type == kCommentaryModuleType) {
    // An empty description never matches, even against a commentary with an empty title.
    const std::string description = UpperUtf8(module.description);
    return std::any_of(library.commentaries.begin(), library.commentaries.end(), [&](const CommentaryEntry& c) {
      return UpperUtf8(FolderName(c.folder)) == name || (!description.empty() && UpperUtf8(c.title) == description);
    });
  }
  // This rebuilds the title an import would write, with double quotes made single, and compares it
  // without trailing blanks on either side.
  const std::string title(TrimBlanks(EditionTitleOf(module.description)));
  return std::any_of(library.bibles.begin(), library.bibles.end(), [&](const BibleEntry& bible) {
    return UpperUtf8(FolderName(bible.folder)) == name || (!title.empty() && TrimBlanks(bible.catalogue.title) == title);
  });
}

namespace {

std::vector<SwordModule> ToAdd(const std::vector<SwordModule>& installed, const BibleLibrary& library,
                               std::string_view type) {
  std::vector<SwordModule> offer;
  for (const SwordModule& module : installed) {
    if (module.type == type && !InLibrary(module, library)) offer.push_back(module);
  }
  // stable_sort keeps the listing's order for modules whose description and name both match.
  auto key = [](const SwordModule& m) { return std::make_pair(UpperUtf8(m.description), UpperUtf8(m.name)); };
  std::stable_sort(offer.begin(), offer.end(), [&](const SwordModule& a, const SwordModule& b) { return key(a) < key(b); });
  return offer;
}

}  // namespace

std::vector<SwordModule> BiblesToAdd(const std::vector<SwordModule>& installed, const BibleLibrary& library) {
  return ToAdd(installed, library, kBibleModuleType);
}

std::vector<SwordModule> ModulesToAdd(const std::vector<SwordModule>& installed, const BibleLibrary& library) {
  // Bibles come first and then commentaries, each group sorted on its own.
  std::vector<SwordModule> offer = ToAdd(installed, library, kBibleModuleType);
  std::vector<SwordModule> commentaries = ToAdd(installed, library, kCommentaryModuleType);
  offer.insert(offer.end(), commentaries.begin(), commentaries.end());
  return offer;
}

std::string ModuleLabel(const SwordModule& module) {
  // The name stands in when no abbreviation was listed.
  const std::string& tag = module.abbreviation.empty() ? module.name : module.abbreviation;
  const std::string kind = module.type == kCommentaryModuleType ? "Commentary: " : "";
  return kind + module.description + " (" + tag + ")";
}

}  // namespace vl

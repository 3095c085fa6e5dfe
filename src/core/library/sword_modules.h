#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/library/bible_library.h"

// The SWORD modules installed on the machine, as the importer lists them
// ("versalume-import --list"), and which of them a reader can still add.
namespace vl {

struct SwordModule {
  std::string name;          // what the importer's --module takes
  std::string abbreviation;  // may be empty
  std::string type;          // kBibleModuleType for a Bible
  std::string description;   // UTF-8
};

inline constexpr std::string_view kBibleModuleType = "Biblical Texts";
inline constexpr std::string_view kCommentaryModuleType = "Commentaries";

// One module a line: name, abbreviation, type and description parted by
// tabs. Lines without a name or with fewer fields are skipped.
std::vector<SwordModule> ParseModuleList(std::string_view listing);

// True when the library holds the module already: a Bible in a folder named
// as the module (letter case aside), or one whose edition title is the title
// an import of the module writes; for a commentary module, a commentary
// folder so named or of the module's description.
bool InLibrary(const SwordModule& module, const BibleLibrary& library);

// The Bible modules the library does not hold yet, by description.
std::vector<SwordModule> BiblesToAdd(const std::vector<SwordModule>& installed, const BibleLibrary& library);

// The Bibles, then the commentaries, that the library does not hold yet,
// each by description.
std::vector<SwordModule> ModulesToAdd(const std::vector<SwordModule>& installed, const BibleLibrary& library);

// "description (abbreviation)", the name standing in for a missing
// abbreviation, and "Commentary: " before a commentary's; UTF-8.
std::string ModuleLabel(const SwordModule& module);

}  // namespace vl

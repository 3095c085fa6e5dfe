#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

#include "import/importer.h"
#include "import/sword_library.h"

// A SWORD commentary module into a commentary folder: its catalogue
// "commentary.dat" and one notes file per chapter.
namespace vl::import {


// The commentary module named (by name or abbreviation), or nothing when
// no commentary has that name or a Bible has it too.
std::optional<ModuleInfo> FindCommentary(const SwordLibrary& library, const std::string& name);

// Throws ImportError, writing nothing, for a module that reads back empty
// (no note at all, or notes its index holds that the library gives back
// empty) and for a folder that holds a commentary already (unless forced).
CommentaryReport ImportCommentary(const ModuleInfo& module, const ImportOptions& options, std::ostream& progress);

std::string CommentarySummary(const CommentaryReport& report, double seconds);

inline constexpr std::string_view kCommentaryType = kCommentaryModuleType;

}  // namespace vl::import

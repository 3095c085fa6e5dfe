#pragma once

#include <optional>
#include <string>
#include <string_view>

// How far an import has come, as the importer reports it line by line on its
// standard output ("progress 11 69 books") to whoever runs it.
namespace vl {

// What the importer is doing now.
enum class ImportStage { Books, Dictionary, Names, Writing, Done };

struct ImportProgress {
  int done = 0;   // steps finished: one per book read, then one per later stage
  int total = 0;  // every step of the whole import
  ImportStage stage = ImportStage::Books;

  bool operator==(const ImportProgress&) const = default;
};

// One line, without its line end.
std::string ProgressLine(const ImportProgress& progress);

// The progress a line gives (a CR at its end is ignored); nothing for any
// other line, or for counts that cannot be (negative, done above total).
std::optional<ImportProgress> ParseProgressLine(std::string_view line);

}  // namespace vl

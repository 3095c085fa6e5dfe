/*
 * Writes and reads the one-line progress reports an import emits. ProgressLine joins the keyword,
 * the two counts and a stage word with single blanks. ParseProgressLine takes such a line apart
 * field by field and rejects anything not of exactly that shape. The stage words are held in enum
 * order, so an ImportStage's value is its index in kStageWords.
 */
#include "core/library/import_progress.h"

#include <array>
#include <charconv>

namespace vl {
namespace {

constexpr std::string_view kKeyword = "progress";
constexpr std::array<std::string_view, 5> kStageWords = {"books", "dictionary", "names", "writing", "done"};

// The cast index is valid only for the five declared stages.
std::string_view StageWord(ImportStage stage) { return kStageWords[static_cast<std::size_t>(stage)]; }

// The next field separated by one blank; false at the end of the line.
bool NextField(std::string_view& rest, std::string_view& field) {
  // An empty field, from two blanks in a row or a trailing blank, returns false, so such a line is
  // rejected.
  if (rest.empty()) return false;
  const std::size_t blank = rest.find(' ');
  field = rest.substr(0, blank);
  rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
  return !field.empty();
}

bool ParseCount(std::string_view field, int& value) {
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  // The check stop == end rejects trailing characters, as in "11x". from_chars accepts no leading
  // "+" or blank, and a value too large for int fails with an error.
  return error == std::errc() && stop == end && value >= 0;
}

}  // namespace

std::string ProgressLine(const ImportProgress& progress) {
  return std::string(kKeyword) + " " + std::to_string(progress.done) + " " + std::to_string(progress.total) + " " +
         std::string(StageWord(progress.stage));
}

std::optional<ImportProgress> ParseProgressLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::string_view keyword, done, total, stage;
  if (!NextField(line, keyword) || keyword != kKeyword) return std::nullopt;
  // The check that nothing is left rejects a fifth field, as in "progress 1 2 books extra".
  if (!NextField(line, done) || !NextField(line, total) || !NextField(line, stage) || !line.empty()) {
    return std::nullopt;
  }
  ImportProgress progress;
  // For example, "progress 5 3 books" parses in both counts but is refused because done exceeds
  // total.
  if (!ParseCount(done, progress.done) || !ParseCount(total, progress.total) || progress.done > progress.total) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < kStageWords.size(); ++i) {
    if (stage == kStageWords[i]) {
      progress.stage = static_cast<ImportStage>(i);
      return progress;
    }
  }
  return std::nullopt;
}

}  // namespace vl

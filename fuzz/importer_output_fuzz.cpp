// What the reader reads from the importer it runs: the module list and the
// progress lines. Every module parsed comes from a line of four tab-parted
// fields with a name, and every progress line parsed writes back as itself
// in meaning.

#include <algorithm>

#include "core/library/import_progress.h"
#include "core/library/sword_modules.h"
#include "fuzz_support.h"

namespace {

// One character at a time: CR LF, a CR alone or a LF alone ends a line.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// The list rule the plain way: a name, then at least three tabs.
bool IsModuleLine(std::string_view line) {
  return std::count(line.begin(), line.end(), '\t') >= 3 && line.front() != '\t';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  const std::vector<std::string_view> lines = Lines(text);

  const std::vector<vl::SwordModule> modules = vl::ParseModuleList(text);
  const auto expected = std::count_if(lines.begin(), lines.end(), [](std::string_view l) { return !l.empty() && IsModuleLine(l); });
  FUZZ_CHECK(static_cast<std::ptrdiff_t>(modules.size()) == expected);
  for (const vl::SwordModule& module : modules) {
    FUZZ_CHECK(!module.name.empty());
    for (const std::string& field : {module.name, module.abbreviation, module.type}) {
      FUZZ_CHECK(field.find('\t') == std::string::npos && field.find('\n') == std::string::npos);
    }
    FUZZ_CHECK(module.description.find_first_of("\r\n") == std::string::npos);
    FUZZ_CHECK(!vl::ModuleLabel(module).empty());
  }
  const auto bibles = std::count_if(modules.begin(), modules.end(),
                                    [](const vl::SwordModule& m) { return m.type == vl::kBibleModuleType; });
  FUZZ_CHECK(static_cast<std::ptrdiff_t>(vl::BiblesToAdd(modules, {}).size()) == bibles);

  for (std::string_view line : lines) {
    const std::optional<vl::ImportProgress> progress = vl::ParseProgressLine(line);
    if (!progress) continue;
    FUZZ_CHECK(progress->done >= 0 && progress->done <= progress->total);
    FUZZ_CHECK(vl::ParseProgressLine(vl::ProgressLine(*progress)) == progress);
  }
  return 0;
}

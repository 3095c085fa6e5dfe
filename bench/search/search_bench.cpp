// Keyword search and Find on a full-size data folder, measured against
// grep over the same book files in the same run, and the search of UTF-8
// folders against the search of the Windows-1252 one.
//
// The data folder: VERSALUME_BENCH_DATA in the environment (or the CMake
// cache value of the same name), a folder holding bible.dat and the books;
// without one, a synthetic Bible of the same size is written to a temporary
// folder. The UTF-8 folders, VERSALUME_BENCH_UTF8 (the same Bible imported
// in UTF-8) and VERSALUME_BENCH_GREEK (it in Greek letters), are skipped
// when missing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/session/catalogue.h"
#include "core/files/data_files.h"
#include "core/search/find_text.h"
#include "core/search/keyword_search.h"
#include "core/store/map_file.h"
#include "bench_support.h"
#include "core_benchmarks.h"
#include "synthetic_bible.h"
#include "core/session/folder_format.h"
#include "core/text/code_page.h"

namespace fs = std::filesystem;

namespace vl {
namespace {

constexpr std::size_t kViewCapacity = 16 * 1024 * 1024;

struct BenchData {
  std::array<std::string, 2> prefixes;
  std::vector<std::string> bookFiles;
  std::optional<fs::path> temporary;

  ~BenchData() {
    std::error_code ignored;
    if (temporary) fs::remove_all(*temporary, ignored);
  }
};

std::string ConfiguredFolder() {
  if (const char* env = std::getenv("VERSALUME_BENCH_DATA"); env && *env) return env;
  return VERSALUME_BENCH_DATA_DEFAULT;
}

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

const BenchData& Data() {
  static const BenchData data = [] {
    BenchData d;
    const std::string folder = ConfiguredFolder();
    if (!folder.empty()) {
      d.prefixes = LoadCatalogue(folder).prefixes;
      std::fprintf(stderr, "data folder: %s\n", folder.c_str());
    } else {
      d.temporary = fs::temp_directory_path() / ("versalume-search-bench-" + std::to_string(::getpid()));
      d.prefixes = bench::WriteSyntheticBible(*d.temporary);
      std::fprintf(stderr, "data folder: synthetic Bible in %s\n", d.temporary->c_str());
    }
    for (const std::string& prefix : d.prefixes) {
      for (const BookRecord& record : ReadMapFile(prefix)) {
        d.bookFiles.push_back(ResolveDataPath(BookFilePath(prefix, ListedName(record))).string());
      }
    }
    return d;
  }();
  return data;
}

void Search(benchmark::State& state, const char* query, bool wordSearch) {
  const BenchData& data = Data();
  KeywordSearchResult result;
  for (auto _ : state) {
    result = KeywordSearch(data.prefixes, query, wordSearch, kViewCapacity);
    benchmark::DoNotOptimize(result.text.data());
  }
  if (result.outcome != KeywordSearchResult::Outcome::Completed) state.SkipWithError("the search did not complete");
  state.counters["hits"] = result.hitCount;
  state.counters["MB_listed"] = static_cast<double>(result.text.size()) / 1e6;
}

void BM_KeywordSearchLoveWord(benchmark::State& state) { Search(state, "love", true); }
BENCHMARK(BM_KeywordSearchLoveWord)->Unit(benchmark::kMillisecond);

// A UTF-8 folder named by the environment or the build, or empty.
std::string Utf8Folder(const char* variable, const char* configured) {
  for (const char* candidate : {static_cast<const char*>(std::getenv(variable)), configured}) {
    if (candidate && *candidate && fs::exists(fs::path(candidate) / "bible.dat")) return candidate;
  }
  return {};
}

// The search of a UTF-8 folder, by the rules the window gives it.
void SearchUtf8(benchmark::State& state, const std::string& folder, const char* query, bool ignoreAccents) {
  if (folder.empty()) {
    state.SkipWithError("no such folder: see bench/run");
    return;
  }
  const FolderFormat format = ReadFolderFormat(folder);
  const MatchRules rules{.encoding = format.encoding, .wordSearch = true, .ignoreAccents = ignoreAccents};
  const std::array<std::string, 2> prefixes = LoadCatalogue(folder).prefixes;
  KeywordSearchResult result;
  for (auto _ : state) {
    result = KeywordSearch(prefixes, query, rules, kViewCapacity);
    benchmark::DoNotOptimize(result.text.data());
  }
  if (result.outcome != KeywordSearchResult::Outcome::Completed) state.SkipWithError("the search did not complete");
  if (format.encoding != TextEncoding::kUtf8) state.SkipWithError("the folder is not UTF-8");
  state.counters["hits"] = result.hitCount;
  state.counters["MB_listed"] = static_cast<double>(result.text.size()) / 1e6;
}

// The same Bible as the data folder, imported in UTF-8: almost all ASCII.
void BM_KeywordSearchLoveWordUtf8(benchmark::State& state) {
  SearchUtf8(state, Utf8Folder("VERSALUME_BENCH_UTF8", VERSALUME_BENCH_UTF8_DEFAULT), "love", false);
}
BENCHMARK(BM_KeywordSearchLoveWordUtf8)->Unit(benchmark::kMillisecond);

// 'love' in the Greek letters of make_greek_bible.py, accents ignored.
void BM_KeywordSearchGreekIgnoringAccents(benchmark::State& state) {
  SearchUtf8(state, Utf8Folder("VERSALUME_BENCH_GREEK", VERSALUME_BENCH_GREEK_DEFAULT), "λοωὲ", true);
}
BENCHMARK(BM_KeywordSearchGreekIgnoringAccents)->Unit(benchmark::kMillisecond);

// The baseline: grep as a whole process over the same book files.
void BM_GrepLoveBaseline(benchmark::State& state) {
  std::string command = "grep -ci ' love'";
  for (const std::string& file : Data().bookFiles) (command += ' ') += ShellQuoted(file);
  command += " > /dev/null";
  for (auto _ : state) {
    const int status = std::system(command.c_str());
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) > 1) {
      state.SkipWithError("grep failed");
      break;
    }
  }
  state.counters["files"] = static_cast<double>(Data().bookFiles.size());
}
BENCHMARK(BM_GrepLoveBaseline)->Unit(benchmark::kMillisecond);

// Every line matches: the largest result a search can list.
void BM_KeywordSearchWorstCase(benchmark::State& state) { Search(state, "e", false); }
BENCHMARK(BM_KeywordSearchWorstCase)->Unit(benchmark::kMillisecond);

const std::string& WorstCaseResult() {
  static const std::string text = KeywordSearch(Data().prefixes, "e", false, kViewCapacity).text;
  return text;
}

// One Find that reads the whole worst-case result and finds nothing.
void BM_FindOnWorstCaseResult(benchmark::State& state) {
  const std::string upper = cp1252::Upper(WorstCaseResult());
  for (auto _ : state) {
    const auto at = FindFrom(upper, " zebra", 0);
    benchmark::DoNotOptimize(at);
  }
  state.counters["MB_searched"] = static_cast<double>(upper.size()) / 1e6;
}
BENCHMARK(BM_FindOnWorstCaseResult)->Unit(benchmark::kMillisecond);

// What the view pays once per content before its first Find.
void BM_UpperCaseWorstCaseResult(benchmark::State& state) {
  const std::string& text = WorstCaseResult();
  for (auto _ : state) {
    std::string upper = cp1252::Upper(text);
    benchmark::DoNotOptimize(upper.data());
  }
}
BENCHMARK(BM_UpperCaseWorstCaseResult)->Unit(benchmark::kMillisecond);

// The figures reported beside the table, and what they were measured on.
const std::vector<bench::RatioReporter::Figure> kFigures = {
    {"BM_KeywordSearchLoveWord", "BM_GrepLoveBaseline", 0},
    {"BM_KeywordSearchLoveWordUtf8", "BM_KeywordSearchLoveWord", 0, 1.3},
    {"BM_KeywordSearchGreekIgnoringAccents", "BM_KeywordSearchLoveWord", 0, 2}};
std::string ReportNote() {
  return "Keyword search 'love' (word search) beside grep -ci ' love' over the same files, and in the UTF-8 folders "
         "beside the Windows-1252 one:";
}

}  // namespace
}  // namespace vl

int main(int argc, char** argv) { return vl::bench::RunCoreBenchmarks(argc, argv, vl::kFigures, vl::ReportNote); }

// Passage extraction through the scripture store, against reading the book
// file once.

#include <optional>

#include "core/session/catalogue.h"
#include "bench_support.h"
#include "core_benchmarks.h"
#include "core/files/data_files.h"
#include "core/store/map_file.h"
#include "core/store/scripture_store.h"

namespace vl {
namespace {

// Set by ReportNote to whether the data folder found is only the small test folder.
bool g_fixture = false;

ScriptureStore& Store() { return bench::BenchScripture(); }
const bench::BenchChapter& Wanted() { return bench::LongChapter(); }

// The baseline for both passage figures: the whole book file read from disk each iteration, the
// least any passage taken from it costs.
void BM_ReadPsalmsFileOnce(benchmark::State& state) {
  std::string book = Wanted().book;
  // Each call gets its own copy of the book name rather than Wanted().book itself; FindBook's
  // result picks the testament prefix, and at() throws rather than reading past Prefixes() if it
  // is out of range.
  const int testament = Store().FindBook(book);
  const std::string path = BookFilePath(Store().Prefixes().at(static_cast<std::size_t>(testament)), book);
  for (auto _ : state) {
    std::string content = ReadDataFile(path);
    benchmark::DoNotOptimize(content.data());
  }
}
BENCHMARK(BM_ReadPsalmsFileOnce)->Unit(benchmark::kMillisecond);

// With no verse, GetPassage returns the whole chapter; with one, only that verse.
void GetPassage(benchmark::State& state, std::optional<double> verse) {
  std::size_t size = 0;
  for (auto _ : state) {
    std::string book = Wanted().book;
    const std::string text = Store().GetPassage(book, Wanted().chapter, verse);
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  // The size is from the last iteration; zero means nothing was found, so the time is flagged
  // rather than reported as fast.
  if (size == 0) state.SkipWithError("the passage was not found");
  state.counters["bytes"] = static_cast<double>(size);
}

void BM_GetPassagePsalm119(benchmark::State& state) { GetPassage(state, std::nullopt); }
BENCHMARK(BM_GetPassagePsalm119)->Unit(benchmark::kMillisecond);

// The chapter's last verse: 176 for Psalms 119, or 25 when Genesis 2 stands in.
void BM_GetPassagePsalm119v176(benchmark::State& state) { GetPassage(state, Wanted().verses); }
BENCHMARK(BM_GetPassagePsalm119v176)->Unit(benchmark::kMillisecond);

// The figures reported beside the table, and what they were measured on.
const std::vector<bench::RatioReporter::Figure> kFigures = {
    {"BM_GetPassagePsalm119", "BM_ReadPsalmsFileOnce", 1.0}, {"BM_GetPassagePsalm119v176", "BM_ReadPsalmsFileOnce", 1.0}};
// Called by RunCoreBenchmarks before any timing, so the data folder is chosen before the first
// benchmark reads it.
std::string ReportNote() {
  bench::BenchDataFolder(&g_fixture);
  return bench::DataNote(" (the small test folder: no full text was found, Genesis 2 stands in for Psalms 119)");
}

}  // namespace
}  // namespace vl

int main(int argc, char** argv) { return vl::bench::RunCoreBenchmarks(argc, argv, vl::kFigures, vl::ReportNote); }

#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/files/data_files.h"
#include "core/session/catalogue.h"
#include "core/store/map_file.h"
#include "core/store/scripture_store.h"

namespace vl::bench {

// The data folder the benchmarks read: $VERSALUME_BENCH_DATA, else the folder
// configured at build time, else the small test folder (figures then say
// little about the full text, and the report says so).
inline std::string BenchDataFolder(bool* isFixture = nullptr) {
  std::vector<std::string> candidates;
  if (const char* env = std::getenv("VERSALUME_BENCH_DATA"); env && *env) candidates.emplace_back(env);
  if (std::string configured = VERSALUME_BENCH_DATA_DEFAULT; !configured.empty()) candidates.push_back(configured);
  for (const std::string& folder : candidates) {
    if (std::filesystem::exists(std::filesystem::path(folder) / "bible.dat")) {
      if (isFixture) *isFixture = false;
      return folder;
    }
  }
  if (isFixture) *isFixture = true;
  return VERSALUME_FIXTURES "/data";
}

// That folder, found once for the run, and whether it is only the test folder.
inline const std::string& DataFolder() {
  static const std::string folder = BenchDataFolder();
  return folder;
}
inline bool DataIsFixture() {
  static const bool fixture = [] {
    bool isFixture = false;
    BenchDataFolder(&isFixture);
    return isFixture;
  }();
  return fixture;
}

// The book files of a testament's prefix, each read once per iteration: what
// listing a word found all over the testament cannot do without.
inline void ReadTestamentFiles(benchmark::State& state, const std::string& prefix) {
  std::vector<std::string> paths;
  for (const BookRecord& r : ReadMapFile(prefix)) paths.push_back(BookFilePath(prefix, ListedName(r)));
  std::string buffer;
  for (auto _ : state) {
    for (const std::string& path : paths) benchmark::DoNotOptimize(ReadDataFileInto(path, buffer).data());
  }
}

// The scripture of that folder, read once.
inline ScriptureStore& BenchScripture() {
  static ScriptureStore store(LoadCatalogue(BenchDataFolder()).prefixes);
  return store;
}

// A long chapter to time: Psalms 119 on the full text; the test folder has
// no Psalms, so its longest chapter, Genesis 2, stands in.
struct BenchChapter {
  std::string book;  // as the data folder names it
  std::int16_t chapter;
  int verses;
  int canonicalBook;
};

inline const BenchChapter& LongChapter() {
  static const BenchChapter chapter = [] {
    std::string book = "PS";
    if (BenchScripture().FindBook(book) != kBookNotFound) return BenchChapter{book, 119, 176, 19};
    book = "GEN";
    BenchScripture().FindBook(book);
    return BenchChapter{book, 2, 25, 1};
  }();
  return chapter;
}

// Prints, after the table, each figure as a ratio to its baseline's time in
// this same run, and its target. A benchmark's time is its median when the
// runs are repeated, otherwise its single run; it is found by the
// benchmark's name with or without its arguments.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Figure {
    std::string benchmark, baseline;
    double targetMs;          // 0: no target in milliseconds
    double targetRatio = 0;   // 0: no target as a ratio to the baseline
    double targetExtraMs = 0;  // 0: no target for the time it adds to the baseline's
  };

  RatioReporter(std::vector<Figure> figures, std::string note) : figures_(std::move(figures)), note_(std::move(note)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (!run.error_occurred && (median || run.run_type == Run::RT_Iteration)) {
        const double ms = run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                          benchmark::GetTimeUnitMultiplier(run.time_unit);
        milliseconds_[run.run_name.function_name] = ms;
        milliseconds_[run.run_name.str()] = ms;
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    out << "\n" << note_ << "\n";
    for (const Figure& f : figures_) {
      const auto it = milliseconds_.find(f.benchmark);
      const auto base = milliseconds_.find(f.baseline);
      if (it == milliseconds_.end() || base == milliseconds_.end() || base->second <= 0) continue;
      const double ratio = it->second / base->second;
      out << f.benchmark << ": " << it->second << " ms";
      if (f.targetMs > 0) out << " (target " << f.targetMs << " ms, " << (it->second <= f.targetMs ? "met" : "MISSED") << ")";
      out << " = " << ratio << " x " << f.baseline << " (" << base->second << " ms)";
      if (f.targetRatio > 0) out << " (target " << f.targetRatio << " x, " << (ratio <= f.targetRatio ? "met" : "MISSED") << ")";
      if (f.targetExtraMs > 0) {
        const double extra = it->second - base->second;
        out << ", " << extra << " ms more (target " << f.targetExtraMs << " ms, "
            << (extra <= f.targetExtraMs ? "met" : "MISSED") << ")";
      }
      out << "\n";
    }
  }

 private:
  std::vector<Figure> figures_;
  std::string note_;
  std::map<std::string, double> milliseconds_;
};

}  // namespace vl::bench

#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/files/data_files.h"
#include "core/session/catalogue.h"
#include "core/store/map_file.h"
#include "core/store/scripture_store.h"
#include "ratio_reporter.h"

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

// What the figures were measured on: the data folder, and what stands in for
// the full text when it is only the test folder.
inline std::string DataNote(const char* whenFixture = " (the small test folder: no full text was found)") {
  return "data: " + DataFolder() + (DataIsFixture() ? whenFixture : "");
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

}  // namespace vl::bench

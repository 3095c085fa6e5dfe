// Each installed commentary's whole import (the goal is at most 2 s on the
// 2-core development machine, optimised build), beside its baseline in the
// same run: the SWORD library reading every entry of the module, which no
// import can do without.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

#include "import/importer.h"
#include "import/sword_commentary.h"
#include "import/sword_library.h"

namespace vl::import {
namespace {

namespace fs = std::filesystem;

bool Installed(const char* module) { return SwordLibrary().Find(module, kCommentaryModuleType).has_value(); }

void ReadThroughSword(benchmark::State& state, const char* module) {
  if (!Installed(module)) {
    state.SkipWithError("the SWORD module is not installed");
    return;
  }
  for (auto _ : state) {
    const SwordCommentary commentary("", module);
    benchmark::DoNotOptimize(commentary.ReadNotes().notes.size());
  }
}

void ImportWhole(benchmark::State& state, const char* module) {
  if (!Installed(module)) {
    state.SkipWithError("the SWORD module is not installed");
    return;
  }
  const fs::path folder = fs::temp_directory_path() / ("vl-bench-commentary-" + std::to_string(::getpid()));
  for (auto _ : state) {
    fs::remove_all(folder);
    ImportOptions options;
    options.outDir = folder;
    options.module = module;
    options.quiet = true;
    std::ostringstream progress;
    benchmark::DoNotOptimize(RunImport(options, progress).commentary->notes);
  }
  fs::remove_all(folder);
}

BENCHMARK_CAPTURE(ReadThroughSword, Scofield, "Scofield")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ImportWhole, Scofield, "Scofield")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ReadThroughSword, TDavid, "TDavid")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ImportWhole, TDavid, "TDavid")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vl::import

BENCHMARK_MAIN();

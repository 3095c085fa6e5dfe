/*
 * Runs the benchmarks Google Benchmark selects from the command line through a RatioReporter, then
 * calls the optional cleanup afterRun.
 */
#include "core_benchmarks.h"

#include <utility>

namespace vl::bench {

int RunCoreBenchmarks(int argc, char** argv, std::vector<RatioReporter::Figure> figures,
                      const std::function<std::string()>& note, const std::function<void()>& afterRun) {
  benchmark::Initialize(&argc, argv);
  // Leftover arguments end the run before note() is called.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(std::move(figures), note());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (afterRun) afterRun();
  return 0;
}

}  // namespace vl::bench

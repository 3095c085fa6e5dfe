#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ratio_reporter.h"

namespace vl::bench {

// Runs the benchmarks named on the command line and reports each figure
// beside its baseline. The note is made once the arguments are read and
// before anything is timed, so it may prepare what the benchmarks read;
// afterRun removes what they made.
int RunCoreBenchmarks(int argc, char** argv, std::vector<RatioReporter::Figure> figures,
                      const std::function<std::string()>& note, const std::function<void()>& afterRun = {});

}  // namespace vl::bench

#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vl::bench {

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

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::vector<Figure> figures_;
  std::string note_;
  std::map<std::string, double> milliseconds_;
};

}  // namespace vl::bench

/*
 * Extends the console reporter: ReportRuns records each run's time in milliseconds as the table is
 * printed, and Finalize then prints the note and each figure whose benchmark and baseline were
 * both recorded.
 */
#include "ratio_reporter.h"

#include <ostream>

namespace vl::bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Only error-free per-iteration runs and median aggregates are kept; a later run under the
    // same name overwrites an earlier one.
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (!run.error_occurred && (median || run.run_type == Run::RT_Iteration)) {
      // Converts to milliseconds: 2500 in microseconds gives 2500 × 1e3 / 1e6 = 2.5 ms.
      const double ms = run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                        benchmark::GetTimeUnitMultiplier(run.time_unit);
      // Stored under both the function name and the full run name, so a figure can name either.
      milliseconds_[run.run_name.function_name] = ms;
      milliseconds_[run.run_name.str()] = ms;
    }
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  out << "\n" << note_ << "\n";
  for (const Figure& f : figures_) {
    const auto it = milliseconds_.find(f.benchmark);
    const auto base = milliseconds_.find(f.baseline);
    // A figure is left out when either time is missing or the baseline is not positive, so the
    // ratio never divides by zero.
    if (it == milliseconds_.end() || base == milliseconds_.end() || base->second <= 0) continue;
    const double ratio = it->second / base->second;
    out << f.benchmark << ": " << it->second << " ms";
    // A target of 0 is not checked.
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

}  // namespace vl::bench

/*
 * Runs the window benchmarks under an offscreen Qt application and removes this process's notes
 * folder once they succeed.
 */
#include <QApplication>
#include <filesystem>
#include <utility>

#include "core_benchmarks.h"
#include "window_bench_support.h"

namespace vl::bench {

int RunWindowBenchmarks(int argc, char** argv, std::vector<RatioReporter::Figure> figures,
                        const std::function<std::string()>& note, const std::function<void()>& beforeExit) {
  // This must be set before the QApplication is built, which chooses its platform.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int status = RunCoreBenchmarks(argc, argv, std::move(figures), note, beforeExit);
  // After a failed run, the notes files stay behind.
  if (status == 0) std::filesystem::remove_all(BenchServices::OwnNotesFolder());
  return status;
}

}  // namespace vl::bench

// A long chapter of a UTF-8 folder, timed from the lookup to the painted
// view, against the same chapter of the same Bible in Windows-1252: the
// passage view maps the UTF-8 text's byte offsets to its own.

#include <QLineEdit>
#include <memory>

#include "ui/kit/passage_view.h"
#include "ui/windows/main/frmMain.h"
#include "bench_support.h"
#include "bench_window.h"

namespace vl {
namespace {

// One window on one Bible, at Genesis 1, with settings and reading position
// of this run only.
struct Reader : bench::BenchWindow<bench::ScratchServices> {
  explicit Reader(const std::string& folder) : BenchWindow(folder) { ShowTimed(); }
  // Looks a reference up and waits for the paint; the seconds it took.
  double LookUp(const QString& reference) {
    return clock->SecondsToPaint([&] { SendReference(reference); });
  }
};

std::unique_ptr<Reader> g_windows1252, g_utf8;

const std::string& Windows1252Bible() {
  static const std::string folder = bench::BenchDataFolder();
  return folder;
}

// The same Bible imported in UTF-8 (bench/run: versalume-import --utf8).
const std::string& Utf8Bible() {
  static const std::string folder = bench::ConfiguredBible("VERSALUME_BENCH_UTF8", VERSALUME_BENCH_UTF8_DEFAULT);
  return folder;
}

// Psalms 119 whole, each time after another chapter, so that the view
// always takes a new text.
void LookUpPsalm119(benchmark::State& state, std::unique_ptr<Reader>& reader, const std::string& folder) {
  if (folder.empty()) {
    state.SkipWithError("no UTF-8 folder: see bench/run");
    return;
  }
  if (!reader) reader = std::make_unique<Reader>(folder);
  Reader& r = *reader;
  if (!r.loaded) {
    state.SkipWithError("the window did not load the Bible");
    return;
  }
  for (auto _ : state) {
    r.LookUp(QStringLiteral("gen 1"));
    const double seconds = r.LookUp(QStringLiteral("ps 119:1-176"));
    if (seconds < 0) {
      state.SkipWithError("the passage view never painted");
      break;
    }
    state.SetIterationTime(seconds);
  }
  state.counters["bytes"] = static_cast<double>(r.window.Passage()->Text().size());
  if (r.window.Passage()->Text().size() < 10000) state.SkipWithError("Psalms 119 is not in this data folder");
  if (r.services.messages > 0) state.SkipWithError(qPrintable(r.services.lastMessage));
}

void BM_Psalm119ToPaint(benchmark::State& state) { LookUpPsalm119(state, g_windows1252, Windows1252Bible()); }
BENCHMARK(BM_Psalm119ToPaint)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_Psalm119ToPaintUtf8(benchmark::State& state) { LookUpPsalm119(state, g_utf8, Utf8Bible()); }
BENCHMARK(BM_Psalm119ToPaintUtf8)->Unit(benchmark::kMillisecond)->UseManualTime();

// The figures reported beside the table, and what they were measured on.
const std::vector<bench::RatioReporter::Figure> kFigures = {{"BM_Psalm119ToPaintUtf8", "BM_Psalm119ToPaint", 0, 1.2}};
std::string ReportNote() {
  return "Bibles: " + Windows1252Bible() + (bench::DataIsFixture() ? " (the small test folder)" : "") + " and " +
         (Utf8Bible().empty() ? std::string("no UTF-8 folder") : Utf8Bible());
}
void CloseWindows() {
  g_windows1252.reset();
  g_utf8.reset();
}

}  // namespace
}  // namespace vl

int main(int argc, char** argv) { return vl::bench::RunWindowBenchmarks(argc, argv, vl::kFigures, vl::ReportNote, vl::CloseWindows); }

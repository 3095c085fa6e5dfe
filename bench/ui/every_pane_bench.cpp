// What the five panes cost together: the window started with every pane
// open (Bookmarks, Note, Parallel with the other Bibles, Word Study,
// Commentary; as tabs where the column has no room for them all) until it
// has painted and has nothing left to do, beside the same start with none;
// and the caret moved from verse to verse, timed the same way, beside the
// same move with no pane open.

#include <QCoreApplication>
#include <QFile>
#include <chrono>
#include <functional>
#include <memory>

#include "ui/kit/passage_view.h"
#include "ui/kit/pane.h"
#include "ui/windows/main/frmMain.h"
#include "bench_support.h"
#include "bench_window.h"

namespace vl {
namespace {

const std::string& ShownBible() { return bench::DataFolder(); }
std::vector<std::string> OtherBibles() {
  return bench::OtherBibles(VERSALUME_BENCH_SECOND_DEFAULT, VERSALUME_BENCH_THIRD_DEFAULT);
}

// Settings of this run only; with every pane, those a reader who left all
// five open has, in place before the window reads them.
struct PaneServices : bench::ScratchServices {
  explicit PaneServices(bool everyPane) : ScratchServices(ShownBible(), OtherBibles()) {
    if (everyPane) QFile::copy(QStringLiteral(VERSALUME_EVERY_PANE_SETTINGS), UserSettingsFile());
  }
};

struct Reader : bench::BenchWindow<PaneServices> {
  explicit Reader(bool everyPane) : BenchWindow(everyPane), everyPane(everyPane) {}
  // Started and shown: seconds to the passage's paint, and on until the
  // event queue is empty: the panes in front paint in the window's paint
  // that draws the passage, and what they put off until after it runs.
  // Negative when the passage never painted.
  double Start() {
    clock = std::make_unique<bench::PaintEndClock>(View()->viewport());
    return SecondsToSettled([this] {
      Load();
      window.resize(1280, 800);
      window.show();
    });
  }
  double SecondsToSettled(const std::function<void()>& command) {
    const auto start = std::chrono::steady_clock::now();
    if (clock->SecondsToPaint(command) < 0) return -1;
    QCoreApplication::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  bool everyPane;
};

void Starts(benchmark::State& state, bool everyPane) {
  for (auto _ : state) {
    const double seconds = Reader(everyPane).Start();
    if (seconds < 0) {
      state.SkipWithError("the passage never painted");
      break;
    }
    state.SetIterationTime(seconds);
  }
}

void BM_StartToPaint(benchmark::State& state) { Starts(state, false); }
BENCHMARK(BM_StartToPaint)->Unit(benchmark::kMillisecond)->UseManualTime();
void BM_StartWithEveryPaneToPaint(benchmark::State& state) { Starts(state, true); }
BENCHMARK(BM_StartWithEveryPaneToPaint)->Unit(benchmark::kMillisecond)->UseManualTime();

// John 3 shown; the caret goes between a word of verse 16 and one of verse
// 17, so that the Note, the Word Study and the Parallel pane each show
// another verse or word every time: timed to the painted window and the
// event queue empty.
struct CaretReader : Reader {
  explicit CaretReader(bool everyPane) : Reader(everyPane) {
    if (Start() < 0) return;
    clock->SecondsToPaint([this] { SendReference(QStringLiteral("John 3")); });
    const std::string& text = View()->Text();
    const std::size_t sixteen = text.find("16 For God so loved");
    const std::size_t seventeen = text.find("17 For God sent not");
    if (sixteen == std::string::npos || seventeen == std::string::npos) return;
    stops = {text.find("loved", sixteen), text.find("sent", seventeen)};
  }
  std::array<std::size_t, 2> stops{};
};

bench::ReaderPair<CaretReader> g_readers;

void CaretMoves(benchmark::State& state, CaretReader& r) {
  if (r.stops[0] == 0) return state.SkipWithError("John 3:16-17 was not shown");
  std::size_t i = 0;
  for (auto _ : state) {
    const double seconds =
        r.SecondsToSettled([&] { r.View()->SetSelStart(static_cast<std::int64_t>(r.stops[++i % 2])); });
    if (seconds < 0) {
      state.SkipWithError("the passage never painted");
      break;
    }
    state.SetIterationTime(seconds);
  }
}

void BM_CaretMoveToPaint(benchmark::State& state) { CaretMoves(state, g_readers.Plain()); }
BENCHMARK(BM_CaretMoveToPaint)->Unit(benchmark::kMillisecond)->UseManualTime();
void BM_CaretMoveWithEveryPaneToPaint(benchmark::State& state) { CaretMoves(state, g_readers.WithPane()); }
BENCHMARK(BM_CaretMoveWithEveryPaneToPaint)->Unit(benchmark::kMillisecond)->UseManualTime();

const std::vector<bench::RatioReporter::Figure> kFigures = {
    {"BM_StartWithEveryPaneToPaint", "BM_StartToPaint", 0},
    {"BM_CaretMoveWithEveryPaneToPaint", "BM_CaretMoveToPaint", 0, 3}};
std::string ReportNote() {
  std::string note = "shown: " + ShownBible();
  for (const std::string& other : OtherBibles()) note += "; in the Parallel pane: " + other;
  return note + "; no commentary in the library: the Commentary pane says so";
}
void CloseWindows() { g_readers.Reset(); }

}  // namespace
}  // namespace vl

int main(int argc, char** argv) { return vl::bench::RunWindowBenchmarks(argc, argv, vl::kFigures, vl::ReportNote, vl::CloseWindows); }

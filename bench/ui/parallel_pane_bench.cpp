// What the Parallel pane costs: Psalm 119 painted in the view with the pane
// showing two more Bibles, beside the same chapter painted with no pane; the
// next chapter with the pane open; and one scroll step of the view that the
// pane follows, beside the same step with the pane closed.

#include <QComboBox>
#include <QListWidget>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <memory>

#include "ui/kit/passage_view.h"
#include "ui/kit/pane.h"
#include "ui/windows/main/frmMain.h"
#include "bench_support.h"
#include "bench_window.h"

namespace vl {
namespace {

// The KJV shown; the WEB and the Reina-Valera 1909 beside it (bench/run
// imports all three).
const std::string& ShownBible() { return bench::DataFolder(); }
std::vector<std::string> OtherBibles() {
  return bench::OtherBibles(VERSALUME_BENCH_SECOND_DEFAULT, VERSALUME_BENCH_THIRD_DEFAULT);
}

// The window with settings and session files of this run only, the other
// Bibles its library; with the pane, the pane's table timed beside the view.
struct Reader : bench::BenchWindow<bench::ScratchServices> {
  explicit Reader(bool withPane) : BenchWindow(ShownBible(), OtherBibles()) {
    ShowTimed({1280, 800});
    if (withPane) {
      pane = window.findChild<Pane*>(QStringLiteral("Parallel"));
      table = window.findChild<QTableView*>(QStringLiteral("tblParallel"));
      clock->Watch(table->viewport());
      clock->SecondsToPaint([this] { pane->show(); });
    }
  }
  // John 1 from the lists, by John's place in the canon: the 4th book of the
  // New Testament.
  void ShowJohnOne() {
    clock->SecondsToPaint([this] {
      Testaments()->setCurrentIndex(1);
      Books()->setCurrentRow(3);
      Chapters()->setCurrentRow(0);
    });
  }
  Pane* pane = nullptr;
  QTableView* table = nullptr;
};

bench::ReaderPair<Reader> g_readers;

Reader& Plain() { return g_readers.Plain(); }
Reader& WithPane() { return g_readers.WithPane(); }

// Times one command to the painted view (and pane, when open).
bool TimeToPaint(benchmark::State& state, Reader& r, const std::function<void()>& command) {
  return bench::TimeToPaint(state, *r.clock, command, "the view or the pane never painted");
}

// Psalm 119 after Psalm 118, so that every iteration shows it anew.
void Psalm119(benchmark::State& state, Reader& r) {
  for (auto _ : state) {
    state.PauseTiming();
    r.clock->SecondsToPaint([&] { r.SendReference(QStringLiteral("Psalms 118")); });
    state.ResumeTiming();
    if (!TimeToPaint(state, r, [&] { r.SendReference(QStringLiteral("Psalms 119")); })) return;
  }
  if (r.table) state.counters["rows"] = r.table->model()->rowCount();
  if (r.table) state.counters["columns"] = r.table->model()->columnCount() - 1;
}

void BM_Psalm119ToPaint(benchmark::State& state) { Psalm119(state, Plain()); }
BENCHMARK(BM_Psalm119ToPaint)->Unit(benchmark::kMillisecond)->UseManualTime();
void BM_Psalm119WithParallelPaneToPaint(benchmark::State& state) { Psalm119(state, WithPane()); }
BENCHMARK(BM_Psalm119WithParallelPaneToPaint)->Unit(benchmark::kMillisecond)->UseManualTime();

// Ctrl+PgDn through John, each step to the painted view and pane.
void NextChapters(benchmark::State& state, Reader& r) {
  QAction* next = r.window.findChild<QAction*>(QStringLiteral("mnuViewNextChapter"));
  r.ShowJohnOne();
  int steps = 0;
  for (auto _ : state) {
    if (++steps == 20) {
      state.PauseTiming();
      r.ShowJohnOne();
      steps = 0;
      state.ResumeTiming();
    }
    if (!TimeToPaint(state, r, [&] { next->trigger(); })) return;
  }
}

void BM_NextChapterToPaint(benchmark::State& state) { NextChapters(state, Plain()); }
BENCHMARK(BM_NextChapterToPaint)->Unit(benchmark::kMillisecond)->UseManualTime();
void BM_NextChapterWithParallelPaneToPaint(benchmark::State& state) { NextChapters(state, WithPane()); }
BENCHMARK(BM_NextChapterWithParallelPaneToPaint)->Unit(benchmark::kMillisecond)->UseManualTime();

// One step of the view's scroll bar down Psalm 119 and back at its end: the
// pane finds the verse at the view's top and scrolls to it. Timed to the
// step's return, the paints aside.
void ScrollSteps(benchmark::State& state, Reader& r) {
  r.clock->SecondsToPaint([&] { r.SendReference(QStringLiteral("Psalms 119")); });
  QScrollBar* bar = r.window.Passage()->verticalScrollBar();
  bar->setValue(0);
  for (auto _ : state) {
    const int next = bar->value() + bar->singleStep();
    bar->setValue(next > bar->maximum() ? 0 : next);
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

void BM_ScrollStep(benchmark::State& state) { ScrollSteps(state, Plain()); }
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMicrosecond)->UseRealTime();
void BM_ScrollStepWithParallelPane(benchmark::State& state) { ScrollSteps(state, WithPane()); }
BENCHMARK(BM_ScrollStepWithParallelPane)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The figures reported beside the table, and what they were measured on.
const std::vector<bench::RatioReporter::Figure> kFigures = {
    {"BM_Psalm119WithParallelPaneToPaint", "BM_Psalm119ToPaint", 0, 3},
    {"BM_NextChapterWithParallelPaneToPaint", "BM_NextChapterToPaint", 10},
    {"BM_ScrollStepWithParallelPane", "BM_ScrollStep", 2}};
std::string ReportNote() {
  std::string note = "shown: " + ShownBible() + (bench::DataIsFixture() ? " (the small test folder: no Psalms)" : "");
  for (const std::string& other : OtherBibles()) note += "; beside it: " + other;
  if (OtherBibles().empty()) note += "; no other Bible found: the pane has no columns";
  return note;
}
void CloseWindows() { g_readers.Reset(); }

}  // namespace
}  // namespace vl

int main(int argc, char** argv) { return vl::bench::RunWindowBenchmarks(argc, argv, vl::kFigures, vl::ReportNote, vl::CloseWindows); }

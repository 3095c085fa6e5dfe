// The reader's marks on their way to the painted view, with 10,000
// bookmarks, notes and highlights in the store: a chapter whose every verse
// is highlighted beside the same chapter with an empty store, and Ctrl+D
// from the key to the bookmark's mark painted.

#include <QAction>
#include <QLineEdit>
#include <memory>

#include "core/canon/chapter_verses.h"
#include "core/session/catalogue.h"
#include "core/store/scripture_store.h"
#include "filled_notes_store.h"
#include "ui/kit/passage_view.h"
#include "ui/windows/main/frmMain.h"
#include "bench_support.h"
#include "bench_window.h"

namespace vl {
namespace {

using bench::DataFolder;

// Genesis 1, every verse highlighted in the filled store.
constexpr int kGenesis = 1, kChapter = 1;

int VersesOfGenesisOne() {
  ScriptureStore store(LoadCatalogue(DataFolder()).prefixes);
  std::string book = "GEN";
  return static_cast<int>(SplitVerses(store.GetPassage(book, kChapter)).size());
}

// The window with an empty notes store, or one filled around Genesis 1.
struct Reader : bench::BenchWindow<> {
  explicit Reader(bool filled) : BenchWindow(DataFolder()) {
    if (filled) services.notesFile = bench::FilledNotesFile(kGenesis, kChapter, VersesOfGenesisOne());
    ShowPainted({1000, 700});
    Reference()->setText(QStringLiteral("genesis 1"));
  }
  bool ShowGenesisOne() {
    window.cmdGet_Click();
    return watcher->WaitForPaint();
  }
};

// The empty store's window and the filled store's.
bench::ReaderPair<Reader> g_readers;

Reader& Empty() { return g_readers.Plain(); }
Reader& Filled() { return g_readers.WithPane(); }

void ChapterToPaint(benchmark::State& state, Reader& r) {
  for (auto _ : state) {
    if (!r.ShowGenesisOne()) state.SkipWithError("the passage view never painted");
  }
  state.counters["highlighted"] =
      static_cast<double>(r.window.Passage()->MarkLayerSpans(PassageView::kHighlights + 1).size());
}

void BM_ChapterToPaint(benchmark::State& state) { ChapterToPaint(state, Empty()); }
BENCHMARK(BM_ChapterToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_ChapterWithHighlightsToPaint(benchmark::State& state) { ChapterToPaint(state, Filled()); }
BENCHMARK(BM_ChapterWithHighlightsToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// On, then off on the next iteration: each a committed change and a paint.
void BM_CtrlDToMarkPainted(benchmark::State& state) {
  Reader& r = Filled();
  if (!r.ShowGenesisOne()) return state.SkipWithError("the passage view never painted");
  PassageView& view = *r.window.Passage();
  view.SetSelStart(static_cast<std::int64_t>(view.Text().find("\r\n3 ") + 2));
  QAction* bookmark = r.window.findChild<QAction*>(QStringLiteral("mnuEditBookmark"));
  for (auto _ : state) {
    bookmark->trigger();
    if (!r.watcher->WaitForPaint()) state.SkipWithError("the mark was never painted");
  }
}
BENCHMARK(BM_CtrlDToMarkPainted)->Unit(benchmark::kMillisecond)->UseRealTime();

// The figures reported beside the table, and what they were measured on.
const std::vector<bench::RatioReporter::Figure> kFigures = {
    {"BM_ChapterWithHighlightsToPaint", "BM_ChapterToPaint", 0, 1.5},
    {"BM_CtrlDToMarkPainted", "BM_ChapterToPaint", 5.0}};
std::string ReportNote() {
  return bench::DataNote() + "; store: " + std::to_string(bench::kNotesEntries) + " bookmarks, notes and highlights";
}
void CloseWindowsAndStore() {
  g_readers.Reset();
  std::filesystem::remove_all(bench::NotesBenchFolder());
}

}  // namespace
}  // namespace vl

int main(int argc, char** argv) { return vl::bench::RunWindowBenchmarks(argc, argv, vl::kFigures, vl::ReportNote, vl::CloseWindowsAndStore); }

// The main window's commands timed from the handler to the painted view,
// each against a plain file read or scan of the same data in the same run.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QLabel>
#include <QLineEdit>
#include <fstream>
#include <memory>
#include <optional>

#include "core/session/catalogue.h"
#include "ui/windows/registered_panes.h"
#include "ui/windows/main/frmMain.h"
#include "ui/kit/passage_view.h"
#include "core/files/data_files.h"
#include "ui/windows/frmSearchResults.h"
#include "core/search/occurrences.h"
#include "core/store/map_file.h"
#include "core/text/code_page.h"
#include "core/store/scripture_store.h"
#include "bench_support.h"
#include "bench_window.h"

namespace vl {
namespace {

using bench::DataFolder;

using bench::BenchServices;
using bench::PaintWatcher;

// One window for the command benchmarks, shown with Genesis 1.
struct Reader : bench::BenchWindow<> {
  // Showing the window in the constructor means the first benchmark to call TheReader pays for
  // start-up once, and every later benchmark starts from a window that has already painted.
  Reader() : BenchWindow(DataFolder()) { ShowPainted(); }
};

// The window must go before the QApplication does, so main ends it.
std::unique_ptr<Reader> g_reader;

// The window is built on first use and then shared, so state carries from one benchmark to the
// next; the Find, scan and mark benchmarks measure whatever result the preceding worst-case search
// left in the view, which holds only when they run in registration order.
Reader& TheReader() {
  if (!g_reader) g_reader = std::make_unique<Reader>();
  return *g_reader;
}

// The testament index that FindBook returns picks the data prefix the book file lives under. An
// unknown book gives an empty path, which ReadOnce turns into a skip rather than a failed read.
std::string BookPath(std::string book) {
  const ScriptureStore store(LoadCatalogue(DataFolder()).prefixes);
  const int testament = store.FindBook(book);
  if (testament == kBookNotFound) return {};
  return BookFilePath(store.Prefixes().at(static_cast<std::size_t>(testament)), book);
}

// Only the read is timed. DoNotOptimize on the buffer keeps the compiler from dropping a read
// whose result is otherwise unused.
void ReadOnce(benchmark::State& state, const std::string& path) {
  if (path.empty()) {
    state.SkipWithError("the book is not in this data folder");
    return;
  }
  for (auto _ : state) {
    std::string content = ReadDataFile(path);
    benchmark::DoNotOptimize(content.data());
  }
}

// ---- Start-up ---------------------------------------------------------------

void BM_ReadGenesisFileOnce(benchmark::State& state) { ReadOnce(state, BookPath("GEN")); }
// This is the baseline for BM_StartupToFirstPaint in kFigures: one read of the file that start-up
// shows.
BENCHMARK(BM_ReadGenesisFileOnce)->Unit(benchmark::kMillisecond);

// Each iteration builds new services and a new window, so every pass pays for the whole of
// Form_Load. Each BenchServices also takes the next notes-N.sqlite name, so every window opens a
// notes file of its own.
void BM_StartupToFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    BenchServices services(DataFolder());
    std::optional<frmMain> window;
    window.emplace(services, RegisteredPanes());
    if (!window->Form_Load()) {
      state.SkipWithError("start-up failed");
      break;
    }
    // The watcher is installed before show(), so the first paint cannot slip by unseen.
    PaintWatcher watcher(window->Passage()->viewport());
    window->show();
    if (!watcher.WaitForPaint()) {
      state.SkipWithError("the passage view never painted");
      break;
    }
    // Checking the text and destroying the window happen with timing paused, so teardown never
    // counts toward start-up. The optional lets the window die here, ahead of the services it was
    // given.
    state.PauseTiming();
    if (window->Passage()->Text().empty()) state.SkipWithError("no chapter shown");
    window.reset();
    state.ResumeTiming();
  }
}
// Real time is used because the waits spend their time in the event loop and painting, not all of
// it on this thread's CPU.
BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Keyword search -----------------------------------------------------------

void BM_ReadEveryBookFileOnce(benchmark::State& state) {
  // The list of paths is built outside the timed loop, so only the file reads themselves are
  // measured.
  const Catalogue catalogue = LoadCatalogue(DataFolder());
  std::vector<std::string> paths;
  for (const std::string& prefix : catalogue.prefixes) {
    for (const BookRecord& record : ReadMapFile(prefix)) paths.push_back(BookFilePath(prefix, ListedName(record)));
  }
  for (auto _ : state) {
    for (const std::string& path : paths) {
      std::string content = ReadDataFile(path);
      benchmark::DoNotOptimize(content.data());
    }
  }
  state.counters["files"] = static_cast<double>(paths.size());
}
BENCHMARK(BM_ReadEveryBookFileOnce)->Unit(benchmark::kMillisecond);

// The query and the word-search box are set once; each iteration then repeats the click and waits
// for the view to paint.
void Search(benchmark::State& state, const char* query, bool wordSearch) {
  Reader& r = TheReader();
  r.Child<QLineEdit>("txtQuery")->setText(QString::fromLatin1(query));
  r.Child<QCheckBox>("chkWordSearch")->setChecked(wordSearch);
  for (auto _ : state) {
    r.window.cmdSearch_Click();
    if (!r.watcher->WaitForPaint()) state.SkipWithError("the passage view never painted");
  }
  // The hit count is the first space-separated word of lblBook; for example, "1234 verses" gives
  // 1234. Text that does not parse gives 0.
  state.counters["hits"] = r.Child<QLabel>("lblBook")->text().section(QLatin1Char(' '), 0, 0).toDouble();
  state.counters["MB_listed"] = static_cast<double>(r.window.Passage()->Text().size()) / 1e6;
  // BenchServices counts messages instead of showing them, so any message raised during the search
  // is reported as the reason for the skip.
  if (r.services.messages > 0) state.SkipWithError(qPrintable(r.services.lastMessage));
}

void BM_SearchLoveWordToPaint(benchmark::State& state) { Search(state, "love", true); }
BENCHMARK(BM_SearchLoveWordToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// This reads the process-wide peak resident size since start, so it also covers everything earlier
// benchmarks allocated. For example, "VmHWM:   153600 kB" gives 153600 / 1024 = 150 MB. It returns
// 0 when the file or the line is missing.
double PeakMemoryMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // kB
  }
  return 0;
}

// Every line matches: the largest result the view is ever given.
void BM_SearchWorstCaseToPaint(benchmark::State& state) {
  Search(state, "e", false);
  state.counters["VmHWM_MB"] = PeakMemoryMegabytes();
}
// A fixed five iterations bound the run for the largest result.
BENCHMARK(BM_SearchWorstCaseToPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// ---- Find within results --------------------------------------------------------

// One pass over the worst-case result, the least any Find must do.
void BM_ScanWorstCaseResultOnce(benchmark::State& state) {
  // The reference is taken once; every pass scans the same text the earlier worst-case search left
  // in the view.
  Reader& r = TheReader();
  const std::string& text = r.window.Passage()->Text();
  // A single-byte find stops at the first match, so it covers the whole text only when that byte
  // is absent.
  for (auto _ : state) benchmark::DoNotOptimize(text.find('\x01'));
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_ScanWorstCaseResultOnce)->Unit(benchmark::kMillisecond);

// A text that is not there: the Find reads to the end and gives the message.
void BM_FindOnWorstCaseResult(benchmark::State& state) {
  Reader& r = TheReader();
  // The dialog is located by its object name after the menu command opens it; if it was not
  // created, the benchmark skips.
  r.window.mnuEditSearchResults_Click();
  auto* dialog = r.window.findChild<frmSearchResults*>(QStringLiteral("frmSearchResults"));
  if (!dialog) {
    state.SkipWithError("no dialog");
    return;
  }
  dialog->findChild<QLineEdit*>(QStringLiteral("txtSearch"))->setText(QStringLiteral("zebra"));
  // A Find that fails shows one message, so over n iterations the counter must rise by exactly n.
  // Any shortfall means something matched.
  const int before = r.services.messages;
  for (auto _ : state) dialog->cmdFind_Click();
  if (r.services.messages - before != static_cast<int>(state.iterations())) state.SkipWithError("found a zebra");
  // Zeroing the counter stops these expected messages from tripping the message check in later
  // benchmarks.
  r.services.messages = 0;
  dialog->cmdCancel_Click();
}
BENCHMARK(BM_FindOnWorstCaseResult)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Marks over a search's hits ----------------------------------------------

// What marking a result does: the text upper-cased, every occurrence found
// and the view painted with its marks.
void BM_MarkEveryOccurrenceOnWorstCaseResult(benchmark::State& state) {
  // Each pass redoes all the work of marking: upper-casing the whole text, then finding "E", so
  // the search is effectively case-insensitive. marks keeps the count from the last pass.
  Reader& r = TheReader();
  PassageView* view = r.window.Passage();
  std::size_t marks = 0;
  for (auto _ : state) {
    const std::string upper = cp1252::Upper(view->Text());
    std::vector<TextSpan> found = FindAllOccurrences(upper, "E");
    marks = found.size();
    view->SetMarks(std::move(found));
    if (!r.watcher->WaitForPaint()) state.SkipWithError("the passage view never painted");
  }
  state.counters["marks"] = static_cast<double>(marks);
  state.counters["MB"] = static_cast<double>(view->Text().size()) / 1e6;
}
BENCHMARK(BM_MarkEveryOccurrenceOnWorstCaseResult)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- History --------------------------------------------------------------------

// Back from a looked-up chapter to the worst-case search, shown again with its
// marks; forward again between the timed steps.
void BM_BackToWorstCaseSearchToPaint(benchmark::State& state) {
  // None of the setup is timed. It runs the worst-case search, records its size, then looks up
  // Genesis 1 so that Back has the search to return to.
  Reader& r = TheReader();
  r.Child<QLineEdit>("txtQuery")->setText(QStringLiteral("e"));
  r.Child<QCheckBox>("chkWordSearch")->setChecked(false);
  r.window.cmdSearch_Click();
  const std::size_t resultSize = r.window.Passage()->Text().size();
  r.Child<QLineEdit>("txtReference")->setText(QStringLiteral("gen 1"));
  r.window.cmdGet_Click();
  r.watcher->WaitForPaint();
  QAction* back = r.Child<QAction>("mnuViewBack");
  QAction* forward = r.Child<QAction>("mnuViewForward");
  // Only Back and its paint are timed. The paused part checks that the search came back by its
  // size, then goes Forward to Genesis 1 so every pass takes the same step.
  for (auto _ : state) {
    back->trigger();
    if (!r.watcher->WaitForPaint()) state.SkipWithError("the passage view never painted");
    state.PauseTiming();
    if (r.window.Passage()->Text().size() != resultSize) state.SkipWithError("back did not show the search");
    forward->trigger();
    r.watcher->WaitForPaint();
    state.ResumeTiming();
  }
  state.counters["MB"] = static_cast<double>(resultSize) / 1e6;
}
BENCHMARK(BM_BackToWorstCaseSearchToPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// ---- Next chapter ------------------------------------------------------------------

// Chapters chosen in the chapter list, the way the next-chapter key shows them.
void BM_ChapterClickToPaint(benchmark::State& state) {
  // The first testament, first book and first chapter give a known start.
  Reader& r = TheReader();
  r.Child<QComboBox>("cmbTestaments")->setCurrentIndex(0);
  r.Child<QListWidget>("lstBooks")->setCurrentRow(0);
  auto* chapters = r.Child<QListWidget>("lstChapters");
  chapters->setCurrentRow(0);
  r.watcher->WaitForPaint();  // a window just shown may take its first paint late
  int row = 0;
  for (auto _ : state) {
    // Rows cycle with wrap-around; for a book with 50 chapters this gives rows 1 to 49, then 0,
    // then 1 again.
    row = (row + 1) % chapters->count();
    chapters->setCurrentRow(row);
    if (!r.watcher->WaitForPaint()) state.SkipWithError("the passage view never painted");
  }
}
BENCHMARK(BM_ChapterClickToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ctrl+Page Down through the Bible from Genesis 1, across every book.
void BM_NextChapterToPaint(benchmark::State& state) {
  Reader& r = TheReader();
  auto* testaments = r.Child<QComboBox>("cmbTestaments");
  auto* books = r.Child<QListWidget>("lstBooks");
  auto* chapters = r.Child<QListWidget>("lstChapters");
  // toStart selects the first chapter of the first book in the first testament and waits for its
  // paint. It runs once before timing, and again each time the end is reached.
  auto toStart = [&] {
    testaments->setCurrentIndex(0);
    books->setCurrentRow(0);
    chapters->setCurrentRow(0);
    r.watcher->WaitForPaint();
  };
  toStart();
  QAction* next = r.Child<QAction>("mnuViewNextChapter");
  for (auto _ : state) {
    next->trigger();
    if (!r.watcher->WaitForPaint()) state.SkipWithError("the passage view never painted");
    state.PauseTiming();
    // The end is the last chapter of the last book with the testament list on its second entry. At
    // that point the reading returns to the start, untimed, so the next trigger still moves
    // forward.
    const bool atEnd = testaments->currentIndex() == 1 && books->currentRow() == books->count() - 1 &&
                       chapters->currentRow() == chapters->count() - 1;
    if (atEnd) toStart();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_NextChapterToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Reference lookup ---------------------------------------------------------------

void BM_ReadPsalmsFileOnce(benchmark::State& state) { ReadOnce(state, BookPath("PS")); }
BENCHMARK(BM_ReadPsalmsFileOnce)->Unit(benchmark::kMillisecond);

void BM_LookupPsalm119AllVersesToPaint(benchmark::State& state) {
  Reader& r = TheReader();
  // The reference covers all 176 verses of Psalm 119 and is set once; each pass repeats only the
  // lookup and the paint.
  r.Child<QLineEdit>("txtReference")->setText(QStringLiteral("ps 119:1-176"));
  for (auto _ : state) {
    r.window.cmdGet_Click();
    if (!r.watcher->WaitForPaint()) state.SkipWithError("the passage view never painted");
  }
  state.counters["bytes"] = static_cast<double>(r.window.Passage()->Text().size());
  // An empty view means the lookup found nothing in this data folder, so the figure would be
  // meaningless.
  if (r.window.Passage()->Text().empty()) state.SkipWithError("Psalms 119 is not in this data folder");
}
BENCHMARK(BM_LookupPsalm119AllVersesToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// The figures reported beside the table, and what they were measured on.
const std::vector<bench::RatioReporter::Figure> kFigures = {
    {"BM_StartupToFirstPaint", "BM_ReadGenesisFileOnce", 60},
    {"BM_SearchLoveWordToPaint", "BM_ReadEveryBookFileOnce", 30},
    {"BM_SearchWorstCaseToPaint", "BM_ReadEveryBookFileOnce", 400},
    {"BM_FindOnWorstCaseResult", "BM_ScanWorstCaseResultOnce", 20},
    {"BM_LookupPsalm119AllVersesToPaint", "BM_ReadPsalmsFileOnce", 20},
    {"BM_MarkEveryOccurrenceOnWorstCaseResult", "BM_ScanWorstCaseResultOnce", 50},
    {"BM_BackToWorstCaseSearchToPaint", "BM_SearchWorstCaseToPaint", 100},
    {"BM_NextChapterToPaint", "BM_ChapterClickToPaint", 5}};
// The peak-memory target in the note sits beside the VmHWM_MB counter that
// BM_SearchWorstCaseToPaint reports.
std::string ReportNote() { return bench::DataNote() + "; peak memory target for the worst case: 150 MB (VmHWM_MB)"; }
// This is passed to RunWindowBenchmarks as beforeExit, so the shared window is destroyed while the
// QApplication in that function's frame still exists.
void CloseWindow() { g_reader.reset(); }

}  // namespace
}  // namespace vl

// main hands the figures, the note and the close-down step to the shared runner, which sets up the
// offscreen application before any benchmark builds a window.
int main(int argc, char** argv) { return vl::bench::RunWindowBenchmarks(argc, argv, vl::kFigures, vl::ReportNote, vl::CloseWindow); }

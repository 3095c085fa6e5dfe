// What the reader state costs a chapter and a lookup on their way to the
// painted view: the same commands with no pane, and with a pane open that
// follows every passage in verse keys. Splitting the longest chapter into
// verses is timed beside one read of its book file.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <memory>

#include "core/canon/chapter_verses.h"
#include "core/files/data_files.h"
#include "core/session/catalogue.h"
#include "core/store/map_file.h"
#include "core/store/scripture_store.h"
#include "ui/kit/passage_view.h"
#include "ui/kit/pane.h"
#include "ui/reader/reader_state.h"
#include "ui/windows/main/frmMain.h"
#include "bench_support.h"
#include "bench_window.h"

namespace vl {
namespace {

using bench::DataFolder;

// A pane that does what a pane does with each passage: reads its verses.
class FollowingPane : public Pane {
 public:
  FollowingPane(PaneContext context, QWidget* parent) : Pane(QStringLiteral("Following"), context, parent) {
    setWidget(new QWidget(this));
    connect(&context.state, &ReaderState::passageShown, this, [this] {
      for (const ShownVerse& verse : Context().state.Passage().verses) seen_ += verse.length;
    });
  }
  void CopyShown() override {}

 private:
  std::size_t seen_ = 0;
};

// The window, with the following pane open or without it.
struct Reader : bench::BenchWindow<> {
  explicit Reader(bool withPane) : BenchWindow(DataFolder()) {
    if (withPane) {
      Pane& pane = window.AddPane({"paneFollowing", QStringLiteral("Following"), {}, Qt::RightDockWidgetArea,
                                   [](PaneContext context, QWidget* parent) { return new FollowingPane(context, parent); }});
      pane.show();
    }
    ShowPainted({1000, 700});
  }
};

bench::ReaderPair<Reader> g_readers;

Reader& Plain() { return g_readers.Plain(); }
Reader& WithPane() { return g_readers.WithPane(); }

void ChapterClicks(benchmark::State& state, Reader& r) {
  r.Child<QComboBox>("cmbTestaments")->setCurrentIndex(0);
  r.Child<QListWidget>("lstBooks")->setCurrentRow(0);
  auto* chapters = r.Child<QListWidget>("lstChapters");
  chapters->setCurrentRow(0);
  r.watcher->WaitForPaint();
  int row = 0;
  for (auto _ : state) {
    row = (row + 1) % chapters->count();
    chapters->setCurrentRow(row);
    if (!r.watcher->WaitForPaint()) state.SkipWithError("the passage view never painted");
  }
}

void Lookups(benchmark::State& state, Reader& r) {
  r.Child<QLineEdit>("txtReference")->setText(QStringLiteral("john 3:16-18"));
  for (auto _ : state) {
    r.window.cmdGet_Click();
    if (!r.watcher->WaitForPaint()) state.SkipWithError("the passage view never painted");
  }
}

void BM_ChapterClickToPaint(benchmark::State& state) { ChapterClicks(state, Plain()); }
BENCHMARK(BM_ChapterClickToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_ChapterClickWithFollowingPaneToPaint(benchmark::State& state) { ChapterClicks(state, WithPane()); }
BENCHMARK(BM_ChapterClickWithFollowingPaneToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LookupToPaint(benchmark::State& state) { Lookups(state, Plain()); }
BENCHMARK(BM_LookupToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_LookupWithFollowingPaneToPaint(benchmark::State& state) { Lookups(state, WithPane()); }
BENCHMARK(BM_LookupWithFollowingPaneToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Verse keys of the longest chapter ------------------------------------------------

std::string PsalmsFile() {
  ScriptureStore store(LoadCatalogue(DataFolder()).prefixes);
  std::string book = "PS";
  const int testament = store.FindBook(book);
  if (testament == kBookNotFound) return {};
  return BookFilePath(store.Prefixes().at(static_cast<std::size_t>(testament)), book);
}

void BM_ReadPsalmsFileOnce(benchmark::State& state) {
  const std::string path = PsalmsFile();
  if (path.empty()) return state.SkipWithError("no Psalms in this data folder");
  for (auto _ : state) {
    std::string content = ReadDataFile(path);
    benchmark::DoNotOptimize(content.data());
  }
}
BENCHMARK(BM_ReadPsalmsFileOnce)->Unit(benchmark::kMillisecond);

void BM_SplitPsalm119IntoVerses(benchmark::State& state) {
  ScriptureStore store(LoadCatalogue(DataFolder()).prefixes);
  std::string book = "PS";
  const std::string chapter = store.GetPassage(book, 119);
  if (chapter.empty()) return state.SkipWithError("no Psalm 119 in this data folder");
  for (auto _ : state) {
    std::vector<VerseSpan> verses = SplitVerses(chapter);
    benchmark::DoNotOptimize(verses.data());
  }
  state.counters["verses"] = static_cast<double>(SplitVerses(chapter).size());
}
BENCHMARK(BM_SplitPsalm119IntoVerses)->Unit(benchmark::kMillisecond);

// The figures reported beside the table, and what they were measured on.
const std::vector<bench::RatioReporter::Figure> kFigures = {
    {"BM_ChapterClickWithFollowingPaneToPaint", "BM_ChapterClickToPaint", 0, 1.05},
    {"BM_LookupWithFollowingPaneToPaint", "BM_LookupToPaint", 0, 1.05},
    {"BM_SplitPsalm119IntoVerses", "BM_ReadPsalmsFileOnce", 0.2}};
std::string ReportNote() { return bench::DataNote(); }
void CloseWindows() { g_readers.Reset(); }

}  // namespace
}  // namespace vl

int main(int argc, char** argv) { return vl::bench::RunWindowBenchmarks(argc, argv, vl::kFigures, vl::ReportNote, vl::CloseWindows); }

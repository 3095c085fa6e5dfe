// The Word Study pane on a tagged Bible, in the real window: a caret moved
// to another word until the pane has painted its entry, beside the same move
// with the pane closed (the passage view's own paint); and every verse with
// H430 listed and painted, beside one read of the Old Testament's book files.

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeView>
#include <memory>

#include "core/session/catalogue.h"
#include "core/wordstudy/word_tags.h"
#include "ui/kit/passage_view.h"
#include "ui/kit/pane.h"
#include "ui/windows/main/frmMain.h"
#include "bench_support.h"
#include "bench_window.h"

namespace vl {
namespace {

using bench::DataFolder;

bool HasTags() { return std::filesystem::exists(std::filesystem::path(DataFolder()) / kWordTagsFile); }

// The window at John 3, where the places of "loved" and "world" in verse 16
// are the caret's stops.
struct Reader : bench::BenchWindow<> {
  Reader() : BenchWindow(DataFolder()) {
    ShowPainted({1200, 800});
    SendReference(QStringLiteral("John 3"));
    watcher->WaitForPaint();
    const std::string& text = View()->Text();
    const std::size_t verse = text.find("16 For God so loved the world");
    if (verse != std::string::npos) words = {text.find("loved", verse), text.find("world", verse)};
  }
  void ShowPane(bool shown) {
    QAction* toggle = Action("mnuViewWordStudy");
    if (toggle->isChecked() != shown) toggle->trigger();
    watcher->WaitForPaint();
  }
  std::array<std::size_t, 2> words{};
};

std::unique_ptr<Reader> g_reader;
Reader& TheReader() {
  if (!g_reader) g_reader = std::make_unique<Reader>();
  return *g_reader;
}

bool Ready(benchmark::State& state) {
  if (!HasTags()) {
    state.SkipWithError("the data folder has no word study (import a tagged Bible such as the KJV)");
    return false;
  }
  if (!TheReader().loaded || TheReader().words[0] == 0) {
    state.SkipWithError("John 3:16 was not shown");
    return false;
  }
  return true;
}

void BM_CaretMovePaneClosed(benchmark::State& state) {
  if (!Ready(state)) return;
  Reader& r = TheReader();
  r.ShowPane(false);
  PassageView* view = r.window.Passage();
  bench::PaintWatcher painted(view->viewport());
  std::size_t i = 0;
  for (auto _ : state) {
    view->SetSelStart(static_cast<std::int64_t>(r.words[++i % 2]));
    if (!painted.WaitForPaint()) state.SkipWithError("the passage view never painted");
  }
}
BENCHMARK(BM_CaretMovePaneClosed)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CaretMoveToPaintedPane(benchmark::State& state) {
  if (!Ready(state)) return;
  Reader& r = TheReader();
  r.ShowPane(true);
  PassageView* view = r.window.Passage();
  auto* entry = r.Child<QTextBrowser>("txtWordStudyEntry");
  // The tags are opened with the first word shown, not timed here.
  view->SetSelStart(static_cast<std::int64_t>(r.words[0]));
  bench::WaitForPaint(entry->viewport());
  const QString expected[] = {QStringLiteral("loved \u2014 G25"), QStringLiteral("the world \u2014 G2889")};
  std::size_t i = 0;
  bench::PaintWatcher painted(entry->viewport(), [&] { return entry->toPlainText().startsWith(expected[i % 2]); });
  for (auto _ : state) {
    view->SetSelStart(static_cast<std::int64_t>(r.words[++i % 2]));
    if (!painted.WaitForPaint()) {
      state.SkipWithError(("the pane never painted the word's entry: " + entry->toPlainText().left(40).toStdString()).c_str());
      break;
    }
  }
}
BENCHMARK(BM_CaretMoveToPaintedPane)->Unit(benchmark::kMillisecond)->UseRealTime();

// What listing a word found all over the Old Testament cannot do without.
void BM_ReadOldTestamentFiles(benchmark::State& state) {
  bench::ReadTestamentFiles(state, LoadCatalogue(DataFolder()).prefixes[0]);
}
BENCHMARK(BM_ReadOldTestamentFiles)->Unit(benchmark::kMillisecond);

void BM_ConcordanceH430ListedInPane(benchmark::State& state) {
  if (!Ready(state)) return;
  Reader& r = TheReader();
  r.ShowPane(true);
  r.Child<QLineEdit>("txtReference")->setText(QStringLiteral("Genesis 1:1"));
  r.window.cmdGet_Click();
  PassageView* view = r.window.Passage();
  view->SetSelStart(static_cast<std::int64_t>(view->Text().find("God")));
  auto* button = r.Child<QPushButton>("cmdWordStudyVerses");
  if (!button->text().endsWith(QStringLiteral("H430"))) return state.SkipWithError("the caret is not on H430");
  auto* list = r.Child<QTreeView>("lstWordStudyVerses");
  bench::PaintWatcher painted(list->viewport(), [list] { return list->model()->rowCount() > 0; });
  int books = 0;
  for (auto _ : state) {
    button->click();
    if (!painted.WaitForPaint()) state.SkipWithError("the list never painted");
    books = list->model()->rowCount();
  }
  state.counters["books"] = books;
}
BENCHMARK(BM_ConcordanceH430ListedInPane)->Unit(benchmark::kMillisecond)->UseRealTime();

// The figures reported beside the table, and what they were measured on.
const std::vector<bench::RatioReporter::Figure> kFigures = {
    {"BM_CaretMoveToPaintedPane", "BM_CaretMovePaneClosed", 5},
    {"BM_ConcordanceH430ListedInPane", "BM_ReadOldTestamentFiles", 50}};
std::string ReportNote() { return "data: " + DataFolder(); }
void CloseWindow() { g_reader.reset(); }

}  // namespace
}  // namespace vl

int main(int argc, char** argv) { return vl::bench::RunWindowBenchmarks(argc, argv, vl::kFigures, vl::ReportNote, vl::CloseWindow); }

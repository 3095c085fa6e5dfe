// What the Commentary pane costs a chapter on its way to the screen: the
// same chapter clicks with the pane closed (the passage view painted) and
// with it open on the Scofield notes (the pane's notes painted as well).
// The commentary is imported from the installed SWORD module first.

#include <QListWidget>
#include <QComboBox>
#include <QDockWidget>
#include <QTextBrowser>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "import/importer.h"
#include "ui/kit/passage_view.h"
#include "ui/windows/main/frmMain.h"
#include "bench_support.h"
#include "bench_window.h"

namespace vl {
namespace {

namespace fs = std::filesystem;

std::string g_importError;
using bench::DataFolder;

// A library root holding the Scofield notes, imported once; empty when the
// module could not be imported.
const fs::path& CommentaryRoot() {
  static const fs::path root = [] {
    const fs::path made = fs::temp_directory_path() / ("vl-bench-commentary-pane-" + std::to_string(::getpid()));
    import::ImportOptions options;
    options.outDir = made / "scofield";
    options.module = "Scofield";
    options.quiet = true;
    std::ostringstream progress;
    try {
      fs::create_directories(made);
      import::RunImport(options, progress);
    } catch (const std::exception& e) {
      g_importError = e.what();
      std::cerr << "Scofield not imported: " << g_importError << "\n";
      return fs::path();
    }
    return made;
  }();
  return root;
}

// The window over the library of the Scofield notes; with the pane, the
// pane's notes watched beside the passage.
struct Reader : bench::BenchWindow<> {
  explicit Reader(bool withPane) : BenchWindow(DataFolder()) {
    services.libraryRoots = {CommentaryRoot().string()};
    ShowPainted({1200, 700});
    if (withPane) {
      window.findChild<QDockWidget*>(QStringLiteral("Commentary"))->show();
      auto* notesView = window.findChild<QTextBrowser*>(QStringLiteral("txtCommentary"));
      notes = std::make_unique<bench::PaintWatcher>(notesView->viewport());
      notes->WaitForPaint();
    }
  }
  ~Reader() { window.close(); }

  // Both may paint in one pass, so both are armed before the click.
  void Arm() {
    watcher->Arm();
    if (notes) notes->Arm();
  }
  // The passage, and the pane's notes when it is open, painted; false
  // after 5 s.
  bool WaitForPaints() {
    QElapsedTimer timer;
    timer.start();
    while (!(watcher->Painted() && (!notes || notes->Painted())) && timer.elapsed() < 5000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return watcher->Painted() && (!notes || notes->Painted());
  }

  std::unique_ptr<bench::PaintWatcher> notes;
};

std::unique_ptr<Reader> g_closed, g_open;

// Genesis chapter after chapter, from the lists, as a user clicks them.
void ChapterClicks(benchmark::State& state, std::unique_ptr<Reader>& reader, bool withPane) {
  if (CommentaryRoot().empty()) return state.SkipWithError("the Scofield module could not be imported");
  if (!reader) reader = std::make_unique<Reader>(withPane);
  Reader& r = *reader;
  r.window.findChild<QComboBox*>(QStringLiteral("cmbTestaments"))->setCurrentIndex(0);
  r.window.findChild<QListWidget*>(QStringLiteral("lstBooks"))->setCurrentRow(0);
  auto* chapters = r.window.findChild<QListWidget*>(QStringLiteral("lstChapters"));
  chapters->setCurrentRow(0);
  r.watcher->WaitForPaint();
  int row = 0;
  for (auto _ : state) {
    row = (row + 1) % chapters->count();
    r.Arm();
    chapters->setCurrentRow(row);
    if (!r.WaitForPaints()) state.SkipWithError("a view never painted");
  }
}

void BM_ChapterClickToPaint(benchmark::State& state) { ChapterClicks(state, g_closed, false); }
BENCHMARK(BM_ChapterClickToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_ChapterClickWithCommentaryPaneToPaint(benchmark::State& state) { ChapterClicks(state, g_open, true); }
BENCHMARK(BM_ChapterClickWithCommentaryPaneToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// The figures reported beside the table, and what they were measured on.
const std::vector<bench::RatioReporter::Figure> kFigures = {
    {"BM_ChapterClickWithCommentaryPaneToPaint", "BM_ChapterClickToPaint", 0, 0, 5}};
std::string ReportNote() { return bench::DataNote(); }
void CloseWindowsAndNotes() {
  g_closed.reset();
  g_open.reset();
  std::error_code ec;
  std::filesystem::remove_all(CommentaryRoot(), ec);
}

}  // namespace
}  // namespace vl

int main(int argc, char** argv) { return vl::bench::RunWindowBenchmarks(argc, argv, vl::kFigures, vl::ReportNote, vl::CloseWindowsAndNotes); }

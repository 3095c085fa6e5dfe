// Switching Bibles, timed from the menu's command to the painted chapter,
// against showing a chapter of the same Bible from the chapter list.

#include <QComboBox>
#include <QListWidget>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "ui/kit/passage_view.h"
#include "ui/windows/frmBibleNames.h"
#include "ui/windows/frmDictionary.h"
#include "ui/windows/main/frmMain.h"
#include "bench_support.h"
#include "bench_window.h"

namespace vl {
namespace {

bool g_fixture = false;

// The window writes the reading position beside the catalogue of the Bible
// it leaves, so the test fixture is read from a copy that may take it.
std::string WritableCopy(const std::string& folder) {
  if (folder != VERSALUME_FIXTURES "/data") return folder;
  static QTemporaryDir copies;
  static int made = 0;
  const std::filesystem::path copy = std::filesystem::path(copies.path().toStdString()) / std::to_string(++made);
  std::filesystem::copy(folder, copy, std::filesystem::copy_options::recursive);
  return copy.string();
}

const std::string& FirstBible() {
  static const std::string folder = WritableCopy(bench::BenchDataFolder(&g_fixture));
  return folder;
}

// A second full Bible (bench/run imports the WEB); else the small test
// folder, which makes the figure meaningless and says so.
const std::string& SecondBible() {
  static const std::string folder = [] {
    if (std::string configured = bench::ConfiguredBible("VERSALUME_BENCH_SECOND", VERSALUME_BENCH_SECOND_DEFAULT);
        !configured.empty()) {
      return configured;
    }
    return WritableCopy(VERSALUME_FIXTURES "/data");
  }();
  return folder;
}

// One window at John 3 of the first Bible, with the second in its library,
// and settings and session files of this run only.
struct Reader : bench::BenchWindow<bench::ScratchServices> {
  Reader() : BenchWindow(FirstBible(), std::vector<std::string>{SecondBible()}) { ShowTimed(); }
  // John, by its place in the canon: the 4th book of the New Testament.
  void ShowJohn(int chapterRow) {
    clock->SecondsToPaint([&] {
      Testaments()->setCurrentIndex(1);
      Books()->setCurrentRow(3);
      Chapters()->setCurrentRow(chapterRow);
    });
  }
};

std::unique_ptr<Reader> g_reader;

Reader& TheReader() {
  if (!g_reader) g_reader = std::make_unique<Reader>();
  return *g_reader;
}

// Times one command to the painted chapter.
bool TimeToPaint(benchmark::State& state, Reader& r, const std::function<void()>& command) {
  return bench::TimeToPaint(state, *r.clock, command, "the passage view never painted");
}

void BM_ChapterClickToPaint(benchmark::State& state) {
  Reader& r = TheReader();
  r.ShowJohn(2);
  auto* chapters = r.Child<QListWidget>("lstChapters");
  int row = 2;
  for (auto _ : state) {
    row = row == 2 ? 3 : 2;
    if (!TimeToPaint(state, r, [&] { chapters->setCurrentRow(row); })) break;
  }
}
BENCHMARK(BM_ChapterClickToPaint)->Unit(benchmark::kMillisecond)->UseManualTime();

// Processes the work a switch leaves for after the paint: the dictionaries.
void FinishDeferredWork() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void SwitchBibles(benchmark::State& state, bool dictionariesOpen) {
  Reader& r = TheReader();
  if (r.window.Library().bibles.size() < 2) {
    state.SkipWithError("the second Bible is not in the library");
    return;
  }
  r.ShowJohn(2);
  if (dictionariesOpen) {
    r.window.mnuReferencesDictionary_Click();
    r.window.mnuReferencesNamesDictionary_Click();
  }
  for (auto _ : state) {
    const bool onFirst = r.window.BibleFolder() == r.window.Library().bibles[0].folder;
    const std::string& other = r.window.Library().bibles[onFirst ? 1 : 0].folder;
    bool switched = false;
    if (!TimeToPaint(state, r, [&] { switched = r.window.SwitchBible(other); })) break;
    if (!switched) {
      state.SkipWithError("the switch failed");
      break;
    }
    FinishDeferredWork();
  }
  if (r.services.messages > 0) state.SkipWithError(r.services.lastMessage.toStdString().c_str());
}

void BM_SwitchBibleToPaint(benchmark::State& state) { SwitchBibles(state, false); }
BENCHMARK(BM_SwitchBibleToPaint)->Unit(benchmark::kMillisecond)->UseManualTime();

// Both dictionaries open: they read the other Bible's headwords once the
// chapter has painted.
void BM_SwitchBibleWithDictionariesOpenToPaint(benchmark::State& state) { SwitchBibles(state, true); }
BENCHMARK(BM_SwitchBibleWithDictionariesOpenToPaint)->Unit(benchmark::kMillisecond)->UseManualTime();

// What the dictionaries then take: the word and names lists of a Bible read again.
void BM_ReloadBothDictionaries(benchmark::State& state) {
  Reader& r = TheReader();
  const Catalogue catalogue = r.window.CatalogueValues();
  r.window.mnuReferencesDictionary_Click();
  r.window.mnuReferencesNamesDictionary_Click();
  auto* words = r.window.findChild<frmDictionary*>();
  auto* names = r.window.findChild<frmBibleNames*>();
  for (auto _ : state) {
    words->Reload(catalogue.wordDictionaryPath);
    names->Reload(catalogue.namesDictionaryPath);
  }
}
BENCHMARK(BM_ReloadBothDictionaries)->Unit(benchmark::kMillisecond);

// The figures reported beside the table, and what they were measured on.
const std::vector<bench::RatioReporter::Figure> kFigures = {
    {"BM_SwitchBibleToPaint", "BM_ChapterClickToPaint", 20},
    {"BM_SwitchBibleWithDictionariesOpenToPaint", "BM_ChapterClickToPaint", 20},
    {"BM_ReloadBothDictionaries", "BM_ChapterClickToPaint", 0}};
std::string ReportNote() {
  const std::string& first = FirstBible();
  return "Bibles: " + first + " and " + SecondBible() +
         (g_fixture ? " (the small test folder: no full text was found)" : "");
}
void CloseWindow() { g_reader.reset(); }

}  // namespace
}  // namespace vl

int main(int argc, char** argv) { return vl::bench::RunWindowBenchmarks(argc, argv, vl::kFigures, vl::ReportNote, vl::CloseWindow); }

// The Bookmarks pane filled from a store of 10,000 bookmarks (and as many
// notes and highlights) to its first paint, beside the same empty list shown.

#include <QTreeWidget>

#include "core/canon/reference_text.h"
#include "filled_notes_store.h"
#include "ui/panes/bookmarks/bookmarks_list.h"
#include "ui/reader/user_notes.h"
#include "window_bench_support.h"

namespace vl {
namespace {

// What the pane shows of each verse; the benchmark leaves reading the Bible
// out, as the reader state keeps the verses of the Bible shown.
QString FirstWords(const VerseRange&) { return QStringLiteral("In the beginning God created the heaven"); }

void BM_EmptyListPainted(benchmark::State& state) {
  for (auto _ : state) {
    QTreeWidget list;
    list.setColumnCount(4);
    list.resize(400, 600);
    list.show();
    if (!bench::WaitForPaint(&list)) state.SkipWithError("no paint");
  }
}
BENCHMARK(BM_EmptyListPainted)->Unit(benchmark::kMillisecond);

void BM_BookmarksPaneFilled(benchmark::State& state) {
  UserNotes notes;
  notes.SetStore(std::make_unique<NotesStore>(bench::FilledNotesFile()));
  int rows = 0;
  for (auto _ : state) {
    BookmarksList pane(notes, FirstWords);
    pane.resize(400, 600);
    pane.show();
    if (!bench::WaitForPaint(&pane)) state.SkipWithError("no paint");
    rows = static_cast<int>(pane.ListedRanges().size());
  }
  state.counters["rows"] = rows;
}
BENCHMARK(BM_BookmarksPaneFilled)->Unit(benchmark::kMillisecond);

// The figures reported beside the table, and what they were measured on.
const std::vector<bench::RatioReporter::Figure> kFigures = {{"BM_BookmarksPaneFilled", "BM_EmptyListPainted", 30.0}};
std::string ReportNote() {
  return "store: " + std::to_string(bench::kNotesEntries) + " bookmarks in " + bench::NotesBenchFolder().string();
}
void RemoveStore() { std::filesystem::remove_all(bench::NotesBenchFolder()); }

}  // namespace
}  // namespace vl

int main(int argc, char** argv) { return vl::bench::RunWindowBenchmarks(argc, argv, vl::kFigures, vl::ReportNote, vl::RemoveStore); }

// The notes store with 10,000 bookmarks, 10,000 notes and 10,000 highlights:
// what the Bookmarks pane lists, a chapter's highlights and a bookmark
// toggled, beside reading the chapter itself and a durable write of a small
// file, the least that showing a chapter and saving anything cost.

#include <filesystem>
#include <string>

#include "bench_support.h"
#include "core_benchmarks.h"
#include "core/canon/reference_text.h"
#include "core/files/safe_write.h"
#include "core/notes/notes_store.h"
#include "filled_notes_store.h"
#include "core/session/catalogue.h"
#include "core/store/scripture_store.h"

namespace vl {
namespace {

bool g_fixture = false;

ScriptureStore& Scripture() { return bench::BenchScripture(); }
const bench::BenchChapter& Shown() { return bench::LongChapter(); }

NotesStore& Store() { return bench::FilledNotesStore(Shown().canonicalBook, Shown().chapter, Shown().verses); }

void BM_ReadChapter(benchmark::State& state) {
  for (auto _ : state) {
    std::string book = Shown().book;
    const std::string text = Scripture().GetPassage(book, Shown().chapter, std::nullopt);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_ReadChapter)->Unit(benchmark::kMillisecond);

void BM_HighlightsOfChapter(benchmark::State& state) {
  std::size_t count = 0;
  for (auto _ : state) {
    const std::vector<Highlight> marks = Store().HighlightsInChapter(Shown().canonicalBook, Shown().chapter);
    count = marks.size();
    benchmark::DoNotOptimize(marks.data());
  }
  if (count != static_cast<std::size_t>(Shown().verses)) state.SkipWithError("the chapter's highlights were not all found");
  state.counters["marks"] = static_cast<double>(count);
}
BENCHMARK(BM_HighlightsOfChapter)->Unit(benchmark::kMillisecond);

// What else the view marks on a chapter: its bookmarks and notes, ranges
// that may begin in a chapter before it.
void BM_BookmarksAndNotesOfChapter(benchmark::State& state) {
  for (auto _ : state) {
    const std::vector<Bookmark> bookmarks = Store().BookmarksInChapter(Shown().canonicalBook, Shown().chapter);
    const std::vector<Note> notes = Store().NotesInChapter(Shown().canonicalBook, Shown().chapter);
    benchmark::DoNotOptimize(bookmarks.data());
    benchmark::DoNotOptimize(notes.data());
  }
}
BENCHMARK(BM_BookmarksAndNotesOfChapter)->Unit(benchmark::kMillisecond);

// The rows of the Bookmarks pane: reference, date and folder of each (the
// first words come from the Bible shown, read like any passage).
void BM_BookmarksPaneRows(benchmark::State& state) {
  std::size_t count = 0;
  for (auto _ : state) {
    std::vector<std::string> rows;
    for (const Bookmark& b : Store().Bookmarks()) rows.push_back(ReferenceText(b.range) + "\t" + b.created + "\t" + b.folder);
    count = rows.size();
    benchmark::DoNotOptimize(rows.data());
  }
  state.counters["rows"] = static_cast<double>(count);
}
BENCHMARK(BM_BookmarksPaneRows)->Unit(benchmark::kMillisecond);

void BM_FindInNotes(benchmark::State& state) {
  for (auto _ : state) {
    const std::vector<Note> found = Store().FindInNotes("number 999");
    benchmark::DoNotOptimize(found.data());
  }
}
BENCHMARK(BM_FindInNotes)->Unit(benchmark::kMillisecond);

void BM_WriteSmallFileDurably(benchmark::State& state) {
  const std::filesystem::path file = bench::NotesBenchFolder() / "small.txt";
  for (auto _ : state) WriteFileReplacing(file, "a line of text\n");
}
BENCHMARK(BM_WriteSmallFileDurably)->Unit(benchmark::kMillisecond);

// On, then off on the next iteration: each one change, committed and synced.
void BM_ToggleBookmark(benchmark::State& state) {
  const VerseRange range = VerseRange::Single({Shown().canonicalBook, Shown().chapter, 1});
  for (auto _ : state) benchmark::DoNotOptimize(Store().ToggleBookmark(range));
}
BENCHMARK(BM_ToggleBookmark)->Unit(benchmark::kMillisecond);

// The figures reported beside the table, and what they were measured on.
const std::vector<bench::RatioReporter::Figure> kFigures = {
    {"BM_HighlightsOfChapter", "BM_ReadChapter", 2.0},  {"BM_BookmarksAndNotesOfChapter", "BM_ReadChapter", 2.0},
    {"BM_BookmarksPaneRows", "BM_ReadChapter", 30.0},   {"BM_FindInNotes", "BM_ReadChapter", 0},
    {"BM_ToggleBookmark", "BM_WriteSmallFileDurably", 5.0}};

// Fills the store before anything is timed.
std::string ReportNote() {
  bench::BenchDataFolder(&g_fixture);
  std::string note = bench::DataNote(" (the small test folder: Genesis 2 stands in for Psalms 119)") + "; store: " +
                     std::to_string(bench::kNotesEntries) + " bookmarks, notes and highlights in " +
                     bench::NotesBenchFolder().string();
  Store();
  return note;
}
void RemoveStore() { std::filesystem::remove_all(bench::NotesBenchFolder()); }

}  // namespace
}  // namespace vl

int main(int argc, char** argv) { return vl::bench::RunCoreBenchmarks(argc, argv, vl::kFigures, vl::ReportNote, vl::RemoveStore); }

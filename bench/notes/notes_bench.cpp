// The notes store with 10,000 bookmarks, 10,000 notes and 10,000 highlights:
// what the Bookmarks pane lists, a chapter's highlights and a bookmark
// toggled, beside reading the chapter itself and a durable write of a small
// file, the least that showing a chapter and saving anything cost.

#include <filesystem>
#include <string>

#include <unistd.h>

#include "bench_support.h"
#include "core/canon/reference_text.h"
#include "core/files/safe_write.h"
#include "core/notes/notes_store.h"
#include "core/session/catalogue.h"
#include "core/store/scripture_store.h"

namespace vl {
namespace {

constexpr int kEntries = 10000;

bool g_fixture = false;

struct Chapter {
  std::string storeBook;  // as the data folder names it
  int book;               // canonical
  int chapter;
  int verses;
};

ScriptureStore& Scripture() {
  static ScriptureStore store(LoadCatalogue(bench::BenchDataFolder(&g_fixture)).prefixes);
  return store;
}

// Psalms 119 on the full text; the test folder has no Psalms, so Genesis 2
// stands in.
const Chapter& Shown() {
  static const Chapter chapter = [] {
    std::string book = "PS";
    if (Scripture().FindBook(book) != kBookNotFound) return Chapter{"PS", 19, 119, 176};
    return Chapter{"GEN", 1, 2, 25};
  }();
  return chapter;
}

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("versalume-notes-bench-" + std::to_string(::getpid()));
  return folder;
}

// Entries spread over the whole canon, as years of reading leave them, and
// every verse of the chapter shown highlighted.
NotesStore& Store() {
  static NotesStore& store = [&]() -> NotesStore& {
    std::filesystem::remove_all(Folder());
    static NotesStore made((Folder() / "notes.sqlite").string());
    made.AllOrNothing([&] {
      for (int i = 0; i < kEntries; ++i) {
        const VerseKey key{1 + i % kCanonBooks, 1 + (i / kCanonBooks) % 40, 1 + i / (kCanonBooks * 40)};
        made.AddBookmark({VerseRange::Single(key), i % 5 == 0 ? "Folder " + std::to_string(i % 9) : "", ""});
        made.SaveNote({key, {key.book, key.chapter, key.verse + i % 3}}, "Note number " + std::to_string(i) +
                                                                            " on what the verse says and why it matters");
        made.SetHighlight({{key.book, key.chapter + 50, key.verse}}, 1 + i % kHighlightColours);
      }
      std::vector<VerseKey> chapter;
      for (int v = 1; v <= Shown().verses; ++v) chapter.push_back({Shown().book, Shown().chapter, v});
      made.SetHighlight(chapter, 2);
    });
    return made;
  }();
  return store;
}

void BM_ReadChapter(benchmark::State& state) {
  for (auto _ : state) {
    std::string book = Shown().storeBook;
    const std::string text = Scripture().GetPassage(book, static_cast<std::int16_t>(Shown().chapter), std::nullopt);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_ReadChapter)->Unit(benchmark::kMillisecond);

void BM_HighlightsOfChapter(benchmark::State& state) {
  std::size_t count = 0;
  for (auto _ : state) {
    const std::vector<Highlight> marks = Store().HighlightsInChapter(Shown().book, Shown().chapter);
    count = marks.size();
    benchmark::DoNotOptimize(marks.data());
  }
  if (count != static_cast<std::size_t>(Shown().verses)) state.SkipWithError("the chapter's highlights were not all found");
  state.counters["marks"] = static_cast<double>(count);
}
BENCHMARK(BM_HighlightsOfChapter)->Unit(benchmark::kMillisecond);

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
  const std::filesystem::path file = Folder() / "small.txt";
  for (auto _ : state) WriteFileReplacing(file, "a line of text\n");
}
BENCHMARK(BM_WriteSmallFileDurably)->Unit(benchmark::kMillisecond);

// On, then off on the next iteration: each one change, committed and synced.
void BM_ToggleBookmark(benchmark::State& state) {
  const VerseRange range = VerseRange::Single({Shown().book, Shown().chapter, 1});
  for (auto _ : state) benchmark::DoNotOptimize(Store().ToggleBookmark(range));
}
BENCHMARK(BM_ToggleBookmark)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vl

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const std::string folder = vl::bench::BenchDataFolder(&vl::g_fixture);
  vl::bench::RatioReporter reporter(
      {{"BM_HighlightsOfChapter", "BM_ReadChapter", 2.0},
       {"BM_BookmarksPaneRows", "BM_ReadChapter", 30.0},
       {"BM_FindInNotes", "BM_ReadChapter", 0},
       {"BM_ToggleBookmark", "BM_WriteSmallFileDurably", 5.0}},
      "data: " + folder + (vl::g_fixture ? " (the small test folder: Genesis 2 stands in for Psalms 119)" : "") +
          "; store: " + std::to_string(vl::kEntries) + " bookmarks, notes and highlights in " + vl::Folder().string());
  vl::Store();  // filled before anything is timed
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::filesystem::remove_all(vl::Folder());
  return 0;
}

// A commentary note with a run of 2 MB and no blank, as a damaged or hostile
// file may hold, laid out in the pane's browser beside an ordinary note of
// some five thousand characters; and 2 MB of ordinary words beside them.

#include <QAbstractTextDocumentLayout>
#include <QTextBrowser>
#include <string>

#include "bench_support.h"
#include "ui/panes/commentary/notes_document.h"
#include "window_bench_support.h"

namespace vl {
namespace {

CommentaryNote NoteOf(std::string text) {
  CommentaryNote note;
  note.range = VerseRange::Single({43, 1, 1});
  NoteParagraph paragraph;
  paragraph.spans.push_back(NoteSpan{std::move(text)});
  note.paragraphs.push_back(std::move(paragraph));
  return note;
}

std::string Words(std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += "In the beginning was the Word, and the Word was with God. ";
  return text;
}

// From the note as read to the browser's text laid out whole.
void Show(benchmark::State& state, const CommentaryNote& note) {
  QTextBrowser browser;
  browser.resize(400, 600);
  for (auto _ : state) {
    browser.setHtml(NotesHtml({note}).html);
    benchmark::DoNotOptimize(browser.document()->documentLayout()->documentSize());
  }
}

void BM_OrdinaryNoteShown(benchmark::State& state) { Show(state, NoteOf(Words(5000))); }
BENCHMARK(BM_OrdinaryNoteShown)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UnbrokenTwoMegabyteNoteShown(benchmark::State& state) { Show(state, NoteOf(std::string(2'000'000, 'x'))); }
BENCHMARK(BM_UnbrokenTwoMegabyteNoteShown)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TwoMegabytesOfWordsShown(benchmark::State& state) { Show(state, NoteOf(Words(2'000'000))); }
BENCHMARK(BM_TwoMegabytesOfWordsShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// No file makes the pane busy for more than half a second.
const std::vector<bench::RatioReporter::Figure> kFigures = {
    {"BM_UnbrokenTwoMegabyteNoteShown", "BM_OrdinaryNoteShown", 500, 0, 0},
    {"BM_TwoMegabytesOfWordsShown", "BM_OrdinaryNoteShown", 500, 0, 0}};
std::string ReportNote() { return "Notes made in memory; the browser is 400 by 600 pixels."; }

}  // namespace
}  // namespace vl

int main(int argc, char** argv) { return vl::bench::RunWindowBenchmarks(argc, argv, vl::kFigures, vl::ReportNote); }

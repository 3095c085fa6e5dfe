// Printing to PDF: John 3 and the largest search result, each against the
// least any PDF costs in the same run (one page of one word through the same
// kind of printer).

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "synthetic_bible.h"
#include "ui/kit/passage_view.h"
#include "ui/print/print_commands.h"
#include "ui/windows/main/frmMain.h"
#include "bench_support.h"
#include "bench_window.h"

namespace vl {
namespace {

namespace fs = std::filesystem;

bool g_fixture = false;

// A full Bible: the one configured for the benchmarks, or else a synthetic
// one of the same size (its book 43 standing in for John).
struct BenchBible {
  BenchBible() {
    folder = bench::BenchDataFolder(&g_fixture);
    if (!g_fixture) return;
    scratch = fs::temp_directory_path() / ("versalume-print-bench-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    bench::WriteSyntheticBible(scratch);
    std::ofstream(scratch / "bible.dat", std::ios::binary) << "\"Synthetic\",ot\\,nt\\,words.dic,names.dic,units.rtf\r\n";
    folder = scratch.string();
    john = QStringLiteral("book43 3");
  }
  ~BenchBible() {
    std::error_code ec;
    if (!scratch.empty()) fs::remove_all(scratch, ec);
  }
  std::string folder;
  fs::path scratch;
  QString john = QStringLiteral("john 3");
};

std::unique_ptr<BenchBible> g_bible;

using Reader = bench::BenchWindow<>;

std::unique_ptr<Reader> g_reader;

Reader& TheReader() {
  if (!g_bible) g_bible = std::make_unique<BenchBible>();
  if (!g_reader) {
    g_reader = std::make_unique<Reader>(g_bible->folder);
    g_reader->Show();
  }
  return *g_reader;
}

fs::path PdfFile() { return fs::temp_directory_path() / ("versalume-print-bench-" + std::to_string(::getpid()) + ".pdf"); }

void BM_OneWordPdf(benchmark::State& state) {
  const QString file = QString::fromStdString(PdfFile().string());
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QPainter painter(&printer);
    painter.drawText(QPointF(100, 100), QStringLiteral("Word"));
    painter.end();
  }
}
BENCHMARK(BM_OneWordPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

void ExportShown(benchmark::State& state, Reader& r) {
  const QString file = QString::fromStdString(PdfFile().string());
  if (r.window.Passage()->Text().empty()) {
    state.SkipWithError("nothing shown");
    return;
  }
  for (auto _ : state) {
    if (!r.window.Printing().ExportPdfTo(file)) state.SkipWithError("the PDF was not written");
  }
  state.counters["MB_text"] = static_cast<double>(r.window.Passage()->Text().size()) / 1e6;
  state.counters["MB_pdf"] = static_cast<double>(fs::file_size(PdfFile())) / 1e6;
  std::error_code ec;
  fs::remove(PdfFile(), ec);
}

void BM_John3ToPdf(benchmark::State& state) {
  Reader& r = TheReader();
  r.SendReference(g_bible->john);
  ExportShown(state, r);
}
BENCHMARK(BM_John3ToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every line of the Bible listed: the largest result the view is ever given.
void BM_WorstCaseSearchResultToPdf(benchmark::State& state) {
  Reader& r = TheReader();
  r.Child<QCheckBox>("chkWordSearch")->setChecked(false);
  r.Query()->setText(QStringLiteral("e"));
  r.window.cmdSearch_Click();
  ExportShown(state, r);
}
BENCHMARK(BM_WorstCaseSearchResultToPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The figures reported beside the table, and what they were measured on.
const std::vector<bench::RatioReporter::Figure> kFigures = {{"BM_John3ToPdf", "BM_OneWordPdf", 150},
                                                            {"BM_WorstCaseSearchResultToPdf", "BM_OneWordPdf", 0}};
std::string ReportNote() {
  if (!g_bible) g_bible = std::make_unique<BenchBible>();
  return "data: " + g_bible->folder +
         (g_fixture ? " (no full Bible configured: a synthetic one of the same size)" : "");
}
void CloseWindowAndBible() {
  g_reader.reset();
  g_bible.reset();
}

}  // namespace
}  // namespace vl

int main(int argc, char** argv) { return vl::bench::RunWindowBenchmarks(argc, argv, vl::kFigures, vl::ReportNote, vl::CloseWindowAndBible); }

// Damaged data that must not slow the reader: start-up with a session file
// of 512 MB against one of 15 bytes, and the names window over a file with
// a 4 MB line against the normal names file, all in the same run.

#include <QListWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "core/session/session_record.h"
#include "ui/kit/passage_view.h"
#include "ui/windows/frmBibleNames.h"
#include "ui/windows/registered_panes.h"
#include "ui/windows/main/frmMain.h"
#include "window_bench_support.h"

namespace vl {
namespace {

namespace fs = std::filesystem;

// A private copy of the test data folder, so the session file may be damaged.
class BenchFolder {
 public:
  BenchFolder() : path_(fs::temp_directory_path() / ("versalume-bench-" + std::to_string(QCoreApplication::applicationPid()))) {
    fs::remove_all(path_);
    fs::copy(VERSALUME_FIXTURES "/data", path_, fs::copy_options::recursive);
  }
  ~BenchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& Path() const { return path_; }
  void Write(const char* name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  fs::path path_;
};

const BenchFolder& Folder() {
  static const BenchFolder folder;
  return folder;
}

// The saved position is Genesis 1, as any start shows it.
std::string SessionRecordBytes() {
  SessionRecord record;
  record.savePosition = 1;
  return EncodeSession(record);
}

void Startup(benchmark::State& state, std::uintmax_t sessionSize) {
  Folder().Write("setting.bib", SessionRecordBytes());
  // Holes past the record: the file has its size without filling the disk.
  fs::resize_file(Folder().Path() / "setting.bib", sessionSize);
  for (auto _ : state) {
    bench::BenchServices services(Folder().Path().string());
    std::optional<frmMain> window;
    window.emplace(services, RegisteredPanes());
    if (!window->Form_Load()) {
      state.SkipWithError("start-up failed");
      break;
    }
    window->show();
    if (!bench::WaitForPaint(window->Passage()->viewport())) state.SkipWithError("the passage view never painted");
    state.PauseTiming();
    if (window->Passage()->Text().empty()) state.SkipWithError("no chapter shown");
    window.reset();  // destroyed, not closed: the session file is not written
    state.ResumeTiming();
  }
  state.counters["session_MB"] = static_cast<double>(sessionSize) / (1 << 20);
}

void BM_StartupWithNormalSessionFile(benchmark::State& state) { Startup(state, 15); }
BENCHMARK(BM_StartupWithNormalSessionFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartupWith512MBSessionFile(benchmark::State& state) { Startup(state, std::uintmax_t{512} << 20); }
BENCHMARK(BM_StartupWith512MBSessionFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void OpenNamesWindow(benchmark::State& state, const char* file) {
  bench::BenchServices services(Folder().Path().string());
  const std::string path = (Folder().Path() / file).string();
  for (auto _ : state) {
    frmBibleNames window(services, path, nullptr);
    window.show();
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lstNames"));
    if (!list || list->count() == 0 || !bench::WaitForPaint(list->viewport())) state.SkipWithError("the names list never painted");
  }
  if (!services.lastMessage.isEmpty()) state.SkipWithError(qPrintable(services.lastMessage));
}

void BM_OpenNamesWindow(benchmark::State& state) { OpenNamesWindow(state, "names.dic"); }
BENCHMARK(BM_OpenNamesWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenNamesWindowWith4MBLine(benchmark::State& state) {
  Folder().Write("long-names.dic", "Names\r\n" + std::string(4 << 20, 'a') + "\r\nABEL,breath\r\n");
  OpenNamesWindow(state, "long-names.dic");
}
BENCHMARK(BM_OpenNamesWindowWith4MBLine)->Unit(benchmark::kMillisecond)->UseRealTime();

// The figures reported beside the table, and what they were measured on.
const std::vector<bench::RatioReporter::Figure> kFigures = {
    {"BM_StartupWith512MBSessionFile", "BM_StartupWithNormalSessionFile", 0, 1.1},
    {"BM_OpenNamesWindowWith4MBLine", "BM_OpenNamesWindow", 100}};
std::string ReportNote() { return "data: a copy of the small test folder; the 512 MB session file is sparse"; }

}  // namespace
}  // namespace vl

int main(int argc, char** argv) { return vl::bench::RunWindowBenchmarks(argc, argv, vl::kFigures, vl::ReportNote); }

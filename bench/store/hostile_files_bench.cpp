// Files no reader should wait on, each against a baseline in the same run:
// a chapter of a 32 MB book file without a CR (one line to the reader)
// against reading that file once, and closing with a 2 GB sparse session
// file against closing with a session file of one record.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench_support.h"
#include "core_benchmarks.h"
#include "core/session/catalogue.h"
#include "core/session/session_record.h"
#include "core/files/data_files.h"
#include "core/store/map_file.h"
#include "core/store/scripture_store.h"

namespace vl {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBookSize = 32u << 20;
constexpr std::uintmax_t kSparseSessionSize = 2ull << 30;

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A data folder of one book whose lines end in LF only, and two session
// files: one record, and one record followed by 2 GB of holes.
class Files {
 public:
  Files() : folder_(fs::temp_directory_path() / ("versalume-hostile-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(folder_);
    WriteFile(folder_ / "bible.dat", "\"No CR Edition\",ot\\,nt\\,words.dic,names.dic,units.rtf\r\n");
    WriteFile(folder_ / "ot" / "map.txt", EncodeBookRecord("Genesis", 2));
    WriteFile(folder_ / "nt" / "map.txt", "");
    std::string book = "CHAPTER 1\n";
    while (book.size() < kBookSize) book += "And the evening and the morning were the day, a verse ending in LF.\n";
    WriteFile(folder_ / "ot" / "Genesis.txt", book);
    WriteFile(SmallSession(), std::string(kSessionRecordSize, '\0'));
    WriteFile(SparseSession(), std::string(kSessionRecordSize, '\0'));
    fs::resize_file(SparseSession(), kSparseSessionSize);
  }
  ~Files() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  std::string Folder() const { return folder_.string(); }
  std::string Book() const { return (folder_ / "ot" / "Genesis.txt").string(); }
  std::string SmallSession() const { return (folder_ / "small" / "setting.bib").string(); }
  std::string SparseSession() const { return (folder_ / "sparse" / "setting.bib").string(); }

 private:
  fs::path folder_;
};

const Files& TheFiles() {
  static const Files files;
  return files;
}

// The least that reading the file once costs: every byte through one small
// buffer, nothing kept.
void BM_ReadNoCrBookOnce(benchmark::State& state) {
  std::vector<char> chunk(64 * 1024);
  for (auto _ : state) {
    const DataFile file = OpenDataFileForReading(TheFiles().Book());
    std::size_t total = 0;
    for (std::size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), file.Handle())) > 0;) total += got;
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_ReadNoCrBookOnce)->Unit(benchmark::kMillisecond);

void BM_ShowChapterOfNoCrBook(benchmark::State& state) {
  ScriptureStore store(LoadCatalogue(TheFiles().Folder()).prefixes);
  std::size_t size = 0;
  for (auto _ : state) {
    std::string book = "GEN";
    const std::string text = store.GetPassage(book, 1, std::nullopt);
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  if (size == 0) state.SkipWithError("the chapter was not found");
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_ShowChapterOfNoCrBook)->Unit(benchmark::kMillisecond);

void CloseWith(benchmark::State& state, const std::string& path) {
  SessionRecord record;
  record.savePosition = 1;
  for (auto _ : state) {
    record.position.caret++;
    WriteSessionFile(path, record);
  }
}

void BM_CloseWithOneRecordSession(benchmark::State& state) { CloseWith(state, TheFiles().SmallSession()); }
BENCHMARK(BM_CloseWithOneRecordSession)->Unit(benchmark::kMillisecond);

void BM_CloseWithSparse2GbSession(benchmark::State& state) { CloseWith(state, TheFiles().SparseSession()); }
BENCHMARK(BM_CloseWithSparse2GbSession)->Unit(benchmark::kMillisecond);

// The figures reported beside the table, and what they were measured on.
const std::vector<bench::RatioReporter::Figure> kFigures = {
    {"BM_ShowChapterOfNoCrBook", "BM_ReadNoCrBookOnce", 0, 3.0},
    {"BM_CloseWithSparse2GbSession", "BM_CloseWithOneRecordSession", 10.0}};
// Writes the files before anything is timed.
std::string ReportNote() {
  return "files: a 32 MB book file without a CR, and a 2 GB sparse setting.bib, made in " + TheFiles().Folder();
}

}  // namespace
}  // namespace vl

int main(int argc, char** argv) { return vl::bench::RunCoreBenchmarks(argc, argv, vl::kFigures, vl::ReportNote); }

// The importer's marker against the plain rule: with --force an import
// replaces an entry only when every file in it is listed in the marker an
// earlier import left, and takes away such an entry that it no longer
// writes; any other entry in its way stops it before anything is written,
// and the user's files stay byte for byte.

#include <fuzzer/FuzzedDataProvider.h>

#include <filesystem>
#include <map>
#include <set>

#include "fuzz_support.h"
#include "import/data_folder.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kPaths = {"bible.dat",      "ot/A.txt",  "ot/B.txt",  "nt/A.txt",
                                         "dictionary.txt", "names.txt", "units.rtf", "notes.txt"};
const std::set<std::string> kImportEntries = {"bible.dat", "ot", "nt", "dictionary.txt", "names.txt", "units.rtf"};

std::string TopOf(const std::string& path) { return path.substr(0, path.find('/')); }

// A relative path of plain parts, without control characters.
bool NamesAFileBelow(const std::string& line) {
  if (line.empty() || line.front() == '/') return false;
  for (const char c : line) {
    if (static_cast<unsigned char>(c) < 0x20) return false;
  }
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find('/', start);
    const std::string part = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

std::map<std::string, std::string> Files(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().lexically_relative(root).generic_string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const fuzz::Folder& folder = fuzz::TheFolder();
  const fs::path target = folder / "out";
  fs::remove_all(target);
  fs::create_directories(target);

  std::map<std::string, std::string> before;
  for (const std::string& path : kPaths) {
    if (in.ConsumeBool()) before[path] = in.ConsumeRandomLengthString(8);
  }
  std::string marker;
  for (const std::string& path : kPaths) {
    if (in.ConsumeBool()) marker += path + (in.ConsumeBool() ? "\n" : "\r\n");
  }
  marker += in.ConsumeRemainingBytesAsString();
  if (!before.empty() || !marker.empty()) before[vl::import::kImportMarker] = marker;
  for (const auto& [path, bytes] : before) folder.Write("out/" + path, bytes);

  // The plain rule: the marker's lines, and the entries they cover whole.
  // CR LF, a CR alone or a LF alone ends a line.
  std::set<std::string> listed;
  std::string line;
  for (std::size_t i = 0; i <= marker.size(); ++i) {
    const bool end = i == marker.size() || marker[i] == '\r' || marker[i] == '\n';
    if (!end) {
      line += marker[i];
      continue;
    }
    if (!line.empty() && line[0] != '#') listed.insert(line);
    line.clear();
    if (i < marker.size() && marker[i] == '\r' && i + 1 < marker.size() && marker[i + 1] == '\n') ++i;
  }
  bool refused = false;
  for (const auto& [path, bytes] : before) {
    if (kImportEntries.count(TopOf(path)) && !listed.count(path)) refused = true;
  }

  try {
    vl::import::DataFolderWriter writer(target, true);
    writer.Add("ot/A.txt", "new genesis");
    writer.Add("bible.dat", "new catalogue");
    writer.Commit();
    FUZZ_CHECK(!refused);
  } catch (const vl::import::ImportError&) {
    FUZZ_CHECK(refused);
    FUZZ_CHECK(Files(target) == before);
    return 0;
  }
  // What the earlier import wrote and this one does not goes too: an entry
  // that a plain marker line begins with, every file in it listed.
  std::set<std::string> earlierTops;
  for (const std::string& line : listed) {
    if (NamesAFileBelow(line)) earlierTops.insert(TopOf(line));
  }
  const auto stale = [&](const std::string& top) {
    if (top == "ot" || top == "bible.dat" || top == vl::import::kImportMarker || !earlierTops.count(top)) return false;
    for (const auto& [path, bytes] : before) {
      if (TopOf(path) == top && !listed.count(path)) return false;
    }
    return true;
  };
  std::map<std::string, std::string> expected;
  for (const auto& [path, bytes] : before) {
    if (TopOf(path) != "ot" && path != "bible.dat" && path != vl::import::kImportMarker && !stale(TopOf(path))) {
      expected[path] = bytes;
    }
  }
  expected["ot/A.txt"] = "new genesis";
  expected["bible.dat"] = "new catalogue";
  std::map<std::string, std::string> after = Files(target);
  FUZZ_CHECK(after.count(vl::import::kImportMarker) == 1);
  after.erase(vl::import::kImportMarker);
  FUZZ_CHECK(after == expected);
  return 0;
}

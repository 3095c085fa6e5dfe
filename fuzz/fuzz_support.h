#pragma once

// What every fuzz target shares: a check that stops the run with the input
// that broke it, the line rule written the plain way, and a private folder
// for the targets that read files.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#define FUZZ_CHECK(condition)                                                        \
  do {                                                                               \
    if (!(condition)) {                                                              \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                  \
    }                                                                                \
  } while (false)

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The line rule: CR LF or a lone CR ends a line, a lone LF stays inside it,
// and a last line without an end is still a line. Each CR is found with
// find and the line taken whole: the targets feed it megabyte lines, which
// scanned and copied a character at a time under the fuzzer's
// instrumentation made each such run take a tenth of a second.
inline std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t cr = text.find('\r');
    lines.emplace_back(text.substr(0, cr));
    if (cr == std::string_view::npos) break;
    text.remove_prefix(cr + 1);
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  return lines;
}

// The lines as a reader that keeps at most longest characters of a line
// gives them: each longer line cut to its beginning, flagged in cut.
inline std::vector<std::string> CutLines(std::vector<std::string> lines, std::size_t longest,
                                         std::vector<bool>* cut = nullptr) {
  if (cut) cut->clear();
  for (std::string& line : lines) {
    if (cut) cut->push_back(line.size() > longest);
    if (line.size() > longest) line.resize(longest);
  }
  return lines;
}

// ASCII upper case: enough for models that only compare upper-cased ASCII.
inline std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// A folder of this process's own under the temporary folder, removed at exit.
class Folder {
 public:
  Folder() {
    // In memory where the system offers it: the file targets write every run.
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    path_ = base / ("versalume-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path_);
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string operator/(std::string_view relative) const { return (path_ / relative).string(); }
  void Write(std::string_view relative, std::string_view bytes) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string Read(std::string_view relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::filesystem::path path_;
};

inline const Folder& TheFolder() {
  static const Folder folder;
  return folder;
}

}  // namespace fuzz

// Map files: every whole 16-byte record is read, in file order, with its name
// of 15 bytes and its chapter byte, and encodes back to the same 16 bytes;
// bytes after the last whole record are never read.

#include "core/store/map_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::AsText(data, size);
  const fuzz::Folder& folder = fuzz::TheFolder();
  folder.Write("ot/map.txt", bytes);
  const std::vector<vl::BookRecord> records = vl::ReadMapFile(folder / "ot/");
  FUZZ_CHECK(records.size() == size / 16);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string_view raw = bytes.substr(16 * i, 16);
    FUZZ_CHECK(records[i].name == raw.substr(0, 15));
    FUZZ_CHECK(records[i].chapters == static_cast<std::uint8_t>(raw[15]));
    FUZZ_CHECK(vl::EncodeBookRecord(records[i].name, records[i].chapters) == raw);
    std::string listed = records[i].name;
    while (!listed.empty() && listed.back() == ' ') listed.pop_back();
    while (!listed.empty() && listed.front() == ' ') listed.erase(0, 1);
    FUZZ_CHECK(vl::ListedName(records[i]) == listed);
  }
  return 0;
}

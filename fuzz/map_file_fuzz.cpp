// Map files: every whole record is read, in file order, with its name and its
// chapter byte: 16-byte records with names of 15 bytes in a Windows-1252
// folder, 64-byte records with names of 63 bytes in a UTF-8 one, the bytes
// kept as they are however damaged; bytes after the last whole record are
// never read. A record encodes back to the same bytes when its name is what
// an encoder writes: 15 characters at most, blank-padded.

#include "core/store/map_file.h"
#include "core/text/utf8.h"
#include "fuzz_support.h"

namespace {

std::string Listed(std::string name) {
  while (!name.empty() && name.back() == ' ') name.pop_back();
  while (!name.empty() && name.front() == ' ') name.erase(0, 1);
  return name;
}

void CheckRecords(std::string_view bytes, vl::TextEncoding encoding) {
  const std::size_t size = encoding == vl::TextEncoding::kUtf8 ? 64 : 16;
  const fuzz::Folder& folder = fuzz::TheFolder();
  const std::vector<vl::BookRecord> records = vl::ReadMapFile(folder / "ot/", encoding);
  FUZZ_CHECK(records.size() == bytes.size() / size);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string_view raw = bytes.substr(size * i, size);
    FUZZ_CHECK(records[i].name == raw.substr(0, size - 1));
    FUZZ_CHECK(records[i].chapters == static_cast<std::uint8_t>(raw[size - 1]));
    FUZZ_CHECK(vl::ListedName(records[i]) == Listed(records[i].name));
    const std::string encoded = vl::EncodeBookRecord(records[i].name, records[i].chapters, encoding);
    FUZZ_CHECK(encoded.size() == size && encoded.back() == raw.back());
    if (encoding == vl::TextEncoding::kWindows1252) {
      FUZZ_CHECK(encoded == raw);
      continue;
    }
    // A valid name of at most 15 characters before its padding is written back whole.
    std::string name = records[i].name;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (vl::utf8::IsValid(name) && vl::utf8::CharacterCount(name) <= vl::kBookNameSize) FUZZ_CHECK(encoded == raw);
    // Otherwise it is cut to whole characters, which a valid name keeps valid.
    if (vl::utf8::IsValid(name)) FUZZ_CHECK(vl::utf8::IsValid(encoded.substr(0, size - 1)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::AsText(data, size);
  fuzz::TheFolder().Write("ot/map.txt", bytes);
  CheckRecords(bytes, vl::TextEncoding::kWindows1252);
  CheckRecords(bytes, vl::TextEncoding::kUtf8);
  return 0;
}

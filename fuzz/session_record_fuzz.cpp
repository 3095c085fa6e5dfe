// The session record: 15 bytes decode and encode back to themselves, and the
// file written over any old content holds the new record followed by the old
// bytes past record 1, whether it is copied (a short file) or written in
// place (a file with a long tail of holes).

#include <filesystem>

#include "core/session/session_record.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::AsText(data, size);
  const vl::SessionRecord record = vl::DecodeSession(bytes);
  const std::string encoded = vl::EncodeSession(record);
  FUZZ_CHECK(encoded.size() == vl::kSessionRecordSize);
  if (size >= vl::kSessionRecordSize) {
    FUZZ_CHECK(encoded == bytes.substr(0, vl::kSessionRecordSize));
  } else {
    FUZZ_CHECK(encoded == std::string(vl::kSessionRecordSize, '\0'));
  }

  // The input is the old file; the new record is its bytes read backwards.
  const fuzz::Folder& folder = fuzz::TheFolder();
  folder.Write("setting.bib", bytes);
  std::string reversed(bytes.rbegin(), bytes.rend());
  reversed.resize(vl::kSessionRecordSize, '\x5A');
  const vl::SessionRecord next = vl::DecodeSession(reversed);
  vl::WriteSessionFile(folder / "setting.bib", next);
  const std::string tail = size > vl::kSessionRecordSize ? std::string(bytes.substr(vl::kSessionRecordSize)) : "";
  FUZZ_CHECK(folder.Read("setting.bib") == reversed + tail);
  FUZZ_CHECK(vl::EncodeSession(vl::ReadSessionFile(folder / "setting.bib")) == reversed);

  // The same old file made longer than the copied tail by holes.
  folder.Write("setting.bib", bytes);
  const std::uintmax_t longSize = vl::kSessionRecordSize + vl::kSessionTailCopied + 1 + size;
  std::filesystem::resize_file(folder / "setting.bib", longSize);
  vl::WriteSessionFile(folder / "setting.bib", next);
  const std::string written = folder.Read("setting.bib");
  FUZZ_CHECK(written.size() == longSize);
  FUZZ_CHECK(written.substr(0, vl::kSessionRecordSize) == reversed);
  FUZZ_CHECK(written.compare(vl::kSessionRecordSize, tail.size(), tail) == 0);
  FUZZ_CHECK(written.find_first_not_of('\0', vl::kSessionRecordSize + tail.size()) == std::string::npos);
  return 0;
}

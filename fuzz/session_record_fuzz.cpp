// The session record: 15 bytes decode and encode back to themselves, and the
// file written over any old content holds the new record followed by the old
// bytes past record 1.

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
  return 0;
}

#include "core/session/session_record.h"

#include "core/files/data_files.h"

namespace vl {
namespace {

template <typename T>
void Put(std::string& out, T value) {
  auto u = static_cast<std::make_unsigned_t<T>>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    out += static_cast<char>(u & 0xFF);
    u = static_cast<decltype(u)>(u >> 8);
  }
}

template <typename T>
T Get(std::string_view bytes, std::size_t offset) {
  std::make_unsigned_t<T> u = 0;
  for (std::size_t i = sizeof(T); i-- > 0;) {
    u = static_cast<decltype(u)>((u << 8) | static_cast<unsigned char>(bytes[offset + i]));
  }
  return static_cast<T>(u);
}

}  // namespace

std::string EncodeSession(const SessionRecord& r) {
  std::string out;
  out.reserve(kSessionRecordSize);
  for (auto b : r.reserved) out += static_cast<char>(b);
  Put(out, r.savePosition);
  Put(out, r.position.testament);
  Put(out, r.position.book);
  Put(out, r.position.chapter);
  Put(out, r.position.caret);
  return out;
}

SessionRecord DecodeSession(std::string_view bytes) {
  SessionRecord r;
  if (bytes.size() < kSessionRecordSize) return r;
  for (std::size_t i = 0; i < r.reserved.size(); ++i) r.reserved[i] = static_cast<std::uint8_t>(bytes[i]);
  r.savePosition = Get<std::uint8_t>(bytes, 4);
  r.position.testament = Get<std::int16_t>(bytes, 5);
  r.position.book = Get<std::int16_t>(bytes, 7);
  r.position.chapter = Get<std::int16_t>(bytes, 9);
  r.position.caret = Get<std::int32_t>(bytes, 11);
  return r;
}

SessionRecord ReadSessionFile(std::string_view path) { return DecodeSession(ReadRecordFile(path)); }

void WriteSessionFile(std::string_view path, const SessionRecord& record) {
  WriteRecordFile(path, 0, EncodeSession(record));
}

}  // namespace vl

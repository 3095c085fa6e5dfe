#include "core/text/fold_table.h"

#include <optional>

namespace vl::folding {
namespace {

bool Continues(std::uint32_t byte) { return (byte & 0xC0) == 0x80; }

// The code point of head's bytes followed by last, if they are a
// well-formed character of one to three bytes.
std::optional<char32_t> CodePoint(std::uint32_t head, std::uint32_t last) {
  if (head == 0) {
    if (last < 0x80) return last;
    return std::nullopt;
  }
  if (!Continues(last)) return std::nullopt;
  if (head >= 0xC2 && head <= 0xDF) return (head & 0x1F) << 6 | (last & 0x3F);
  const std::uint32_t lead = head >> 8, second = head & 0xFF;
  if (lead < 0xE0 || lead > 0xEF || !Continues(second)) return std::nullopt;
  if (lead == 0xE0 && second < 0xA0) return std::nullopt;  // overlong
  if (lead == 0xED && second > 0x9F) return std::nullopt;  // a surrogate
  return (lead & 0x0F) << 12 | (second & 0x3F) << 6 | (last & 0x3F);
}

// Zero until a page is needed: they take no room in the program file.
constinit FoldTable::Slots plainPages{};
constinit FoldTable::Slots barePages{};

}  // namespace

FoldTable FoldTable::For(bool ignoreAccents) {
  return ignoreAccents ? FoldTable(barePages, true) : FoldTable(plainPages, false);
}

const FoldPage* FoldTable::Build(std::uint32_t head) const {
  auto* page = new FoldPage;
  for (std::uint32_t last = 0; last < 256; ++last) {
    const std::optional<char32_t> ch = CodePoint(head, last);
    if (ch) {
      page->entries[last] = FoldCodePoint(*ch, ignoreAccents_);
    } else {
      page->entries[last].length = kUnread;
    }
  }
  const FoldPage* expected = nullptr;
  if ((*slots_)[head].compare_exchange_strong(expected, page, std::memory_order_acq_rel)) return page;
  delete page;
  return expected;
}

}  // namespace vl::folding

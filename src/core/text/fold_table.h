#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "core/text/code_point_folding.h"

namespace vl::folding {

struct FoldPage {
  std::array<FoldedChar, 256> entries;
};

// The foldings of every character of one to three bytes, found by its bytes
// alone: a page for all of a character's bytes but the last, an entry for
// the last. Entries for byte sequences that are no character (a byte that
// does not continue, an overlong form, a surrogate) say so, so that a reader
// checks nothing else. A page is worked out the first time a text needs it
// (a polytonic Greek Bible needs about six); pages are never freed, and a
// page two threads build at once is kept once.
class FoldTable {
 public:
  // length of an entry whose bytes are no character of one to three bytes.
  static constexpr std::uint8_t kUnread = 0xFF;
  // The bytes before the last one: none (ASCII), one lead byte up to 0xDF,
  // or a lead byte and a second byte up to 0xEFBF.
  static constexpr std::size_t kPages = 0xF000;
  using Slots = std::array<std::atomic<const FoldPage*>, kPages>;

  static FoldTable For(bool ignoreAccents);

  // sequence: the character's one to three bytes as a big-endian number,
  // its last byte lowest (0x41 for A, 0xCEB1 for α, 0xE1BC80 for ἀ).
  const FoldedChar& Of(std::uint32_t sequence) const {
    const FoldPage* page = (*slots_)[sequence >> 8].load(std::memory_order_acquire);
    if (page == nullptr) [[unlikely]]
      page = Build(sequence >> 8);
    return page->entries[sequence & 0xFF];
  }

 private:
  FoldTable(Slots& slots, bool ignoreAccents) : slots_(&slots), ignoreAccents_(ignoreAccents) {}
  const FoldPage* Build(std::uint32_t head) const;

  Slots* slots_;
  bool ignoreAccents_;
};

}  // namespace vl::folding

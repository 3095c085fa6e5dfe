#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/canon/verse_key.h"

namespace sword {
class SWMgr;
class SWModule;
class VerseKey;
}  // namespace sword

// A SWORD commentary module read through the library's own C++ API: its
// entries by canonical verse, and the references they cite resolved to
// canonical passages.
namespace vl::import {

// One entry as the module holds it, raw OSIS in UTF-8.
struct RawNote {
  VerseRange range;  // verse 0: an introduction (chapter 0 too: the book's)
  std::string markup;
};

struct RawCommentary {
  std::vector<RawNote> notes;        // canonical order
  std::size_t indexed = 0;           // entries the module's index gives a size
  std::size_t readBackEmpty = 0;     // of them, entries the library gives back empty
  std::size_t outsideCanon = 0;      // entries on books outside the 66
  bool byChapter = false;            // every note stands at a chapter's first verse
};

class SwordCommentary {
 public:
  // Throws ImportError when the module is missing or keyed by no verses.
  SwordCommentary(const std::string& swordPath, const std::string& moduleName);
  ~SwordCommentary();
  SwordCommentary(const SwordCommentary&) = delete;
  SwordCommentary& operator=(const SwordCommentary&) = delete;

  // Every entry with its verses: a note linked to the verses after it (one
  // note on several) covers them all, and a commentary whose notes all
  // stand at chapters' first verses comments on whole chapters.
  // bookDone(i) after each of the 66 books, i from 0.
  RawCommentary ReadNotes(const std::function<void(int)>& bookDone = {}) const;

  // The canonical passages an osisRef names ('mr 2:22', 'lu 15:4 lu 15:6',
  // 'Ps.23.1-Ps.23.6', 'Scofield:Mt 4:8'), a reference without a book taken
  // in context's; empty when it names no verse that exists.
  std::vector<VerseRange> Resolve(std::string_view osisRef, const VerseKey& context) const;

 private:
  std::unique_ptr<sword::SWMgr> mgr_;
  sword::SWModule* module_ = nullptr;
  std::unique_ptr<sword::VerseKey> key_;  // the module's versification
};

}  // namespace vl::import

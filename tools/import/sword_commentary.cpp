/*
 * Wraps a SWORD commentary module. The constructor finds the module and keeps a verse key in its
 * versification with normalisation off and introductions on. ReadNotes walks that key over every
 * testament, book, chapter and verse, introductions included, reading each raw entry. It merges an
 * entry linked to the verse before into the previous note and, when every verse note sits on verse
 * 1, widens those notes to whole chapters. Resolve parses a reference with a copy of the same key
 * placed at the context verse and maps each parsed range back to canonical books. ReadNotes moves
 * the shared key_ and the module's own key, leaving both at its last position.
 */
#include "import/sword_commentary.h"

#include <listkey.h>
#include <rawverse.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>
#include <zverse.h>
#include <zverse4.h>

#include <cctype>
#include <optional>

#include "core/canon/canon_books.h"
#include "import/data_folder.h"

namespace vl::import {
namespace {

// The size the module's index gives the entry at key; nothing for a
// driver whose index this does not know.
std::optional<unsigned long> IndexedSize(const sword::SWModule& module, const sword::VerseKey& key) {
  const char testament = key.getTestament();
  const long index = key.getTestamentIndex();
  long start = 0;
  unsigned long buffer = 0;
  // Each driver keeps entry sizes in a field of its own width, so each cast calls that driver's
  // findOffset with a matching size type; only the compressed drivers take the buffer argument.
  if (const auto* z4 = dynamic_cast<const sword::zVerse4*>(&module)) {
    unsigned long size = 0;
    z4->findOffset(testament, index, &start, &size, &buffer);
    return size;
  }
  if (const auto* z = dynamic_cast<const sword::zVerse*>(&module)) {
    unsigned short size = 0;
    z->findOffset(testament, index, &start, &size, &buffer);
    return size;
  }
  if (const auto* r = dynamic_cast<const sword::RawVerse*>(&module)) {
    unsigned short size = 0;
    r->findOffset(testament, index, &start, &size);
    return size;
  }
  // For any other driver no size is known, and ReadNotes counts none of its entries as indexed.
  return std::nullopt;
}

// Only books whose OSIS name the canon knows are mapped; chapter and verse keep SWORD's numbers, 0
// included for introductions.
std::optional<VerseKey> Canonical(const sword::VerseKey& key) {
  const std::optional<int> book = BookOfOsis(key.getOSISBookName());
  if (!book) return std::nullopt;
  return VerseKey{*book, key.getChapter(), key.getVerse()};
}

// Chapter or verse 0, or a number past the book's or chapter's end, is not a real verse here.
bool Exists(const sword::VerseKey& key) {
  return key.getChapter() >= 1 && key.getChapter() <= key.getChapterMax() && key.getVerse() >= 1 &&
         key.getVerse() <= key.getVerseMax();
}

}  // namespace

SwordCommentary::SwordCommentary(const std::string& swordPath, const std::string& moduleName)
    : mgr_(swordPath.empty() ? std::make_unique<sword::SWMgr>() : std::make_unique<sword::SWMgr>(swordPath.c_str())),
      module_(mgr_->getModule(moduleName.c_str())) {
  if (!module_) throw ImportError("the commentary module '" + moduleName + "' is not installed");
  // createKey hands over an owned key; it is kept only if it is a VerseKey, and release before
  // reset leaves it with a single owner.
  std::unique_ptr<sword::SWKey> key(module_->createKey());
  if (auto* verseKey = dynamic_cast<sword::VerseKey*>(key.get())) {
    key.release();
    key_.reset(verseKey);
  } else {
    throw ImportError("the commentary module '" + moduleName + "' is not keyed by verses");
  }
  // These settings let ReadNotes set exact positions, including 0 for introductions, without the
  // key moving them.
  key_->setAutoNormalize(false);
  key_->setIntros(true);
}

SwordCommentary::~SwordCommentary() = default;

RawCommentary SwordCommentary::ReadNotes(const std::function<void(int)>& bookDone) const {
  RawCommentary result;
  sword::VerseKey& key = *key_;
  // previous is a scratch key in the same versification, used only to test links.
  sword::VerseKey previous(key);
  bool onlyFirstVerses = true;
  std::size_t verseNotes = 0;
  int booksDone = 0;
  for (char testament = 1; testament <= 2; ++testament) {
    key.setTestament(testament);
    for (char book = 1; book <= key.getBookMax(); ++book) {
      key.setBook(book);
      // Chapter and verse 0 place the key on the book's introduction before Canonical reads the
      // book name.
      key.setChapter(0);
      key.setVerse(0);
      const std::optional<VerseKey> bookKey = Canonical(key);
      for (int chapter = 0; chapter <= key.getChapterMax(); ++chapter) {
        key.setChapter(chapter);
        // Chapter 0 holds only its introduction, so it gets verse 0 alone.
        key.setVerse(chapter == 0 ? 0 : 1);
        const int verses = chapter == 0 ? 0 : key.getVerseMax();
        for (int verse = 0; verse <= verses; ++verse) {
          key.setVerse(verse);
          module_->setKey(key);
          std::string markup = module_->getRawEntry();
          // indexed counts entries that have a nonzero size in the index, even those outside the
          // canon; readBackEmpty counts the ones among them that the module returned empty.
          const std::optional<unsigned long> size = IndexedSize(*module_, key);
          if (size && *size > 0) {
            ++result.indexed;
            if (markup.empty()) ++result.readBackEmpty;
          }
          if (markup.empty()) continue;
          if (!bookKey) {
            ++result.outsideCanon;
            continue;
          }
          const VerseKey at{bookKey->book, chapter, verse};
          // A verse linked to the one before shares its note.
          if (verse > 1 && !result.notes.empty() && result.notes.back().range.last == VerseKey{at.book, chapter, verse - 1}) {
            previous = key;
            previous.setVerse(verse - 1);
            if (module_->isLinked(&previous, &key)) {
              result.notes.back().range.last = at;
              continue;
            }
          }
          // Introductions neither count as verse notes nor clear onlyFirstVerses.
          if (verse > 0) {
            ++verseNotes;
            if (verse != 1) onlyFirstVerses = false;
          }
          result.notes.push_back({VerseRange::Single(at), std::move(markup)});
        }
      }
      // bookDone gets the number of canonical books finished before this one, so a book outside
      // the canon repeats the index of the canonical book after it; no call is made once 66
      // canonical books are done.
      if (bookDone && booksDone < kCanonBooks) bookDone(booksDone);
      if (bookKey) ++booksDone;
    }
  }
  // At least one verse note is required, so a module holding only introductions stays verse-based.
  result.byChapter = onlyFirstVerses && verseNotes > 0;
  if (result.byChapter) {
    for (RawNote& note : result.notes) {
      if (note.range.first.verse != 1) continue;
      // The key is set by OSIS name because notes hold canonical numbers rather than the module's
      // book index; getVerseMax then widens a note at 1:1 to the last verse of its chapter.
      key.setBookName(std::string(CanonBookNumbered(note.range.first.book)->osis).c_str());
      key.setChapter(note.range.first.chapter);
      key.setVerse(1);
      note.range.last.verse = key.getVerseMax();
    }
  }
  return result;
}

std::vector<VerseRange> SwordCommentary::Resolve(std::string_view osisRef, const VerseKey& context) const {
  std::string text(osisRef);
  // 'Scofield:Mt 4:8' points at the module's own note on that verse.
  if (const std::size_t colon = text.find(':'); colon != std::string::npos && colon > 0 &&
                                                 text.find_first_of(" .") > colon && !std::isdigit(static_cast<unsigned char>(text[0]))) {
    text.erase(0, colon + 1);
  }
  sword::VerseKey parser(*key_);
  // Introductions are off on this copy only, so context chapter and verse below 1 are raised to 1
  // to stay addressable.
  parser.setIntros(false);
  parser.setBookName(std::string(CanonBookNumbered(context.book)->osis).c_str());
  parser.setChapter(context.chapter < 1 ? 1 : context.chapter);
  parser.setVerse(context.verse < 1 ? 1 : context.verse);
  // The context's text is the default key, so a reference without a book is read against the
  // context's book.
  sword::ListKey list = parser.parseVerseList(text.c_str(), parser.getText(), true);
  std::vector<VerseRange> ranges;
  for (int i = 0; i < list.getCount(); ++i) {
    const auto* element = dynamic_cast<const sword::VerseKey*>(list.getElement(i));
    if (!element) continue;
    const sword::VerseKey lower = element->getLowerBound(), upper = element->getUpperBound();
    // A parsed range is dropped when either bound is no real verse, lies outside the canon, or
    // ends before it starts.
    if (!Exists(lower) || !Exists(upper)) continue;
    const auto first = Canonical(lower), last = Canonical(upper);
    if (!first || !last || *last < *first) continue;
    ranges.push_back({*first, *last});
  }
  return ranges;
}

}  // namespace vl::import

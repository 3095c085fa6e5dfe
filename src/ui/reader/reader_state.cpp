/*
 * Holds the Bible and passage shown and signals listeners, keeping passage announcements back
 * while any Hold lives.
 */
#include "ui/reader/reader_state.h"

#include "core/library/edition_title.h"
#include "core/text/strings.h"

namespace vl {

ReaderState::ReaderState(QObject* parent) : QObject(parent) {}

void ReaderState::ShowBible(CatalogueFolder folder, Catalogue catalogue, ListSelector* selector) {
  folder_ = std::move(folder);
  catalogue_ = std::move(catalogue);
  // A new store is built for the new catalogue.
  store_.emplace(catalogue_.prefixes, selector, catalogue_.encoding, catalogue_.books);
  store_->SetTitle(std::string(TrimBlanks(ShownTitle(catalogue_.title, kLongestShownTitle, catalogue_.encoding))));
  // The passage named offsets of the Bible left.
  passage_ = {};
  replacing_ = false;
  const bool hadCaretVerse = caretVerse_.has_value();
  caretVerse_.reset();
  Q_EMIT bibleChanged();
  // caretVerseChanged is emitted only when there was a caret verse before.
  if (hadCaretVerse) Q_EMIT caretVerseChanged();
}

void ReaderState::ShowPassage(ShownPassage passage, std::size_t caret) {
  passage_ = std::move(passage);
  replacing_ = false;
  const ShownVerse* verse = passage_.VerseAt(caret);
  caretVerse_ = verse ? std::optional(verse->key) : std::nullopt;
  // While held, only a flag is set; the last Hold to end announces the latest passage once.
  if (holds_ > 0) {
    unannounced_ = true;
    return;
  }
  Announce();
}

void ReaderState::Announce() {
  unannounced_ = false;
  Q_EMIT passageShown();
  Q_EMIT caretVerseChanged();
}

void ReaderState::MoveCaret(std::size_t caret) {
  // The offsets of the passage left would name a verse not in sight.
  if (replacing_) return;
  const ShownVerse* verse = passage_.VerseAt(caret);
  const std::optional<VerseKey> key = verse ? std::optional(verse->key) : std::nullopt;
  // A caret move within the same verse signals nothing.
  if (key == caretVerse_) return;
  caretVerse_ = key;
  if (holds_ == 0) Q_EMIT caretVerseChanged();
}

ReaderState::Hold::~Hold() {
  // A moved-from Hold does nothing. The others count down, and only the last one announces, and
  // only when a passage was shown while held.
  if (!state_ || --state_->holds_ > 0 || !state_->unannounced_) return;
  state_->Announce();
}

}  // namespace vl

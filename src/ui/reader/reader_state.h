#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <optional>
#include <utility>

#include "core/canon/verse_key.h"
#include "core/library/bible_library.h"
#include "core/reading/shown_passage.h"
#include "core/session/catalogue.h"
#include "core/session/catalogue_location.h"
#include "core/search/text_matcher.h"
#include "core/store/scripture_store.h"
#include "ui/reader/user_notes.h"

namespace vl {

// What the reader shows: the library, the Bible shown and the passage shown,
// in verse keys. The main window reports here; the View menu, the
// dictionaries and every pane beside the passage listen, and ask the main
// window for a passage through it.
class ReaderState : public QObject {
  Q_OBJECT

 public:
  explicit ReaderState(QObject* parent = nullptr);

  const BibleLibrary& Library() const { return library_; }
  void SetLibrary(BibleLibrary library) { library_ = std::move(library); }

  // The Bible shown: its folder, catalogue and store. The store moves the
  // main window's lists through selector when a passage is read.
  void ShowBible(CatalogueFolder folder, Catalogue catalogue, ListSelector* selector);
  bool HasBible() const { return store_.has_value(); }
  const CatalogueFolder& Folder() const { return folder_; }
  const Catalogue& BibleCatalogue() const { return catalogue_; }
  ScriptureStore& Store() { return *store_; }

  // How the Bible shown is written.
  TextEncoding Encoding() const { return catalogue_.encoding; }
  // Whether searches and finds leave accents (and Hebrew points) aside.
  bool IgnoreAccents() const { return ignoreAccents_; }
  void SetIgnoreAccents(bool ignore) { ignoreAccents_ = ignore; }
  // The rules a search or find in the Bible shown matches by.
  MatchRules SearchRules(bool wordSearch) const { return {Encoding(), wordSearch, ignoreAccents_}; }

  // The passage the view now shows, the caret at caret.
  void ShowPassage(ShownPassage passage, std::size_t caret);
  const ShownPassage& Passage() const { return passage_; }
  // The caret moved in the passage view.
  void MoveCaret(std::size_t caret);
  // The view's text is about to be replaced: until the next ShowPassage its
  // caret is in a text whose verses are not known yet, and names none.
  void ReplacingPassage() { replacing_ = true; }
  std::optional<VerseKey> CaretVerse() const { return caretVerse_; }

  // While one is held, passages shown are announced once, the last of them,
  // when the last hold ends: a lookup whose lists show a chapter first shows
  // one passage, not two.
  class Hold {
   public:
    explicit Hold(ReaderState& state) : state_(&state) { ++state.holds_; }
    Hold(Hold&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    Hold& operator=(Hold&&) = delete;
    ~Hold();

   private:
    ReaderState* state_;
  };
  [[nodiscard]] Hold HoldAnnouncements() { return Hold(*this); }

  // The reader's bookmarks, highlights and notes, in verse keys.
  UserNotes& Notes() { return notes_; }
  const UserNotes& Notes() const { return notes_; }

  // What a pane asks of the main window.
  void RequestVerse(const VerseKey& key) { Q_EMIT verseRequested(key); }
  void RequestReference(const QString& reference) { Q_EMIT referenceRequested(reference); }

 Q_SIGNALS:
  void bibleChanged();
  // A passage was shown; caretVerseChanged follows it, whether the verse
  // at the caret changed or not.
  void passageShown();
  // The verse at the caret is another, or none.
  void caretVerseChanged();
  void verseRequested(const vl::VerseKey& key);
  void referenceRequested(const QString& reference);

 private:
  void Announce();

  UserNotes notes_;
  BibleLibrary library_;
  CatalogueFolder folder_;
  Catalogue catalogue_;
  std::optional<ScriptureStore> store_;
  ShownPassage passage_;
  std::optional<VerseKey> caretVerse_;
  int holds_ = 0;
  bool ignoreAccents_ = false;
  bool unannounced_ = false;
  bool replacing_ = false;  // the view's text is being replaced
};

}  // namespace vl

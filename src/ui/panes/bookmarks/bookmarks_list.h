#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/canon/verse_key.h"
#include "core/notes/notes_store.h"

class QLineEdit;
class QTreeWidget;

namespace vl {

// The Bookmarks pane's content: every bookmark with its reference, the first
// words of the verse in the Bible shown, its date and folder; a filter box
// above. In the list, Enter opens the bookmark, Delete removes it and Ctrl+Z
// brings back the last removed, whole (date and folder kept).
class BookmarksList : public QWidget {
  Q_OBJECT

 public:
  // The start of a verse's text in the Bible shown; empty when it has none.
  using FirstWords = std::function<QString(const VerseRange&)>;

  BookmarksList(NotesStore& store, FirstWords firstWords, QWidget* parent = nullptr);

  // Reads the store again: after a bookmark was toggled elsewhere, or
  // another Bible is shown.
  void Reload();
  // The bookmarks listed, in order, as the filter leaves them.
  std::vector<VerseRange> ListedRanges() const;

 Q_SIGNALS:
  void openRequested(const vl::VerseRange& range);
  // A change the store refused, in words for a message box.
  void storeFailed(const QString& message);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Lists what the filter lets through, keeping keep current if listed.
  void Fill(const std::optional<VerseRange>& keep);
  std::optional<VerseRange> CurrentRange() const;
  void OpenCurrent();
  void RemoveCurrent();
  void UndoRemove();
  bool Guarded(const std::function<void()>& change);

  NotesStore& store_;
  FirstWords firstWords_;
  QLineEdit* filter_;
  QTreeWidget* list_;
  std::vector<Bookmark> bookmarks_;  // as listed before filtering
  std::vector<Bookmark> removed_;    // most recent last, for Ctrl+Z
};

}  // namespace vl

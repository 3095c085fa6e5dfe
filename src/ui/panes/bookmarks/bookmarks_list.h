#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/canon/verse_key.h"
#include "core/notes/notes_store.h"
#include "ui/panes/bookmarks/bookmarks_model.h"

class QLineEdit;
class QTreeView;

namespace vl {

class UserNotes;

// The Bookmarks pane's list: every bookmark with its reference, the first
// words of the verse in the Bible shown, its date and folder; a filter box
// above. In the list, Enter opens the bookmark, Delete removes it, Ctrl+Z
// brings back the last removed, whole (date and folder kept), and F2 names
// its folder.
class BookmarksList : public QWidget {
  Q_OBJECT

 public:
  using FirstWords = BookmarksModel::FirstWords;

  BookmarksList(UserNotes& notes, FirstWords firstWords, QWidget* parent = nullptr);

  // Reads the store again, keeping the bookmark under the cursor.
  void Reload();
  // Another Bible is shown: the verses' words are its own.
  void BibleChanged();
  // The bookmarks listed, in order, as the filter leaves them.
  std::vector<VerseRange> ListedRanges() const;
  // The rows listed, each "reference<TAB>words<TAB>date<TAB>folder".
  QStringList ListedAsText() const;
  // Where the keyboard goes first: the list (Tab reaches the filter above
  // it first, as it stands).
  QWidget* KeyboardTarget() const;

 Q_SIGNALS:
  void openRequested(const vl::VerseRange& range);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  std::optional<VerseRange> CurrentRange() const;
  void SetCurrent(const std::optional<VerseRange>& range, int orRow);
  void OpenCurrent();
  void RemoveCurrent();
  void UndoRemove();
  void EditFolder();

  UserNotes& notes_;
  BookmarksModel* model_;
  QLineEdit* filter_;
  QTreeView* list_;
  std::vector<Bookmark> removed_;  // most recent last, for Ctrl+Z
  bool changing_ = false;          // our own change: the list is reloaded once
  bool stale_ = false;             // changed while hidden: read again when shown
};

}  // namespace vl

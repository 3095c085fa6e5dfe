#pragma once

#include <memory>
#include <vector>

#include "core/canon/verse_key.h"
#include "ui/kit/pane.h"

class QLineEdit;
class QListWidget;

namespace vl {

class BookmarksList;
class BibleByKey;

// The Bookmarks pane: the bookmarks, and below them a box that finds
// words in the reader's notes. Enter (or a double-click) on either list
// opens the verses in the passage view.
class BookmarksPane : public Pane {
  Q_OBJECT

 public:
  BookmarksPane(PaneContext context, QWidget* parent);
  ~BookmarksPane() override;

  void CopyShown() override;
  // The bookmarks' list.
  QWidget* KeyboardTarget() override;
  // Edit › Toggle Bookmark (Ctrl+D), and the same in the passage's context menu.
  void AddCommands(PaneMenus& menus) override;
  void AddContextItems(QMenu& menu, const std::vector<VerseKey>& verses) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FollowZoom(double points) override;

 private:
  QString FirstWordsOf(const VerseRange& range);
  void FindInNotes();
  void OpenFoundNote();

  QWidget* content_;  // wherever the window docks it
  std::unique_ptr<BibleByKey> verses_;  // of the Bible shown
  BookmarksList* bookmarks_;
  QLineEdit* find_;
  QListWidget* found_;
  std::vector<VerseRange> foundRanges_;  // beside found_'s rows
};

}  // namespace vl

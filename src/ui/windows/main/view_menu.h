#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/reading/reading_history.h"
#include "core/search/search_hits.h"
#include "ui/kit/event_guard.h"
#include "ui/kit/passage_view.h"
#include "ui/platform/user_settings.h"
#include "ui/windows/main/main_lists.h"
#include "ui/windows/main/passage_history.h"

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QMenuBar;

namespace vl {

class AppServices;
class PassageZoom;
class ReaderState;
class ScriptureStore;
struct ShownPassage;
struct VerseKey;

// The main window's controls that the View menu works with.
struct MainControls {
  QMainWindow* window;
  PassageView* passage;
  QLabel* heading;
  MainLists lists;
  QMenuBar* menuBar;
  QMenu* menuAfterView;  // the View menu goes before it
};

// The View menu: next and previous chapter, back and forward, zoom, opening
// a search result's chapter and the panes; the marks over a search's hits;
// and the window's place, panes and text size as this user left them. It
// follows the reader state: every step starts from the passage shown.
class ViewMenu : public QObject {
  Q_OBJECT

 public:
  ViewMenu(const MainControls& controls, AppServices& services, ReaderState& state);
  ~ViewMenu() override;

  void WindowClosing();
  // A pane's item, which opens and closes it; and the name of its dock in
  // layouts kept by earlier versions, if that was another.
  void AddPaneItem(QAction* toggle, const QString& dockName = {}, const QString& earlierDockName = {});
  // Docks and opens the panes as this user left them; after they are added.
  void RestoreLayout();

  // The commands of the View menu.
  void NextChapter();
  void PreviousChapter();
  void Back();
  void Forward();
  void OpenChapterAtCaret();
  void OpenChapterAt(std::size_t offset);
  // Shows the chapter that holds the verse, through the lists.
  void OpenChapterOf(const VerseKey& key);

  // Items the passage view's context menu adds for the offset clicked.
  using ContextItems = std::function<void(QMenu& menu, std::size_t offset)>;
  void SetContextItems(ContextItems add) { contextItems_ = std::move(add); }

  PassageZoom& Zoom() const { return *zoom_; }
  const PassageHistory& History() const { return *history_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildViewMenu(const MainControls& controls);
  void StartHistory();
  void PassageShown();
  void BibleChanged();
  void StepChapter(int step);
  void Restore(bool (PassageHistory::*move)());
  std::optional<ListRows> ShownChapterRows() const;
  void ShowEntry(const HistoryEntry& entry);
  void Leaving(const HistoryEntry& entry);
  void MarkHits(const SearchSource& search);
  void ShowContextMenu(const QPoint& viewportPoint, const QPoint& globalPoint);
  ScriptureStore Store() const;
  void FollowAccentChoice();
  const BibleBooks& Books() const;
  const std::array<std::string, 2>& Prefixes() const;
  void Run(void (ViewMenu::*command)());

  QMainWindow& window_;
  AppServices& services_;
  ReaderState& state_;
  EventGuard guard_;
  UserSettings settings_;
  PassageView* view_;
  QLabel* heading_;
  MainLists lists_;
  PassageZoom* zoom_;
  std::unique_ptr<PassageHistory> history_;
  // The last search result left, kept whole: going back to it then costs no
  // new search and no new layout. One only, as a large one is large.
  struct ParkedSearch {
    std::uint64_t entryId = 0;
    std::unique_ptr<PassageView::ParkedContent> content;
    std::vector<SearchHit> hits;
  };
  ParkedSearch parked_;
  QMenu* menu_ = nullptr;
  ContextItems contextItems_;
  std::vector<std::pair<QString, QString>> renamedDocks_;  // earlier name, name now
  QAction* openChapter_ = nullptr;
  QAction* ignoreAccents_ = nullptr;
  QAction* panesSeparator_ = nullptr;
  bool restoring_ = false;  // going back or forward
};

}  // namespace vl

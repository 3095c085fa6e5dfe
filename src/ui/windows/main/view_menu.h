#pragma once

#include <QObject>
#include <memory>
#include <string>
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

namespace vl {

class AppServices;
class PassageZoom;
class ScriptureStore;
struct Catalogue;

// What the main window offers beyond its own commands: the View menu (next
// and previous chapter, back and forward, zoom, opening a search result's
// chapter), the marks over a search's hits, and the window's place and
// text size as this user left them.
class ViewMenu : public QObject {
  Q_OBJECT

 public:
  // window must hold the named controls and menus of the main window;
  // catalogue is read only once start-up has filled it.
  ViewMenu(QMainWindow& window, AppServices& services, const Catalogue& catalogue);
  ~ViewMenu() override;

  // Hooks of the main window's handlers, called after they have written the
  // heading and the passage view.
  void ChapterShown();
  void LookupShown(const std::string& reference);
  void SearchShown(const std::string& query, bool wordSearch, std::vector<SearchHit> hits);
  [[nodiscard]] PassageHistory::Hold HoldHistory() { return history_->HoldRecording(); }
  void WindowClosing();
  // The main window shows another Bible.
  void BibleChanged();

  // The commands of the View menu.
  void NextChapter();
  void PreviousChapter();
  void Back();
  void Forward();
  void OpenChapterAtCaret();
  void OpenChapterAt(std::size_t offset);

  PassageZoom& Zoom() const { return *zoom_; }
  const PassageHistory& History() const { return *history_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildViewMenu();
  void StartHistory();
  void StepChapter(int step);
  void ShowEntry(const HistoryEntry& entry);
  void Leaving(const HistoryEntry& entry);
  void MarkHits(const std::string& query, bool wordSearch, std::vector<SearchHit> hits);
  void ShowContextMenu(const QPoint& viewportPoint, const QPoint& globalPoint);
  ScriptureStore Store() const;
  void Run(void (ViewMenu::*command)());

  QMainWindow& window_;
  AppServices& services_;
  const Catalogue& catalogue_;
  EventGuard guard_;
  UserSettings settings_;
  PassageView* view_;
  QLabel* heading_;
  MainLists lists_;
  PassageZoom* zoom_;
  std::unique_ptr<PassageHistory> history_;
  std::vector<SearchHit> hits_;  // of the search result the view shows, if it does
  // The last search result left, kept whole: going back to it then costs no
  // new search and no new layout. One only, as a large one is large.
  struct ParkedSearch {
    std::uint64_t entryId = 0;
    std::unique_ptr<PassageView::ParkedContent> content;
    std::vector<SearchHit> hits;
  };
  ParkedSearch parked_;
  QAction* openChapter_ = nullptr;
};

}  // namespace vl

// The main window's panes: docking them beside the passage, the keys that
// walk the focus through them, and showing a verse a pane asks for.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "core/canon/chapter_verses.h"
#include "core/canon/verse_key.h"
#include "ui/kit/passage_view.h"
#include "ui/kit/pane.h"
#include "ui/kit/pane_menus.h"
#include "ui/reader/chosen_verses.h"
#include "ui/windows/main/notes_commands.h"
#include "ui/windows/main/pane_column.h"
#include "ui/windows/main/frmMain.h"
#include "ui/windows/main/view_menu.h"

namespace vl {

void frmMain::BuildPaneKeys() {
  const auto add = [this](const char* name, const QString& caption, QKeySequence key, int step) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, [this, step] { FocusNextPane(step); });
  };
  add("mnuNextPane", QStringLiteral("Next Pane"), QKeySequence(Qt::Key_F6), +1);
  add("mnuPreviousPane", QStringLiteral("Previous Pane"), QKeySequence(Qt::SHIFT | Qt::Key_F6), -1);
}

Pane& frmMain::AddPane(const PaneEntry& entry) {
  Pane* pane = entry.make(PaneContext{*state_, services_, *passageSurface_}, this);
  pane->setObjectName(QLatin1String(entry.objectName));
  if (entry.helpTopic) pane->SetHelpTopic(QLatin1String(entry.helpTopic));
  PaneColumn::Hold(*pane);
  addDockWidget(entry.area, pane);
  pane->hide();
  PaneMenus menus(*mnuEdit_, paneCommandsBefore_);
  pane->AddCommands(menus);
  // The View menu's item shows whether the pane is open; its key opens it,
  // brings it to the front where it shares its place as a tab, and closes
  // it when it is in front.
  auto* item = new QAction(entry.menuCaption, this);
  item->setObjectName(QStringLiteral("mnuView") + QLatin1String(entry.objectName));
  item->setCheckable(true);
  item->setShortcut(entry.shortcut);
  item->setShortcutContext(Qt::WindowShortcut);
  connect(pane->toggleViewAction(), &QAction::toggled, item, &QAction::setChecked);
  connect(item, &QAction::triggered, pane, [this, pane, item] {
    if (!pane->InFront()) {
      ShowPane(*pane);
    } else {
      // The window's own focus; the menu bar holds it while the View menu
      // closes the pane, until it gives it back.
      const QWidget* focus = focusWidget();
      const bool hadFocus = !focus || focus == menuBar() || pane->isAncestorOf(focus);
      pane->close();
      if (hadFocus) RTFPassage->setFocus(Qt::ShortcutFocusReason);
    }
    item->setChecked(!pane->isHidden());
  });
  viewMenu_->AddPaneItem(item, pane->objectName(),
                         entry.earlierName ? QLatin1String(entry.earlierName) : QString());
  panes_.push_back(pane);
  // One added once the window stands takes its place from the layout
  // remembered, as those added with the window did.
  if (panesPlaced_) {
    viewMenu_->RestoreLayout();
    column_->Fit();
  }
  return *pane;
}

// Opened, or brought to the front of the tabs it shares its place with, a
// pane takes the keyboard at once.
void frmMain::ShowPane(Pane& pane) {
  const bool opening = pane.isHidden();
  if (opening) {
    // Placed first: shown where it does not fit, it would make the window
    // taller at once.
    column_->Fit(&pane);
    pane.show();
  }
  pane.raise();
  if (opening) GiveRoomTo(pane);
  pane.KeyboardTarget()->setFocus(Qt::ShortcutFocusReason);
}

void frmMain::AddContextItems(QMenu& menu, std::size_t offset) {
  const std::vector<VerseKey> verses = ClickedVerses(state_->Passage(), *passageSurface_, offset);
  menu.addSeparator();
  for (Pane* pane : panes_) pane->AddContextItems(menu, verses);
  notes_->AddContextItems(menu, verses);
}

void frmMain::GiveRoomTo(Pane& pane) { column_->GiveRoomTo(pane); }

void frmMain::FocusNextPane(int step) {
  // The passage view, then each open pane (one behind another's tab is
  // brought to the front), and round again.
  std::vector<Pane*> open;
  for (Pane* pane : panes_) {
    if (!pane->isHidden()) open.push_back(pane);
  }
  const QWidget* focus = QApplication::focusWidget();
  int at = focus && (focus == RTFPassage || RTFPassage->isAncestorOf(focus)) ? 0 : -1;
  for (std::size_t i = 0; i < open.size(); ++i) {
    if (focus && open[i]->isAncestorOf(focus)) at = static_cast<int>(i) + 1;
  }
  const int count = static_cast<int>(open.size()) + 1;
  // From a control that is neither, F6 goes to the passage view.
  const int next = at < 0 ? 0 : ((at + step) % count + count) % count;
  if (next == 0) {
    RTFPassage->setFocus(Qt::ShortcutFocusReason);
    return;
  }
  Pane* pane = open[static_cast<std::size_t>(next - 1)];
  pane->raise();
  pane->KeyboardTarget()->setFocus(Qt::ShortcutFocusReason);
}

// The caret goes to the verse where the view shows it; a verse not shown is
// opened in its chapter, as the lists open one.
void frmMain::ShowVerse(const VerseKey& key) {
  if (!state_->Passage().Find(key)) viewMenu_->OpenChapterOf(key);
  if (const ShownVerse* shown = state_->Passage().Find(key)) {
    RTFPassage->SetSelStart(static_cast<std::int64_t>(shown->start));
    RTFPassage->centerCursor();
  }
}

}  // namespace vl

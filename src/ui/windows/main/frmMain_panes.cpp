// The main window's panes: docking them beside the passage, the keys that
// walk the focus through them, and showing a verse a pane asks for.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <algorithm>

#include "core/canon/chapter_verses.h"
#include "core/canon/verse_key.h"
#include "ui/kit/passage_view.h"
#include "ui/kit/pane.h"
#include "ui/kit/pane_menus.h"
#include "ui/reader/chosen_verses.h"
#include "ui/windows/main/notes_commands.h"
#include "ui/windows/main/frmMain.h"
#include "ui/windows/main/view_menu.h"

namespace vl {
namespace {

// The first control inside a pane that takes the focus by Tab.
QWidget* FocusableIn(QWidget* pane) {
  if (QWidget* proxy = pane->focusProxy()) return proxy;
  for (QWidget* child : pane->findChildren<QWidget*>()) {
    if (child->isVisibleTo(pane) && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus)) return child;
  }
  return pane;
}

}  // namespace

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
  addDockWidget(entry.area, pane);
  pane->hide();
  PaneMenus menus(*mnuEdit_, paneCommandsBefore_);
  pane->AddCommands(menus);
  QAction* toggle = pane->toggleViewAction();
  toggle->setObjectName(QStringLiteral("mnuView") + QLatin1String(entry.objectName));
  toggle->setText(entry.menuCaption);
  toggle->setShortcut(entry.shortcut);
  toggle->setShortcutContext(Qt::WindowShortcut);
  viewMenu_->AddPaneItem(toggle, pane->objectName(),
                         entry.earlierName ? QLatin1String(entry.earlierName) : QString());
  // Opened by its key, a pane takes the keyboard at once.
  connect(toggle, &QAction::triggered, pane, [this, pane](bool shown) {
    if (!shown) return;
    GiveRoomTo(*pane);
    FocusableIn(pane)->setFocus(Qt::ShortcutFocusReason);
  });
  panes_.push_back(pane);
  // One added once the window stands takes its place from the layout
  // remembered, as those added with the window did.
  if (panesPlaced_) viewMenu_->RestoreLayout();
  return *pane;
}

void frmMain::AddContextItems(QMenu& menu, std::size_t offset) {
  const std::vector<VerseKey> verses = ClickedVerses(state_->Passage(), *passageSurface_, offset);
  menu.addSeparator();
  for (Pane* pane : panes_) pane->AddContextItems(menu, verses);
  notes_->AddContextItems(menu, verses);
}

void frmMain::GiveRoomTo(Pane& pane) {
  const int wanted = pane.sizeHint().width();
  // Docked beside the passage: a floating pane has a window of its own.
  if (pane.isFloating() || dockWidgetArea(&pane) == Qt::TopDockWidgetArea ||
      dockWidgetArea(&pane) == Qt::BottomDockWidgetArea) {
    return;
  }
  const int lacking = wanted - pane.width();
  if (lacking <= 0) return;
  if (!isMaximized() && !isFullScreen() && screen()) {
    const int room = screen()->availableGeometry().right() - frameGeometry().right();
    resize(width() + std::clamp(room, 0, lacking), height());
  }
  resizeDocks({&pane}, {wanted}, Qt::Horizontal);
}

void frmMain::FocusNextPane(int step) {
  // The passage view, then each open pane, and round again.
  std::vector<QWidget*> stops{RTFPassage};
  for (Pane* pane : panes_) {
    if (pane->isVisible()) stops.push_back(pane);
  }
  QWidget* focus = QApplication::focusWidget();
  int at = -1;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    if (focus && (focus == stops[i] || stops[i]->isAncestorOf(focus))) at = static_cast<int>(i);
  }
  const int count = static_cast<int>(stops.size());
  // From a control that is neither, F6 goes to the passage view.
  const int next = at < 0 ? 0 : ((at + step) % count + count) % count;
  QWidget* target = next == 0 ? RTFPassage : FocusableIn(stops[static_cast<std::size_t>(next)]);
  target->setFocus(Qt::ShortcutFocusReason);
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

#pragma once

#include <QDockWidget>
#include <QKeySequence>
#include <QString>
#include <functional>
#include <vector>

#include "core/canon/verse_key.h"

class QMainWindow;
class QMenu;

namespace vl {

class AppServices;
class PaneMenus;
class PassageSurface;
class ReaderState;

// What a pane is given: what is shown (and the way to ask for a passage),
// the platform's services, and the passage's surface: its text, caret and
// lines in sight, over which it may draw a layer of marks of its own.
struct PaneContext {
  ReaderState& state;
  AppServices& services;
  PassageSurface& passage;
};

// A pane beside the passage. It follows the reader state and never reaches
// into the main window or another pane; its own keys act only while it has
// the focus.
class Pane : public QDockWidget {
  Q_OBJECT

 public:
  Pane(const QString& title, PaneContext context, QWidget* parent);

  // Edit › Copy Selection (Ctrl+C) while the pane has the focus: what the
  // pane shows, as plain text.
  virtual void CopyShown() = 0;

  // Before the window closes: false keeps it open, for what the pane holds
  // and could not keep (the reader has been told and asked).
  virtual bool ReadyToClose() { return true; }

  // The commands the pane brings to the main window's menus; called once,
  // when the window adds the pane.
  virtual void AddCommands(PaneMenus& menus) { static_cast<void>(menus); }
  // Its items in the passage view's context menu, for the verses clicked.
  virtual void AddContextItems(QMenu& menu, const std::vector<VerseKey>& verses) {
    static_cast<void>(menu);
    static_cast<void>(verses);
  }

  // The help file's anchor for the pane; empty for the guide's contents.
  const QString& HelpTopic() const { return helpTopic_; }
  void SetHelpTopic(const QString& topic) { helpTopic_ = topic; }

  // The control the keyboard goes to when the pane opens or F6 reaches it:
  // its focus proxy, or else its first control that Tab reaches.
  virtual QWidget* KeyboardTarget();

  // Open and in sight: not behind the tab of another pane that shares its
  // place (such a pane stays visible, moved out of the window).
  bool InFront() const { return isVisible() && !visibleRegion().isEmpty(); }

  // Wide enough to read at once when opened the first time; the width the
  // user gives it is remembered after that.
  QSize sizeHint() const override;

 protected:
  PaneContext& Context() { return context_; }
  // The main window the pane belongs to, docked or floating: a message
  // about a command stands over it.
  QWidget* HostWindow();

  // The passage view's text size in points: a pane's text zooms with it
  // (Ctrl+Plus/Minus/0, Ctrl+wheel).
  double PassagePoints() const;
  // Called whenever the passage view's text size changes.
  virtual void FollowZoom(double points) { static_cast<void>(points); }

 private:
  PaneContext context_;
  QString helpTopic_;
};

// How a pane is registered: its object name (which the remembered layout
// knows it by), its item in the View menu, the key that opens and closes
// it, where it docks, and how it is made; the name layouts kept by earlier
// versions know it by, where that was another; and the help file's anchor
// where the guide describes it, which F1 in the pane opens.
struct PaneEntry {
  const char* objectName;
  QString menuCaption;
  QKeySequence shortcut = {};  // none: opened from the View menu only
  Qt::DockWidgetArea area = Qt::RightDockWidgetArea;
  std::function<Pane*(PaneContext, QWidget* parent)> make;
  const char* earlierName = nullptr;
  const char* helpTopic = nullptr;
};

}  // namespace vl

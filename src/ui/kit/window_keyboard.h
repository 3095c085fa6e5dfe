#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

class QAction;
class QKeyEvent;
class QWidget;

namespace vl {

// How the keyboard and the focus behave in one window, the same in every
// window of the program:
// - an access key (Alt+letter) acts in the active window only and never types
//   its letter: a label's moves the focus to its buddy; a button's moves the
//   focus to the button, then clicks it; when several controls share a letter
//   it moves the focus from one to the next;
// - the window's own menu shortcuts act wherever the focus is in it, even in a
//   text box that has a use of its own for the key; no other window's act;
//   a shortcut acts as typed on the keyboard's layout, Shift included where
//   the layout needs it for the character (Ctrl+Shift+= is Ctrl++ on a US
//   keyboard, Ctrl+Shift+0 is Ctrl+= on a German one);
// - a got-focus handler runs however the focus arrives (mouse, Tab, access
//   key, code), and again for an access key to the control that has it; after a click once the click is over; coming back to the
//   window is not a focus arrival;
// - a text box selects its whole text on focus only through such a handler;
// - a list without a current entry gets none by taking the focus.
class WindowKeyboard : public QObject {
 public:
  explicit WindowKeyboard(QWidget* window);
  ~WindowKeyboard() override;

  void OnGotFocus(QWidget* control, std::function<void()> handler);
  // Sees every key pressed in the window before the focused control does;
  // returns true when it acted on the key, which then goes no further.
  void SetKeyPreview(std::function<bool(const QKeyEvent&)> preview);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool ShortcutOverride(QKeyEvent& key);
  bool KeyPress(QWidget* receiver, const QKeyEvent& key);
  bool FocusIn(QWidget* control, Qt::FocusReason reason);
  void MouseReleased(QWidget* control);
  bool IsOwnShortcut(const QKeyEvent& key) const;
  QAction* ShortcutTypedWithShift(const QKeyEvent& key) const;
  QList<QAction*> OwnActions() const;
  bool IsMenuTitleKey(QChar letter) const;

  QWidget* window_;
  std::map<QWidget*, std::function<void()>> gotFocus_;
  std::function<bool(const QKeyEvent&)> preview_;
  QPointer<QWidget> focusedByClick_;  // its got-focus handler waits for the click to end
};

}  // namespace vl

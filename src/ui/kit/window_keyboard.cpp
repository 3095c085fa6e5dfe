#include "ui/kit/window_keyboard.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "ui/kit/access_keys.h"
#include "ui/kit/digit_row.h"

namespace vl {
namespace {

// Delivers the focus event again with another reason, so that the control
// does what it does for that reason instead.
void RedeliverFocusIn(QWidget* control, Qt::FocusReason reason) {
  QFocusEvent again(QEvent::FocusIn, reason);
  QCoreApplication::sendEvent(control, &again);
}

QWidget* WindowOfAction(const QAction* action) {
  auto* owner = qobject_cast<QWidget*>(action->parent());
  // A menu is a window of its own: a submenu's item belongs to the window
  // whose menu bar holds the menus around it.
  while (auto* menu = qobject_cast<QMenu*>(owner)) {
    if (!menu->parentWidget()) break;
    owner = menu->parentWidget();
  }
  return owner ? owner->window() : nullptr;
}

// A character key with Shift held: the layout may need Shift to type the
// character (a US "+" or a German "="), so the shortcut that names the
// character without Shift is what the user typed. Letters and keys such as
// Page Down mean something else with Shift.
bool ShiftTypedTheCharacter(const QKeyEvent& key) {
  const int code = key.key();
  return (key.modifiers() & Qt::ShiftModifier) && code > Qt::Key_Space && code <= 0xFFFF &&
         !(code >= Qt::Key_A && code <= Qt::Key_Z) && QChar(code).isPrint() && !QChar(code).isLetter();
}

// Whether the shortcut of the action may act with the focus where it is.
bool ActsAtFocus(const QAction* action) {
  const Qt::ShortcutContext context = action->shortcutContext();
  if (context == Qt::WindowShortcut || context == Qt::ApplicationShortcut) return true;
  const QWidget* focus = QApplication::focusWidget();
  for (const QObject* object : action->associatedObjects()) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (!widget || qobject_cast<const QMenu*>(widget)) continue;
    if (widget == focus) return true;
    if (context == Qt::WidgetWithChildrenShortcut && widget->isAncestorOf(focus)) return true;
  }
  return false;
}

}  // namespace

WindowKeyboard::WindowKeyboard(QWidget* window) : QObject(window), window_(window) {
  qApp->installEventFilter(this);
}

WindowKeyboard::~WindowKeyboard() { qApp->removeEventFilter(this); }

void WindowKeyboard::OnGotFocus(QWidget* control, std::function<void()> handler) {
  gotFocus_[control] = std::move(handler);
}

void WindowKeyboard::SetKeyPreview(std::function<bool(const QKeyEvent&)> preview) { preview_ = std::move(preview); }

bool WindowKeyboard::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != window_) return false;
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      return ShortcutOverride(*static_cast<QKeyEvent*>(event));
    case QEvent::KeyPress:
      return KeyPress(widget, *static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
      return FocusIn(widget, static_cast<QFocusEvent*>(event)->reason());
    case QEvent::FocusOut:
      if (widget == focusedByClick_) focusedByClick_.clear();
      return false;
    case QEvent::MouseButtonRelease:
      if (widget == focusedByClick_) MouseReleased(widget);
      return false;
    default:
      return false;
  }
}

// Decides, before any control sees a key, whether a shortcut may take it.
bool WindowKeyboard::ShortcutOverride(QKeyEvent& key) {
  // The window's menu item runs, not the focused control's own use of the key.
  if (IsOwnShortcut(key)) return true;
  // A shortcut typed with Shift: it comes here as a key press and runs there.
  if (ShortcutTypedWithShift(key)) {
    key.accept();
    return true;
  }
  const QChar letter = AccessKeyPressed(key);
  // The menu bar opens its menu for a letter that no control of the window has.
  if (!letter.isNull() && AccessKeyTargets(window_, letter).isEmpty() && IsMenuTitleKey(letter)) return false;
  // Everything else comes to this window as a key press: no owner's menu,
  // no other window's control takes it.
  key.accept();
  return true;
}

bool WindowKeyboard::KeyPress(QWidget* receiver, const QKeyEvent& key) {
  QWidget* focus = QApplication::focusWidget();
  const bool firstReceiver = receiver == focus || (receiver == window_ && (!focus || focus->window() != window_));
  if (preview_ && firstReceiver && preview_(key)) return true;
  if (QAction* action = firstReceiver ? ShortcutTypedWithShift(key) : nullptr) {
    action->trigger();
    return true;
  }
  const QChar letter = AccessKeyPressed(key);
  if (letter.isNull()) return false;
  const QList<QWidget*> targets = AccessKeyTargets(window_, letter);
  // A label's key with its buddy focused already arrives there again: the
  // buddy's got-focus handler runs (a box selects its text, so that what is
  // typed next replaces it).
  if (auto* label = targets.size() == 1 ? qobject_cast<QLabel*>(targets.first()) : nullptr;
      label && label->buddy() == focus) {
    if (const auto handler = gotFocus_.find(focus); handler != gotFocus_.end()) handler->second();
    return true;
  }
  if (targets.size() == 1) PressAccessKey(targets.first());
  else if (targets.size() > 1) FocusNextOf(targets);
  // An access key never types its letter, whether a control answers or not.
  return true;
}

bool WindowKeyboard::FocusIn(QWidget* control, Qt::FocusReason reason) {
  // Coming back to the window, or out of a menu: the control had the focus.
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
  if (const auto handler = gotFocus_.find(control); handler != gotFocus_.end()) {
    // A click places the caret when the button goes down, so the handler
    // waits for the click to end.
    if (reason == Qt::MouseFocusReason) focusedByClick_ = control;
    else handler->second();
    return false;
  }
  // A text box without a got-focus handler keeps its caret, however reached.
  if (qobject_cast<QLineEdit*>(control) &&
      (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)) {
    RedeliverFocusIn(control, Qt::OtherFocusReason);
    return true;
  }
  // A list given the focus picks no entry of its own accord; its handler
  // would run as if the user had chosen one.
  if (auto* list = qobject_cast<QAbstractItemView*>(control);
      list && !list->currentIndex().isValid() && reason != Qt::MouseFocusReason) {
    RedeliverFocusIn(control, Qt::MouseFocusReason);
    return true;
  }
  return false;
}

void WindowKeyboard::MouseReleased(QWidget* control) {
  focusedByClick_.clear();
  // A selection dragged out with the mouse is the user's own.
  if (auto* box = qobject_cast<QLineEdit*>(control); box && box->hasSelectedText()) return;
  if (const auto handler = gotFocus_.find(control); handler != gotFocus_.end()) handler->second();
}

QList<QAction*> WindowKeyboard::OwnActions() const {
  QList<QAction*> own;
  for (QAction* action : window_->findChildren<QAction*>()) {
    if (action->isEnabled() && WindowOfAction(action) == window_) own << action;
  }
  // An action the program adds to every window (F1) is the window's own too.
  for (QAction* shared : window_->actions()) {
    if (shared->isEnabled() && !own.contains(shared)) own << shared;
  }
  return own;
}

bool WindowKeyboard::IsOwnShortcut(const QKeyEvent& key) const {
  const QKeySequence pressed(key.keyCombination());
  // Enter on the keypad answers to the same shortcuts as Return's twin.
  const QKeySequence withoutKeypad(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
  // Ctrl+Shift+2 types '@' on one layout and '"' on another: a shortcut on
  // a digit is matched by the key's place. Qt's own matching then runs it.
  const std::optional<int> digit = key.modifiers() & Qt::ShiftModifier ? DigitRowDigit(key) : std::nullopt;
  const QKeySequence onDigit =
      digit ? QKeySequence(QKeyCombination(key.modifiers(), Qt::Key(Qt::Key_0 + *digit))) : QKeySequence();
  for (const QAction* action : OwnActions()) {
    for (const QKeySequence& shortcut : action->shortcuts()) {
      if (shortcut == pressed || shortcut == withoutKeypad || (digit && shortcut == onDigit)) return true;
    }
  }
  return false;
}

// The window's action whose shortcut is the key as typed without Shift,
// when Shift only made the character; none when the key as pressed is a
// shortcut itself.
QAction* WindowKeyboard::ShortcutTypedWithShift(const QKeyEvent& key) const {
  if (!ShiftTypedTheCharacter(key) || IsOwnShortcut(key)) return nullptr;
  const Qt::KeyboardModifiers rest = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  const QKeySequence typed(QKeyCombination(rest, Qt::Key(key.key())));
  for (QAction* action : OwnActions()) {
    if (action->isVisible() && action->shortcuts().contains(typed) && ActsAtFocus(action)) return action;
  }
  return nullptr;
}

bool WindowKeyboard::IsMenuTitleKey(QChar letter) const {
  const auto* main = qobject_cast<const QMainWindow*>(window_);
  const auto* bar = main ? qobject_cast<const QMenuBar*>(main->menuWidget()) : nullptr;
  if (!bar) return false;
  for (const QAction* title : bar->actions()) {
    if (title->isVisible() && title->isEnabled() && AccessKeyOf(title->text()) == letter) return true;
  }
  return false;
}

}  // namespace vl

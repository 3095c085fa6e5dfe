/*
 * Reads access keys marked by '&' in captions and acts on them. A key press becomes a letter, the
 * window's shown and enabled labels and buttons carrying that letter are gathered, and then a
 * single target is pressed, or with several the focus moves on.
 */
#include "ui/kit/access_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace vl {
namespace {

QWidget* FocusTargetOf(QWidget* control) {
  if (auto* label = qobject_cast<QLabel*>(control)) return label->buddy();
  return control;
}

bool CanTakeFocus(const QWidget* control) {
  return control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus;
}

}  // namespace

QChar AccessKeyOf(const QString& caption) {
  // The loop stops before the last character, so a trailing '&' marks nothing. "Save && E&xit"
  // skips the pair and gives X.
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] == u'&') {
      ++i;
      continue;
    }
    return caption[i + 1].toUpper();
  }
  return {};
}

QChar AccessKeyPressed(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (modifiers != Qt::AltModifier) return {};
  const int code = key.key();
  if ((code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9)) {
    // Qt's key codes for A–Z and 0–9 equal those characters' codes, so the code converts directly.
    return QChar(static_cast<char16_t>(code));
  }
  return {};
}

QList<QWidget*> AccessKeyTargets(QWidget* window, QChar letter) {
  QList<QWidget*> targets;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    // findChildren also returns controls of windows nested in this one; the window check leaves
    // them out.
    if (control->window() != window || !control->isVisible() || !control->isEnabled()) continue;
    QString caption;
    if (auto* label = qobject_cast<QLabel*>(control); label && CanTakeFocus(label->buddy())) caption = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(control)) caption = button->text();
    if (!caption.isEmpty() && AccessKeyOf(caption) == letter) targets << control;
  }
  return targets;
}

void PressAccessKey(QWidget* target) {
  QWidget* focus = FocusTargetOf(target);
  if (CanTakeFocus(focus)) focus->setFocus(Qt::ShortcutFocusReason);
  if (auto* button = qobject_cast<QAbstractButton*>(target)) button->click();
}

void FocusNextOf(const QList<QWidget*>& targets) {
  QList<QWidget*> focusable;
  for (QWidget* target : targets) {
    if (CanTakeFocus(FocusTargetOf(target))) focusable << FocusTargetOf(target);
  }
  if (focusable.isEmpty()) return;
  // indexOf gives -1 when the focus is on none of them, so (-1+1) % n picks the first. With three
  // targets and the focus on the last, index 2 wraps to 0.
  const qsizetype current = focusable.indexOf(QApplication::focusWidget());
  focusable[(current + 1) % focusable.size()]->setFocus(Qt::ShortcutFocusReason);
}

}  // namespace vl

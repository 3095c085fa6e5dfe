#pragma once

#include <QChar>
#include <QList>
#include <QString>

class QKeyEvent;
class QWidget;

namespace vl {

// The letter after the first single "&" of a caption, upper-cased; a null
// character when the caption has none ("&&" stands for a plain "&").
QChar AccessKeyOf(const QString& caption);

// Alt with a letter or a digit (Shift may be held too, Ctrl not): the letter,
// upper-cased; otherwise a null character.
QChar AccessKeyPressed(const QKeyEvent& key);

// The controls of the window that answer to the letter, in the window's
// order: labels with a buddy that can take the focus, and buttons and check
// boxes; only those the user can reach (shown and enabled).
QList<QWidget*> AccessKeyTargets(QWidget* window, QChar letter);

// What pressing the access key does to one of those controls: a label moves
// the focus to its buddy; a button takes the focus, then is clicked.
void PressAccessKey(QWidget* target);

// Several controls with one letter: the focus moves to the one after the
// control that has it, and nothing is clicked.
void FocusNextOf(const QList<QWidget*>& targets);

}  // namespace vl

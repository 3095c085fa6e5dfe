/*
 * Finds typed words in a QTextEdit by moving its caret and selection to each match. Typing calls
 * Find from the start of the current match, so a growing word stays on the same place. Enter and
 * Shift+Enter, caught by the event filter on the box, step forward or back. A miss tries once more
 * from the far end before the label says "Not found".
 */
#include "ui/panes/commentary/notes_find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace vl {

NotesFindBar::NotesFindBar(QTextEdit& text, QWidget* parent) : QWidget(parent), text_(text) {
  box_ = new QLineEdit(this);
  box_->setObjectName(QStringLiteral("txtCommentaryFind"));
  box_->setPlaceholderText(tr("Find in the notes (Ctrl+F)"));
  box_->setAccessibleName(tr("Find in the notes"));
  box_->setClearButtonEnabled(true);
  found_ = new QLabel(this);
  found_->setObjectName(QStringLiteral("lblCommentaryFind"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(box_, 1);
  layout->addWidget(found_);
  // textEdited fires for the user's edits only, not for setText, so filling the box from code
  // starts no search.
  connect(box_, &QLineEdit::textEdited, this, [this] { Find(Direction::Forward, true); });
  box_->installEventFilter(this);
}

void NotesFindBar::Start() {
  box_->setFocus(Qt::ShortcutFocusReason);
  box_->selectAll();
}

bool NotesFindBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched != box_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    Find(key->modifiers() & Qt::ShiftModifier ? Direction::Backward : Direction::Forward, false);
    return true;
  }
  if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
    text_.setFocus(Qt::OtherFocusReason);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void NotesFindBar::Find(Direction direction, bool fromMatchStart) {
  const QString words = box_->text();
  found_->clear();
  QTextCursor cursor = text_.textCursor();
  if (words.isEmpty()) {
    cursor.clearSelection();
    text_.setTextCursor(cursor);
    return;
  }
  // Going back to the match's start lets "jo" and then "joh" match the same place again instead of
  // jumping to the next one.
  if (fromMatchStart) {
    cursor.setPosition(cursor.selectionStart());
    text_.setTextCursor(cursor);
  }
  const QTextDocument::FindFlags flags =
      direction == Direction::Backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  if (text_.find(words, flags)) return;
  // Round from the other end.
  cursor.movePosition(direction == Direction::Backward ? QTextCursor::End : QTextCursor::Start);
  text_.setTextCursor(cursor);
  if (!text_.find(words, flags)) found_->setText(tr("Not found"));
}

}  // namespace vl

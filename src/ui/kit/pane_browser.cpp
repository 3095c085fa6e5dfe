#include "ui/kit/pane_browser.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>

namespace vl {
namespace {

bool IsEnter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier;
}

// The link of the character after the caret (or the selection's start),
// else of the one before it: a caret at either end of a link stands in it.
QString LinkAtCaret(const QTextBrowser& browser) {
  QTextCursor at = browser.textCursor();
  const int position = at.selectionStart();
  at.setPosition(position);
  if (at.movePosition(QTextCursor::NextCharacter)) {
    const QString after = at.charFormat().anchorHref();
    if (!after.isEmpty()) return after;
  }
  at.setPosition(position);
  return at.charFormat().anchorHref();
}

class EnterFollowsLink : public QObject {
 public:
  explicit EnterFollowsLink(QTextBrowser& browser) : QObject(&browser), browser_(browser) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!IsEnter(event)) return QObject::eventFilter(watched, event);
    const QString link = LinkAtCaret(browser_);
    if (link.isEmpty()) return QObject::eventFilter(watched, event);
    // Taken before any window-wide key on Enter.
    event->accept();
    if (event->type() == QEvent::KeyPress) Q_EMIT browser_.anchorClicked(QUrl(link));
    return true;
  }

 private:
  QTextBrowser& browser_;
};

}  // namespace

void ReadLikeText(QTextBrowser& browser) {
  // A browser walks its links by Tab while they are reachable by keyboard;
  // Enter on the caret's link takes their place.
  browser.setTabChangesFocus(true);
  browser.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::TextSelectableByKeyboard);
  browser.installEventFilter(new EnterFollowsLink(browser));
}

}  // namespace vl

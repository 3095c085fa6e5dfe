/*
 * A help window built on QTextBrowser that handles its own links. Relative fragment links scroll
 * within the one page. Back and forward are two stacks of scroll positions: each jump pushes onto
 * back and clears forward. Back and Forward move the current position between the stacks.
 */
#include "ui/platform/help_viewer.h"

#include <QKeyEvent>
#include <QScrollBar>

#include "ui/kit/qt_text.h"
#include "core/files/data_files.h"
#include "core/text/app_error.h"

namespace vl {

HelpViewer::HelpViewer(QWidget* owner) : QTextBrowser(owner) {
  setObjectName(QStringLiteral("HelpViewer"));
  // A window of its own that closes with its owner.
  setWindowFlags(Qt::Window);
  setWindowTitle(QStringLiteral("Versalume Help"));
  // Only the anchors inside the help page are followed, here, so that the
  // way back is known; nothing is handed on.
  setOpenExternalLinks(false);
  setOpenLinks(false);
  // Links reach FollowLink instead of QTextBrowser's own navigation.
  connect(this, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);
  resize(640, 600);
}

void HelpViewer::OpenContents(const QString& helpFile) {
  try {
    // A file that cannot be read throws AppError, which becomes the page shown instead.
    setHtml(QString::fromUtf8(ReadDataFile(PathFromQString(helpFile))));
  } catch (const AppError& error) {
    const QString page =
        QStringLiteral("<h2>Help is not available</h2><p>The help file <b>%1</b> could not be opened.</p>"
                       "<p>Error %2: %3</p><p>Reinstall the program to bring the help file back.</p>")
            .arg(helpFile.toHtmlEscaped(), QString::number(error.Number()),
                 ToQString(error.Description()).toHtmlEscaped());
    setHtml(page);
  }
  // Old positions belonged to the page before and are dropped.
  back_.clear();
  forward_.clear();
  moveCursor(QTextCursor::Start);
  verticalScrollBar()->setValue(0);
}

void HelpViewer::FollowLink(const QUrl& link) {
  // Only in-page anchors are followed; absolute links and links without a fragment do nothing.
  if (!link.isRelative() || link.fragment().isEmpty()) return;
  // The current position is saved first, and a new jump discards any forward history.
  back_.push_back(verticalScrollBar()->value());
  forward_.clear();
  scrollToAnchor(link.fragment());
}

void HelpViewer::Back() {
  if (back_.empty()) return;
  // Example: at 300 with back holding [0, 120], Back moves to 120, leaving back [0] and forward
  // [300].
  forward_.push_back(verticalScrollBar()->value());
  verticalScrollBar()->setValue(back_.back());
  back_.pop_back();
}

void HelpViewer::Forward() {
  if (forward_.empty()) return;
  back_.push_back(verticalScrollBar()->value());
  verticalScrollBar()->setValue(forward_.back());
  forward_.pop_back();
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
  // The keypad flag is masked out, so keypad arrows work like the main ones.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
    close();
  } else if ((event->key() == Qt::Key_Left && modifiers == Qt::AltModifier) ||
             (event->key() == Qt::Key_Backspace && modifiers == Qt::NoModifier)) {
    Back();
  } else if (event->key() == Qt::Key_Right && modifiers == Qt::AltModifier) {
    Forward();
  } else {
    QTextBrowser::keyPressEvent(event);
    // Returns without accepting, so the base class decides about keys not handled here.
    return;
  }
  event->accept();
}

}  // namespace vl

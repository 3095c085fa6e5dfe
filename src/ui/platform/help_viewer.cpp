#include "ui/platform/help_viewer.h"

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
  // Only the anchors inside the help page are followed; nothing is handed on.
  setOpenExternalLinks(false);
  resize(640, 600);
}

void HelpViewer::OpenContents(const QString& helpFile) {
  try {
    setHtml(QString::fromUtf8(ReadDataFile(PathFromQString(helpFile))));
  } catch (const AppError& error) {
    const QString page =
        QStringLiteral("<h2>Help is not available</h2><p>The help file <b>%1</b> could not be opened.</p>"
                       "<p>Error %2: %3</p><p>Reinstall the program to bring the help file back.</p>")
            .arg(helpFile.toHtmlEscaped(), QString::number(error.Number()),
                 ToQString(error.Description()).toHtmlEscaped());
    setHtml(page);
  }
  moveCursor(QTextCursor::Start);
  verticalScrollBar()->setValue(0);
}

}  // namespace vl

#include "ui/kit/pane_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace vl {

QString PaneText::Escaped(std::string_view utf8) {
  return Escaped(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

QString PaneText::Escaped(const QString& text) {
  QString html;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  qsizetype start = 0;
  for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
    QString piece = text.mid(start, at - start);
    qsizetype room = std::max<qsizetype>(0, kLongestRun - run_);
    if (piece.size() > room) {
      // Never half of a character written as a surrogate pair.
      if (room > 0 && piece.at(room - 1).isHighSurrogate()) --room;
      // The blank the piece ends with still parts it from the next.
      qsizetype end = piece.size();
      while (end > room && piece.at(end - 1).isSpace()) --end;
      html += piece.left(room).toHtmlEscaped();
      html += QStringLiteral(" [\u2026 %L1 characters without a space, not shown]").arg(end - room);
      html += piece.mid(end).toHtmlEscaped();
      run_ = 0;  // the note ends the run
    } else {
      html += piece.toHtmlEscaped();
      run_ += piece.size();
    }
    // The end of the text is no place to break: the next piece may go on.
    if (at < text.size()) run_ = 0;
    start = at;
  }
  return html;
}

}  // namespace vl

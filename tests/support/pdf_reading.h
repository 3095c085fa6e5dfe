#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace vl::test {

// What poppler reads back from a PDF: the text of each page (pdftotext, the
// pages split at its form feeds), empty when the file cannot be read.
// With keepLayout, text side by side on the page stays on one line.
inline QStringList PdfPages(const QString& pdf, bool keepLayout = false) {
  QProcess reader;
  QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")};
  if (keepLayout) arguments.prepend(QStringLiteral("-layout"));
  reader.start(QStringLiteral("pdftotext"), arguments);
  if (!reader.waitForFinished(600000) || reader.exitCode() != 0) return {};
  QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// A value of pdfinfo's report, such as "Pages" or "Page size".
inline QString PdfInfo(const QString& pdf, const QString& field) {
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  if (!info.waitForFinished(60000)) return {};
  const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(field)),
                                QRegularExpression::MultilineOption);
  return line.match(QString::fromUtf8(info.readAllStandardOutput())).captured(1).trimmed();
}

}  // namespace vl::test

#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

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

// A piece of a printed line as poppler's pdftohtml reads it: the line's
// page and place, in its points, and whether the piece's font is a bold or
// an italic face (by the font's name, as pdftohtml tells them).
struct PdfSpan {
  int page = 0;
  double top = 0, left = 0, width = 0;
  QString text;
  bool bold = false, italic = false;
};

// Every piece of text of a PDF, page by page and line by line; none when
// the file cannot be read.
inline QList<PdfSpan> PdfSpans(const QString& pdf) {
  QProcess reader;
  reader.start(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout"),
                                             QStringLiteral("-q"), pdf});
  if (!reader.waitForFinished(600000) || reader.exitCode() != 0) return {};
  QList<PdfSpan> spans;
  QXmlStreamReader xml(reader.readAllStandardOutput());
  int page = 0, bold = 0, italic = 0;
  PdfSpan line;
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement:
        if (xml.name() == QLatin1String("page")) page = xml.attributes().value(QLatin1String("number")).toInt();
        if (xml.name() == QLatin1String("text")) {
          line = PdfSpan{page, xml.attributes().value(QLatin1String("top")).toDouble(),
                         xml.attributes().value(QLatin1String("left")).toDouble(),
                         xml.attributes().value(QLatin1String("width")).toDouble(), {}, false, false};
        }
        if (xml.name() == QLatin1String("b")) ++bold;
        if (xml.name() == QLatin1String("i")) ++italic;
        break;
      case QXmlStreamReader::EndElement:
        if (xml.name() == QLatin1String("b")) --bold;
        if (xml.name() == QLatin1String("i")) --italic;
        break;
      case QXmlStreamReader::Characters:
        if (!xml.isWhitespace() && line.page > 0) {
          PdfSpan span = line;
          span.text = xml.text().toString();
          span.bold = bold > 0;
          span.italic = italic > 0;
          spans << span;
        }
        break;
      default:
        break;
    }
  }
  return spans;
}

}  // namespace vl::test

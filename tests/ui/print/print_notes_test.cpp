// The Commentary pane's notes printed after the passage, read back from the
// PDF with poppler: every script the pane shows, its bold and italics, and
// room above the notes' heading.
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBrowser>
#include <QtTest>
#include <functional>

#include "pdf_reading.h"
#include "print_reader.h"
#include "temp_folder.h"
#include "ui/print/print_commands.h"

namespace vl::test {
namespace {

// Notes on John 3:16 and 3:36 as a commentary holds them: a bold word,
// Greek and Hebrew, an italic phrase, a link. The print Bible's John is its
// first book of the New Testament, which the canon numbers 40.
void WriteCommentary(const TempFolder& bible) {
  bible.Write("user-bibles/notes/commentary.dat",
              "versalume commentary 1\ntitle=Study Notes\nmodule=Study\nnotes=2\nbooks=40\n");
  bible.Write("user-bibles/notes/notes/40/3.txt",
              "@ 40.3.16\n"
              "p {b}perish{/b}\n"
              "p (Greek - ἀπόλλυμι, Hebrew אָבַד, \"to lose\"). {i}Compare the lost sheep{/i}, "
              "{r 42.15.4}Luke 15:4{/r}.\n"
              "@ 40.3.36\n"
              "p The last verse of the chapter.\n");
}

// The text without its combining marks (Hebrew points) and the marks of
// direction that poppler puts around right-to-left words.
QString LettersOf(const QString& text) {
  QString letters;
  for (const QChar c : text) {
    if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Other_Format) letters += c;
  }
  return letters;
}

// The first piece of the printout that holds the text.
PdfSpan SpanWith(const QList<PdfSpan>& spans, const QString& text) {
  for (const PdfSpan& span : spans) {
    if (span.text.contains(text)) return span;
  }
  return {};
}

}  // namespace

class PrintNotesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    WritePrintBible(bible_);
    WriteCommentary(bible_);
    reader_ = std::make_unique<KeyedReader>(PathToQString(bible_.Path().string()));
    QVERIFY(reader_->Start());
    reader_->Lookup(QStringLiteral("john 3"));
    // Ctrl+Shift+M opens the Commentary pane.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    const auto* notes = reader_->Child<QTextBrowser>("txtCommentary");
    QVERIFY(notes->isVisible());
    QVERIFY2(notes->toPlainText().contains(QStringLiteral("ἀπόλλυμι")), qPrintable(notes->toPlainText()));
  }

  void notesPrintAsThePaneShowsThem_data() {
    QTest::addColumn<bool>("exported");
    QTest::newRow("Export as PDF, Ctrl+Shift+E") << true;
    QTest::newRow("Print, Ctrl+P, to a PDF file") << false;
  }
  void notesPrintAsThePaneShowsThem() {
    QFETCH(bool, exported);
    const QString pdf = PathToQString(out_ / (exported ? "exported.pdf" : "printed.pdf"));
    if (exported) {
      reader_->services.fileChosen = pdf;
      QTest::keyClick(&reader_->window, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
      Printing().Printer().setOutputFileName(pdf);
      WhenModal<QPrintDialog>([](QPrintDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
      QTest::keyClick(&reader_->window, Qt::Key_P, Qt::ControlModifier);
      Printing().Printer().setOutputFileName({});
    }
    QVERIFY(reader_->services.messages.isEmpty());

    // Every script as the pane shows it.
    const QString text = PdfPages(pdf).join(u'\n');
    QVERIFY2(text.contains(QStringLiteral("(Greek - ἀπόλλυμι, Hebrew ")), qPrintable(text));
    // Poppler reads the Hebrew points apart from their letters: the letters
    // are read back in their order.
    QVERIFY2(LettersOf(text).contains(QStringLiteral("Hebrew אבד")), qPrintable(text));
    QVERIFY2(!text.contains(u'?'), qPrintable(text));

    // Bold and italics where the notes have them, and nowhere else.
    const QList<PdfSpan> spans = PdfSpans(pdf);
    QVERIFY(!spans.isEmpty());
    const auto face = [&spans](const QString& text) {
      const PdfSpan span = SpanWith(spans, text);
      if (span.page == 0) return QStringLiteral("not printed");
      return QString::fromLatin1(span.bold ? "bold" : "plain") + QString::fromLatin1(span.italic ? " italic" : "");
    };
    QCOMPARE(face(QStringLiteral("perish")), QStringLiteral("bold"));
    QCOMPARE(face(QStringLiteral("Matthew 3:16")), QStringLiteral("bold"));
    QCOMPARE(face(QStringLiteral("Compare the lost sheep")), QStringLiteral("plain italic"));
    QCOMPARE(face(QStringLiteral("(Greek - ")), QStringLiteral("plain"));
    QCOMPARE(face(QStringLiteral("The last verse of the chapter.")), QStringLiteral("plain"));
    QCOMPARE(face(QStringLiteral("36 Verse 36 of John three")), QStringLiteral("plain"));

    // The notes' heading stands apart from the last verse, as each note
    // does from the one before, by an empty line.
    const PdfSpan verse35 = SpanWith(spans, QStringLiteral("35 Verse 35"));
    const PdfSpan verse36 = SpanWith(spans, QStringLiteral("36 Verse 36"));
    const PdfSpan heading = SpanWith(spans, QStringLiteral("Study Notes: "));
    QVERIFY(verse35.page > 0 && verse36.page == verse35.page && heading.page == verse36.page);
    const double line = verse36.top - verse35.top;
    QVERIFY(line > 0);
    QVERIFY2(heading.top - verse36.top >= 1.75 * line,
             qPrintable(QStringLiteral("heading %1 after the verse, lines %2").arg(heading.top - verse36.top).arg(line)));
    const PdfSpan lastOfFirstNote = SpanWith(spans, QStringLiteral("Luke 15:4."));
    const PdfSpan secondNote = SpanWith(spans, QStringLiteral("Matthew 3:36"));
    QVERIFY(secondNote.page == lastOfFirstNote.page);
    QVERIFY(secondNote.top - lastOfFirstNote.top >= 1.75 * line);
  }

 private:
  PrintCommands& Printing() { return reader_->window.Printing(); }

  TempFolder bible_{"versalume-print-notes"};
  TempFolder out_{"versalume-pdf"};
  std::unique_ptr<KeyedReader> reader_;
};

}  // namespace vl::test

QTEST_MAIN(vl::test::PrintNotesTest)
#include "print_notes_test.moc"

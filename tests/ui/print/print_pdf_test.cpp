// File › Print, Print Preview and Export as PDF, each printout read back from
// its PDF with poppler (pdftotext, pdfinfo, pdftoppm).
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QCryptographicHash>
#include <QMenu>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "file_size_limit.h"
#include "pdf_reading.h"
#include "print_reader.h"
#include "synthetic_bible.h"
#include "ui/print/print_commands.h"
#include "ui/print/print_document.h"

namespace vl::test {
namespace {

// Builds the path of a file named name inside the folder, as a QString for Qt calls and for the
// poppler tools.
QString PathIn(const TempFolder& folder, const char* name) { return PathToQString(folder / name); }

// The verse numbers of one page of Psalm 119, in the order printed.
QList<int> PsalmVersesOn(const QString& page) {
  // The backreference makes the number before the text equal the one after it, so only a whole
  // verse line counts. For example, "7 Blessed are they, verse 7 of the psalm." gives 7.
  static const QRegularExpression verse(QStringLiteral("(\\d+) Blessed are they, verse \\1 of the psalm\\."));
  QList<int> numbers;
  // Matches are taken in text order, which keeps the list in print order for the later compare
  // with verses 1 to 176.
  for (auto match = verse.globalMatch(page); match.hasNext();) numbers << match.next().captured(1).toInt();
  return numbers;
}

// What a page holds besides its running head (the heading), the title of the
// first page (the heading again) and its foot ("Page x of y").
QString BodyOf(const QString& page, int number, int pages, const QString& heading) {
  QStringList lines = page.split(QLatin1Char('\n'));
  // removeOne drops only the first line equal to the heading. On page 1 it is called twice, once
  // for the running head and once for the title.
  lines.removeOne(heading);
  if (number == 1) lines.removeOne(heading);
  // For page 2 of 5 the foot removed reads "Page 2 of 5".
  lines.removeOne(QStringLiteral("Page %1 of %2").arg(number).arg(pages));
  // Lines are joined with spaces so that simplified() can compare the body word by word, wherever
  // the lines broke.
  return lines.join(QLatin1Char(' '));
}

// Pixels of a page drawn in the marks' yellow.
int MarkedPixels(const QString& pdf) {
  TempFolder images("versalume-pdf-images");
  const QString stem = PathIn(images, "page");
  QProcess render;
  // pdftoppm renders only page 1 (-f 1 -l 1) at 40 dpi. With -singlefile it writes stem.png,
  // without a page number in the name.
  render.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"), QStringLiteral("1"),
                QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                stem});
  // If the tool fails, runs past 60 seconds or leaves no image, the result is -1, which callers
  // must tell apart from a page with no marks.
  if (!render.waitForFinished(60000) || render.exitCode() != 0) return -1;
  const QImage image(stem + QStringLiteral(".png"));
  if (image.isNull()) return -1;
  int marked = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // A pixel counts as mark yellow when red is high, green is moderately high and blue is low.
      // White paper fails on blue, and black text fails on red.
      if (c.red() > 230 && c.green() > 200 && c.green() < 245 && c.blue() < 140) ++marked;
    }
  }
  return marked;
}

// The synthetic Bible's verses run shorter than the real text's: each gets a
// clause more, so that listing every line gives the real worst case, 4.7 MB.
void LengthenVerses(const std::filesystem::path& bible) {
  // Only the ot and nt folders are lengthened, and map.txt in each is skipped.
  for (const char* testament : {"ot", "nt"}) {
    for (const auto& entry : std::filesystem::directory_iterator(bible / testament)) {
      if (entry.path().filename() == "map.txt") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::string line, text;
      while (std::getline(in, line)) {
        // Lines are read without a trailing carriage return and written back with CRLF, so every
        // line ends the same way whichever ending it had.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Lines starting with CHAPTER are left as they are; every other line gets the clause
        // appended.
        if (line.rfind("CHAPTER", 0) != 0) line += " and it came to pass as the word was spoken";
        text += line + "\r\n";
      }
      // The input is closed before the same path is reopened for writing, which truncates the
      // file.
      in.close();
      std::ofstream(entry.path(), std::ios::binary) << text;
    }
  }
}

QByteArray Md5Of(const QString& file) {
  QFile f(file);
  // An unreadable file gives an empty array, which differs from any real digest.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5);
}

}  // namespace

// One KeyedReader over the print Bible is shared by every test, and init resets print size, paper
// and recorded messages so each test starts from the same printing state. The large search result
// is built only when a test first asks for it.
class PrintPdfTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    WritePrintBible(bible_);
    reader_ = std::make_unique<KeyedReader>(PathToQString(bible_.Path().string()));
    QVERIFY(reader_->Start());
  }
  void cleanupTestCase() { reader_.reset(); }
  void init() {
    Printing().SetPrintPoints(PrintCommands::kDefaultPrintPoints);
    Printing().Printer().setPageSize(QPageSize(QPageSize::A4));
    reader_->services.messages.clear();
    // A dialog of the test before may have left another window active.
    reader_->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&reader_->window));
  }

  void johnThreePrintsEveryVerseUnderItsHeadingWithPageNumbers() {
    reader_->Lookup(QStringLiteral("john 3"));
    const QString heading = reader_->Heading();
    QVERIFY(!heading.isEmpty());
    Printing().SetPrintPoints(24);  // more than one page
    const QString pdf = PathIn(out_, "john3.pdf");
    QVERIFY(Printing().ExportPdfTo(pdf));
    const QStringList pages = PdfPages(pdf);
    QVERIFY(pages.size() > 1);
    // pdfinfo's page count must match the pages pdftotext returned, so no page goes missing in the
    // reading.
    QCOMPARE(PdfInfo(pdf, QStringLiteral("Pages")).toInt(), pages.size());
    // On page 1 the heading is the title and therefore the very first line.
    QVERIFY(pages.first().startsWith(heading + QLatin1Char('\n')));
    for (int p = 0; p < pages.size(); ++p) {
      QVERIFY2(pages[p].contains(heading), qPrintable(pages[p]));
      // The foot must be on each page; with 3 pages, for example, page 2 holds "Page 2 of 3".
      QVERIFY2(pages[p].contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages.size())), qPrintable(pages[p]));
    }
    const QString all = pages.join(QLatin1Char(' ')).simplified();
    // Each of the 36 verses appears exactly once across all pages, so none is lost at a page break
    // and none is printed twice.
    for (int verse = 1; verse <= 36; ++verse) QCOMPARE(all.count(ToQString(JohnVerse(verse))), 1);
    QVERIFY(reader_->services.messages.isEmpty());
  }

  // Shift+Down twice from the start of verse 16 selects verses 16 and 17.
  void aSelectionPrintsOnlyItself() {
    reader_->Lookup(QStringLiteral("john 3"));
    PassageView* view = reader_->View();
    view->SetSelStart(static_cast<std::int64_t>(view->Text().find("16 Verse")));
    view->SetFocus();
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    // The view's lines end in CRLF, so the selection is the two verses, each followed by CRLF.
    QCOMPARE(QString::fromStdString(view->SelText()), ToQString(JohnVerse(16) + "\r\n" + JohnVerse(17) + "\r\n"));
    const QString pdf = PathIn(out_, "selection.pdf");
    QVERIFY(Printing().ExportPdfTo(pdf));
    const QStringList pages = PdfPages(pdf);
    QCOMPARE(pages.size(), 1);
    // With a single page, removing the heading twice and "Page 1 of 1" leaves only the two verses.
    const QString body = BodyOf(pages.first(), 1, 1, reader_->Heading()).simplified();
    QCOMPARE(body, ToQString(JohnVerse(16) + " " + JohnVerse(17)));
    // The caret goes back to the start for the tests that follow on this shared reader.
    view->SetSelStart(0);
  }

  void psalm119SpansTheExpectedPages_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("paperName");
    // paperName is the text that pdfinfo's page size line must end with.
    QTest::newRow("A4, 11 pt") << int(QPageSize::A4) << 11.0 << QStringLiteral("(A4)");
    QTest::newRow("Letter, 11 pt") << int(QPageSize::Letter) << 11.0 << QStringLiteral("(letter)");
    QTest::newRow("A4, 18 pt") << int(QPageSize::A4) << 18.0 << QStringLiteral("(A4)");
  }
  // A verse is a line; the page's body, between its head and foot, takes as
  // many lines as fit, and the first page gives room to the title.
  void psalm119SpansTheExpectedPages() {
    QFETCH(int, paper);
    QFETCH(double, points);
    QFETCH(QString, paperName);
    reader_->Lookup(QStringLiteral("ps 119"));
    Printing().Printer().setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(paper)));
    Printing().SetPrintPoints(points);
    const QString pdf = PathIn(out_, "psalm119.pdf");
    QVERIFY(Printing().ExportPdfTo(pdf));
    QVERIFY(PdfInfo(pdf, QStringLiteral("Page size")).endsWith(paperName));

    // A separate high-resolution printer with the same page layout supplies the pixel sizes the
    // printout is laid out in, without touching the shared printer.
    QPrinter probe(QPrinter::HighResolution);
    probe.setPageLayout(Printing().Printer().pageLayout());
    QFont font = reader_->View()->font();
    font.setPointSizeF(points);
    // Constructed for the probe, the font's metrics are those of the printer's resolution rather
    // than the screen's.
    const QFont printed(font, &probe);
    QFont margin = printed;
    // The test counts the head and foot at 0.8 of the print size, and subtracts four of their
    // lines from the page's height.
    margin.setPointSizeF(points * 0.8);
    const double line = QFontMetricsF(printed, &probe).lineSpacing();
    const double body = probe.pageLayout().paintRectPixels(probe.resolution()).height() -
                        4 * QFontMetricsF(margin, &probe).lineSpacing();
    // For example, a body 9000 pixels high with lines of 200 gives 45 verses per page.
    const int perPage = static_cast<int>(std::floor(body / line));

    const QStringList pages = PdfPages(pdf);
    QCOMPARE(PdfInfo(pdf, QStringLiteral("Pages")).toInt(), pages.size());
    QList<int> all;
    for (int p = 0; p < pages.size(); ++p) {
      const QList<int> verses = PsalmVersesOn(pages[p]);
      // Full pages between the first and the last; the title takes some of the first.
      if (p > 0 && p + 1 < pages.size()) QCOMPARE(verses.size(), perPage);
      // No page, the first and last included, may hold more verses than fit.
      QVERIFY(verses.size() <= perPage);
      all += verses;
    }
    QList<int> expected;
    for (int v = 1; v <= 176; ++v) expected << v;
    QCOMPARE(all, expected);
    const int onFirst = PsalmVersesOn(pages.first()).size();
    // The title may take at most three lines from the first page.
    QVERIFY(onFirst >= perPage - 3);
    // The page count is the first page plus enough full pages for the rest. With 40 verses on the
    // first page and 45 per page, that is 1 + ceil(136 / 45), which is 1 + 4 = 5.
    QCOMPARE(pages.size(), 1 + static_cast<int>(std::ceil((176.0 - onFirst) / perPage)));
  }

  void searchMarksArePrintedAndAPlainChapterHasNone_data() {
    QTest::addColumn<bool>("search");
    QTest::newRow("search result, hits marked") << true;
    QTest::newRow("chapter, nothing marked") << false;
  }
  void searchMarksArePrintedAndAPlainChapterHasNone() {
    QFETCH(bool, search);
    if (search) {
      // With word search on, searching for blessed marks its hits in the view, and the printout
      // must draw those marks.
      reader_->window.findChild<QCheckBox*>(QStringLiteral("chkWordSearch"))->setChecked(true);
      reader_->TypeAndEnter(reader_->Query(), QStringLiteral("blessed"));
      QVERIFY(!reader_->View()->Marks().empty());
    } else {
      reader_->Lookup(QStringLiteral("ps 119"));
      QVERIFY(reader_->View()->Marks().empty());
    }
    const QString pdf = PathIn(out_, "marks.pdf");
    QVERIFY(Printing().ExportPdfTo(pdf));
    const int marked = MarkedPixels(pdf);
    // -1 means pdftoppm gave no image; this check fails then, rather than reading it as a page
    // without marks.
    QVERIFY(marked >= 0);
    // Marked pixels must appear exactly when the view had marks.
    QCOMPARE(marked > 0, search);
  }

  // Ctrl+Shift+E asks where, suggesting the heading; the name chosen is written.
  void exportByKeysAsksWhereAndWrites() {
    reader_->Lookup(QStringLiteral("john 3"));
    const QString pdf = PathIn(out_, "by-keys.pdf");
    // The fake services record every file dialog and suggested name; clearing them first leaves
    // only this export's.
    reader_->services.fileDialogs.clear();
    reader_->services.namesSuggested.clear();
    reader_->services.fileChosen = pdf;
    QTest::keyClick(&reader_->window, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(reader_->services.fileDialogs, QStringList{QStringLiteral("Export as PDF")});
    // The suggested file name is the heading plus .pdf, so a heading of John 3 would give John
    // 3.pdf.
    QCOMPARE(QFileInfo(reader_->services.namesSuggested.value(0)).fileName(), reader_->Heading() + QStringLiteral(".pdf"));
    QVERIFY(QFile::exists(pdf));
    QVERIFY(PdfPages(pdf).join(QLatin1Char(' ')).contains(ToQString(JohnVerse(36))));
  }

  // File › Print Preview by its access keys shows the pages the PDF has; a
  // larger print size, typed into the preview, gives more.
  void previewByKeysShowsThePagesOfThePrintout() {
    reader_->Lookup(QStringLiteral("ps 119"));
    int pagesShown = 0, pagesLarger = 0;
    // The handler is registered before the key press that opens the dialog, because the preview
    // runs its own modal loop until Escape closes it.
    WhenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* dialog) {
      auto* preview = dialog->findChild<QPrintPreviewWidget*>();
      pagesShown = preview->pageCount();
      auto* size = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("spnPrintSize"));
      size->setFocus();
      size->selectAll();
      // Typing 22 and pressing Tab commits the new size, and the preview lays the pages out again.
      QTest::keyClicks(size, QStringLiteral("22"));
      QTest::keyClick(size, Qt::Key_Tab);
      pagesLarger = preview->pageCount();
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // Alt+F opens the File menu, and V chooses Print Preview from it.
    QTest::keyClick(&reader_->window, Qt::Key_F, Qt::AltModifier);
    QVERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_V);
    // The size typed in the preview stays as the print size after the dialog closes, so it is set
    // back to the default before the PDF is made.
    QCOMPARE(Printing().PrintPoints(), 22.0);
    Printing().SetPrintPoints(PrintCommands::kDefaultPrintPoints);
    const QString pdf = PathIn(out_, "preview.pdf");
    QVERIFY(Printing().ExportPdfTo(pdf));
    QCOMPARE(pagesShown, PdfPages(pdf).size());
    QVERIFY(pagesLarger > pagesShown);
  }

  // Ctrl+P and Enter print to the printer chosen, here a PDF file.
  void printByKeysPrintsToThePrinterChosen() {
    reader_->Lookup(QStringLiteral("john 3"));
    const QString pdf = PathIn(out_, "printed.pdf");
    // With an output file name set, the printer writes a PDF to that file.
    Printing().Printer().setOutputFileName(pdf);
    bool sizeOffered = false;
    WhenModal<QPrintDialog>([&](QPrintDialog* dialog) {
      sizeOffered = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("spnPrintSize")) != nullptr;
      QTest::keyClick(dialog, Qt::Key_Return);
    });
    QTest::keyClick(&reader_->window, Qt::Key_P, Qt::ControlModifier);
    // The output name is cleared so that later prints do not go to this file.
    Printing().Printer().setOutputFileName({});
    QVERIFY(sizeOffered);
    const QString all = PdfPages(pdf).join(QLatin1Char(' '));
    QVERIFY(all.contains(reader_->Heading()));
    QVERIFY(all.contains(ToQString(JohnVerse(1))));
    QVERIFY(all.contains(ToQString(JohnVerse(36))));
  }

  // What a pane hands over: two Bibles side by side, a verse to a row, and
  // notes after them under the pane's title.
  void columnsPrintSideBySideAndNotesAfter() {
    // A small Printable with a title, a font, no selection and one section of plain text; it
    // serves as the notes pane that follows the parallel one.
    struct Pane : Printable {
      QString PrintTitle() const override { return QStringLiteral("Notes"); }
      QFont PrintFont() const override { return QFont(QStringLiteral("Arial")); }
      bool HasSelection() const override { return false; }
      std::vector<PrintSection> PrintSections(bool) const override {
        return {PrintSection{{}, {}, {PrintText{"A note on verse 1.\r\n", {}}}}};
      }
    };
    struct Parallel : Pane {
      QString PrintTitle() const override { return QStringLiteral("John 3 in two Bibles"); }
      std::vector<PrintSection> PrintSections(bool) const override {
        PrintSection section{{}, {QStringLiteral("First Bible"), QStringLiteral("Second Bible")}, {}};
        // Left verse 2 is long enough to wrap at half the page width, so row 3 must start below
        // its second line.
        section.columns.push_back({"1 Left one.\r\n2 Left two, a verse long enough to wrap onto a second line of "
                                   "its column when the page is halved.\r\n3 Left three.\r\n", {}});
        section.columns.push_back({"1 Right one.\r\n2 Right two.\r\n3 Right three.\r\n", {}});
        return {section};
      }
    };
    const Parallel parallel;
    const Pane notes;
    // The parallel pane is composed first, and the notes pane after it.
    const PrintContent content = ComposePrintout(parallel, {&notes}, false, 11);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = PathIn(out_, "columns.pdf");
    printer.setOutputFileName(pdf);
    QVERIFY(PrintOut(content, printer));
    // Reading with the second argument true is expected to keep text printed side by side on one
    // line, which lets the two columns be compared by line index.
    const QStringList lines = PdfPages(pdf, true).join(QLatin1Char('\n')).split(QLatin1Char('\n'));
    const auto lineWith = [&lines](const QString& text) {
      for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(text)) return i;
      }
      // The result is -1 when no line holds the text; the first check rules that out for the
      // column headings.
      return qsizetype(-1);
    };
    QVERIFY(lineWith(QStringLiteral("First Bible")) >= 0);
    QCOMPARE(lineWith(QStringLiteral("Second Bible")), lineWith(QStringLiteral("First Bible")));
    QCOMPARE(lineWith(QStringLiteral("1 Right one.")), lineWith(QStringLiteral("1 Left one.")));
    QCOMPARE(lineWith(QStringLiteral("2 Right two.")), lineWith(QStringLiteral("2 Left two")));
    // Row 3 starts below the longer of the two verses of row 2.
    QCOMPARE(lineWith(QStringLiteral("3 Right three.")), lineWith(QStringLiteral("3 Left three.")));
    // Row 3 on the left lies at least two lines below row 2, which shows that the wrapped line was
    // given its own room.
    QVERIFY(lineWith(QStringLiteral("3 Left three.")) >= lineWith(QStringLiteral("2 Left two")) + 2);
    QVERIFY(lineWith(QStringLiteral("Notes")) > lineWith(QStringLiteral("3 Left three.")));
    QVERIFY(lineWith(QStringLiteral("A note on verse 1.")) > lineWith(QStringLiteral("Notes")));
  }

  // The search result of every line of a full-sized Bible (about 4.7 MB):
  // the PDF holds exactly the view's text, and a cancelled export leaves the
  // file that was there.
  void aLargeSearchResultExportsWhole() {
    KeyedReader& large = LargeResult();
    // The view's text must exceed 4.7 million characters; on failure the message gives its size
    // and the heading.
    QVERIFY2(large.View()->Text().size() > 4'700'000, qPrintable(QString::number(large.View()->Text().size()) + large.Heading()));
    const QString pdf = PathIn(out_, "large.pdf");
    QVERIFY(large.window.Printing().ExportPdfTo(pdf));
    const QStringList pages = PdfPages(pdf);
    QVERIFY(pages.size() > 100);
    QString body;
    // Page bodies are joined with spaces, so that after simplified() the printout's words can be
    // compared with the view's text regardless of where lines broke.
    for (int p = 0; p < pages.size(); ++p) body += BodyOf(pages[p], p + 1, pages.size(), large.Heading()) + u' ';
    QCOMPARE(body.simplified(), ToQString(large.View()->Text()).simplified());
  }

  // The old PDF is replaced only by a whole new one, and a failure says so.
  void aFullDiskKeepsTheOldPdfAndSaysSo() {
    reader_->Lookup(QStringLiteral("john 3"));
    const QString pdf = PathIn(out_, "full.pdf");
    QVERIFY(Printing().ExportPdfTo(pdf));
    // The first PDF must be larger than 8192 bytes, well over the 4096-byte limit below, so the
    // second write cannot complete.
    QVERIFY(QFileInfo(pdf).size() > 8192);
    const QByteArray before = Md5Of(pdf);
    bool exported = true;
    {
      // The second export runs while a FileSizeLimit of 4096 is alive; leaving the block ends it.
      const FileSizeLimit fullDisk(4096);
      exported = Printing().ExportPdfTo(pdf);
    }
    QVERIFY(!exported);
    // An unchanged MD5 shows the old file was left as it was.
    QCOMPARE(Md5Of(pdf), before);
    QCOMPARE(reader_->services.messages.size(), 1);
    QVERIFY2(reader_->services.messages.last().contains(QStringLiteral("could not be written")),
             qPrintable(reader_->services.messages.last()));
    // No .part file may remain in the folder after the failure.
    for (const auto& entry : std::filesystem::directory_iterator(out_.Path()))
      QVERIFY2(entry.path().extension() != ".part", entry.path().c_str());
  }

  // A PDF that cannot be written there says which file and why.
  void aPdfThatCannotBeWrittenSaysWhy_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder") << "folder.pdf" << "it is a folder, not a file";
    QTest::newRow("in no folder") << "missing/john.pdf" << "does not exist";
  }

  void aPdfThatCannotBeWrittenSaysWhy() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    reader_->Lookup(QStringLiteral("john 3"));
    // folder.pdf is created as a folder so the first row's name points at a directory. mkpath also
    // succeeds when the folder already exists, so the second row can repeat it.
    QVERIFY(QDir(PathIn(out_, "")).mkpath(QStringLiteral("folder.pdf")));
    const QString pdf = PathIn(out_, qPrintable(name));
    reader_->services.messages.clear();
    QVERIFY(!Printing().ExportPdfTo(pdf));
    QCOMPARE(reader_->services.messages.size(), 1);
    const QString told = reader_->services.messages.last();
    // The message must name the file in the platform's separators and give the reason.
    QVERIFY2(told.contains(QDir::toNativeSeparators(pdf)) && told.contains(reason), qPrintable(told));
  }

  // File › Export as PDF with a name typed without ".pdf": an existing file
  // under the full name is replaced only when the reader says so.
  void aNameTypedWithoutItsExtensionAsksBeforeReplacing() {
    reader_->Lookup(QStringLiteral("john 3"));
    const QString stem = PathIn(out_, "old");
    QFile old(stem + QStringLiteral(".pdf"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the PDF of last week");
    old.close();
    // The name chosen has no .pdf. The export adds it, so the file asked about is old.pdf.
    reader_->services.fileChosen = stem;
    // The reader declines first and then agrees, and the question must be asked both times.
    for (const bool replace : {false, true}) {
      reader_->services.questions.clear();
      reader_->services.answerYes = replace;
      QTest::keyClick(&reader_->window, Qt::Key_F, Qt::AltModifier);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu && menu->objectName() == QLatin1String("mnuFile"));
      QTest::keyClick(menu, Qt::Key_E);  // &Export as PDF...
      QCOMPARE(reader_->services.questions.size(), 1);
      QVERIFY2(reader_->services.questions.first().contains(QStringLiteral("already exists")),
               qPrintable(reader_->services.questions.first()));
      QVERIFY(old.open(QIODevice::ReadOnly));
      const QByteArray now = old.readAll();
      old.close();
      // When the reader declines, the old bytes stay. When the reader agrees, the file is a new
      // PDF, and its trimmed text ends with the %%EOF marker.
      QCOMPARE(now == "the PDF of last week", !replace);
      if (replace) QVERIFY(now.trimmed().endsWith("%%EOF"));
    }
    // No file is created under the name as typed.
    QVERIFY(!QFileInfo::exists(stem));
  }

  void aCancelledExportLeavesTheFileThatWasThere() {
    KeyedReader& large = LargeResult();
    const QString pdf = PathIn(out_, "kept.pdf");
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the PDF of last week");
    old.close();
    bool progressShown = false;
    // Escape on the progress dialog cancels the export of the large result.
    WhenModal<QProgressDialog>([&](QProgressDialog* progress) {
      progressShown = true;
      QTest::keyClick(progress, Qt::Key_Escape);
    });
    // A cancelled export returns false.
    QVERIFY(!large.window.Printing().ExportPdfTo(pdf));
    QVERIFY(progressShown);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the PDF of last week"));
    for (const auto& entry : std::filesystem::directory_iterator(out_.Path()))
      QVERIFY2(entry.path().extension() != ".part", entry.path().c_str());
    // A cancel is not reported to the reader as an error message.
    QVERIFY(large.services.messages.isEmpty());
  }

 private:
  PrintCommands& Printing() { return reader_->window.Printing(); }

  // Searched once: every line of a synthetic Bible holds an "e".
  KeyedReader& LargeResult() {
    // The large Bible is built on the first call and kept in large_, so both tests that use it pay
    // the cost only once.
    if (!large_) {
      bench::WriteSyntheticBible(largeBible_.Path());
      LengthenVerses(largeBible_.Path());
      largeBible_.Write("bible.dat", "\"Synthetic\",ot\\,nt\\,words.dic,names.dic,units.rtf\r\n");
      large_ = std::make_unique<KeyedReader>(PathToQString(largeBible_.Path().string()));
      // If Start fails, the search is skipped, and the caller's checks on the view's text fail
      // instead.
      if (large_->Start()) {
        // Word search is turned off so that the single letter matches inside any word.
        large_->window.findChild<QCheckBox*>(QStringLiteral("chkWordSearch"))->setChecked(false);
        large_->TypeAndEnter(large_->Query(), QStringLiteral("e"));
      }
    }
    return *large_;
  }

  // Separate folders hold the print Bible, the large Bible and the PDFs written.
  TempFolder bible_{"versalume-print-bible"};
  TempFolder largeBible_{"versalume-print-large"};
  TempFolder out_{"versalume-pdf"};
  std::unique_ptr<KeyedReader> reader_;
  std::unique_ptr<KeyedReader> large_;
};

}  // namespace vl::test

QTEST_MAIN(vl::test::PrintPdfTest)
#include "print_pdf_test.moc"

// The main window over Bibles in other scripts, made by SWORD's osis2mod and
// imported by the importer just built, worked by keys as a reader works it:
// a Greek New Testament alone, a Hebrew Old Testament alone read right to
// left, and both beside the King James Version.
#include <QAbstractItemModel>
#include <QTableView>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/parallel/bible_by_key.h"
#include "core/session/catalogue.h"
#include "import/verse_text.h"
#include "main_window_harness.h"
#include "pdf_reading.h"
#include "sword_fixture_modules.h"
#include "temp_folder.h"
#include "ui/kit/qt_text.h"
#include "ui/platform/user_settings.h"
#include "ui/print/print_commands.h"

using namespace vl;
using namespace vl::test;

namespace {

constexpr int kGenesis = 1;
constexpr int kJohn = 43;

bool ImportModule(const std::string& module, const std::filesystem::path& folder, bool fixture) {
  std::string command = "'" VERSALUME_IMPORT_TOOL "' --quiet ";
  if (fixture) command += "--sword-path '" VERSALUME_SWORD_FIXTURES "' ";
  command += "--module " + module + " '" + folder.string() + "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// A verse as SWORD's library gives it, blanks collapsed and quotes made
// straight as the importer makes them.
QString SwordText(const std::string& module, const std::string& book, int chapter, int verse) {
  const SwordFixtureLibrary sword(VERSALUME_SWORD_FIXTURES);
  for (const SwordVerse& v : sword.Verses(module)) {
    if (v.book == book && v.chapter == chapter && v.verse == verse) {
      return QString::fromUtf8(import::StraightenQuotes(v.text)).simplified();
    }
  }
  return {};
}

}  // namespace

class ScriptBiblesWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(ImportModule("VlGreekNT", greek_.Path() / "bible", true));
    QVERIFY(ImportModule("VlHebrewOT", library_.Path() / "hebrew", true));
    QVERIFY(ImportModule("VlGreekNT", library_.Path() / "greek", true));
    kingJames_ = ImportModule("KJV", english_.Path() / "bible", false);
  }

  // A New Testament alone: one testament listed, its one book, found by its
  // English and its Greek name, searched with the accents left aside.
  void greekNewTestamentByKeys() {
    DataFolder data(PathToQString((greek_.Path() / "bible").string()));
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    QCOMPARE(reader.Testaments()->count(), 1);
    QCOMPARE(reader.Testaments()->currentText(), QStringLiteral("New Testament"));
    QCOMPARE(reader.Books()->count(), 1);
    QCOMPARE(reader.Books()->item(0)->text(), QStringLiteral("John"));

    const QString verse1 = SwordText("VlGreekNT", "John", 1, 1);
    QVERIFY(verse1.startsWith(QStringLiteral("Ἐν ἀρχῇ ἦν ὁ λόγος")));
    for (const QString& typed : {QStringLiteral("joh 1:1"), QStringLiteral("Ιωάννης 1:1"), QStringLiteral("ιω 1:1")}) {
      reader.Lookup(typed);
      QCOMPARE(reader.Heading(), QStringLiteral("JOHN 1:1"));
      QCOMPARE(reader.View()->ToDisplay(reader.View()->Text()), QStringLiteral("1 ") + verse1 + QStringLiteral("\r\n"));
    }

    // A book of the canon it lacks is said to be not in it, in grey.
    reader.Lookup(QStringLiteral("gen 1"));
    QVERIFY(reader.View()->Text().empty());
    QCOMPARE(reader.View()->placeholderText(), QStringLiteral("Not in Greek New Testament (test fixture)"));
    reader.Lookup(QStringLiteral("xyz 1"));
    QCOMPARE(reader.View()->placeholderText(), QStringLiteral("No book begins with XYZ"));
    reader.Lookup(QStringLiteral("joh 1:1"));

    // Ctrl+C copies the UTF-8 text as SWORD has it.
    reader.View()->setFocus();
    QTest::keyClick(reader.View(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&reader.window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(reader.services.clipboard, QStringLiteral("1 ") + verse1 + QStringLiteral("\r\n"));

    // Accents are left aside in a Greek Bible until the reader chooses.
    QVERIFY(reader.Action("mnuViewIgnoreAccents")->isChecked());
    reader.Search(QStringLiteral("λογος"), true);
    QCOMPARE(reader.Heading(), QStringLiteral("2 matches were found"));
    const QString results = reader.View()->ToDisplay(reader.View()->Text());
    QVERIFY(results.startsWith(QStringLiteral("John 1:1 ")));
    QVERIFY(results.contains(QStringLiteral("\r\n\r\nJohn 1:14 ")));
    QStringList marked;
    for (const TextSpan& mark : reader.View()->Marks()) {
      marked << reader.View()->ToDisplay(std::string_view(reader.View()->Text()).substr(mark.start, mark.length));
    }
    QCOMPARE(marked, QStringList(4, QStringLiteral("λόγος")));

    // Chosen off, the accents count again, and the choice is kept.
    reader.Action("mnuViewIgnoreAccents")->trigger();
    reader.Search(QStringLiteral("λογος"), true);
    QCOMPARE(reader.Heading(), QStringLiteral("0 matches were found"));
    QCOMPARE(UserSettings(reader.services.UserSettingsFile()).IgnoreAccents(), std::optional<bool>(false));

    // A PDF of the chapter reads back as its verses.
    reader.Lookup(QStringLiteral("john 1"));
    const QString pdf = PathToQString((greek_.Path() / "john1.pdf").string());
    QVERIFY(reader.window.Printing().ExportPdfTo(pdf));
    const QString printed = PdfPages(pdf).join(QLatin1Char(' ')).simplified();
    for (const int verse : {1, 14, 51}) {
      const QString text = SwordText("VlGreekNT", "John", 1, verse);
      QVERIFY2(printed.contains(text), qPrintable(text));
    }
    QVERIFY(reader.services.messages.isEmpty());
  }

  // Hebrew reads right to left: the verse number stands at the right end of
  // its line, the line is set against the right edge, and a search passes
  // over the points and accents.
  void hebrewRightToLeft() {
    DataFolder data(PathToQString((library_.Path() / "hebrew").string()));
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    QCOMPARE(reader.Testaments()->count(), 1);
    QCOMPARE(reader.Testaments()->currentText(), QStringLiteral("Old Testament"));
    reader.Lookup(QStringLiteral("gen 1:1"));
    const QString verse1 = SwordText("VlHebrewOT", "Gen", 1, 1);
    QVERIFY(verse1.startsWith(QStringLiteral("בְּרֵאשִׁ֖ית")));
    QCOMPARE(reader.View()->ToDisplay(reader.View()->Text()), QStringLiteral("1 ") + verse1 + QStringLiteral("\r\n"));

    const QTextBlock block = reader.View()->document()->firstBlock();
    QCOMPARE(block.textDirection(), Qt::RightToLeft);
    const QTextLine line = block.layout()->lineAt(0);
    // The number's first digit lies right of the verse's last letter.
    QVERIFY(line.cursorToX(0) > line.cursorToX(block.length() - 1));
    QVERIFY(line.naturalTextRect().right() > reader.View()->viewport()->width() - 20);

    reader.Search(QStringLiteral("ברא"), true);
    QCOMPARE(reader.Heading(), QStringLiteral("3 matches were found"));

    // Printed, as in the view: verse 1 has every letter, set against the
    // right margin as the chapter's heading is, its number at the right end.
    reader.Lookup(QStringLiteral("gen 1"));
    const QString pdf = PathToQString((library_.Path() / "genesis1.pdf").string());
    reader.services.fileChosen = pdf;
    QTest::keyClick(&reader.window, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    const QList<PdfSpan> spans = PdfSpans(pdf);
    const auto chapter = std::find_if(spans.begin(), spans.end(),
                                      [](const PdfSpan& span) { return span.text == QStringLiteral("CHAPTER 1"); });
    QVERIFY(chapter != spans.end());
    const auto number = std::find_if(chapter, spans.end(),
                                     [](const PdfSpan& span) { return span.text.trimmed() == QStringLiteral("1"); });
    QVERIFY(number != spans.end());
    // A letter may come back as a presentation form, a point and all.
    const auto hebrewLetters = [](const QString& text) {
      return std::count_if(text.begin(), text.end(), [](QChar c) {
        return (c >= u'\u05D0' && c <= u'\u05EA') || (c >= u'\uFB1D' && c <= u'\uFB4F' && c.isLetter());
      });
    };
    qsizetype letters = 0;
    double lettersRightEdge = 0;
    for (const PdfSpan& span : spans) {
      if (span.page != number->page || std::abs(span.top - number->top) > 3 || hebrewLetters(span.text) == 0) continue;
      letters += hebrewLetters(span.text);
      lettersRightEdge = std::max(lettersRightEdge, span.left + span.width);
    }
    QCOMPARE(letters, hebrewLetters(verse1));
    QVERIFY2(number->left >= lettersRightEdge, qPrintable(QStringLiteral("number at %1, letters to %2")
                                                               .arg(number->left).arg(lettersRightEdge)));
    QVERIFY(std::abs(number->left + number->width - (chapter->left + chapter->width)) < 3);
  }

  // The KJV with the Greek and Hebrew Bibles beside it: each row's cells are
  // their verse, a book a Bible lacks says so once, and the Hebrew column is
  // set against the right edge. A switch to the New Testament alone from
  // Genesis opens its first book.
  void parallelAndSwitchFromTheKingJames() {
    if (!kingJames_) QSKIP("the SWORD module KJV is not installed");
    DataFolder data(PathToQString((english_.Path() / "bible").string()));
    MainWindowHarness reader(data);
    reader.services.userLibrary = PathToQString(library_.Path().string());
    QVERIFY(reader.Start());
    QTest::keyClick(&reader.window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    auto* table = reader.Child<QTableView>("tblParallel");
    const QAbstractItemModel* model = table->model();

    reader.Lookup(QStringLiteral("John 1"));
    QCOMPARE(model->columnCount(), 3);
    const int greekColumn = model->headerData(1, Qt::Horizontal).toString().startsWith(QStringLiteral("Greek")) ? 1 : 2;
    const int hebrewColumn = 3 - greekColumn;
    QCOMPARE(model->rowCount(), 51);
    BibleByKey greek(LoadCatalogue((library_.Path() / "greek").string()));
    for (int row = 0; row < model->rowCount(); ++row) {
      QCOMPARE(model->index(row, 0).data().toString(), QString::number(row + 1));
      QCOMPARE(model->index(row, greekColumn).data().toString(),
               ToQString(greek.Chapter(kJohn, 1).verses.at(row + 1), TextEncoding::kUtf8));
    }
    QVERIFY(model->index(0, hebrewColumn).data().toString().startsWith(QStringLiteral("Not in ")));

    reader.Lookup(QStringLiteral("Genesis 1"));
    QCOMPARE(model->rowCount(), 31);
    BibleByKey hebrew(LoadCatalogue((library_.Path() / "hebrew").string()));
    QCOMPARE(model->index(0, hebrewColumn).data().toString(),
             ToQString(hebrew.Chapter(kGenesis, 1).verses.at(1), TextEncoding::kUtf8));
    QCOMPARE(model->index(0, hebrewColumn).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, int(Qt::AlignRight));
    QVERIFY(model->index(0, greekColumn).data().toString().startsWith(QStringLiteral("Not in ")));

    // Rows copied hold every script as the cells show it.
    table->setFocus();
    table->selectRow(0);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(reader.services.clipboard.contains(model->index(0, hebrewColumn).data().toString()));
    QVERIFY(reader.services.clipboard.contains(QStringLiteral("In the beginning God created")));

    // Bibles › the Greek New Testament, from Genesis: its first book opens.
    QAction* greekEntry = nullptr;
    for (QAction* action : reader.window.findChildren<QAction*>()) {
      if (action->objectName().startsWith(QStringLiteral("mnuBiblesBible")) &&
          action->text().startsWith(QStringLiteral("Greek New Testament"))) {
        greekEntry = action;
      }
    }
    QVERIFY(greekEntry);
    QTest::keyClick(&reader.window, greekEntry->shortcut()[0].key(), greekEntry->shortcut()[0].keyboardModifiers());
    QCOMPARE(reader.Testaments()->count(), 1);
    QCOMPARE(reader.Testaments()->currentText(), QStringLiteral("New Testament"));
    QCOMPARE(reader.Heading(), QStringLiteral("John 1"));
    QVERIFY(reader.View()->ToDisplay(reader.View()->Text()).contains(QStringLiteral("Ἐν ἀρχῇ ἦν ὁ λόγος")));
    QVERIFY(reader.services.messages.isEmpty());
  }

 private:
  TempFolder greek_{"vl-script-greek"};
  TempFolder english_{"vl-script-kjv"};
  TempFolder library_{"vl-script-library"};
  bool kingJames_ = false;
};

QTEST_MAIN(ScriptBiblesWindowTest)
#include "script_bibles_window_test.moc"

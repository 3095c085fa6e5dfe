// The main window's ways into the dictionaries (and back) and the Help menu.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBlock>
#include <QtTest>

#include "ui/windows/frmAbout.h"
#include "ui/windows/frmBibleNames.h"
#include "ui/windows/frmDictionary.h"
#include "main_window_harness.h"
#include "named_child.h"

using namespace vl;
using namespace vl::test;

namespace {

using vl::test::NamedChild;

// Walks the top-level widgets and returns the first visible frmDictionary, or nullptr. It finds
// the parentless dictionary that a double-click opens, which findChild on the main window would
// miss.
frmDictionary* OpenDictionary() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* d = qobject_cast<frmDictionary*>(w); d && d->isVisible()) return d;
  }
  return nullptr;
}

}  // namespace

// Each slot starts the window on its own DataFolder and reaches the dictionaries through menu
// actions or direct handler calls.
class MenuWiringTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void menuOpensTheWordDictionaryOwnedByTheMainWindow() {
    DataFolder data;
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    reader.Action("mnuReferencesDictionary")->trigger();
    // The menu's dictionary is found with findChild on the main window, so it is a child of that
    // window.
    auto* dictionary = reader.window.findChild<frmDictionary*>();
    QVERIFY(dictionary && dictionary->isVisible());
    QCOMPARE(dictionary->windowTitle(), QStringLiteral("Sample Word Dictionary"));
    // The word list is filled from the sample dictionary file, which gives four entries.
    QCOMPARE(NamedChild<QListWidget>(dictionary, "lstWords")->count(), 4);
  }

  // A double-click on a word looks it up once the double-click has selected it.
  void doubleClickInThePassageLooksTheWordUp() {
    DataFolder data;
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    PassageView* view = reader.View();
    // Byte offset of "light:" in the CR LF text; the next line turns it into a document position.
    const auto at = static_cast<int>(view->Text().find("light:"));
    QTextCursor cursor(view->document());
    cursor.setPosition(at - 2 + 1);  // "CHAPTER 1" and one verse line before it: two CR LF counted once each
    // Two pixels right of the cursor's centre lands inside "light" rather than on the boundary
    // before it.
    const QPoint word = view->cursorRect(cursor).center() + QPoint(2, 0);
    // The double-click selects the word first; the dictionary opens afterwards, so OpenDictionary
    // is polled with QTRY.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, word);
    // The selection stops before the colon, so the lookup is for "light" alone.
    QCOMPARE(view->SelText(), std::string("light"));
    QTRY_VERIFY(OpenDictionary() != nullptr);
    frmDictionary* dictionary = OpenDictionary();
    // Unlike the menu's dictionary, this one has no parent. Closing the main window must still
    // hide it, as the last two lines check.
    QVERIFY(dictionary->parent() == nullptr);
    QCOMPARE(NamedChild<QLineEdit>(dictionary, "txtWord")->text(), QStringLiteral("light"));
    QCOMPARE(NamedChild<QLabel>(dictionary, "lblStatus")->text(), QStringLiteral("Found!!!"));
    // The definition is read through its plainText property, so the check does not depend on the
    // widget's class.
    QVERIFY(NamedChild<QWidget>(dictionary, "txtDefinition")->property("plainText").toString().startsWith(
        QStringLiteral("LIGHT: That which makes things seen")));
    reader.window.close();
    QVERIFY(!dictionary->isVisible());
  }

  void crossReferenceOpensItsPassageInTheMainWindow() {
    DataFolder data;
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    reader.Action("mnuReferencesDictionary")->trigger();
    auto* dictionary = reader.window.findChild<frmDictionary*>();
    // SetWord and cmdFind_Click are called directly, skipping typing and the button.
    dictionary->SetWord(QStringLiteral("altar"));
    dictionary->cmdFind_Click();
    auto* references = NamedChild<QListWidget>(dictionary, "lstReferences");
    QCOMPARE(references->count(), 2);
    // Row 1 is the second of the two references; its double-click handler is then called directly.
    references->setCurrentRow(1);
    dictionary->lstReferences_DblClick();
    // The reference box gets the mixed-case reference and the heading gets it in capitals. The
    // view starts at verse 16, not at the chapter heading.
    QCOMPARE(reader.Child<QLineEdit>("txtReference")->text(), QStringLiteral("John 3:16"));
    QCOMPARE(reader.Child<QLabel>("lblBook")->text(), QStringLiteral("JOHN 3:16"));
    QVERIFY(reader.View()->Text().starts_with("16 For God so loved the world"));
  }

  void menuOpensTheNamesDictionary() {
    DataFolder data;
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    reader.Action("mnuReferencesNamesDictionary")->trigger();
    auto* names = reader.window.findChild<frmBibleNames*>();
    QVERIFY(names && names->isVisible());
    QCOMPARE(names->windowTitle(), QStringLiteral("Sample Names Dictionary"));
  }

  // Each row pairs a dictionary file with the menu action that opens it.
  void missingDictionaryFileGivesAMessage_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("menu");
    QTest::newRow("word dictionary") << QStringLiteral("words.dic") << QStringLiteral("mnuReferencesDictionary");
    QTest::newRow("names dictionary") << QStringLiteral("names.dic") << QStringLiteral("mnuReferencesNamesDictionary");
  }

  void missingDictionaryFileGivesAMessage() {
    QFETCH(QString, file);
    QFETCH(QString, menu);
    DataFolder data;
    // The file is removed before start-up, and Start still succeeds, so the missing file is
    // reported only when its menu item is used.
    data.Remove(file);
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    reader.Action(menu.toLatin1().constData())->trigger();
    // The message names the file, wherever the catalogue put it.
    QCOMPARE(reader.services.messages, QStringList{QStringLiteral("Error 53: File not found: ") + data.File(file)});
    // Either no dialog was ever created, or the one created stays hidden.
    QVERIFY(reader.window.findChild<QDialog*>() == nullptr || !reader.window.findChild<QDialog*>()->isVisible());
  }

  void helpMenuOpensContentsWebSiteAndAbout() {
    DataFolder data;
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    reader.Action("mnuHelpContents")->trigger();
    // helpOpened records each help file the window asked to open.
    QCOMPARE(reader.services.helpOpened.size(), 1);
    QVERIFY(reader.services.helpOpened.first().endsWith(QStringLiteral("BIBLE.HLP")));

    // Each click makes a new launcher: the address goes as file and as directory.
    reader.Action("mnuHelpWebSite")->trigger();
    // The second trigger must give a record identical to the first, so nothing from the first
    // launch carries into the second.
    reader.Action("mnuHelpWebSite")->trigger();
    const QString expected = QStringLiteral("Open|https://versalume.org||https://versalume.org|0");
    QCOMPARE(reader.services.documentsOpened, (QStringList{expected, expected}));

    QString caption;
    // The About box is modal, so trigger() blocks in its event loop. The zero timer fires inside
    // that loop, reads the caption of the active frmAbout and accepts it, which lets trigger
    // return.
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<frmAbout*>(QApplication::activeModalWidget())) {
        caption = box->windowTitle();
        box->accept();
      }
    });
    reader.Action("mnuHelpAbout")->trigger();
    QCOMPARE(caption, QStringLiteral("About Versalume"));
  }
};

QTEST_MAIN(MenuWiringTest)
#include "menu_wiring_test.moc"

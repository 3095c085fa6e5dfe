// The dictionaries through the reader's own windows, over Bibles imported by
// the real importer: Nave's references open their passage in the Spanish
// Bible by its Spanish names, and a name means the same in every Bible.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

#include <cstdlib>

#include "main_window_harness.h"
#include "temp_folder.h"
#include "ui/kit/qt_text.h"

using namespace vl;
using namespace vl::test;

namespace {

// Imports a module with the importer just built; false when it fails (the
// module not installed).
bool ImportModule(const char* module, const TempFolder& into) {
  // Runs the importer named by VERSALUME_IMPORT_TOOL through the shell. The Bible goes into a
  // bible subfolder and all output is discarded. Success only when the tool exits with status 0.
  const std::string command = std::string("'" VERSALUME_IMPORT_TOOL "' --quiet --module ") + module + " '" +
                              (into.Path() / "bible").string() + "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

QWidget* TopLevel(const char* name) {
  // Only a visible top-level widget with that object name counts; nullptr when none is shown.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
  }
  return nullptr;
}

// Types a word into a dictionary window and presses Enter, as a user does.
void LookUp(QWidget* dictionary, const QString& word) {
  auto* box = NamedChild<QLineEdit>(dictionary, "txtWord");
  box->setFocus(Qt::OtherFocusReason);
  // Selecting all first makes the typed word replace whatever an earlier lookup left in the box.
  box->selectAll();
  QTest::keyClicks(box, word);
  QTest::keyClick(box, Qt::Key_Return);
}

QString NameMeaning(MainWindowHarness& reader, const QString& name) {
  reader.Action("mnuReferencesNamesDictionary")->trigger();
  QWidget* names = TopLevel("frmBibleNames");
  // Returns a readable string instead of a null pointer, so a failed comparison prints what went
  // wrong.
  if (!names) return QStringLiteral("(no names window)");
  LookUp(names, name);
  return NamedChild<QPlainTextEdit>(names, "txtDefinition")->toPlainText();
}

}  // namespace

class DictionariesWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    // Both imports run once, before every test function; if either fails, the whole test case is
    // skipped.
    if (!ImportModule("RV1909", spanish_) || !ImportModule("KJV", english_)) {
      QSKIP("the SWORD modules RV1909, KJV, Nave and Strong's are not all installed");
    }
  }

  void naveReferenceOpensItsPassageInTheSpanishBible() {
    DataFolder data(PathToQString((spanish_.Path() / "bible").string()));
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    reader.Action("mnuReferencesDictionary")->trigger();
    QWidget* dictionary = TopLevel("frmDictionary");
    QVERIFY(dictionary);
    QCOMPARE(dictionary->windowTitle(), QStringLiteral("Topical Dictionary (English)"));
    LookUp(dictionary, QStringLiteral("gifts from god"));
    QCOMPARE(NamedChild<QLabel>(dictionary, "lblStatus")->text(), QStringLiteral("Found!!!"));
    auto* references = NamedChild<QListWidget>(dictionary, "lstReferences");
    const auto rows = references->findItems(QStringLiteral("Juan 3:16"), Qt::MatchExactly);
    QCOMPARE(rows.size(), 1);
    references->setFocus(Qt::OtherFocusReason);
    const QPoint at = references->visualItemRect(rows.first()).center();
    // A single click makes the row current, then a double-click at the same point opens its
    // passage in the reader.
    QTest::mouseClick(references->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(references->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(reader.Child<QLabel>("lblBook")->text(), QStringLiteral("JUAN 3:16"));
    QVERIFY(reader.View()->Text().starts_with("16 Porque de tal manera am\xF3 Dios al mundo"));
    // The lookup must have shown no message to the user.
    QVERIFY(reader.services.messages.isEmpty());
  }

  void aNameMeansTheSameInEveryBible() {
    QString meanings[2];
    const TempFolder* folders[2] = {&english_, &spanish_};
    // The same name is looked up through a reader over each imported Bible in turn.
    for (int b = 0; b < 2; ++b) {
      DataFolder data(PathToQString((folders[b]->Path() / "bible").string()));
      MainWindowHarness reader(data);
      QVERIFY(reader.Start());
      meanings[b] = NameMeaning(reader, QStringLiteral("abel"));
    }
    QCOMPARE(meanings[0], QStringLiteral("ABEL: emptiness or vanity"));
    QCOMPARE(meanings[1], meanings[0]);
  }

 private:
  // QTEST_MAIN makes one test object, so these folders, and the Bibles imported into them, live
  // through all the test functions.
  TempFolder spanish_{"vl-dictionaries-rv1909"};
  TempFolder english_{"vl-dictionaries-kjv"};
};

QTEST_MAIN(DictionariesWindowTest)
#include "dictionaries_window_test.moc"

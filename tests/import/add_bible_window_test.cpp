// The whole way, with the real importer and an installed SWORD module:
// Bibles › Add a Bible imports the Reina-Valera 1909 into the user's
// library, the reader shows it, and a Spanish reference finds its verse.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>

#include "ui/kit/qt_text.h"
#include "ui/platform/bible_import.h"
#include "main_window_harness.h"
#include "scoped_environment.h"
#include "temp_folder.h"
#include "program_version.h"

using namespace vl;
using namespace vl::test;

class AddBibleWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void addsTheReinaValeraAndReadsIt() {
    const ModuleListing installed = ListInstalledModules(QStringLiteral(VERSALUME_IMPORT_TOOL));
    if (std::none_of(installed.modules.begin(), installed.modules.end(),
                     [](const SwordModule& m) { return m.name == "spaRV1909eb"; })) {
      QSKIP("the SWORD module RV1909 (sword-text-sparv) is not installed");
    }
    DataFolder own;
    TempFolder library("versalume-library"), state("versalume-state");
    const ScopedEnvironment stateHome("XDG_STATE_HOME", PathToQString(state.Path().string()));
    MainWindowHarness reader(own);
    reader.services.userLibrary = PathToQString(library.Path().string());
    reader.services.importer = QStringLiteral(VERSALUME_IMPORT_TOOL);
    QVERIFY(reader.Start());

    const QString offered = reader.AddBibleByKeys(QStringLiteral("Reina"));
    QCOMPARE(offered, QStringLiteral("Reina Valera 1909 (RV1909)"));
    // A failed import ends the wait with its message.
    QTRY_VERIFY_WITH_TIMEOUT(reader.window.BibleFolder() == library / "spaRV1909eb" || !reader.services.messages.isEmpty(),
                             300000);
    QVERIFY2(reader.services.messages.isEmpty(), qPrintable(reader.services.messages.join(u'\n')));

    QCOMPARE(reader.window.windowTitle(), vl::test::CaptionOf(QStringLiteral("Reina Valera 1909")));
    QCOMPARE(reader.Child<QLabel>("lblBook")->text(), QStringLiteral("G\u00e9nesis 1"));
    auto* reference = reader.Child<QLineEdit>("txtReference");
    reference->setFocus(Qt::OtherFocusReason);
    reference->setText(QStringLiteral("juan 3:16"));
    QTest::keyClick(reference, Qt::Key_Return);
    QCOMPARE(reader.Child<QLabel>("lblBook")->text(), QStringLiteral("JUAN 3:16"));
    QVERIFY(reader.View()->Text().starts_with("16 Porque de tal manera am\xF3 Dios al mundo"));
    QVERIFY(reader.services.messages.isEmpty());
    // Only the Bible is left in the library: no staging folder.
    QCOMPARE(QDir(PathToQString(library.Path().string())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("spaRV1909eb")});
  }
};

QTEST_MAIN(AddBibleWindowTest)
#include "add_bible_window_test.moc"

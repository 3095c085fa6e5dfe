// The Parallel pane over the installed KJV, WEB and Reina-Valera 1909, each
// imported by the importer just built: John 3 side by side, every row's
// verse the same in every column.
#include <QTableView>
#include <QtTest>

#include <cstdlib>
#include <string>

#include "core/parallel/bible_by_key.h"
#include "core/session/catalogue.h"
#include "main_window_harness.h"
#include "temp_folder.h"
#include "ui/kit/qt_text.h"

using namespace vl;
using namespace vl::test;

namespace {

bool ImportModule(const char* module, const std::filesystem::path& folder) {
  const std::string command =
      std::string("'" VERSALUME_IMPORT_TOOL "' --quiet --module ") + module + " '" + folder.string() + "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

constexpr int kJohn = 43;

}  // namespace

class ParallelWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    if (!ImportModule("KJV", english_.Path() / "bible") || !ImportModule("WEB", library_.Path() / "web") ||
        !ImportModule("RV1909", library_.Path() / "rv1909")) {
      QSKIP("the SWORD modules KJV, WEB and RV1909 are not all installed");
    }
  }

  void johnThreeInThreeBibles() {
    DataFolder data(PathToQString((english_.Path() / "bible").string()));
    MainWindowHarness reader(data);
    reader.services.userLibrary = PathToQString(library_.Path().string());
    QVERIFY(reader.Start());
    QTest::keyClick(&reader.window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    reader.Lookup(QStringLiteral("John 3"));
    auto* table = reader.Child<QTableView>("tblParallel");
    const QAbstractItemModel* model = table->model();
    QCOMPARE(model->columnCount(), 3);
    // The library lists them in its own order, which the first choice keeps.
    const int webColumn = model->headerData(1, Qt::Horizontal).toString() == QLatin1String("World English Bible") ? 1 : 2;
    const int spanishColumn = 3 - webColumn;
    QCOMPARE(model->headerData(webColumn, Qt::Horizontal).toString(), QStringLiteral("World English Bible"));
    QCOMPARE(model->headerData(spanishColumn, Qt::Horizontal).toString(), QStringLiteral("Reina Valera 1909"));
    QCOMPARE(model->rowCount(), 36);

    // Each cell is the verse of its row's number, as each Bible's own book
    // file has it, read apart from the pane.
    BibleByKey web(LoadCatalogue((library_.Path() / "web").string()).prefixes);
    BibleByKey spanish(LoadCatalogue((library_.Path() / "rv1909").string()).prefixes);
    for (int row = 0; row < model->rowCount(); ++row) {
      const int verse = row + 1;
      QCOMPARE(model->index(row, 0).data().toString(), QString::number(verse));
      QCOMPARE(model->index(row, webColumn).data().toString(), ToQString(web.Chapter(kJohn, 3).verses.at(verse)));
      QCOMPARE(model->index(row, spanishColumn).data().toString(), ToQString(spanish.Chapter(kJohn, 3).verses.at(verse)));
    }
    QVERIFY(model->index(15, spanishColumn).data().toString().startsWith(QStringLiteral("Porque de tal manera")));
    QVERIFY(model->index(15, webColumn).data().toString().startsWith(QStringLiteral("For God so loved the world")));

    // Copied, the Bible shown comes first and every line is its verse.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = reader.services.clipboard.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 37);
    QCOMPARE(lines.front(), QStringLiteral("\tKing James Version\t") + model->headerData(1, Qt::Horizontal).toString() +
                                QLatin1Char('\t') + model->headerData(2, Qt::Horizontal).toString());
    const QStringList sixteen = lines[16].split(QLatin1Char('\t'));
    QCOMPARE(sixteen.size(), 4);
    QCOMPARE(sixteen[0], QStringLiteral("John 3:16"));
    QVERIFY(sixteen[1].startsWith(QStringLiteral("For God so loved the world, that he gave his only begotten Son")));
    QVERIFY(sixteen[spanishColumn + 1].startsWith(QStringLiteral("Porque de tal manera am\u00F3 Dios al mundo")));
    QVERIFY(reader.services.messages.isEmpty());
  }

  // The WEB keeps an empty 3 John 1:15, which the other two do not number:
  // shown from the WEB, that row's other cells are empty and the rest align.
  void aVerseOnlyOneBibleNumbers() {
    DataFolder data(PathToQString((library_.Path() / "web").string()));
    MainWindowHarness reader(data);
    reader.services.userLibrary = PathToQString(english_.Path().string());
    QVERIFY(reader.Start());
    QTest::keyClick(&reader.window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    reader.Lookup(QStringLiteral("3 John 1"));
    const QAbstractItemModel* model = reader.Child<QTableView>("tblParallel")->model();
    QCOMPARE(model->rowCount(), 15);
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("King James Version"));
    QVERIFY(model->index(13, 1).data().toString().startsWith(QStringLiteral("But I trust I shall shortly see thee")));
    QCOMPARE(model->index(14, 0).data().toString(), QStringLiteral("15"));
    QCOMPARE(model->index(14, 1).data().toString(), QString());
  }

 private:
  TempFolder english_{"vl-parallel-kjv"};
  TempFolder library_{"vl-parallel-library"};
};

QTEST_MAIN(ParallelWindowTest)
#include "parallel_window_test.moc"

// The reader over damaged copies of the test data folder, worked as a user
// works it: start, look up, search, open both dictionaries, close. Whatever
// is damaged, nothing crashes, each step shows at most one clear message,
// and no file is changed or lost except the session file.

#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>
#include <functional>

#include "data_folder.h"
#include "fake_app_services.h"
#include "main_window_harness.h"
#include "ui/windows/dictionary_window.h"
#include "ui/kit/passage_view.h"
#include "ui/windows/main/frmMain.h"

using vl::test::DataFolder;
using vl::test::FakeAppServices;

namespace {

using Damage = std::function<void(const DataFolder&)>;

// Builds bytes with no text structure. Byte i is i*37 mod 256, so the bytes run 0, 37, 74 and
// onward. Because 37 is odd, each of the first 256 bytes differs from the others.
QByteArray Binary(int size) {
  QByteArray bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(i * 37 % 256);
  return bytes;
}

// A 16-byte book record.
QByteArray Record(const QByteArray& name, unsigned char chapters) {
  // Pads or cuts the name to exactly 15 bytes and appends the chapter count, so each record is 16
  // bytes. For example, "Genesis" becomes 7 letters, then 8 blanks, then the count byte.
  return name.leftJustified(15, ' ', true) + static_cast<char>(chapters);
}

// Each helper returns the damage without applying it. The test body applies it to a fresh folder
// before the first snapshot, so the damaged state is the baseline.
Damage Write(const char* file, const QByteArray& bytes) {
  return [=](const DataFolder& data) { data.Write(QLatin1String(file), bytes); };
}
Damage Remove(const char* file) {
  return [=](const DataFolder& data) { data.Remove(QLatin1String(file)); };
}
// Removes the file first so that a directory with the same relative path can take its place.
Damage MakeFolder(const char* file) {
  return [=](const DataFolder& data) {
    data.Remove(QLatin1String(file));
    QDir(data.Path()).mkpath(QLatin1String(file));
  };
}

// Every file and folder below the data folder, with the files' bytes.
QMap<QString, QByteArray> Snapshot(const DataFolder& data) {
  QMap<QString, QByteArray> entries;
  // Hidden entries and nested folders are included, so a stray hidden file or a new subfolder
  // shows up in the before/after comparison.
  QDirIterator it(data.Path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString relative = QDir(data.Path()).relativeFilePath(path);
    // The fake services keep the user's settings and notes here; they are no
    // data file.
    if (relative.startsWith(QLatin1String("user-config")) || relative.startsWith(QLatin1String("user-data"))) continue;
    // Folders get a fixed marker in place of bytes, so a folder turned into a file of the same
    // name, or the reverse, reads as changed.
    entries.insert(relative, it.fileInfo().isDir() ? QByteArray("<folder>") : data.Read(relative));
  }
  return entries;
}

// Accepts three forms: a numbered "Error" line, a numbered "Err #" line with a parenthesised
// cause, or the too-many-results notice. The \S after each prefix rejects an empty or blank cause.
// DotMatchesEverything lets .* run across line breaks in a multi-line message.
const QRegularExpression kClearMessage(
    QStringLiteral("^(Error \\d+: \\S.*|Err #\\d+ ocurred\\(\\S.*\\)|There were too many results.*)$"),
    QRegularExpression::DotMatchesEverythingOption);

}  // namespace

// Registers the functor type so that QTest can carry it in a data column and QFETCH can read it
// back.
Q_DECLARE_METATYPE(Damage)

class DamagedDataTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void readerOutlivesDamagedData_data() {
    // starts is the expected result of Form_Load. The lookup, search, dictionary and close steps
    // run only when it is true.
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<bool>("quiet");  // no step has anything to report
    QTest::addColumn<bool>("opens");  // start-up shows a chapter

    QTest::newRow("catalogue empty") << Write("bible.dat", "") << false << false << false;
    QTest::newRow("catalogue binary") << Write("bible.dat", Binary(4096)) << false << false << false;
    QTest::newRow("catalogue short") << Write("bible.dat", "Sample Edition ,ot\\,nt\\") << false << false << false;
    QTest::newRow("catalogue items naming folders")
        << Write("bible.dat", "Sample Edition ,ot\\,nt\\,ot,nt,ot\r\n") << true << false << true;
    QTest::newRow("catalogue naming a missing folder")
        << Write("bible.dat", "Sample Edition ,gone\\,nt\\,words.dic,names.dic,units.rtf\r\n") << true << false << false;

    // One 16-byte record plus 7 stray bytes makes 23 in all. The partial tail is expected to pass
    // without any message.
    QTest::newRow("map file odd-sized") << Write("ot/map.txt", Record("Genesis", 3) + "1234567") << true << true << true;
    QTest::newRow("map file empty") << Write("ot/map.txt", "") << true << true << false;
    QTest::newRow("map file a folder") << MakeFolder("ot/map.txt") << true << false << false;
    QTest::newRow("map names with control bytes")
        << Write("ot/map.txt", Record("Gen\r\nesis\x01\x7f", 3) + Record("Genesis", 3)) << true << false << false;
    // A book that claims no chapters still starts quietly, but no chapter is shown.
    QTest::newRow("map 0 chapters") << Write("ot/map.txt", Record("Genesis", 0)) << true << true << false;
    QTest::newRow("map 255 chapters") << Write("ot/map.txt", Record("Genesis", 255)) << true << true << true;

    QTest::newRow("book empty") << Write("ot/Genesis.txt", "") << true << true << false;
    QTest::newRow("book binary") << Write("ot/Genesis.txt", Binary(64 * 1024)) << true << true << false;
    // 1 << 20 is 1,048,576 bytes on a single verse line.
    QTest::newRow("book with a 1 MB line")
        << Write("ot/Genesis.txt", "CHAPTER 1\r\n1 " + QByteArray(1 << 20, 'x') + "\r\n2 the end\r\n") << true
        << true << true;
    QTest::newRow("book without chapter lines") << Write("ot/Genesis.txt", "1 the\r\n2 the\r\n") << true << true << false;
    QTest::newRow("book with absurd chapter lines")
        << Write("ot/Genesis.txt", "CHAPTER 1E999\r\n1 the\r\nCHAPTER 99999999999\r\nCHAPTER &HFFFFFFFFFF\r\nCHAPTER")
        << true << false << false;
    QTest::newRow("book missing") << Remove("ot/Genesis.txt") << true << false << false;
    QTest::newRow("book a folder") << MakeFolder("ot/Genesis.txt") << true << false << false;

    QTest::newRow("session of 0 bytes") << Write("setting.bib", "") << true << true << true;
    QTest::newRow("session of 14 bytes") << Write("setting.bib", Binary(14)) << true << true << true;
    QTest::newRow("session of 1000 bytes") << Write("setting.bib", QByteArray(1000, '\x01')) << true << true << true;
    QTest::newRow("session a folder") << MakeFolder("setting.bib") << true << false << true;

    // Each dictionary gets the same four rows. Only the separator differs: '|' for the word
    // dictionary and ',' for the names one.
    for (const char* file : {"words.dic", "names.dic"}) {
      const char separator = QByteArray(file) == "words.dic" ? '|' : ',';
      const QByteArray name(file);
      QTest::newRow((name + " empty").constData()) << Write(file, "") << true << true << true;
      QTest::newRow((name + " binary").constData()) << Write(file, Binary(64 * 1024)) << true << true << true;
      QTest::newRow((name + " with a 4 MB line").constData())
          << Write(file, "Caption\r\n" + QByteArray(4 << 20, 'a') + "\r\nABEL,x\r\nALTAR|y|Jude 1\r\n") << true << true << true;
      // A line of 40,000 separators may produce a message, but it must not crash or show more than
      // one message per step.
      QTest::newRow((name + " with 40,000 separators").constData())
          << Write(file, "Caption\r\nALTAR" + QByteArray(40000, separator) + "\r\nABEL,x\r\n") << true << false << true;
    }
  }

  void readerOutlivesDamagedData() {
    QFETCH(Damage, damage);
    QFETCH(bool, starts);
    QFETCH(bool, quiet);
    QFETCH(bool, opens);
    // Each row gets its own fresh copy of the data folder, so damage never carries over from one
    // row to the next.
    DataFolder data;
    damage(data);
    const QMap<QString, QByteArray> before = Snapshot(data);

    FakeAppServices services(data.Path());
    // seen counts the messages already judged, so each step checks only those shown since the
    // previous step.
    qsizetype seen = 0;
    // At most one message for each step, and one that says what failed.
    const auto step = [&](const char* what) {
      const QStringList shown = services.messages.mid(seen);
      seen = services.messages.size();
      QVERIFY2(shown.size() <= 1, qPrintable(QStringLiteral("%1: %2").arg(what, shown.join(" / "))));
      for (const QString& message : shown) QVERIFY2(kClearMessage.match(message).hasMatch(), qPrintable(message));
    };
    {
      vl::frmMain window(services, vl::RegisteredPanes());
      const bool loaded = window.Form_Load();
      step("start");
      QCOMPARE(loaded, starts);
      // opens is judged right after start-up, before any lookup replaces the passage.
      QCOMPARE(!window.Passage()->Text().empty(), opens);
      if (loaded) {
        QVERIFY(vl::test::ShowActive(window));
        // Each reference is typed and confirmed with Return, as a user would, and is judged as its
        // own step.
        for (const char* reference : {"gen 1:1", "john 3:16"}) {
          auto* box = window.findChild<QLineEdit*>(QStringLiteral("txtReference"));
          box->setFocus();
          box->setText(QLatin1String(reference));
          QTest::keyClick(box, Qt::Key_Return);
          step(reference);
        }
        // No damage here reaches the New Testament: its lookup still shows.
        QVERIFY(QByteArray::fromStdString(window.Passage()->Text()).startsWith("16 "));
        auto* query = window.findChild<QLineEdit*>(QStringLiteral("txtQuery"));
        query->setFocus();
        query->setText(QStringLiteral("the"));
        QTest::keyClick(query, Qt::Key_Return);
        step("search");

        for (const char* menu : {"mnuReferencesDictionary", "mnuReferencesNamesDictionary"}) {
          window.findChild<QAction*>(QLatin1String(menu))->trigger();
          step(menu);
          // Only dictionaries that the menu actually showed are driven. If a damaged file kept a
          // window hidden, its lookups and their step are skipped.
          for (auto* dictionary : window.findChildren<vl::DictionaryWindow*>()) {
            if (!dictionary->isVisible()) continue;
            auto* word = dictionary->findChild<QLineEdit*>(QStringLiteral("txtWord"));
            word->setFocus();
            word->setText(QStringLiteral("abel"));
            QTest::keyClick(word, Qt::Key_Return);
            word->setText(QStringLiteral("altar"));
            QTest::keyClick(word, Qt::Key_Return);
            dictionary->close();
            // One step covers both lookups and the close, so together they may show at most one
            // message.
            step("dictionary lookups");
          }
        }
        window.close();
        step("close");
      }
    }
    // Rows marked quiet demand that the whole run, from start to close, showed nothing at all.
    if (quiet) QCOMPARE(services.messages, QStringList());

    // Nothing lost or changed but the session file; a missing map file
    // may have been created, empty.
    const QMap<QString, QByteArray> after = Snapshot(data);
    // Every entry present before the run must survive byte for byte. setting.bib is exempt because
    // the session is saved there.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
      if (it.key() == QLatin1String("setting.bib")) continue;
      QVERIFY2(after.contains(it.key()), qPrintable(it.key() + " is gone"));
      QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key() + " changed"));
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
      if (before.contains(it.key()) || it.key() == QLatin1String("setting.bib")) continue;
      // A new entry passes only if it is an empty map.txt. A new folder carries the "<folder>"
      // marker, which is not empty, so it fails here.
      QVERIFY2(it.key().endsWith(QLatin1String("map.txt")) && it.value().isEmpty(),
               qPrintable(it.key() + " appeared"));
    }
  }
};

QTEST_MAIN(DamagedDataTest)
#include "damaged_data_test.moc"

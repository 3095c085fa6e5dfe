// "Add a Bible or Commentary": what it offers, and an import started from the
// keyboard that succeeds, fails or is cancelled, run through a stand-in for
// the importer.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QSysInfo>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <filesystem>
#include <memory>

#include "core/library/bible_library.h"
#include "data_folder.h"
#include "fake_app_services.h"
#include "ui/kit/qt_text.h"
#include "ui/windows/frmAddBible.h"
#include "named_child.h"

using namespace vl;
using namespace vl::test;

namespace {

const QString kFakeImporter = QStringLiteral(VERSALUME_FIXTURES "/fake-importer.sh");
const QString kMissingABook = QStringLiteral("A Bible Missing a Book (BRK)");
const QString kTakesItsTime = QStringLiteral("A Bible That Takes Its Time (Slow)");
const QString kWorldEnglish = QStringLiteral("World English Bible (WEB)");

// The program's folder holds the fixture Bible ("Sample Edition"); the user's
// library holds a Bible in a folder "kjv" under another title.
struct Reader {
  Reader() {
    data.Write(QStringLiteral("user-bibles/kjv/bible.dat"), "\"An Old Copy \",ot\\,nt\\,words.dic,names.dic,units.rtf\r\n");
    services.importer = kFakeImporter;
  }
  BibleLibrary Library() const { return ListBibles(services.BibleLibraryRoots()); }
  // Everything in the user's library, hidden folders too.
  QStringList LibraryFolders() const {
    return QDir(services.userLibrary).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

  DataFolder data;
  FakeAppServices services{data.Path()};
};

using vl::test::NamedChild;

QStringList Rows(const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

QString SelectedRow(const QListWidget* list) {
  const auto selected = list->selectedItems();
  return selected.size() == 1 ? selected.front()->text() : QString();
}

// A commentary imported before, under a folder name of its own.
void WriteOldCommentary(Reader& reader) {
  reader.data.Write(QStringLiteral("user-bibles/scofield-1917/commentary.dat"),
                    "versalume commentary 1\ntitle=Scofield Notes\nmodule=Scofield\nnotes=1\nbooks=43\n");
}

QProgressDialog* Progress(const QWidget& dialog) { return dialog.findChild<QProgressDialog*>(QStringLiteral("prgImport")); }

// Opens the dialog window-modal over nothing, shown and active, as exec() would.
bool OpenActive(frmAddBible& dialog) {
  dialog.open();
  dialog.activateWindow();
  return QTest::qWaitForWindowActive(&dialog);
}

// The key goes to whatever has the focus, as a user's key does.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  QVERIFY(target);
  QTest::keyClick(target, key, modifiers);
}

// Down from the row chosen to the one asked for.
void SelectRow(frmAddBible& dialog, const QString& row) {
  auto* list = NamedChild<QListWidget>(dialog, "lstModules");
  QCOMPARE(QApplication::focusWidget(), list);
  for (int i = 0; i < list->count() && SelectedRow(list) != row; ++i) Press(Qt::Key_Down);
  QCOMPARE(SelectedRow(list), row);
}

}  // namespace

class AddBibleTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void offersOnlyTheBiblesNotInTheLibrary() {
    Reader reader;
    frmAddBible dialog(reader.services, reader.Library(), nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("frmAddBible"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add a Bible or Commentary"));
    // KJV is in the library by its folder's name, Sample Edition by its
    // title; Nave's is no Bible.
    QCOMPARE(Rows(NamedChild<QListWidget>(dialog, "lstModules")), (QStringList{kMissingABook, kTakesItsTime, kWorldEnglish}));
    QVERIFY(NamedChild<QLabel>(dialog, "lblStatus")->text().contains(QDir::toNativeSeparators(reader.services.userLibrary)));
    // The first is chosen; without a choice, Add and Enter do nothing.
    QVERIFY(OpenActive(dialog));
    auto* list = NamedChild<QListWidget>(dialog, "lstModules");
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(SelectedRow(list), kMissingABook);
    QVERIFY(NamedChild<QPushButton>(dialog, "cmdAdd")->isEnabled());
    Press(Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(SelectedRow(list), QString());
    QVERIFY(!NamedChild<QPushButton>(dialog, "cmdAdd")->isEnabled());
    Press(Qt::Key_Return);
    QVERIFY(!Progress(dialog));
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.ImportedFolder().empty());
  }

  void closesWithoutAdding_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Esc") << true;
    QTest::newRow("Cancel clicked") << false;
  }

  void closesWithoutAdding() {
    QFETCH(bool, escape);
    Reader reader;
    frmAddBible dialog(reader.services, reader.Library(), nullptr);
    QTimer::singleShot(0, &dialog, [&] {
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      if (escape) {
        Press(Qt::Key_Escape);
      } else {
        QTest::mouseClick(NamedChild<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);
      }
    });
    QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });  // a dialog that stays open fails below
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(dialog.ImportedFolder().empty());
    QCOMPARE(reader.LibraryFolders(), QStringList{QStringLiteral("kjv")});
  }

  // Each row: the list the importer gives (a file; "missing" for none, so
  // that the importer fails), or "no importer"; and what the dialog says.
  void saysWhyNothingIsOffered_data() {
    QTest::addColumn<QByteArray>("modules");
    QTest::addColumn<QString>("said");
    QTest::newRow("every Bible there") << QByteArray("KJV\tKJV\tBiblical Texts\tKing James\nSample\t\tBiblical Texts\tSample Edition\n")
                                       << QStringLiteral("Every installed SWORD Bible and commentary is in your library already.");
    QTest::newRow("no Bible module") << QByteArray("Nave\t\tLexicons / Dictionaries\tNave's Topical Bible\n")
                                     << QStringLiteral("No SWORD Bible or commentary modules are installed.");
    QTest::newRow("no module at all") << QByteArray("") << QStringLiteral("No SWORD Bible or commentary modules are installed.");
    QTest::newRow("importer fails") << QByteArray("missing") << QStringLiteral("no SWORD modules can be read here");
    QTest::newRow("no importer") << QByteArray("no importer")
                                 << QStringLiteral("The importer %1 is missing, so no Bible can be added.");
  }

  void saysWhyNothingIsOffered() {
    QFETCH(QByteArray, modules);
    QFETCH(QString, said);
    Reader reader;
    if (modules == "no importer") {
      reader.services.importer = reader.data.File(QStringLiteral("versalume-import"));
      said = said.arg(QDir::toNativeSeparators(reader.services.importer));
    } else if (modules != "missing") {
      reader.data.Write(QStringLiteral("modules.txt"), modules);
    }
    qputenv("FAKE_IMPORTER_MODULES", reader.data.File(QStringLiteral("modules.txt")).toLocal8Bit());
    frmAddBible dialog(reader.services, reader.Library(), nullptr);
    qunsetenv("FAKE_IMPORTER_MODULES");
    QCOMPARE(NamedChild<QLabel>(dialog, "lblStatus")->text(), said);
    QVERIFY(OpenActive(dialog));
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    QCOMPARE(NamedChild<QListWidget>(dialog, "lstModules")->count(), 0);
    QVERIFY(!NamedChild<QPushButton>(dialog, "cmdAdd")->isEnabled());
    QVERIFY(!Progress(dialog));
    QCOMPARE(reader.LibraryFolders(), QStringList{QStringLiteral("kjv")});
  }

  // Each row: how the user starts the import of the World English Bible.
  void importsTheChosenBible_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("arrows and Enter") << QStringLiteral("enter");
    QTest::newRow("access keys") << QStringLiteral("access keys");
    QTest::newRow("double-click") << QStringLiteral("double-click");
  }

  void importsTheChosenBible() {
    QFETCH(QString, how);
    Reader reader;
    frmAddBible dialog(reader.services, reader.Library(), nullptr);
    int result = -1;
    QTimer::singleShot(0, &dialog, [&] {
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      auto* list = NamedChild<QListWidget>(dialog, "lstModules");
      if (how == QLatin1String("double-click")) {
        const QRect row = list->visualItemRect(list->item(2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
        return;
      }
      if (how == QLatin1String("access keys")) {
        Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), NamedChild<QPushButton>(dialog, "cmdAdd"));
        Press(Qt::Key_B, Qt::AltModifier);  // back to the list
      }
      SelectRow(dialog, kWorldEnglish);
      QVERIFY(NamedChild<QPushButton>(dialog, "cmdAdd")->isEnabled());
      Press(how == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_A,
            how == QLatin1String("enter") ? Qt::NoModifier : Qt::AltModifier);
    });
    QTimer::singleShot(20000, &dialog, [&] { dialog.done(-1); });  // a dialog that stays open fails below
    result = dialog.exec();
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(reader.services.messages, QStringList());
    const QString folder = QDir(reader.services.userLibrary).filePath(QStringLiteral("Weber"));
    QCOMPARE(QString::fromStdString(dialog.ImportedFolder()), QDir::toNativeSeparators(folder));
    QVERIFY(QFileInfo(folder + QStringLiteral("/bible.dat")).isFile());
    QCOMPARE(reader.LibraryFolders(), (QStringList{QStringLiteral("Weber"), QStringLiteral("kjv")}));
    // The reader lists it at once.
    bool listed = false;
    for (const BibleEntry& bible : reader.Library().bibles) listed |= bible.folder == dialog.ImportedFolder();
    QVERIFY(listed);
  }

  // Each row: how the import is cancelled once it has written part of the
  // Bible.
  void aCancelledImportLeavesNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << QStringLiteral("button");
    QTest::newRow("Esc") << QStringLiteral("esc");
  }

  void aCancelledImportLeavesNothing() {
    QFETCH(QString, how);
    Reader reader;
    frmAddBible dialog(reader.services, reader.Library(), nullptr);
    QVERIFY(OpenActive(dialog));
    SelectRow(dialog, kTakesItsTime);
    Press(Qt::Key_Return);
    QProgressDialog* progress = Progress(dialog);
    QVERIFY(progress);
    QVERIFY(progress->isVisible());
    QCOMPARE(progress->windowModality(), Qt::WindowModal);
    QVERIFY(progress->labelText().startsWith(QStringLiteral("Importing A Bible That Takes Its Time…")));
    QTRY_COMPARE(progress->value(), 11);
    QCOMPARE(progress->maximum(), 69);
    QVERIFY(!NamedChild<QPushButton>(dialog, "cmdAdd")->isEnabled());
    // Half a Bible lies in a hidden staging folder, and nowhere else.
    const QStringList during = reader.LibraryFolders();
    QCOMPARE(during.size(), 2);
    QVERIFY(during.front().startsWith(QStringLiteral(".import-")));
    QVERIFY(QFileInfo::exists(QDir(reader.services.userLibrary).filePath(during.front() + "/Slow/ot/Genesis.txt")));
    // The reader does not take it for a Bible of the library.
    QVERIFY(QFileInfo::exists(QDir(reader.services.userLibrary).filePath(during.front() + "/Slow/bible.dat")));
    for (const BibleEntry& bible : reader.Library().bibles) {
      QVERIFY2(bible.folder.find(".import-") == std::string::npos, bible.folder.c_str());
    }

    if (how == QLatin1String("button")) {
      QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    } else {
      QVERIFY(QTest::qWaitForWindowActive(progress));
      QTest::keyClick(progress, Qt::Key_Escape);
    }
    QTRY_VERIFY(!Progress(dialog));
    QCOMPARE(reader.LibraryFolders(), QStringList{QStringLiteral("kjv")});
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.ImportedFolder().empty());
    QCOMPARE(reader.services.messages, QStringList());

    // The dialog goes on: another Bible is added from it.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), NamedChild<QListWidget>(dialog, "lstModules"));
    QVERIFY(NamedChild<QPushButton>(dialog, "cmdAdd")->isEnabled());
    SelectRow(dialog, kWorldEnglish);
    Press(Qt::Key_Return);
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(reader.LibraryFolders(), (QStringList{QStringLiteral("Weber"), QStringLiteral("kjv")}));
  }

  // The commentaries come after the Bibles, those in the library already
  // (Scofield, by its description) and the dictionaries left out; one is
  // added by its keys and is no Bible to show.
  void offersAndAddsCommentaries() {
    Reader reader;
    WriteOldCommentary(reader);
    reader.data.Write(QStringLiteral("modules.txt"),
                      "Weber\tWEB\tBiblical Texts\tWorld English Bible\n"
                      "TDavidNotes\tTDavid\tCommentaries\tTreasury of David\n"
                      "Scofield\t\tCommentaries\tScofield Notes\n"
                      "SlowNotes\t\tCommentaries\tA Commentary That Takes Its Time\n"
                      "Nave\t\tLexicons / Dictionaries\tNave's Topical Bible\n");
    qputenv("FAKE_IMPORTER_MODULES", reader.data.File(QStringLiteral("modules.txt")).toLocal8Bit());
    frmAddBible dialog(reader.services, reader.Library(), nullptr);
    qunsetenv("FAKE_IMPORTER_MODULES");
    QCOMPARE(Rows(NamedChild<QListWidget>(dialog, "lstModules")),
             (QStringList{kWorldEnglish, QStringLiteral("Commentary: A Commentary That Takes Its Time (SlowNotes)"),
                          QStringLiteral("Commentary: Treasury of David (TDavid)")}));
    QCOMPARE(NamedChild<QLabel>(dialog, "lblModules")->text(), QStringLiteral("&Bibles and commentaries installed on this computer:"));
    QVERIFY(OpenActive(dialog));
    Press(Qt::Key_Tab);
    Press(Qt::Key_B, Qt::AltModifier);
    SelectRow(dialog, QStringLiteral("Commentary: Treasury of David (TDavid)"));
    Press(Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(reader.services.messages, QStringList());
    QVERIFY(dialog.ImportedCommentary());
    const QString folder = QDir(reader.services.userLibrary).filePath(QStringLiteral("TDavidNotes"));
    QCOMPARE(QString::fromStdString(dialog.ImportedFolder()), QDir::toNativeSeparators(folder));
    // The library holds it as a commentary, never as a Bible.
    const BibleLibrary library = reader.Library();
    QCOMPARE(library.bibles.size(), std::size_t{2});
    QStringList commentaries;
    for (const CommentaryEntry& c : library.commentaries) commentaries << QString::fromStdString(c.title);
    QCOMPARE(commentaries, (QStringList{QStringLiteral("Notes of TDavidNotes"), QStringLiteral("Scofield Notes")}));
    QCOMPARE(reader.LibraryFolders(),
             (QStringList{QStringLiteral("TDavidNotes"), QStringLiteral("kjv"), QStringLiteral("scofield-1917")}));
  }

  // Esc in the progress window stops a commentary's import midway, and the
  // library is as it was.
  void aCancelledCommentaryImportLeavesNothing() {
    Reader reader;
    WriteOldCommentary(reader);
    reader.data.Write(QStringLiteral("modules.txt"), "SlowNotes\t\tCommentaries\tA Commentary That Takes Its Time\n");
    qputenv("FAKE_IMPORTER_MODULES", reader.data.File(QStringLiteral("modules.txt")).toLocal8Bit());
    frmAddBible dialog(reader.services, reader.Library(), nullptr);
    qunsetenv("FAKE_IMPORTER_MODULES");
    QVERIFY(OpenActive(dialog));
    SelectRow(dialog, QStringLiteral("Commentary: A Commentary That Takes Its Time (SlowNotes)"));
    Press(Qt::Key_Return);
    QProgressDialog* progress = Progress(dialog);
    QVERIFY(progress);
    QVERIFY(progress->labelText().startsWith(QStringLiteral("Importing A Commentary That Takes Its Time…")));
    QTRY_COMPARE(progress->value(), 1);
    QCOMPARE(progress->maximum(), 68);
    const QStringList during = reader.LibraryFolders();
    QCOMPARE(during.size(), 3);
    QVERIFY(during.front().startsWith(QStringLiteral(".import-")));
    QVERIFY(QFileInfo::exists(QDir(reader.services.userLibrary).filePath(during.front() + "/SlowNotes/commentary.dat")));
    // Half a commentary is no commentary of the library.
    QCOMPARE(reader.Library().commentaries.size(), std::size_t{1});
    QVERIFY(QTest::qWaitForWindowActive(progress));
    QTest::keyClick(progress, Qt::Key_Escape);
    QTRY_VERIFY(!Progress(dialog));
    QCOMPARE(reader.LibraryFolders(), (QStringList{QStringLiteral("kjv"), QStringLiteral("scofield-1917")}));
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.ImportedFolder().empty());
    QCOMPARE(reader.services.messages, QStringList());
  }

  // The reader closes while the importer still runs.
  void anImportStillRunningWhenTheDialogGoesLeavesNothing() {
    Reader reader;
    auto dialog = std::make_unique<frmAddBible>(reader.services, reader.Library(), nullptr);
    QVERIFY(OpenActive(*dialog));
    SelectRow(*dialog, kTakesItsTime);
    Press(Qt::Key_A, Qt::AltModifier);
    QVERIFY(Progress(*dialog));
    QTRY_COMPARE(Progress(*dialog)->value(), 11);
    QCOMPARE(reader.LibraryFolders().size(), 2);
    dialog.reset();
    QCOMPARE(reader.LibraryFolders(), QStringList{QStringLiteral("kjv")});
  }

  void aFailedImportSaysWhyAndLeavesNothing() {
    Reader reader;
    frmAddBible dialog(reader.services, reader.Library(), nullptr);
    QVERIFY(OpenActive(dialog));
    SelectRow(dialog, kMissingABook);
    Press(Qt::Key_Return);
    QTRY_COMPARE(reader.services.messages.size(), 1);
    QCOMPARE(reader.services.messages.front(),
             QStringLiteral("A Bible Missing a Book could not be added:\n"
                            "the module Broken lacks books of the 66-book canon (Jude)"));
    QVERIFY(!Progress(dialog));
    QCOMPARE(reader.LibraryFolders(), QStringList{QStringLiteral("kjv")});
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));  // not accepted: still open
    QVERIFY(dialog.ImportedFolder().empty());
    QVERIFY(NamedChild<QPushButton>(dialog, "cmdAdd")->isEnabled());
    QCOMPARE(SelectedRow(NamedChild<QListWidget>(dialog, "lstModules")), kMissingABook);
  }

  // Staging folders of imports whose program ended midway are cleared away
  // by the next import; those of a running import, or just made, stay.
  void clearsAwayAbandonedImports() {
    Reader reader;
    const QDir library(reader.services.userLibrary);
    const auto stage = [&](const QString& name, const QByteArray& lock) {
      reader.data.Write(QStringLiteral("user-bibles/%1/Weber/ot/Genesis.txt").arg(name), "CHAPTER 1\r\n");
      if (!lock.isEmpty()) reader.data.Write(QStringLiteral("user-bibles/%1/.lock").arg(name), lock);
    };
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    stage(QStringLiteral(".import-crashed"), "2147483647\nversalume\n" + host + "\n");
    stage(QStringLiteral(".import-killed"), {});
    stage(QStringLiteral(".import-running"), {});
    stage(QStringLiteral(".import-justmade"), {});
    QLockFile running(library.filePath(QStringLiteral(".import-running/.lock")));
    running.setStaleLockTime(0);
    QVERIFY(running.tryLock(0));
    const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {".import-crashed", ".import-killed", ".import-running"}) {
      std::filesystem::last_write_time(PathFromQString(library.filePath(QLatin1String(name))), anHourAgo);
    }

    frmAddBible dialog(reader.services, reader.Library(), nullptr);
    QVERIFY(OpenActive(dialog));
    SelectRow(dialog, kWorldEnglish);
    Press(Qt::Key_Return);
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(reader.LibraryFolders(), (QStringList{QStringLiteral(".import-justmade"), QStringLiteral(".import-running"),
                                                   QStringLiteral("Weber"), QStringLiteral("kjv")}));
    QVERIFY(QFileInfo::exists(library.filePath(QStringLiteral(".import-running/Weber/ot/Genesis.txt"))));
  }

  // The library does not exist yet: the import makes it, for its user only,
  // and takes a free name beside a folder that holds no Bible.
  void makesTheLibraryAndKeepsWhatIsThere() {
    DataFolder data;
    FakeAppServices services(data.Path());
    services.importer = kFakeImporter;
    services.userLibrary = data.File(QStringLiteral("new/bibles"));
    {
      frmAddBible dialog(services, ListBibles(services.BibleLibraryRoots()), nullptr);
      QVERIFY(OpenActive(dialog));
      SelectRow(dialog, QStringLiteral("King James Version (1769) (KJV)"));
      Press(Qt::Key_Return);
      QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
      QCOMPARE(QString::fromStdString(dialog.ImportedFolder()), services.userLibrary + QStringLiteral("/KJV"));
    }
    QCOMPARE(QFileInfo(services.userLibrary).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // A folder named as the module that holds no Bible stays as it is.
    data.Write(QStringLiteral("new/bibles/Weber/notes.txt"), "mine");
    frmAddBible dialog(services, ListBibles(services.BibleLibraryRoots()), nullptr);
    QVERIFY(OpenActive(dialog));
    SelectRow(dialog, kWorldEnglish);
    Press(Qt::Key_Return);
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(QString::fromStdString(dialog.ImportedFolder()), services.userLibrary + QStringLiteral("/Weber-2"));
    QCOMPARE(data.Read(QStringLiteral("new/bibles/Weber/notes.txt")), QByteArray("mine"));
    QVERIFY(QFileInfo::exists(services.userLibrary + QStringLiteral("/Weber-2/bible.dat")));
  }
};

QTEST_MAIN(AddBibleTest)
#include "add_bible_test.moc"

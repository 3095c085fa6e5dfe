// Several Bibles in one reader: the Bibles menu, switching by its keys,
// what follows the Bible shown, and what is kept for the next start.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <string>
#include <vector>
#include <functional>

#include "core/files/paths.h"
#include "core/library/position_mapping.h"
#include "core/session/session_record.h"
#include "ui/kit/access_keys.h"
#include "ui/kit/qt_text.h"
#include "ui/windows/frmDictionary.h"
#include "mini_bible.h"
#include "main_window_harness.h"
#include "scoped_environment.h"
#include "program_version.h"

using namespace vl;
using namespace vl::test;

namespace {

const std::string kJuanThree = "CHAPTER 3\r\n1 Juan tres 1.\r\n2 Juan tres 2.\r\n3 Juan tres 3.\r\n4 Juan tres 4.\r\n";

// The fixture as the program's own Bible, and a second one in the user's
// library whose books have other names, fewer books and other words.
class Library {
 public:
  Library() : stateHome_("XDG_STATE_HOME", PathToQString(state_.Path().string())) {
    WriteMiniBible(user_, "second", "Second Edition ",
                   {{"Genesis", {{"1 Second Genesis, chapter one."}}}},
                   {{"Juan",
                     {{"1 En el principio era el Verbo.", "2 Este era en el principio con Dios."},
                      {"1 Al tercer dia.", "2 Y fue invitado."},
                      {"1 Juan tres 1.", "2 Juan tres 2.", "3 Juan tres 3.", "4 Juan tres 4."}}}});
    user_.Write("second/words.dic", "Second Word Dictionary\r\nVERBO|La palabra|Juan 1:1\r\n");
    user_.Write("second/names.dic", "Second Names Dictionary\r\nJUAN,gracia de Dios\r\n");
    user_.Write("second/units.rtf", "{\\rtf1\\ansi Codo\\par}");
  }

  std::string Second() const { return user_ / "second"; }
  const TempFolder& User() const { return user_; }

  // A reader over the fixture's copy with this user library, started.
  std::unique_ptr<MainWindowHarness> Start(const DataFolder& own) const {
    auto reader = Made(own);
    if (!reader->Start()) qFatal("the reader did not start");
    return reader;
  }
  // The same, not yet started.
  std::unique_ptr<MainWindowHarness> Made(const DataFolder& own) const {
    auto reader = std::make_unique<MainWindowHarness>(own);
    reader->services.userLibrary = PathToQString(user_.Path().string());
    return reader;
  }

 private:
  TempFolder user_{"versalume-library"};
  TempFolder state_{"versalume-state"};
  ScopedEnvironment stateHome_;
};

QString Current(const QListWidget* list) { return list->currentItem() ? list->currentItem()->text() : QString(); }

// Testament, book and chapter as the lists show them, and the heading.
QString Shown(const MainWindowHarness& reader) {
  return QStringList{reader.Child<QComboBox>("cmbTestaments")->currentText(), Current(reader.Child<QListWidget>("lstBooks")),
                     Current(reader.Child<QListWidget>("lstChapters")), reader.Child<QLabel>("lblBook")->text()}
      .join(u'|');
}

// Selects a chapter in the lists as a user does: testament, book, chapter.
void Choose(MainWindowHarness& reader, const QString& book, int chapter) {
  auto* testaments = reader.Child<QComboBox>("cmbTestaments");
  auto* books = reader.Child<QListWidget>("lstBooks");
  for (int testament = 0; books->findItems(book, Qt::MatchExactly).isEmpty(); ++testament) {
    if (testament == testaments->count()) qFatal("no book %s", qPrintable(book));
    testaments->setCurrentIndex(testament);
  }
  books->setCurrentItem(books->findItems(book, Qt::MatchExactly).first());
  reader.Child<QListWidget>("lstChapters")->setCurrentRow(chapter - 1);
}

// Ctrl+digit, pressed where the user types a reference.
void PressCtrl(MainWindowHarness& reader, Qt::Key digit) {
  auto* box = reader.Child<QLineEdit>("txtReference");
  box->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(box, digit, Qt::ControlModifier);
}

}  // namespace

class BibleSwitchingTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void menuListsEveryBibleWithTheShownOneChecked() {
    DataFolder own;
    Library library;
    auto reader = library.Start(own);
    auto* menu = reader->Child<QMenu>("mnuBibles");
    QCOMPARE(menu->title(), QStringLiteral("&Bibles"));
    QStringList entries;
    for (const QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      entries << QStringLiteral("%1|%2|%3").arg(action->text(), action->shortcut().toString(),
                                                action->isChecked() ? QStringLiteral("checked") : QString());
    }
    QCOMPARE(entries, (QStringList{QStringLiteral("Sample Edition|Ctrl+1|checked"),
                                   QStringLiteral("Second Edition|Ctrl+2|"),
                                   QStringLiteral("Open in &New Window\u2026|Ctrl+Shift+N|"),
                                   QStringLiteral("&Add a Bible or Commentary\u2026||"),
                                   QStringLiteral("&Remove\u2026||")}));
    // Each command of the menu has a letter of its own.
    QSet<QChar> keys;
    for (const QAction* action : menu->actions()) {
      const QChar key = AccessKeyOf(action->text());
      if (key.isNull()) continue;
      QVERIFY2(!keys.contains(key), qPrintable(action->text()));
      keys.insert(key);
    }
    QCOMPARE(keys.size(), 3);
  }

  // Bibles › Open in New Window, by its shortcut or the menu's keys, lists
  // the Bibles but the one shown and starts another copy of the program on
  // the one chosen, its folder one argument, no shell between.
  void openInNewWindowStartsACopyOnTheBibleChosen_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("copyFails");
    QTest::newRow("Ctrl+Shift+N, Enter") << false << int(Qt::Key_Return) << false;
    QTest::newRow("Alt+B, N, Enter") << true << int(Qt::Key_Return) << false;
    QTest::newRow("Ctrl+Shift+N, Escape") << false << int(Qt::Key_Escape) << false;
    QTest::newRow("the copy does not start") << false << int(Qt::Key_Return) << true;
  }

  void openInNewWindowStartsACopyOnTheBibleChosen() {
    QFETCH(bool, byMenu);
    QFETCH(int, answer);
    QFETCH(bool, copyFails);
    DataFolder own;
    Library library;
    auto reader = library.Start(own);
    reader->services.copyStarts = !copyFails;
    QStringList rows;
    QTimer::singleShot(0, [&] {
      QPointer<QWidget> dialog = QApplication::activeModalWidget();
      if (!dialog || dialog->objectName() != QLatin1String("frmOpenInNewWindow")) return;
      QTimer::singleShot(10000, dialog, [dialog] { dialog->close(); });
      auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lstBibles"));
      for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
      QTest::keyClick(list, Qt::Key(answer));
    });
    if (byMenu) {
      QTest::keyClick(&reader->window, Qt::Key_B, Qt::AltModifier);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu && menu->objectName() == QLatin1String("mnuBibles"));
      QTest::keyClick(menu, Qt::Key_N);
    } else {
      reader->Reference()->setFocus(Qt::OtherFocusReason);
      QTest::keyClick(reader->Reference(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QCOMPARE(rows, QStringList{QStringLiteral("Second Edition")});
    const QList<QStringList> expected{{QStringLiteral("--bible"), PathToQString(library.Second())}};
    QCOMPARE(reader->services.copiesStarted, answer == Qt::Key_Return ? expected : QList<QStringList>());
    QCOMPARE(reader->services.messages.size(), copyFails ? 1 : 0);
    if (copyFails) QVERIFY(reader->services.messages.first().startsWith(QStringLiteral("A new window could not be opened")));
    // This window goes on with its own Bible.
    QCOMPARE(reader->window.windowTitle(), vl::test::CaptionOf(QStringLiteral("Sample Edition")));
  }

  // With one Bible there is nothing to open beside it: said, nothing started.
  void openInNewWindowWithoutAnotherBibleSaysSo() {
    DataFolder own;
    MainWindowHarness reader(own);
    QVERIFY(reader.Start());
    QTest::keyClick(reader.Reference(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(reader.services.messages.size(), 1);
    QVERIFY(reader.services.messages.first().contains(QStringLiteral("no other Bible")));
    QVERIFY(reader.services.copiesStarted.isEmpty());
  }

  // versalume --bible NAME: the folder's name, the title (letter case
  // aside) or the path opens that Bible whatever was shown last; a name no
  // Bible answers to is said with the names there are, and the usual Bible
  // opens. The one-copy rule is checked for the Bible opened.
  void startsOnTheBibleTheCommandLineNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shownLast");  // "second", or the program's own
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("told");
    QTest::newRow("folder's name") << "second" << "" << "Second Edition" << false;
    QTest::newRow("title, letter case aside") << "SECOND EDITION" << "" << "Second Edition" << false;
    QTest::newRow("path") << "PATH" << "" << "Second Edition" << false;
    QTest::newRow("the program's own over the one shown last") << "Sample Edition" << "second"
                                                               << "Sample Edition" << false;
    QTest::newRow("unknown: the usual Bible") << "nowhere" << "second" << "Second Edition" << true;
    QTest::newRow("empty: the usual Bible") << "" << "" << "Sample Edition" << true;
  }

  void startsOnTheBibleTheCommandLineNames() {
    QFETCH(QString, name);
    QFETCH(QString, shownLast);
    QFETCH(QString, title);
    QFETCH(bool, told);
    DataFolder own;
    Library library;
    if (!shownLast.isEmpty()) {
      auto reader = library.Start(own);
      PressCtrl(*reader, Qt::Key_2);
      QCOMPARE(reader->window.BibleFolder(), library.Second());
    }
    auto reader = library.Made(own);
    reader->window.OpenOnBible(name == u"PATH" ? library.Second() + "/" : name.toStdString());
    QVERIFY(reader->Start());
    QCOMPARE(reader->window.windowTitle(), vl::test::CaptionOf(title));
    QCOMPARE(reader->services.instanceFolder, PathToQString(reader->window.BibleFolder()));
    QCOMPARE(reader->services.messages.size(), told ? 1 : 0);
    if (told) {
      const QString message = reader->services.messages.first();
      for (const QString& said : {QStringLiteral("\"%1\"").arg(name), QStringLiteral("second (Second Edition)"),
                                  QStringLiteral("(Sample Edition)"), QStringLiteral("usual Bible")}) {
        QVERIFY2(message.contains(said), qPrintable(message));
      }
    }
  }

  // A copy started on a Bible another copy shows is refused, and ends.
  void aStartOnABibleShownElsewhereIsRefused() {
    DataFolder own;
    Library library;
    auto reader = library.Made(own);
    reader->services.anotherInstance = true;
    reader->window.OpenOnBible("second");
    QVERIFY(!reader->Load());
    QCOMPARE(reader->window.StartupExitStatus(), 0);
    QCOMPARE(reader->services.instanceFolder, PathToQString(library.Second()));
    QCOMPARE(reader->services.messages, QStringList{QStringLiteral("The Bible is already open")});
  }

  // A Bible put into the library while the reader runs is in the menu the
  // next time it opens.
  void menuListsABibleAddedMeanwhile() {
    DataFolder own;
    Library library;
    auto reader = library.Start(own);
    WriteMiniBible(library.User(), "third", "Third Edition ", {{"Genesis", {{"1 Third."}}}}, {});
    QTest::keyClick(&reader->window, Qt::Key_B, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu && menu->objectName() == QLatin1String("mnuBibles"));
    menu->close();
    QCOMPARE(reader->Action("mnuBiblesBible3")->text(), QStringLiteral("Third Edition"));
    QVERIFY(reader->Action("mnuBiblesBible1")->isChecked());
    PressCtrl(*reader, Qt::Key_3);
    QCOMPARE(reader->window.windowTitle(), vl::test::CaptionOf(QStringLiteral("Third Edition")));
  }

  // Ctrl+2 from the reference box: the same book by its place, chapter and
  // caret line, with the caption, the lists and the checked entry following;
  // the box keeps what was typed.
  void switchingKeepsBookChapterAndLine() {
    DataFolder own;
    Library library;
    auto reader = library.Start(own);
    Choose(*reader, QStringLiteral("John"), 3);
    PassageView* view = reader->View();
    view->SetSelStart(*CaretOfLine(view->Text(), 3));
    reader->Child<QLineEdit>("txtReference")->setText(QStringLiteral("typed"));

    PressCtrl(*reader, Qt::Key_2);
    QCOMPARE(reader->window.windowTitle(), vl::test::CaptionOf(QStringLiteral("Second Edition")));
    QCOMPARE(Shown(*reader), QStringLiteral("New Testament|Juan|3|Juan 3"));
    QCOMPARE(view->Text(), kJuanThree);
    QCOMPARE(view->SelStart(), static_cast<std::int64_t>(*CaretOfLine(kJuanThree, 3)));
    QCOMPARE(reader->Child<QLineEdit>("txtReference")->text(), QStringLiteral("typed"));
    QVERIFY(reader->Action("mnuBiblesBible2")->isChecked());
    QVERIFY(!reader->Action("mnuBiblesBible1")->isChecked());
    QCOMPARE(reader->window.BibleFolder(), library.Second());

    PressCtrl(*reader, Qt::Key_1);
    QCOMPARE(Shown(*reader), QStringLiteral("New Testament|John|3|John 3"));
    QVERIFY(view->Text().substr(static_cast<std::size_t>(view->SelStart())).starts_with("3 John three verse 3."));
    QVERIFY(reader->services.messages.isEmpty());
  }

  // Alt+B, A opens "Add a Bible"; the Bible added joins the menu and is
  // shown at once. Its title is the program's own, so both entries name
  // their folders.
  void addedBibleJoinsTheMenuAndIsShown() {
    DataFolder own;
    Library library;
    auto reader = library.Start(own);
    reader->services.importer = QStringLiteral(VERSALUME_FIXTURES "/fake-importer.sh");
    Choose(*reader, QStringLiteral("John"), 2);
    const QString offered = reader->AddBibleByKeys(QStringLiteral("King James"));
    QTRY_COMPARE(reader->window.BibleFolder(), library.User() / "KJV");

    QCOMPARE(offered, QStringLiteral("King James Version (1769) (KJV)"));
    QCOMPARE(Shown(*reader), QStringLiteral("New Testament|John|2|John 2"));
    // The user's library goes by folder name: KJV before second.
    QAction* added = reader->Action("mnuBiblesBible2");
    QVERIFY(added->isChecked());
    QCOMPARE(added->shortcut(), QKeySequence(QStringLiteral("Ctrl+2")));
    QCOMPARE(added->text(), QStringLiteral("Sample Edition (%1)").arg(PathToQString(library.User() / "KJV")));
    QCOMPARE(reader->Action("mnuBiblesBible1")->text(), QStringLiteral("Sample Edition (%1)").arg(own.Path()));
    QCOMPARE(reader->Action("mnuBiblesBible3")->text(), QStringLiteral("Second Edition"));
    QCOMPARE(reader->Action("mnuBiblesBible3")->shortcut(), QKeySequence(QStringLiteral("Ctrl+3")));
    QVERIFY(reader->services.messages.isEmpty());
  }

  // The help belongs to the program, not to a Bible.
  void helpIsTheSameForEveryBible() {
    DataFolder own;
    Library library;
    own.Write(QStringLiteral("BIBLE.HLP"), "<html></html>");
    auto reader = library.Start(own);
    reader->Action("mnuHelpContents")->trigger();
    PressCtrl(*reader, Qt::Key_2);
    reader->Action("mnuHelpContents")->trigger();
    QCOMPARE(reader->services.helpOpened, QStringList(2, own.File(QStringLiteral("BIBLE.HLP"))));
  }

  void fallsBackWhereTheOtherBibleLacksIt_data() {
    QTest::addColumn<QString>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QString>("shown");
    QTest::newRow("book missing: the testament's first") << "Jude" << 1 << "New Testament|Juan|1|Juan 1";
    QTest::newRow("book missing in the Old Testament") << "Song of Solomon" << 1 << "Old Testament|Genesis|1|Genesis 1";
    QTest::newRow("chapter missing: the book's first") << "Genesis" << 2 << "Old Testament|Genesis|1|Genesis 1";
  }
  void fallsBackWhereTheOtherBibleLacksIt() {
    QFETCH(QString, book);
    QFETCH(int, chapter);
    QFETCH(QString, shown);
    DataFolder own;
    Library library;
    auto reader = library.Start(own);
    Choose(*reader, book, chapter);
    reader->View()->SetSelStart(12);
    PressCtrl(*reader, Qt::Key_2);
    QCOMPARE(Shown(*reader), shown);
    QCOMPARE(reader->View()->SelStart(), 0);
    QVERIFY(reader->services.messages.isEmpty());
  }

  // The keyword search, the lookup, the units table and an open dictionary
  // read the Bible shown.
  void searchLookupUnitsAndDictionaryUseTheBibleShown() {
    DataFolder own;
    Library library;
    auto reader = library.Start(own);
    auto* query = reader->Child<QLineEdit>("txtQuery");
    auto* reference = reader->Child<QLineEdit>("txtReference");
    auto search = [&] {
      query->setFocus(Qt::OtherFocusReason);
      query->setText(QStringLiteral("principio"));
      QTest::keyClick(query, Qt::Key_Return);
      return reader->Child<QLabel>("lblBook")->text();
    };
    auto lookup = [&] {
      reference->setFocus(Qt::OtherFocusReason);
      reference->setText(QStringLiteral("juan 1:2"));
      QTest::keyClick(reference, Qt::Key_Return);
      return QString::fromStdString(std::string(reader->View()->Text()));
    };
    reader->Action("mnuReferencesDictionary")->trigger();
    auto* words = reader->window.findChild<frmDictionary*>();
    QVERIFY(words && words->isVisible());
    QCOMPARE(words->windowTitle(), QStringLiteral("Sample Word Dictionary"));
    QCOMPARE(search(), QStringLiteral("0 matches were found"));
    QCOMPARE(lookup(), QString());

    PressCtrl(*reader, Qt::Key_2);
    QCOMPARE(search(), QStringLiteral("2 matches were found"));
    QCOMPARE(lookup(), QStringLiteral("2 Este era en el principio con Dios.\r\n\r\n"));
    QTRY_COMPARE(words->windowTitle(), QStringLiteral("Second Word Dictionary"));
    reader->View()->SetText({});
    reader->Action("mnuReferencesUnits")->trigger();
    QCOMPARE(reader->View()->Text(), "Codo\r\n");
    auto* headwords = words->findChild<QListWidget*>(QStringLiteral("lstWords"));
    QCOMPARE(headwords->count(), 1);
    QCOMPARE(headwords->item(0)->text(), QStringLiteral("VERBO"));
  }

  // The next start shows the Bible shown last, where its own session file
  // says; each Bible's file holds its own place.
  void lastBibleAndEachBiblesPlaceAreKept() {
    DataFolder own;
    Library library;
    {
      auto reader = library.Start(own);
      reader->window.Session().savePosition = 1;
      Choose(*reader, QStringLiteral("John"), 3);
      PressCtrl(*reader, Qt::Key_2);
      Choose(*reader, QStringLiteral("Juan"), 2);
      reader->window.close();
    }
    const SessionRecord ownPlace = ReadSessionFile(PathFromQString(own.File(QStringLiteral("setting.bib"))));
    QCOMPARE(ownPlace.position.testament, 1);
    QCOMPARE(ownPlace.position.chapter, 2);
    {
      auto reader = library.Start(own);
      QCOMPARE(reader->window.BibleFolder(), library.Second());
      QCOMPARE(reader->window.windowTitle(), vl::test::CaptionOf(QStringLiteral("Second Edition")));
      QCOMPARE(Shown(*reader), QStringLiteral("New Testament|Juan|2|Juan 2"));
      QVERIFY(reader->Action("mnuBiblesBible2")->isChecked());
      // Its session file is its own, not the one beside the program.
      QVERIFY(reader->window.SessionFile() != PathFromQString(own.File(QStringLiteral("setting.bib"))));
      PressCtrl(*reader, Qt::Key_1);
      QCOMPARE(Shown(*reader), QStringLiteral("New Testament|John|2|John 2"));
    }
  }

  // A catalogue that cannot be read is named once at start-up and left out
  // of the menu; the others are shown and switched to as before.
  void damagedCatalogueIsNamedAndTheOthersStayUsable() {
    DataFolder own;
    Library library;
    library.User().Write("broken/bible.dat", "\"Broken Edition\"\r\n");
    auto reader = library.Start(own);
    QCOMPARE(reader->services.messages.size(), 1);
    QVERIFY2(reader->services.messages.first().contains(PathToQString(library.User() / "broken")),
             qPrintable(reader->services.messages.first()));
    QVERIFY(reader->services.messages.first().contains(QStringLiteral("could not be read")));
    QVERIFY(!reader->window.findChild<QAction*>(QStringLiteral("mnuBiblesBible3")));
    PressCtrl(*reader, Qt::Key_2);
    QCOMPARE(reader->window.BibleFolder(), library.Second());
  }

  // A Bible that became unreadable, or that another copy has open, is not
  // switched to: the message names it and the Bible shown stays checked.
  void switchRefusedKeepsTheBibleShown_data() {
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("message");
    QTest::newRow("catalogue damaged since start-up") << true << "could not be read";
    QTest::newRow("open in another copy") << false << "The Bible is already open";
  }
  void switchRefusedKeepsTheBibleShown() {
    QFETCH(bool, damaged);
    QFETCH(QString, message);
    DataFolder own;
    Library library;
    auto reader = library.Start(own);
    Choose(*reader, QStringLiteral("John"), 2);
    if (damaged) {
      library.User().Write("second/bible.dat", "");
    } else {
      reader->services.anotherInstance = true;
    }
    PressCtrl(*reader, Qt::Key_2);
    QCOMPARE(reader->services.messages.size(), 1);
    QVERIFY2(reader->services.messages.first().contains(message), qPrintable(reader->services.messages.first()));
    QCOMPARE(reader->window.windowTitle(), vl::test::CaptionOf(QStringLiteral("Sample Edition")));
    QCOMPARE(Shown(*reader), QStringLiteral("New Testament|John|2|John 2"));
    QVERIFY(reader->Action("mnuBiblesBible1")->isChecked());
    QVERIFY(!reader->Action("mnuBiblesBible2")->isChecked());
  }

  // A tab would start the shortcut column, a long title push it off the
  // screen, a NUL end the caption: each title is shown whole in one line.
  void titlesThatWouldBreakTheMenuOrCaptionAreShownWhole() {
    DataFolder own;
    Library library;
    const std::vector<MiniBook> genesis{{"Genesis", {{"1 In the beginning."}}}};
    WriteMiniBible(library.User(), "a-tab", "Tab\tTitle", genesis, {});
    WriteMiniBible(library.User(), "b-long", std::string(5000, 'L'), genesis, {});
    WriteMiniBible(library.User(), "c-nul", std::string("Nul\0Title", 9), genesis, {});
    auto reader = library.Start(own);
    QTest::keyClick(&reader->window, Qt::Key_B, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu && menu->objectName() == QLatin1String("mnuBibles"));
    menu->close();
    QCOMPARE(reader->Action("mnuBiblesBible2")->text(), QStringLiteral("Tab Title"));
    QCOMPARE(reader->Action("mnuBiblesBible2")->shortcut(), QKeySequence(QStringLiteral("Ctrl+2")));
    QCOMPARE(reader->Action("mnuBiblesBible3")->text(), QString(79, u'L') + QChar(0x2026));
    QCOMPARE(reader->Action("mnuBiblesBible4")->text(), QStringLiteral("Nul Title"));
    PressCtrl(*reader, Qt::Key_4);
    QCOMPARE(reader->window.windowTitle(), QStringLiteral("Nul TitleV:") + QString::fromStdString(VersionText()));
    PressCtrl(*reader, Qt::Key_3);
    QCOMPARE(reader->window.windowTitle(), QString(79, u'L') + QChar(0x2026) + QStringLiteral("V:") + QString::fromStdString(VersionText()));
    QCOMPARE(reader->services.messages, QStringList());
  }

  // Chosen by its key after it was deleted, a Bible is named and leaves
  // the menu; the Bible shown stays.
  void deletedBibleLeavesTheMenuWhenChosen() {
    DataFolder own;
    Library library;
    auto reader = library.Start(own);
    std::filesystem::remove_all(library.Second());
    PressCtrl(*reader, Qt::Key_2);
    QCOMPARE(reader->services.messages.size(), 1);
    QVERIFY2(reader->services.messages.first().contains(PathToQString(library.Second())),
             qPrintable(reader->services.messages.first()));
    QVERIFY(!reader->window.findChild<QAction*>(QStringLiteral("mnuBiblesBible2")));
    QVERIFY(reader->Action("mnuBiblesBible1")->isChecked());
    QCOMPARE(reader->window.windowTitle(), QStringLiteral("Sample Edition V:") + QString::fromStdString(VersionText()));
  }

  // A folder of the library that cannot be looked into is named once at
  // start-up, as a damaged catalogue is.
  void unreadableBibleFolderIsNamedAtStartUp() {
    DataFolder own;
    Library library;
    std::filesystem::create_directory_symlink(library.User().Path() / "loop", library.User().Path() / "loop");
    auto reader = library.Start(own);
    QCOMPARE(reader->services.messages,
             QStringList{QStringLiteral("This Bible could not be read and is not in the Bibles menu:\n%1\n"
                                        "    Error 75: Path/File access error")
                             .arg(PathToQString(library.User() / "loop"))});
    PressCtrl(*reader, Qt::Key_2);
    QCOMPARE(reader->window.BibleFolder(), library.Second());
  }

  // Alt+B, R lists what the user added (not the program's own Bible);
  // removing asks first, a No keeps everything, a Yes deletes that folder
  // alone. The Bible shown is not removed.
  void removalAsksAndRemovesOnlyTheUsersFolder() {
    DataFolder own;
    Library library;
    library.User().Write("notes/commentary.dat", "versalume commentary 1\ntitle=Sample Notes\nmodule=N\nnotes=1\nbooks=43\n");
    auto reader = library.Start(own);
    QStringList rowsSeen, rowsAfter;
    bool keptAfterNo = false;
    auto removeByKeys = [&](const std::function<void(QWidget&)>& work) {
      QTimer::singleShot(0, [&] {
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QLatin1String("frmRemoveFromLibrary")) return;
        // A dialog left open would keep its exec() waiting for ever.
        QTimer::singleShot(10000, dialog, [dialog] { dialog->close(); });
        // Offscreen, a dialog opened from a menu does not become the active
        // window, so the keys go to its list, which has its focus.
        work(*dialog);
        QTest::keyClick(dialog->findChild<QListWidget*>(QStringLiteral("lstFolders")), Qt::Key_Escape);
      });
      QTest::keyClick(&reader->window, Qt::Key_B, Qt::AltModifier);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu && menu->objectName() == QLatin1String("mnuBibles"));
      QTest::keyClick(menu, Qt::Key_R);
    };
    auto rows = [](QWidget& dialog) {
      QStringList texts;
      auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lstFolders"));
      for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
      return texts;
    };
    removeByKeys([&](QWidget& dialog) {
      rowsSeen = rows(dialog);
      auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lstFolders"));
      QTest::keyClick(list, Qt::Key_Return);  // the first row, answered No
      keptAfterNo = std::filesystem::exists(library.Second());
      reader->services.answerYes = true;
      QTest::keyClick(list, Qt::Key_R, Qt::AltModifier);
      rowsAfter = rows(dialog);
    });
    QCOMPARE(rowsSeen, (QStringList{QStringLiteral("Second Edition (Bible)"), QStringLiteral("Sample Notes (commentary)")}));
    QVERIFY(keptAfterNo);
    QCOMPARE(reader->services.questions.size(), 2);
    QVERIFY(reader->services.questions.front().startsWith(QStringLiteral("Remove Second Edition from your library?")));
    QCOMPARE(rowsAfter, QStringList{QStringLiteral("Sample Notes (commentary)")});
    QVERIFY(!std::filesystem::exists(library.Second()));
    QVERIFY(std::filesystem::exists(library.User() / "notes/commentary.dat"));
    QVERIFY(QFileInfo::exists(own.File(QStringLiteral("bible.dat"))));
    QVERIFY(reader->services.messages.isEmpty());
    // The menu no longer offers it.
    auto* menu = reader->Child<QMenu>("mnuBibles");
    QStringList bibles;
    for (const QAction* action : menu->actions()) {
      if (action->objectName().startsWith(QLatin1String("mnuBiblesBible"))) bibles << action->text();
    }
    QCOMPARE(bibles, QStringList{QStringLiteral("Sample Edition")});
  }

  void theBibleShownIsNotRemoved() {
    DataFolder own;
    Library library;
    auto reader = library.Start(own);
    PressCtrl(*reader, Qt::Key_2);
    QCOMPARE(reader->window.BibleFolder(), library.Second());
    reader->services.answerYes = true;
    QTimer::singleShot(0, [&] {
      QPointer<QWidget> dialog = QApplication::activeModalWidget();
      if (!dialog || dialog->objectName() != QLatin1String("frmRemoveFromLibrary")) return;
      QTimer::singleShot(10000, dialog, [dialog] { dialog->close(); });
      auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lstFolders"));
      QTest::keyClick(list, Qt::Key_Return);
      QTest::keyClick(list, Qt::Key_Escape);
    });
    QTest::keyClick(&reader->window, Qt::Key_B, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_R);
    QCOMPARE(reader->services.messages,
             QStringList{QStringLiteral("Second Edition is the Bible shown, so it cannot be removed. Switch to another Bible first.")});
    QVERIFY(reader->services.questions.isEmpty());
    QVERIFY(std::filesystem::exists(library.Second()));
  }
};

QTEST_MAIN(BibleSwitchingTest)
#include "bible_switching_test.moc"

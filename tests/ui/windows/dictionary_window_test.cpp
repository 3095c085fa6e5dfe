// The word and names dictionary windows over small dictionary files, offscreen.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "ui/kit/controls.h"
#include "data_folder.h"
#include "ui/kit/frames_3d_surface.h"
#include "ui/windows/frmBibleNames.h"
#include "ui/windows/frmDictionary.h"
#include "ui/windows/reference_opener.h"
#include "fake_app_services.h"
#include "core/text/app_error.h"
#include "fixture_texts.h"
#include "named_child.h"

using vl::test::DataFolder;
using vl::test::FakeAppServices;

namespace {

// The word dictionary fixture copied as raw bytes, using its explicit size.
const QByteArray kWords(fixture::kWordDictionary.data(), qsizetype(fixture::kWordDictionary.size()));
// The headwords the word list should show, in file order. They include both spellings of a
// duplicated headword, one trailing blank kept as is, an empty entry, and one non-ASCII Latin-1
// headword.
const QStringList kWordList{"Altar", "ALTAR", "Lamb ", "WORD", "", "SHORT", "BARE", QString::fromLatin1("Caf\xe9"), "Zion"};

// The first line is the caption. The other lines cover a meaning with a comma inside it, an empty
// meaning, a duplicate name in another case, a name with a trailing blank and no comma, and an
// empty line.
const QByteArray kNames =
    "Bible Names\r\n"
    "Abel,breath, vapour\r\n"
    "CAIN,\r\n"
    "ABEL,a second Abel, never shown\r\n"
    "Seth \r\n"
    "\r\n"
    "Zilpah,a dropping\r\n";
// kNames without its caption. Each line contributes the text before its first comma, or the whole
// line when it has none. That gives six entries, with "Seth " keeping its blank.
const QStringList kNameList{"Abel", "CAIN", "ABEL", "Seth ", "", "Zilpah"};

// Stands in for the real opener and records each reference text, so tests can check exactly what a
// window passed on.
class RecordingOpener : public vl::ReferenceOpener {
 public:
  void OpenReference(const QString& reference) override { opened << reference; }
  QStringList opened;
};

// Both windows over their files, with the recording services.
struct Windows {
  // data is declared before services, so it is built first and its path is ready when services is
  // constructed from it.
  Windows() : services(data.Path()) {
    // Both windows read their files in their constructors, so the files must exist before the
    // windows are made.
    data.Write(QStringLiteral("words.txt"), kWords);
    data.Write(QStringLiteral("names.txt"), kNames);
    words = std::make_unique<vl::frmDictionary>(services, data.File(QStringLiteral("words.txt")).toStdString(),
                                                 opener, nullptr);
    names = std::make_unique<vl::frmBibleNames>(services, data.File(QStringLiteral("names.txt")).toStdString(),
                                                 nullptr);
  }
  vl::DictionaryWindow* Window(bool namesWindow) const {
    // The cast gives both branches of the conditional operator a common type.
    return namesWindow ? static_cast<vl::DictionaryWindow*>(names.get()) : words.get();
  }

  DataFolder data;
  FakeAppServices services;
  // opener is declared before the windows. Members are destroyed in reverse order, so the windows
  // go before the opener, services and folder they were built over.
  RecordingOpener opener;
  std::unique_ptr<vl::frmDictionary> words;
  std::unique_ptr<vl::frmBibleNames> names;
};

using vl::test::NamedChild;
QLineEdit* WordBox(QWidget* w) { return NamedChild<QLineEdit>(w, "txtWord"); }
QPlainTextEdit* Definition(QWidget* w) { return NamedChild<QPlainTextEdit>(w, "txtDefinition"); }
QLabel* Status(QWidget* w) { return NamedChild<QLabel>(w, "lblStatus"); }
// The word window names its list lstWords and the names window names it lstNames. On the names
// window the first search returns null, so the second name is tried.
QListWidget* Headwords(QWidget* w) {
  auto* list = w->findChild<QListWidget*>(QStringLiteral("lstWords"));
  return list ? list : NamedChild<QListWidget>(w, "lstNames");
}
QListWidget* References(QWidget* w) { return NamedChild<QListWidget>(w, "lstReferences"); }
// Collects the visible text of each row in order, for comparing whole lists at once.
QStringList Entries(const QListWidget* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
  return entries;
}

// The rows of a test that runs on either window.
void BothWindows() {
  QTest::addColumn<bool>("namesWindow");
  QTest::newRow("words") << false;
  QTest::newRow("names") << true;
}

// Shows and activates the window, then waits until the platform reports it active. Key and focus
// checks depend on the window being active.
bool ShowActive(QWidget* w) {
  w->show();
  w->activateWindow();
  return QTest::qWaitForWindowActive(w);
}

// A single click first makes the row current. The double-click then lands on the centre of that
// same row, in viewport coordinates.
void DoubleClickRow(QListWidget* list, int row) {
  const QPoint at = list->visualItemRect(list->item(row)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

class DictionaryWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void loadsCaptionAndListInFileOrder_data() {
    QTest::addColumn<bool>("namesWindow");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("list");
    // The word caption contains the field separator, yet it appears whole, so the first line is
    // used unsplit as the title.
    QTest::newRow("words") << false << "ALTAR|The caption line|Jude 1" << kWordList;
    QTest::newRow("names") << true << "Bible Names" << kNameList;
  }
  void loadsCaptionAndListInFileOrder() {
    QFETCH(bool, namesWindow);
    QFETCH(QString, caption);
    QFETCH(QStringList, list);
    Windows w;
    QWidget* window = w.Window(namesWindow);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(Entries(Headwords(window)), list);
    // Loading selects no row and does not show the window.
    QCOMPARE(Headwords(window)->currentRow(), -1);
    QVERIFY(!window->isVisible());
  }

  void placesControls_data() {
    QTest::addColumn<bool>("namesWindow");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QRect>("twips");
    // An empty name stands for the client area. Every rectangle is given in twips and converted
    // through TwipsRect before comparison.
    QTest::newRow("words client") << false << QByteArray() << QRect(0, 0, 5655, 2460);
    QTest::newRow("words Label1") << false << QByteArray("Label1") << QRect(30, 0, 1815, 195);
    QTest::newRow("words txtWord") << false << QByteArray("txtWord") << QRect(30, 210, 3375, 285);
    QTest::newRow("words cmdFind") << false << QByteArray("cmdFind") << QRect(3450, 210, 735, 315);
    QTest::newRow("words txtDefinition") << false << QByteArray("txtDefinition") << QRect(30, 540, 2865, 1605);
    QTest::newRow("words lstReferences") << false << QByteArray("lstReferences") << QRect(2940, 540, 1215, 1620);
    QTest::newRow("words lstWords") << false << QByteArray("lstWords") << QRect(4200, 0, 1425, 2400);
    QTest::newRow("words lblStatus") << false << QByteArray("lblStatus") << QRect(30, 2160, 4125, 255);
    QTest::newRow("names client") << true << QByteArray() << QRect(0, 0, 5655, 2445);
    QTest::newRow("names Label1") << true << QByteArray("Label1") << QRect(30, 30, 1815, 195);
    QTest::newRow("names txtWord") << true << QByteArray("txtWord") << QRect(30, 240, 3375, 285);
    QTest::newRow("names cmdFind") << true << QByteArray("cmdFind") << QRect(3450, 240, 735, 315);
    QTest::newRow("names txtDefinition") << true << QByteArray("txtDefinition") << QRect(30, 570, 4125, 1605);
    QTest::newRow("names lstNames") << true << QByteArray("lstNames") << QRect(4200, 30, 1425, 2400);
    QTest::newRow("names lblStatus") << true << QByteArray("lblStatus") << QRect(30, 2190, 4125, 255);
  }
  void placesControls() {
    QFETCH(bool, namesWindow);
    QFETCH(QByteArray, name);
    QFETCH(QRect, twips);
    Windows w;
    QWidget* window = w.Window(namesWindow);
    const QRect expected = vl::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
    // Equal minimum and maximum sizes mean the window cannot be resized.
    if (name.isEmpty()) {
      QCOMPARE(window->minimumSize(), expected.size());
      QCOMPARE(window->maximumSize(), expected.size());
    } else {
      QCOMPARE(NamedChild<QWidget>(window, name.constData())->geometry(), expected);
    }
  }

  void tabOrderAndAccessKeys_data() {
    QTest::addColumn<bool>("namesWindow");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("words") << false << QStringList{"txtWord", "cmdFind", "txtDefinition", "lstReferences", "lstWords"};
    QTest::newRow("names") << true << QStringList{"txtWord", "cmdFind", "txtDefinition", "lstNames"};
  }
  void tabOrderAndAccessKeys() {
    QFETCH(bool, namesWindow);
    QFETCH(QStringList, order);
    Windows w;
    QWidget* window = w.Window(namesWindow);
    QVERIFY(ShowActive(window));
    // Showing the window puts focus in the word box first.
    QCOMPARE(QApplication::focusWidget(), WordBox(window));
    // Starts at index 1 because entry 0, the word box, already has focus. Each Tab must land on
    // the next name in the list.
    for (qsizetype i = 1; i < order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
    // The label's access key leads back to the word box.
    QTest::keyClick(window, namesWindow ? Qt::Key_N : Qt::Key_W, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), WordBox(window));
  }

  void lookup_data() {
    QTest::addColumn<bool>("namesWindow");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QStringList>("references");
    QTest::addColumn<QString>("status");
    // Typed text is trimmed and compared without regard to case. With two altar headwords, the
    // first line wins, and a reference keeps its leading blank.
    QTest::newRow("blanks and case ignored, first of two") << false << " altar " << "ALTAR: A place of sacrifice"
                                                           << QStringList{"John 3:16", " Acts 2:1"} << "Found!!!";
    // The typed "Lamb " loses its blank, so it never matches the stored "Lamb ". The word window
    // then reports "Not Found", while the names window reports "Not Found!".
    QTest::newRow("headword with trailing blank") << false << "Lamb " << "" << QStringList() << "Not Found";
    QTest::newRow("not in the file") << false << "manna" << "" << QStringList() << "Not Found";
    QTest::newRow("empty third field") << false << "word" << "WORD: Speech" << QStringList{""} << "Found!!!";
    // An all-blank word trims to empty and matches the empty line. The definition is then only the
    // ": " joint with nothing on either side.
    QTest::newRow("blank word finds the empty line") << false << "  " << ": " << QStringList{""} << "Found!!!";
    // The meaning stops at the second comma, so "breath, vapour" shows as "breath". The later
    // duplicate ABEL line is never reached.
    QTest::newRow("name, meaning up to second comma") << true << " abel " << "ABEL: breath" << QStringList()
                                                      << "Found!!!";
    QTest::newRow("name with empty meaning") << true << "cain" << "CAIN: " << QStringList() << "Found!!!";
    QTest::newRow("name with trailing blank") << true << "Seth" << "" << QStringList() << "Not Found!";
    // The caption line is not a searchable entry.
    QTest::newRow("names caption") << true << "Bible Names" << "" << QStringList() << "Not Found!";
    QTest::newRow("blank name finds the empty line") << true << " " << ": " << QStringList() << "Found!!!";
  }
  void lookup() {
    QFETCH(bool, namesWindow);
    QFETCH(QString, typed);
    QFETCH(QString, definition);
    QFETCH(QStringList, references);
    QFETCH(QString, status);
    Windows w;
    vl::DictionaryWindow* window = w.Window(namesWindow);
    QVERIFY(ShowActive(window));
    // Left over from an earlier lookup, so that emptying them shows.
    window->SetWord(namesWindow ? QStringLiteral("zilpah") : QStringLiteral("zion"));
    // This first lookup leaves a non-empty definition behind, so the check below can see it being
    // emptied.
    window->cmdFind_Click();
    QVERIFY(!Definition(window)->toPlainText().isEmpty());

    window->SetWord(typed);
    // The lookup lets pending events run once, with "Searching..." showing.
    QString statusWhileSearching = QStringLiteral("<not run>");
    QString definitionWhileSearching;
    // A zero-delay timer fires at the next event processing. That should happen inside the lookup,
    // while "Searching..." is showing.
    QTimer::singleShot(0, window, [&] {
      statusWhileSearching = Status(window)->text();
      definitionWhileSearching = Definition(window)->toPlainText();
    });
    // Uses a real click on Find, so the button's own connection is exercised, not only
    // cmdFind_Click.
    QTest::mouseClick(NamedChild<QPushButton>(window, "cmdFind"), Qt::LeftButton);
    QCOMPARE(statusWhileSearching, QStringLiteral("Searching..."));
    QCOMPARE(definitionWhileSearching, QString());

    QCOMPARE(Definition(window)->toPlainText(), definition);
    // The names window has no reference list, so references are checked only for the words window.
    if (!namesWindow) QCOMPARE(Entries(References(window)), references);
    QCOMPARE(Status(window)->text(), status);
    QCOMPARE(WordBox(window)->text(), typed);
    QCOMPARE(WordBox(window)->selectedText(), typed);  // typing replaces it
    // No lookup outcome, found or not found, may open a message box.
    QCOMPARE(w.services.messages, QStringList());
  }

  void enterRunsTheLookup_data() { BothWindows(); }
  void enterRunsTheLookup() {
    QFETCH(bool, namesWindow);
    Windows w;
    QWidget* window = w.Window(namesWindow);
    QVERIFY(ShowActive(window));
    // "zi" is a prefix of both Zion and Zilpah, but a lookup needs a whole headword, so it reports
    // not found.
    QTest::keyClicks(WordBox(window), QStringLiteral("zi"));
    QTest::keyClick(WordBox(window), Qt::Key_Return);
    QCOMPARE(Status(window)->text(), QStringLiteral("Not Found") + (namesWindow ? "!" : ""));
    // The whole text was selected, so typing replaces it.
    QTest::keyClicks(WordBox(window), namesWindow ? QStringLiteral("zilpah") : QStringLiteral("zion"));
    QTest::keyClick(WordBox(window), Qt::Key_Return);
    QCOMPARE(Status(window)->text(), QStringLiteral("Found!!!"));
    QCOMPARE(Definition(window)->toPlainText(), namesWindow ? QStringLiteral("ZILPAH: a dropping") : "ZION: A mount");
  }

  void prefixSelection_data() {
    QTest::addColumn<bool>("namesWindow");
    QTest::addColumn<QStringList>("typedInTurn");
    QTest::addColumn<int>("row");
    QTest::newRow("first of two in either case") << false << QStringList{"aLT"} << 0;
    // "lamb " selects row 2 only because the blank is kept for prefix selection, unlike in the
    // lookup.
    QTest::newRow("blanks typed count") << false << QStringList{"lamb "} << 2;
    // "wo" selects WORD at row 3. "wox" then matches nothing, so row 3 stays selected.
    QTest::newRow("no match keeps the selection") << false << QStringList{"wo", "wox"} << 3;
    QTest::newRow("no match, nothing selected") << false << QStringList{"q"} << -1;
    // "zi" selects Zion. Emptying the box then moves the selection to row 0.
    QTest::newRow("emptied box selects the first entry") << false << QStringList{"zi", ""} << 0;
    QTest::newRow("names") << true << QStringList{"ab"} << 0;
    QTest::newRow("names, emptied box") << true << QStringList{"zil", ""} << 0;
    // "seth" selects "Seth " at row 3. "seth  " has two blanks, is no longer a prefix of it, and
    // leaves row 3 selected.
    QTest::newRow("names, no match keeps it") << true << QStringList{"seth", "seth  "} << 3;
  }
  void prefixSelection() {
    QFETCH(bool, namesWindow);
    QFETCH(QStringList, typedInTurn);
    QFETCH(int, row);
    Windows w;
    vl::DictionaryWindow* window = w.Window(namesWindow);
    // SetWord alone drives the selection, with no show and no keys. Each value is applied in turn.
    for (const QString& typed : typedInTurn) window->SetWord(typed);
    QCOMPARE(Headwords(window)->currentRow(), row);
    // Moving the list never changes the word box.
    QCOMPARE(WordBox(window)->text(), typedInTurn.last());
  }

  void arrowKeysMoveTheWordList_data() {
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    // Moves stop at both ends. With no selection, Down goes to row 0 and Up leaves the list at -1.
    QTest::newRow("up on the first entry") << 0 << int(Qt::Key_Up) << 0;
    QTest::newRow("down on the last entry") << int(kWordList.size() - 1) << int(Qt::Key_Down)
                                            << int(kWordList.size() - 1);
    QTest::newRow("down with no selection") << -1 << int(Qt::Key_Down) << 0;
    QTest::newRow("up with no selection") << -1 << int(Qt::Key_Up) << -1;
    QTest::newRow("up") << 3 << int(Qt::Key_Up) << 2;
    QTest::newRow("down") << 3 << int(Qt::Key_Down) << 4;
  }
  void arrowKeysMoveTheWordList() {
    QFETCH(int, startRow);
    QFETCH(int, key);
    QFETCH(int, row);
    Windows w;
    QVERIFY(ShowActive(w.words.get()));
    // Text is set first so the test can show that the arrow keys move only the list and leave the
    // word box alone.
    WordBox(w.words.get())->setText(QStringLiteral("typed"));
    Headwords(w.words.get())->setCurrentRow(startRow);
    QTest::keyClick(WordBox(w.words.get()), Qt::Key(key));
    QCOMPARE(Headwords(w.words.get())->currentRow(), row);
    QCOMPARE(WordBox(w.words.get())->text(), QStringLiteral("typed"));
  }

  void arrowKeysLeaveTheNamesList() {
    Windows w;
    QVERIFY(ShowActive(w.names.get()));
    w.names->SetWord(QStringLiteral("cain"));
    // "cain" selects row 1.
    QCOMPARE(Headwords(w.names.get())->currentRow(), 1);
    // If the keys moved the list, Down twice and Up once would end on row 2. Ending on row 1 shows
    // the names window ignores them.
    QTest::keyClick(WordBox(w.names.get()), Qt::Key_Down);
    QTest::keyClick(WordBox(w.names.get()), Qt::Key_Down);
    QTest::keyClick(WordBox(w.names.get()), Qt::Key_Up);
    QCOMPARE(Headwords(w.names.get())->currentRow(), 1);
  }

  // The word dictionary's box selects its word however the focus arrives;
  // the names dictionary's never does, not even by Tab.
  void focusSelectsTheWholeWord_data() {
    QTest::addColumn<bool>("namesWindow");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("selected");
    // Four ways of giving focus, for each window. The word window must select "altar" and the
    // names window must select nothing.
    for (const char* how : {"code", "Tab", "access key", "mouse"}) {
      QTest::addRow("words by %s", how) << false << QString::fromLatin1(how) << "altar";
      QTest::addRow("names by %s", how) << true << QString::fromLatin1(how) << "";
    }
  }
  void focusSelectsTheWholeWord() {
    QFETCH(bool, namesWindow);
    QFETCH(QString, how);
    QFETCH(QString, selected);
    Windows w;
    QWidget* window = w.Window(namesWindow);
    QVERIFY(ShowActive(window));
    WordBox(window)->setText(QStringLiteral("altar"));
    auto* find = NamedChild<QPushButton>(window, "cmdFind");
    // Focus sits on Find and any selection is cleared first, so a selection seen afterwards can
    // only come from the focus change.
    find->setFocus();
    WordBox(window)->deselect();
    // Backtab from Find returns to the word box, which comes just before it in the tab order. The
    // mouse click lands inside the box near its left edge.
    if (how == QLatin1String("code")) WordBox(window)->setFocus(Qt::OtherFocusReason);
    else if (how == QLatin1String("Tab")) QTest::keyClick(find, Qt::Key_Backtab, Qt::ShiftModifier);
    else if (how == QLatin1String("access key")) QTest::keyClick(find, namesWindow ? Qt::Key_N : Qt::Key_W, Qt::AltModifier);
    else QTest::mouseClick(WordBox(window), Qt::LeftButton, {}, QPoint(4, 6));
    QCOMPARE(QApplication::focusWidget(), WordBox(window));
    QCOMPARE(WordBox(window)->selectedText(), selected);
    QCOMPARE(WordBox(window)->text(), QStringLiteral("altar"));
  }

  void headwordDoubleClickLooksItUp_data() {
    QTest::addColumn<bool>("namesWindow");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("definition");
    // Row 1 is the second ALTAR, but the definition shown is the one from the first matching line.
    QTest::newRow("words, second of two equal headwords shows the first") << false << 1
                                                                           << "ALTAR: A place of sacrifice";
    QTest::newRow("names") << true << 5 << "ZILPAH: a dropping";
  }
  void headwordDoubleClickLooksItUp() {
    QFETCH(bool, namesWindow);
    QFETCH(int, row);
    QFETCH(QString, definition);
    Windows w;
    QWidget* window = w.Window(namesWindow);
    QVERIFY(ShowActive(window));
    DoubleClickRow(Headwords(window), row);
    // The double-click copies the row's headword into the word box before running the lookup.
    QCOMPARE(WordBox(window)->text(), Headwords(window)->item(row)->text());
    QCOMPARE(Definition(window)->toPlainText(), definition);
    QCOMPARE(Status(window)->text(), QStringLiteral("Found!!!"));
  }

  // A list shows at most 300 characters of an entry, cut at the right edge
  // and never elided; the lookup still reads the headword whole.
  void longHeadwordsAreCutInTheListButLookedUpWhole_data() { BothWindows(); }
  void longHeadwordsAreCutInTheListButLookedUpWhole() {
    QFETCH(bool, namesWindow);
    // 4 + 996 gives a headword of 1,000 characters, well past the 300 the list shows.
    const QByteArray headword = "Long" + QByteArray(996, 'g');
    const QByteArray separator = namesWindow ? "," : "|";
    DataFolder data;
    FakeAppServices services(data.Path());
    RecordingOpener opener;
    data.Write(QStringLiteral("dict.txt"),
               "Caption\r\n" + headword + separator + "the meaning" + separator + "Jude 1\r\nShort" + separator +
                   "x\r\n");
    const std::string path = data.File(QStringLiteral("dict.txt")).toStdString();
    std::unique_ptr<vl::DictionaryWindow> window;
    if (namesWindow) {
      window = std::make_unique<vl::frmBibleNames>(services, path, nullptr);
    } else {
      window = std::make_unique<vl::frmDictionary>(services, path, opener, nullptr);
    }
    QVERIFY(ShowActive(window.get()));
    QListWidget* list = Headwords(window.get());
    QCOMPARE(list->textElideMode(), Qt::ElideNone);
    // Only the first 300 characters are shown. The tooltip repeats this cut text rather than the
    // whole headword.
    QCOMPARE(list->item(0)->text(), QString::fromLatin1(headword.left(300)));
    QCOMPARE(list->item(0)->toolTip(), list->item(0)->text());
    QCOMPARE(list->item(1)->text(), QStringLiteral("Short"));
    // The reference list also cuts text instead of eliding it.
    if (!namesWindow) QCOMPARE(References(window.get())->textElideMode(), Qt::ElideNone);

    DoubleClickRow(list, 0);
    // The box receives all 1,000 characters although the list shows 300, so the lookup uses the
    // stored headword rather than the displayed text.
    QCOMPARE(WordBox(window.get())->text(), QString::fromLatin1(headword));
    QCOMPARE(Status(window.get())->text(), QStringLiteral("Found!!!"));
    // The definition is the upper-cased headword, then ": ", then the meaning.
    QCOMPARE(Definition(window.get())->toPlainText(), QString::fromLatin1(headword.toUpper() + ": the meaning"));
  }

  void referenceDoubleClickOpensExactlyThatText() {
    Windows w;
    QVERIFY(ShowActive(w.words.get()));
    w.words->SetWord(QStringLiteral("altar"));
    w.words->cmdFind_Click();
    // Row 1 is " Acts 2:1", and it must reach the opener with its leading blank unchanged.
    DoubleClickRow(References(w.words.get()), 1);
    QCOMPARE(w.opener.opened, QStringList{" Acts 2:1"});
    // The dictionary itself does not change.
    QCOMPARE(Definition(w.words.get())->toPlainText(), QStringLiteral("ALTAR: A place of sacrifice"));
    QCOMPARE(Entries(References(w.words.get())), (QStringList{"John 3:16", " Acts 2:1"}));
    QCOMPARE(WordBox(w.words.get())->text(), QStringLiteral("altar"));
  }

  void closingHidesAndKeepsEverything_data() { BothWindows(); }
  void closingHidesAndKeepsEverything() {
    QFETCH(bool, namesWindow);
    Windows w;
    vl::DictionaryWindow* window = w.Window(namesWindow);
    // A QPointer becomes null when its object is deleted. Staying non-null proves that close only
    // hides the window.
    QPointer<QWidget> alive(window);
    QVERIFY(ShowActive(window));
    const QString word = namesWindow ? QStringLiteral("ABEL") : QStringLiteral("altar");
    window->SetWord(word);
    window->cmdFind_Click();
    const QString definition = Definition(window)->toPlainText();
    QVERIFY(!definition.isEmpty());
    const QStringList references = namesWindow ? QStringList() : Entries(References(window));
    // The current row is recorded so it can be compared after the window is shown again.
    const int row = Headwords(window)->currentRow();

    // close() returns false because the window refuses the close event and hides instead.
    QVERIFY(!window->close());
    QVERIFY(alive);
    QVERIFY(!window->isVisible());
    QTest::keyClick(window, Qt::Key_Escape);  // on the hidden window: nothing happens

    QVERIFY(ShowActive(window));
    QCOMPARE(WordBox(window)->text(), word);
    QCOMPARE(Definition(window)->toPlainText(), definition);
    if (!namesWindow) QCOMPARE(Entries(References(window)), references);
    QCOMPARE(Status(window)->text(), QStringLiteral("Found!!!"));
    QCOMPARE(Headwords(window)->currentRow(), row);
    // Reopening neither reloads nor empties the headword list.
    QCOMPARE(Entries(Headwords(window)).size(), namesWindow ? kNameList.size() : kWordList.size());
  }

  // Esc closes either window as its close button does: it only hides, and
  // comes back as it was left.
  void escapeClosesTheWindow_data() { BothWindows(); }
  void escapeClosesTheWindow() {
    QFETCH(bool, namesWindow);
    Windows w;
    vl::DictionaryWindow* window = w.Window(namesWindow);
    QPointer<QWidget> alive(window);
    QVERIFY(ShowActive(window));
    // The text is typed rather than set by code, so the box holds real keystrokes when Esc
    // arrives.
    QTest::keyClicks(WordBox(window), namesWindow ? QStringLiteral("Abel") : QStringLiteral("Zion"));
    // Esc pressed inside the word box is enough to hide the window.
    QTest::keyClick(WordBox(window), Qt::Key_Escape);
    QVERIFY(alive);
    QVERIFY(!window->isVisible());
    QVERIFY(ShowActive(window));
    QCOMPARE(WordBox(window)->text(), namesWindow ? QStringLiteral("Abel") : QStringLiteral("Zion"));
  }

  // A cross reference opens by Enter or the space bar as by a double-click;
  // Enter there does not look the word up again.
  void referenceOpensByItsKeys_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("space bar") << int(Qt::Key_Space);
  }
  void referenceOpensByItsKeys() {
    QFETCH(int, key);
    Windows w;
    vl::frmDictionary* window = w.words.get();
    QVERIFY(ShowActive(window));
    QTest::keyClicks(WordBox(window), QStringLiteral("altar"));
    QTest::keyClick(WordBox(window), Qt::Key_Return);
    // The lookup has filled the reference list, which the key presses below rely on.
    QCOMPARE(Entries(References(window)), (QStringList{"John 3:16", " Acts 2:1"}));
    // Word box, Find, definition, then the references.
    for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), References(window));
    // Two Downs from no current row land on row 1, " Acts 2:1".
    QTest::keyClick(References(window), Qt::Key_Down);
    QTest::keyClick(References(window), Qt::Key_Down);
    QCOMPARE(References(window)->currentRow(), 1);
    w.services.messages.clear();
    QTest::keyClick(References(window), static_cast<Qt::Key>(key));
    QCOMPARE(w.opener.opened, QStringList{" Acts 2:1"});
    QCOMPARE(Status(window)->text(), QStringLiteral("Found!!!"));
    // Opening a reference leaves focus on the reference list.
    QCOMPARE(QApplication::focusWidget(), References(window));
  }

  void clickOnTheWindowCounts_data() {
    QTest::addColumn<bool>("namesWindow");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<QStringList>("messages");
    // The count includes duplicates and the empty entry: 9 for the words fixture.
    QTest::newRow("words") << false << kWords << QPoint(3000, 100)
                           << QStringList{QStringLiteral("There are %1 words in the database").arg(kWordList.size())};
    // The click at 4180 twips lies right of the status label's edge at 4155 (30 + 4125), so it
    // lands on the window itself.
    QTest::newRow("names, beside the framed status label") << true << kNames << QPoint(4180, 2300)
                                                           << QStringList{"There are 6 names in the database"};
    // A file holding only the caption gives a count of zero.
    QTest::newRow("caption only") << false << QByteArray("Words\r\n") << QPoint(3000, 100)
                                  << QStringList{"There are 0 words in the database"};
    // Clicks on child controls do not reach the window's own click handler, so no count appears.
    QTest::newRow("click on the status label") << true << kNames << QPoint(1000, 2300) << QStringList();
    QTest::newRow("click on the word label") << false << kWords << QPoint(100, 100) << QStringList();
  }
  void clickOnTheWindowCounts() {
    QFETCH(bool, namesWindow);
    QFETCH(QByteArray, file);
    QFETCH(QPoint, twips);
    QFETCH(QStringList, messages);
    Windows w;
    // A separate file lets each row supply its own contents, apart from the fixture windows.
    w.data.Write(QStringLiteral("other.txt"), file);
    const std::string path = w.data.File(QStringLiteral("other.txt")).toStdString();
    std::unique_ptr<vl::DictionaryWindow> window;
    if (namesWindow)
      window = std::make_unique<vl::frmBibleNames>(w.services, path, nullptr);
    else
      window = std::make_unique<vl::frmDictionary>(w.services, path, w.opener, nullptr);
    QVERIFY(ShowActive(window.get()));
    // Converting twips to pixels keeps the click point aligned with the twips-based layout.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(vl::TwipsToPixels(twips.x()), vl::TwipsToPixels(twips.y())));
    QCOMPARE(w.services.messages, messages);
  }

  void missingFileStopsTheWindow_data() { BothWindows(); }
  void missingFileStopsTheWindow() {
    QFETCH(bool, namesWindow);
    Windows w;
    const std::string path = w.data.File(QStringLiteral("absent.txt")).toStdString();
    // Each branch builds a temporary window only for its constructor, which must throw before the
    // QFAIL is reached.
    try {
      if (namesWindow)
        vl::frmBibleNames(w.services, path, nullptr);
      else
        vl::frmDictionary(w.services, path, w.opener, nullptr);
      QFAIL("the window loaded without its file");
    } catch (const vl::AppError& e) {
      // A missing file is reported as error 53 with the description "File not found".
      QCOMPARE(e.Number(), 53);
      QCOMPARE(QString::fromStdString(e.Description()), QStringLiteral("File not found"));
    }
  }

  void fileGoneAtLookupIsReportedAndTheWindowGoesOn_data() { BothWindows(); }
  void fileGoneAtLookupIsReportedAndTheWindowGoesOn() {
    QFETCH(bool, namesWindow);
    Windows w;
    vl::DictionaryWindow* window = w.Window(namesWindow);
    QVERIFY(ShowActive(window));
    window->SetWord(QStringLiteral("abel"));
    const QString file = namesWindow ? QStringLiteral("names.txt") : QStringLiteral("words.txt");
    // The file is removed after the windows loaded it, so only the lookup, which opens the file
    // again, meets the missing file.
    w.data.Remove(file);
    QTest::mouseClick(NamedChild<QPushButton>(window, "cmdFind"), Qt::LeftButton);
    // The message is "Error 53: File not found: " followed by the file's full path.
    QCOMPARE(w.services.messages, QStringList{"Error 53: File not found: " + w.data.File(file)});
    QVERIFY(window->isVisible());
    // The list loaded at construction stays intact and the typed word is kept.
    QCOMPARE(Entries(Headwords(window)).size(), namesWindow ? kNameList.size() : kWordList.size());
    QCOMPARE(WordBox(window)->text(), QStringLiteral("abel"));
  }

  // The sunken frame round the names window's status label is painted at every repaint.
  void statusLabelFrameIsVisible() {
    Windows w;
    QVERIFY(ShowActive(w.names.get()));
    // Two passes are made: the first paint after showing, then a paint after hide, show and
    // repaint. The frame must survive both.
    for (int paint = 0; paint < 2; ++paint) {
      const QImage image = w.names->grab().toImage();
      // Top line at 2180 twips, left at 20, right at 4155 (pixels 145, 1, 277).
      QCOMPARE(image.pixelColor(100, 145), QColor(127, 127, 127));
      QCOMPARE(image.pixelColor(1, 155), QColor(127, 127, 127));
      QCOMPARE(image.pixelColor(277, 155), QColor(255, 255, 255));
      w.names->hide();
      QVERIFY(ShowActive(w.names.get()));
      w.names->repaint();
    }
  }

  void eraseFrameRestoresTheSurface() {
    // Uses a bare container with one label, so only the frame helpers affect the image.
    QWidget container;
    container.resize(200, 100);
    auto* control = new QLabel(&container);
    control->setGeometry(20, 20, 100, 30);
    container.show();
    const QImage before = container.grab().toImage();
    // The frame is drawn on the parent, around the control. Pixel (60, 19) is one row above the
    // label's top edge at 20.
    vl::SunkenFrame(control);
    const QImage framed = container.grab().toImage();
    QVERIFY(framed != before);
    QCOMPARE(framed.pixelColor(60, 19), QColor(127, 127, 127));
    vl::EraseFrame(control);
    // Erasing must restore every pixel of the container, not only the frame lines.
    QCOMPARE(container.grab().toImage(), before);
  }
};

QTEST_MAIN(DictionaryWindowTest)
#include "dictionary_window_test.moc"

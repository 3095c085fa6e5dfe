// The "Find within results" dialog opened from the main window's Edit menu:
// each Find selects the next occurrence in the passage view.

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include "main_window_harness.h"
#include "ui/windows/frmSearchResults.h"

using vl::test::MainWindowHarness;

namespace {

// The exact wording the dialog reports when no further occurrence exists; every test compares
// h.services.messages against it, so a change to the dialog's message must be repeated here.
const QString kNoMore = QStringLiteral("No (more) results were found");

// One expected selection in the view, as offset and length; both count bytes of the view's text,
// so a CR LF pair counts as two.
struct Hit {
  int start;
  int length;
};

}  // namespace

// Registering the type lets QList<Hit> be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(QList<Hit>)

class FindWindowTest : public QObject {
  Q_OBJECT

  static vl::frmSearchResults* Open(MainWindowHarness& h) {
    // Triggering the Edit menu action is how the dialog gets shown; the lookup by object name then
    // returns the instance that is a child of the main window, or null if there is none.
    h.Action("mnuEditSearchResults")->trigger();
    return h.window.findChild<vl::frmSearchResults*>(QStringLiteral("frmSearchResults"));
  }
  static QLineEdit* SearchBox(QWidget* dialog) { return dialog->findChild<QLineEdit*>(QStringLiteral("txtSearch")); }
  static QCheckBox* WordBox(QWidget* dialog) { return dialog->findChild<QCheckBox*>(QStringLiteral("chkWordSearch")); }
  // Return in the search box acts as Find: every test that calls this expects the selection to
  // move or the message to appear.
  static void PressEnter(QWidget* dialog) { QTest::keyClick(SearchBox(dialog), Qt::Key_Return); }

 private Q_SLOTS:
  // Traced rows: in "AAAA", after {0,2} the search resumes at the selection end, so the next hit
  // is {2,2}, not {1,2}; in "x  y x y" the typed " y" matches at 2 and 6; in the word row, offsets
  // 16 to 20 are the blank at 16 and the four letters after it, while the occurrences at 0 and 12,
  // which follow no blank, are never selected.
  void stepsThroughOccurrences_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("wordSearch");
    QTest::addColumn<QList<Hit>>("hits");

    // Overlapping occurrences are skipped because the next search starts where the last selection
    // ends.
    QTest::newRow("overlapping occurrences are not found twice") << QByteArray("AAAA") << "AA" << false
                                                                 << QList<Hit>{{0, 2}, {2, 2}};
    // In the second row, "Moses" is at 0, "MOSES" at 10, CR LF fills 15 and 16, and "moses" starts
    // at 17.
    QTest::newRow("letter case ignored, line break counts two")
        << QByteArray("Moses and MOSES\r\nmoses") << "moses" << false << QList<Hit>{{0, 5}, {10, 5}, {17, 5}};
    QTest::newRow("word search selects the leading blank")
        << QByteArray("love glove\r\nlove loved") << "love" << true << QList<Hit>{{16, 5}};
    QTest::newRow("one character moves on by one occurrence") << QByteArray("a-a-a") << "a" << false
                                                              << QList<Hit>{{0, 1}, {2, 1}, {4, 1}};
    QTest::newRow("blanks typed are part of the text") << QByteArray("x  y x y") << " y" << false
                                                       << QList<Hit>{{2, 2}, {6, 2}};
    // The view holds one byte per letter while the typed text is given as UTF-8, so each expected
    // hit is 4 bytes long.
    QTest::newRow("code page letters in either case")
        << QByteArray("Caf\xe9 CAF\xc9") << QString::fromUtf8("caf\xc3\xa9") << false << QList<Hit>{{0, 4}, {5, 4}};
    // With no expected hits, the loop below is skipped and the first Enter already shows the
    // message.
    QTest::newRow("empty view") << QByteArray() << "a" << false << QList<Hit>{};
    QTest::newRow("not there") << QByteArray("abc") << "abd" << false << QList<Hit>{};
  }

  void stepsThroughOccurrences() {
    QFETCH(QByteArray, text);
    QFETCH(QString, typed);
    QFETCH(bool, wordSearch);
    QFETCH(QList<Hit>, hits);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.View()->SetText(text.toStdString());
    vl::frmSearchResults* dialog = Open(h);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    SearchBox(dialog)->setText(typed);  // the test keyboard types ASCII only
    WordBox(dialog)->setChecked(wordSearch);

    // Each Enter must select exactly the next expected hit, and no message may appear on the way.
    for (const Hit& hit : hits) {
      PressEnter(dialog);
      QCOMPARE(h.View()->SelStart(), hit.start);
      QCOMPARE(h.View()->SelLength(), hit.length);
      QCOMPARE(h.services.messages, QStringList());
    }
    // One Enter past the last hit shows the message once and collapses the selection to offset 0
    // with length 0.
    PressEnter(dialog);
    QCOMPARE(h.services.messages, QStringList{kNoMore});
    QCOMPARE(h.View()->SelStart(), 0);
    QCOMPARE(h.View()->SelLength(), 0);

    // It starts over from the beginning of the text.
    PressEnter(dialog);
    // After the message the search starts again at the top: the first hit comes back with no
    // second message, while an empty hit list gives a second message instead.
    if (!hits.isEmpty()) {
      QCOMPARE(h.View()->SelStart(), hits.first().start);
      QCOMPARE(h.View()->SelLength(), hits.first().length);
      QCOMPARE(h.services.messages.size(), 1);
    } else {
      QCOMPARE(h.services.messages.size(), 2);
    }
    // Finding only selects, so the view's bytes must be unchanged after all the presses.
    QCOMPARE(h.Text(), text);
  }

  // The text "ab ab ab ab" has occurrences at 0, 3, 6 and 9, and Find starts at selStart +
  // selLength. For example, 2 + 4 = 6 finds 6; a caret at 4 inside the occurrence at 3 finds 6; 3
  // + 2 = 5 finds 6; and 0 + 11 leaves nothing, so the message appears.
  void startsAfterTheCaretOrSelection_data() {
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<int>("found");  // -1: the message
    QTest::newRow("selection ends before an occurrence") << 2 << 4 << 6;
    QTest::newRow("caret inside an occurrence") << 4 << 0 << 6;
    QTest::newRow("caret just before an occurrence") << 3 << 0 << 3;
    QTest::newRow("occurrence itself selected") << 3 << 2 << 6;
    QTest::newRow("everything selected") << 0 << 11 << -1;
  }

  void startsAfterTheCaretOrSelection() {
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(int, found);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.View()->SetText("ab ab ab ab");
    h.View()->SetSelStart(selStart);
    h.View()->SetSelLength(selLength);
    vl::frmSearchResults* dialog = Open(h);
    SearchBox(dialog)->setText(QStringLiteral("ab"));

    // Clicking the Find button covers the same handler by another route than Return.
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdFind")), Qt::LeftButton);
    if (found < 0) {
      QCOMPARE(h.services.messages, QStringList{kNoMore});
      // On the message the caret goes back to the start of the text.
      QCOMPARE(h.View()->SelStart(), 0);
    } else {
      QCOMPARE(h.services.messages, QStringList());
      QCOMPARE(h.View()->SelStart(), found);
      QCOMPARE(h.View()->SelLength(), 2);
    }
  }

  // Find also works on a view filled by a search: the results of searching "love" are searched
  // again for "moses", in any letter case.
  void findsInSearchResults() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.Search(QStringLiteral("love"), false);
    const QByteArray results = h.Text();
    vl::frmSearchResults* dialog = Open(h);
    SearchBox(dialog)->setText(QStringLiteral("moses"));
    PressEnter(dialog);
    // The expected offset is the first case-exact "Moses" in the results, and the selected bytes
    // must be that word.
    QCOMPARE(h.View()->SelStart(), results.indexOf("Moses"));
    QCOMPARE(QByteArray::fromStdString(h.View()->SelText()), QByteArray("Moses"));
    // The second press must give the message, so the results hold no later occurrence.
    PressEnter(dialog);
    QCOMPARE(h.services.messages, QStringList{kNoMore});
    QCOMPARE(h.Text(), results);
  }

  // An empty search box still gives the message, but unlike a failed search it leaves the existing
  // selection 3/2 where it was.
  void emptySearchTextMovesNothing() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.View()->SetText("ab ab ab ab");
    h.View()->SetSelStart(3);
    h.View()->SetSelLength(2);
    vl::frmSearchResults* dialog = Open(h);
    PressEnter(dialog);
    QCOMPARE(h.services.messages, QStringList{kNoMore});
    QCOMPARE(h.View()->SelStart(), 3);
    QCOMPARE(h.View()->SelLength(), 2);
  }

  void hidingKeepsTextAndBox_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Esc key") << true;
  }

  // Cancel and Esc only hide the dialog: the same instance survives with its typed text and its
  // word box checked.
  void hidingKeepsTextAndBox() {
    QFETCH(bool, escape);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    // A QPointer becomes null if the dialog is deleted, which is what the checks after hiding look
    // at.
    QPointer<vl::frmSearchResults> dialog = Open(h);
    QTest::keyClicks(SearchBox(dialog), QStringLiteral("light"));
    QTest::mouseClick(WordBox(dialog), Qt::LeftButton);
    QVERIFY(WordBox(dialog)->isChecked());

    if (escape) QTest::keyClick(SearchBox(dialog), Qt::Key_Escape);
    else QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    // Flushing deferred deletes makes any pending deleteLater take effect now, so a still-valid
    // pointer proves the dialog was not deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());

    // Opening again must give back the hidden instance, shown, rather than build a new one.
    QCOMPARE(Open(h), dialog.data());
    QVERIFY(dialog->isVisible());
    QCOMPARE(SearchBox(dialog)->text(), QStringLiteral("light"));
    QVERIFY(WordBox(dialog)->isChecked());
  }

  // Closing, unlike hiding, deletes the dialog; the next open builds a fresh one with an empty box
  // and the word box unchecked.
  void closingUnloads() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    QPointer<vl::frmSearchResults> dialog = Open(h);
    SearchBox(dialog)->setText(QStringLiteral("light"));
    WordBox(dialog)->setChecked(true);
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);

    vl::frmSearchResults* fresh = Open(h);
    QVERIFY(fresh);
    QCOMPARE(SearchBox(fresh)->text(), QString());
    QVERIFY(!WordBox(fresh)->isChecked());
  }

  // While the dialog is active its own access keys act, at the first press,
  // and the main window's menus and shortcuts do not.
  void ownKeysWinOverTheOwners() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.View()->SetText("love glove\r\nlove loved");
    vl::frmSearchResults* dialog = Open(h);
    // A tool window counts as active while its owner is: wait for its own turn.
    dialog->activateWindow();
    // QTRY_COMPARE polls until activation has arrived, which happens asynchronously.
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    QTest::keyClicks(SearchBox(dialog), QStringLiteral("love"));

    // Alt+W must both toggle the word box and move focus to it at the first press.
    QTest::keyClick(SearchBox(dialog), Qt::Key_W, Qt::AltModifier);
    QVERIFY(WordBox(dialog)->isChecked());
    QCOMPARE(QApplication::focusWidget(), WordBox(dialog));
    // Alt+F runs Find with word search on, giving the same 16/5 selection as the word row in the
    // data set.
    QTest::keyClick(WordBox(dialog), Qt::Key_F, Qt::AltModifier);
    QCOMPARE(h.View()->SelStart(), 16);
    QCOMPARE(h.View()->SelLength(), 5);
    // No popup may be open, so the main window's menu bar did not take the Alt+F.
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    // Alt+S brings focus back to the search box; the unchanged text shows the letter was not typed
    // into it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), SearchBox(dialog));
    QCOMPARE(SearchBox(dialog)->text(), QStringLiteral("love"));

    // Ctrl+C copies the box's own selection, Ctrl+B nothing at all.
    SearchBox(dialog)->selectAll();
    QTest::keyClick(SearchBox(dialog), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(SearchBox(dialog), Qt::Key_B, Qt::ControlModifier);
    // Nothing may go through the reader's own clipboard writes; the system clipboard holds "love"
    // from the line edit's own copy, and Ctrl+B may not show a message.
    QCOMPARE(h.services.clipboardWrites, 0);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("love"));
    QCOMPARE(h.services.messages, QStringList());
  }

  // The message box over the dialog gives the keys back to the dialog, not
  // to the main window: typing goes on in the search box and never into
  // the reference box.
  void aMessageGivesTheKeysBackToTheDialog() {
    MainWindowHarness h;
    // A real message box is shown here, so the test can check where focus and activation go after
    // it closes.
    h.services.realMessageBoxes = true;
    QVERIFY(h.ShowActive());
    h.View()->SetText("abc");
    // Focus starts in the reference box, so that keys returned to the main window would land there
    // and show up in its text.
    h.Reference()->setFocus(Qt::OtherFocusReason);
    vl::frmSearchResults* dialog = Open(h);
    QVERIFY(dialog);
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    QCOMPARE(QApplication::focusWidget(), SearchBox(dialog));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("zz"));
    QCOMPARE(SearchBox(dialog)->text(), QStringLiteral("zz"));

    bool answered = false;
    // The zero-delay timer runs the next time events are processed; the check after the Find press
    // requires that a modal box is active by then, and pressing Return there answers it so the
    // Find press can return.
    QTimer::singleShot(0, [&answered] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box) return;
      QTest::keyClick(box, Qt::Key_Return);  // OK
      answered = true;
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Find
    QVERIFY(answered);
    QCOMPARE(h.services.messages, QStringList{kNoMore});
    // After the box closes the dialog must become active again, which may take a few event rounds.
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    QCOMPARE(QApplication::focusWidget(), SearchBox(dialog));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("y"));
    QCOMPARE(SearchBox(dialog)->text(), QStringLiteral("zzy"));
    // An empty reference box proves the typed "y" never reached the main window.
    QCOMPARE(h.Reference()->text(), QString());
  }

  // The dialog is placed with its frame's top-left on the owner's frame top-left, including the
  // title bar.
  void displayedAtTheOwnersTopLeft() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.window.move(120, 90);
    vl::frmSearchResults* dialog = Open(h);
    QCOMPARE(dialog->frameGeometry().topLeft(), h.window.frameGeometry().topLeft());

    // Displayed again while open, it goes back to the corner.
    dialog->move(400, 300);
    // Both windows are moved, so the check after reopening fails unless the dialog is placed again
    // on each open.
    h.window.move(60, 40);
    QCOMPARE(Open(h), dialog);
    QCOMPARE(dialog->frameGeometry().topLeft(), h.window.frameGeometry().topLeft());
  }
};

// QTEST_MAIN builds the application and runs the private slots in order; the moc include is needed
// because the Q_OBJECT class is defined in this file.
QTEST_MAIN(FindWindowTest)
#include "find_window_test.moc"

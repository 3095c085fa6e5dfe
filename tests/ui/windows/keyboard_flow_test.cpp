// The everyday flow by keyboard and mouse in the main window: type a
// reference, read, copy, type the next one; access keys, Tab into the lists,
// the testament chosen again, and what the view says when nothing is found.

#include <QAbstractItemView>

#include "main_window_harness.h"

using vl::test::MainWindowHarness;

namespace {

void PressAlt(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); }

}  // namespace

class KeyboardFlowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Alt+P takes the keyboard to the passage view and types nothing.
  void altPLeavesTheBoxAsItWas_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("shift");
    QTest::newRow("reference box") << "txtReference" << false;
    QTest::newRow("keyword box") << "txtQuery" << false;
    QTest::newRow("reference box, Shift held") << "txtReference" << true;
  }

  void altPLeavesTheBoxAsItWas() {
    QFETCH(QString, box);
    QFETCH(bool, shift);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    auto* edit = h.Child<QLineEdit>(box.toLatin1().constData());
    h.TypeAndEnter(edit, QStringLiteral("john 3:16"));
    QTest::keyClick(edit, Qt::Key_P, shift ? Qt::AltModifier | Qt::ShiftModifier : Qt::AltModifier);
    QVERIFY(h.View()->hasFocus());
    QCOMPARE(edit->text(), QStringLiteral("john 3:16"));
  }

  // Type, Enter, Alt+C, type again: the next reference replaces the last.
  void copyByAccessKeyThenTypeTheNextReference() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.Reference()->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(h.Reference(), QStringLiteral("john 3:16"));
    QTest::keyClick(h.Reference(), Qt::Key_Return);
    QVERIFY(h.Reference()->hasFocus());

    QTest::keyClick(h.Reference(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(h.services.clipboard,
             QStringLiteral("16 For God so loved the world, that he gave his only begotten Son. -- JOHN 3:16"));
    QCOMPARE(QApplication::focusWidget(), h.Reference());
    QCOMPARE(h.Reference()->selectedText(), QStringLiteral("john 3:16"));

    QTest::keyClicks(h.Reference(), QStringLiteral("gen 1:1"));
    QTest::keyClick(h.Reference(), Qt::Key_Return);
    QCOMPARE(h.Reference()->text(), QStringLiteral("gen 1:1"));
    QCOMPARE(h.Heading(), QStringLiteral("GENESIS 1:1"));
    QCOMPARE(h.services.messages, QStringList());
  }

  // Alt+K and Alt+R select the box's text when they bring the focus, and
  // again when the focus is there already: what is typed next replaces it.
  void accessKeySelectsTheBoxsText_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::newRow("Alt+R") << "txtReference" << int(Qt::Key_R);
    QTest::newRow("Alt+K") << "txtQuery" << int(Qt::Key_K);
  }

  void accessKeySelectsTheBoxsText() {
    QFETCH(QString, box);
    QFETCH(int, key);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    auto* edit = h.Child<QLineEdit>(box.toLatin1().constData());
    edit->setText(QStringLiteral("john 4"));
    h.View()->setFocus();
    PressAlt(Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), QStringLiteral("john 4"));

    QTest::keyClick(edit, Qt::Key_End);
    QVERIFY(!edit->hasSelectedText());
    PressAlt(Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), QStringLiteral("john 4"));
    QTest::keyClicks(edit, QStringLiteral("john 5"));
    QCOMPARE(edit->text(), QStringLiteral("john 5"));
    // A label's key for another control still moves the focus there.
    PressAlt(Qt::Key(key == Qt::Key_R ? Qt::Key_K : Qt::Key_R));
    QVERIFY(!edit->hasFocus());
    QCOMPARE(edit->text(), QStringLiteral("john 5"));
  }

  // A click into the box selects its text once the click is over; a drag
  // keeps what it selected.
  void clickIntoTheBoxSelectsItsText() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.Reference()->setText(QStringLiteral("john 3:16"));
    h.View()->setFocus();
    QTest::mouseClick(h.Reference(), Qt::LeftButton, {}, QPoint(4, h.Reference()->height() / 2));
    QCOMPARE(QApplication::focusWidget(), h.Reference());
    QCOMPARE(h.Reference()->selectedText(), QStringLiteral("john 3:16"));
    // A second click, the focus being there, places the caret as usual.
    QTest::mouseClick(h.Reference(), Qt::LeftButton, {}, QPoint(4, h.Reference()->height() / 2));
    QVERIFY(!h.Reference()->hasSelectedText());
  }

  // Tab into a list that shows no selection selects nothing and runs nothing;
  // the arrow keys then choose, as the user means to.
  void tabIntoAListWithoutSelection_data() {
    QTest::addColumn<bool>("chapters");
    QTest::newRow("book list") << false;
    QTest::newRow("chapter list") << true;
  }

  void tabIntoAListWithoutSelection() {
    QFETCH(bool, chapters);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.Testaments()->setCurrentIndex(1);
    if (chapters) MainWindowHarness::ClickRow(h.Books(), 0);
    QListWidget* list = chapters ? h.Chapters() : h.Books();
    QWidget* before = chapters ? static_cast<QWidget*>(h.Books()) : h.Testaments();
    before->setFocus(Qt::OtherFocusReason);
    const auto runs = h.window.Runs();

    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->currentRow(), -1);
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(h.window.Runs().books, runs.books);
    QCOMPARE(h.window.Runs().chapters, runs.chapters);
    QCOMPARE(h.Heading(), QStringLiteral("Genesis 1"));

    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(h.Heading(), chapters ? QStringLiteral("John 1") : QStringLiteral("Genesis 1"));
    if (!chapters) QCOMPARE(h.Chapters()->count(), 3);
  }

  // Choosing the testament already shown starts again from its books.
  void sameTestamentChosenAgain_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("keyboard") << false;
    QTest::newRow("mouse") << true;
  }

  void sameTestamentChosenAgain() {
    QFETCH(bool, byMouse);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    MainWindowHarness::ClickRow(h.Books(), 1);
    QCOMPARE(h.Chapters()->count(), 1);
    const auto runs = h.window.Runs();
    QComboBox* box = h.Testaments();
    box->setFocus();
    box->showPopup();
    QAbstractItemView* popup = box->view();
    QTRY_VERIFY(popup->isVisible());
    if (byMouse) {
      const QRect row = popup->visualRect(popup->model()->index(0, 0));
      QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, row.center());
    } else {
      QTest::keyClick(popup, Qt::Key_Return);
    }
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(h.window.Runs().testaments, runs.testaments + 1);
    QCOMPARE(h.Books()->count(), 4);
    QCOMPARE(h.Books()->currentRow(), -1);
    QCOMPARE(h.Chapters()->count(), 0);
    // What the view showed stays until a chapter is chosen.
    QCOMPARE(h.Heading(), QStringLiteral("Genesis 1"));
  }

  // Another testament chosen runs the handler once, not twice.
  void otherTestamentChosenRunsOnce() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    const auto runs = h.window.Runs();
    QComboBox* box = h.Testaments();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(h.window.Runs().testaments, runs.testaments + 1);
    QCOMPARE(h.Books()->count(), 3);
  }

  // The view says in grey what a lookup did not find; its text stays empty.
  void emptyViewSaysWhatWasNotFound_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("note");
    QTest::newRow("no such book") << "xyz 1:1" << "XYZ 1:1" << "No book begins with XYZ";
    QTest::newRow("no such chapter") << "john 99" << "JOHN 99" << "No chapter 99 in John";
    QTest::newRow("no such verse") << "jude 1:3" << "JUDE 1:3" << "No verse 3 in Jude 1";
    QTest::newRow("book has one chapter") << "jude 3" << "JUDE 3" << "No chapter 3 in Jude";
    QTest::newRow("numbered book typed with a blank") << "1 cor 13" << "1COR 13" << "No book begins with 1COR";
  }

  void emptyViewSaysWhatWasNotFound() {
    QFETCH(QString, typed);
    QFETCH(QString, heading);
    QFETCH(QString, note);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.Lookup(typed);
    QCOMPARE(h.Heading(), heading);
    QCOMPARE(h.Text(), QByteArray());
    QCOMPARE(h.View()->toPlainText(), QString());
    QCOMPARE(h.View()->placeholderText(), note);
    QCOMPARE(h.View()->SelStart(), 0);
    QCOMPARE(h.services.messages, QStringList());

    // Gone as soon as the view holds text again.
    h.Lookup(QStringLiteral("1 john 1:9"));
    QCOMPARE(h.Heading(), QStringLiteral("1JOHN 1:9"));
    QCOMPARE(h.Text(), QByteArray("9 First John one verse 9.\r\n"));
    QCOMPARE(h.View()->placeholderText(), QString());
  }

  // A chapter the book file lacks, chosen from the lists.
  void chapterTheFileLacksSaysSo() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.data.Write(QStringLiteral("nt/Jude.txt"), "CHAPTER 2\r\n1 Not the first chapter.\r\n");
    h.Testaments()->setCurrentIndex(1);
    MainWindowHarness::ClickRow(h.Books(), 2);
    MainWindowHarness::ClickRow(h.Chapters(), 0);
    QCOMPARE(h.Heading(), QStringLiteral("Jude 1"));
    QCOMPARE(h.Text(), QByteArray());
    QCOMPARE(h.View()->placeholderText(), QStringLiteral("No chapter 1 in Jude"));
    QCOMPARE(h.services.messages, QStringList());
  }

  // Blanks between digits and letters: read as the rules say, no message.
  void referencesWithBlanksBetweenDigitsAndLetters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("lines");
    QTest::newRow("1 1 1") << "1 1 1" << "1JOHN 11" << 0;
    QTest::newRow("1 cor") << "1 cor" << "1COR 1" << 0;
    QTest::newRow("12 x 3") << "12 x 3" << "12X 3" << 0;
    QTest::newRow("1 John 1:9") << "1 John 1:9" << "1JOHN 1:9" << 1;
    QTest::newRow("1 john") << "1 john" << "1JOHN 1" << 11;
  }

  void referencesWithBlanksBetweenDigitsAndLetters() {
    QFETCH(QString, typed);
    QFETCH(QString, heading);
    QFETCH(int, lines);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.UpdateList()->setChecked(true);
    h.Lookup(typed);
    QCOMPARE(h.Heading(), heading);
    QCOMPARE(int(h.Text().count("\r\n")), lines);
    QCOMPARE(h.services.messages, QStringList());
    QCOMPARE(h.Reference()->text(), typed);
  }
};

QTEST_MAIN(KeyboardFlowTest)
#include "keyboard_flow_test.moc"

// Start-up, caption, layout and keyboard of the main window.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "ui/kit/controls.h"
#include "ui/platform/qt_app_services.h"
#include "main_window_harness.h"
#include "program_version.h"

using namespace vl;
using namespace vl::test;

// Each slot builds its own DataFolder and MainWindowHarness, so nothing a slot writes to the
// session file or changes in the window carries into the next slot.
class MainWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void startsWithCaptionAndFirstChapter() {
    DataFolder data;
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    // The caption is built from the edition name through CaptionOf, so the exact wording and
    // decoration come from that one helper.
    QCOMPARE(reader.window.windowTitle(), vl::test::CaptionOf(QStringLiteral("Sample Edition")));
    QCOMPARE(reader.Child<QLabel>("lblBook")->text(), QStringLiteral("Genesis 1"));
    // The view keeps the CR LF line ends of the book text, so the expected prefix contains "\r\n"
    // between the chapter heading and the first verse.
    QVERIFY(reader.View()->Text().starts_with("CHAPTER 1\r\n1 In the beginning"));
    // services.messages is the harness's record of message texts the window showed; an empty list
    // means start-up raised none.
    QVERIFY(reader.services.messages.isEmpty());
    QVERIFY(reader.Child<QCheckBox>("chkWordSearch")->isChecked());
    QVERIFY(!reader.Child<QCheckBox>("chkUpdateList")->isChecked());
  }

  // Form_Load is called directly instead of Start, so the refusal is observed as its return value
  // and exit status alone.
  void refusesSecondInstanceWithoutTouchingFiles() {
    DataFolder data;
    MainWindowHarness reader(data);
    reader.services.anotherInstance = true;
    QVERIFY(!reader.window.Form_Load());
    QCOMPARE(reader.window.StartupExitStatus(), 0);
    QCOMPARE(reader.services.messages, QStringList{QStringLiteral("The Bible is already open")});
    // setting.bib is the session file; it not existing proves the refusal came before any session
    // write.
    QVERIFY(!QFile::exists(data.File(QStringLiteral("setting.bib"))));
  }

  // The real services: a lock per data folder, held by the first copy.
  void instanceLockRefusesTheSecondCopy() {
    // Two QtAppServices objects in one process act as two copies of the program. The order
    // matters: the first call takes the lock for the folder and gets false; the second, asked
    // while the first object is alive, gets true.
    DataFolder data;
    QtAppServices first, second;
    QVERIFY(!first.AnotherInstanceRunning(data.Path()));
    QVERIFY(second.AnotherInstanceRunning(data.Path()));
  }

  // A second copy reaching the same Bible through a link is refused too.
  void instanceLockHoldsWhateverPathReachesTheBible() {
    DataFolder data;
    // The link name carries the process id, so parallel runs do not collide. A link left over from
    // an earlier run is removed before linking.
    const QString linked = QDir::tempPath() + QStringLiteral("/versalume-linked-%1").arg(QCoreApplication::applicationPid());
    QFile::remove(linked);
    QVERIFY(QFile::link(data.Path(), linked));
    // The third object asks through the link with a trailing "/.", so the lock has to be keyed on
    // the folder the path resolves to, not on the text of the path.
    QtAppServices first, second, third;
    QVERIFY(!first.AnotherInstanceRunning(data.Path()));
    QVERIFY(second.AnotherInstanceRunning(linked));
    QVERIFY(third.AnotherInstanceRunning(linked + QStringLiteral("/.")));
    // A failed QVERIFY returns early and skips this remove; the remove before QFile::link then
    // clears the leftover link on the next run.
    QFile::remove(linked);
  }

  // Each row gives the catalogue bytes, whether bible.dat exists at all, and the one message
  // expected. "missing" and "empty" both carry an empty QByteArray and differ only in present.
  void badCatalogueEndsStartUp_data() {
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("message");
    // The %1 and %2 placeholders are filled in by the test itself with the data folder and the
    // share folder beside it.
    QTest::newRow("missing") << QByteArray() << false
                             << QStringLiteral("Error 53: File not found: bible.dat is neither in %1 nor in %2");
    QTest::newRow("empty") << QByteArray() << true << QStringLiteral("Error 62: Input past end of file");
    QTest::newRow("short") << QByteArray("Title,ot\\,nt\\\r\n") << true
                           << QStringLiteral("Error 62: Input past end of file");
    // The explicit length of 26 keeps QByteArray from stopping at the first zero byte inside the
    // literal.
    QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01,\x01\x00\x00,\x00\x00\x03,\x00>\x00,\x01\x00,\x00\x00\x00", 26)
                            << true << QStringLiteral("Error 52: Bad file name or number");
  }

  void badCatalogueEndsStartUp() {
    QFETCH(QByteArray, catalogue);
    QFETCH(bool, present);
    QFETCH(QString, message);
    DataFolder data;
    // bible.dat is always removed first, so the "missing" row really has no catalogue; every other
    // row writes its bytes in its place.
    data.Remove(QStringLiteral("bible.dat"));
    if (present) data.Write(QStringLiteral("bible.dat"), catalogue);
    // The OT map is read before start-up so the test can show that a failed start leaves it byte
    // for byte unchanged.
    const QByteArray otMap = data.Read(QStringLiteral("ot/map.txt"));
    MainWindowHarness reader(data);
    QVERIFY(!reader.window.Form_Load());
    // A bad catalogue ends start-up with exit status 1, unlike the second-instance refusal, which
    // gives 0.
    QCOMPARE(reader.window.StartupExitStatus(), 1);
    // A missing catalogue names both places where it was looked for.
    if (!present) message = message.arg(data.Path(), QDir::cleanPath(data.Path() + QStringLiteral("/../share/versalume")));
    QCOMPARE(reader.services.messages, QStringList{message});
    QVERIFY(!QFile::exists(data.File(QStringLiteral("setting.bib"))));
    QCOMPARE(data.Read(QStringLiteral("ot/map.txt")), otMap);
  }

  // The window's outer size counts its client area and the borders (90
  // twips), title and menu bar (685 twips) it was designed with, whatever
  // the window manager draws; the controls stand where the rules put them.
  void layoutFollowsTheWindow_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("maximised");
    // An invalid QSize means the window is not resized. The "opening size" row keeps the first
    // size, and "maximised" also passes an invalid size and relies on showMaximized alone.
    QTest::newRow("opening size") << QSize() << false;
    // As large as the window goes on the offscreen 800 by 600 screen, its
    // frame counted.
    QTest::newRow("large") << QSize(796, 596) << false;
    // Two sizes one pixel apart in both width and height, held to the same rules, so a rounding
    // step in the conversion between pixels and twips shows in one of them.
    QTest::newRow("low") << QSize(640, 260) << false;
    QTest::newRow("one pixel more") << QSize(641, 261) << false;
    QTest::newRow("maximised") << QSize() << true;
  }

  void layoutFollowsTheWindow() {
    QFETCH(QSize, size);
    QFETCH(bool, maximised);
    DataFolder data;
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    if (size.isValid()) reader.window.resize(size);
    if (maximised) reader.window.showMaximized();
    // A resize can take effect through later events from the window system, so QTRY waits for the
    // requested size. For the rows without a size the condition holds at once.
    QTRY_VERIFY(!size.isValid() || reader.window.size() == size);
    // The short wait lets pending resize and layout events run before any geometry is read.
    QTest::qWait(20);
    const QSize client = reader.window.centralWidget()->size();
    // The outer size in twips is rebuilt from the client area, adding the 90 and 685 twips of the
    // design. A client of W pixels wide gives an outer width of PixelsToTwips(W) + 90.
    const int outerWidth = PixelsToTwips(client.width()) + 90, outerHeight = PixelsToTwips(client.height()) + 685;

    auto* frame = reader.Child<QFrame>("Frame1");
    auto* books = reader.Child<QListWidget>("lstBooks");
    // The frame top sits 765 twips above the client's bottom edge. outerHeight minus 685 is the
    // client height, and minus 765 more is the frame's y.
    QCOMPARE(frame->y(), TwipsToPixels(outerHeight - 765 - 685));
    // geometry().bottom() is the last pixel row inside the frame, so adding 1 gives the edge that
    // is compared with the client height.
    QCOMPARE(frame->geometry().bottom() + 1, client.height());  // no strip below the frame
    // The lists are asked to end 220 twips above the frame top. Converting to twips and back
    // mirrors a calculation done in twips.
    const int asked = TwipsToPixels(PixelsToTwips(frame->y()) - 220);
    const int row = books->sizeHintForRow(0), border = 2 * books->frameWidth();
    // List heights snap down to whole rows: never taller than asked, and less than one row short
    // of it.
    QVERIFY(books->height() <= asked && books->height() > asked - row);
    // With the top and bottom frame widths taken off, the inner height is an exact multiple of the
    // row height. For example, with row 16 and border 2, a height of 194 leaves 192, which is 12
    // rows.
    QCOMPARE((books->height() - border) % row, 0);
    QCOMPARE(reader.Child<QListWidget>("lstChapters")->height(), books->height());
    QCOMPARE(reader.View()->height(), books->height());
    // The view starts 2655 twips from the left and stops 150 twips short of the outer width.
    QCOMPARE(reader.View()->width(), TwipsToPixels(outerWidth - 2655 - 150));
    QCOMPARE(reader.Child<QLabel>("lblBook")->width(), reader.View()->width());
    // The frame's width equals the view's right edge in client coordinates.
    QCOMPARE(frame->width(), reader.View()->width() + reader.View()->x());
    // Nothing clipped: every control of the frame inside its border, the frame
    // inside the window.
    QVERIFY(frame->geometry().right() < client.width());
    // Only direct children are checked, each against the frame's contents rect, which excludes the
    // frame border. The object name in the failure text names the clipped control.
    for (QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      QVERIFY2(frame->contentsRect().contains(control->geometry()), qPrintable(control->objectName()));
    }
    // The lists and the view lie over the frame where they reach into it.
    QVERIFY(reader.window.centralWidget()->children().indexOf(frame) <
            reader.window.centralWidget()->children().indexOf(books));
    // Nothing moves sideways.
    QCOMPARE(reader.View()->x(), TwipsToPixels(2655));
    // The chapter list stays at 1680 twips whatever the window size.
    QCOMPARE(reader.Child<QListWidget>("lstChapters")->x(), TwipsToPixels(1680));
  }

  void narrowWindowSnapsToMinimumWidth() {
    DataFolder data;
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    // The rule itself, below the smallest size the window lets a user give it.
    reader.window.centralWidget()->setMinimumSize(0, 0);
    reader.window.setMinimumSize(0, 0);
    // 3000 twips is narrower than the 4080-twip minimum outer width. The window snaps back to
    // 4080, whose client area is 4080 - 90 twips.
    reader.window.resize(TwipsToPixels(3000), reader.window.height());
    QTRY_COMPARE(reader.window.centralWidget()->width(), TwipsToPixels(4080 - 90));
    // The view follows the snapped width: 4080 - 2655 - 150 = 1275 twips.
    QCOMPARE(reader.View()->width(), TwipsToPixels(4080 - 2655 - 150));
  }

  void minimisedWindowKeepsItsLayout() {
    DataFolder data;
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    const QRect frameBefore = reader.Child<QFrame>("Frame1")->geometry();
    reader.window.showMinimized();
    QTRY_VERIFY(reader.window.isMinimized());
    // A resize while minimised must not lay the controls out again; the frame keeps the geometry
    // it had before minimising.
    reader.window.resize(300, 300);
    QCOMPARE(reader.Child<QFrame>("Frame1")->geometry(), frameBefore);
  }

  void altPMovesFocusToPassage() {
    DataFolder data;
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    auto* query = reader.Child<QLineEdit>("txtQuery");
    query->setFocus();
    // A plain P types into the box first, so the later check can show that the Alt chord added no
    // character.
    QTest::keyClick(query, Qt::Key_P);
    QCOMPARE(query->text(), QStringLiteral("p"));
    // Shift is held along with Alt. The chord still has to reach the passage shortcut, and the box
    // text has to stay "p".
    QTest::keyClick(query, Qt::Key_P, Qt::AltModifier | Qt::ShiftModifier);
    QTRY_VERIFY(reader.View()->hasFocus());
    QCOMPARE(query->text(), QStringLiteral("p"));
  }

  void boxesSelectTheirTextOnFocus_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("how");  // 0 code, 1 Tab, 2 access key, 3 mouse
    QTest::newRow("keyword by code") << QStringLiteral("txtQuery") << 0;
    QTest::newRow("reference by code") << QStringLiteral("txtReference") << 0;
    QTest::newRow("reference by Tab") << QStringLiteral("txtReference") << 1;
    QTest::newRow("keyword by Alt+K") << QStringLiteral("txtQuery") << 2;
    QTest::newRow("reference by Alt+R") << QStringLiteral("txtReference") << 2;
    QTest::newRow("keyword by a click") << QStringLiteral("txtQuery") << 3;
    QTest::newRow("reference by a click") << QStringLiteral("txtReference") << 3;
  }

  // Each row starts with the text deselected and focus in the view, so a selection seen at the end
  // can only come from the focus change.
  void boxesSelectTheirTextOnFocus() {
    QFETCH(QString, box);
    QFETCH(int, how);
    DataFolder data;
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    auto* edit = reader.Child<QLineEdit>(box.toLatin1().constData());
    edit->setText(QStringLiteral("john 3:16"));
    edit->deselect();
    reader.View()->setFocus();
    if (how == 0) {
      // OtherFocusReason is the reason that code-driven focus gives; this row checks that
      // selecting on focus is not limited to Tab.
      edit->setFocus(Qt::OtherFocusReason);
    } else if (how == 1) {
      // The Tab route depends on the tab order txtQuery, Search, Word Search, reference box; three
      // presses from txtQuery must land on txtReference.
      reader.Child<QLineEdit>("txtQuery")->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to Search
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to Word Search
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to the reference box
    } else if (how == 2) {
      // The access key is sent to the window, not to the box, as a user's Alt press would be.
      QTest::keyClick(&reader.window, box == QStringLiteral("txtQuery") ? Qt::Key_K : Qt::Key_R,
                      Qt::AltModifier);
    } else {
      // On a QLineEdit a click normally places the cursor and drops any selection; the box must
      // still end with all its text selected.
      QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 2, edit->height() / 2));
    }
    // Focus moves through events, so QTRY waits for it before the selection is compared.
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), QStringLiteral("john 3:16"));
  }

  void menusCarryTheirShortcuts() {
    DataFolder data;
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    QCOMPARE(reader.Action("mnuEditCopy")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(reader.Action("mnuEditCopyBookName")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    // Captions are compared with their & access markers, exactly as they stand.
    QCOMPARE(reader.Action("mnuEditSearchResults")->text(), QStringLiteral("&Seach within Results"));
    QCOMPARE(reader.Action("mnuFileExit")->text(), QStringLiteral("E&xit"));
  }

  // Ctrl+C inside a line edit runs the menu item, which copies the passage
  // view's selection, not the box's.
  void ctrlCBelongsToTheMenuInsideLineEdits() {
    DataFolder data;
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    // The selection covers the first 9 characters of the view, "CHAPTER 1".
    reader.View()->SetSelStart(0);
    reader.View()->SetSelLength(9);
    auto* reference = reader.Child<QLineEdit>("txtReference");
    reference->setText(QStringLiteral("typed text"));
    reference->setFocus();
    reference->selectAll();
    // The key goes to the line edit, whose own Ctrl+C would copy "typed text"; the clipboard
    // getting "CHAPTER 1" shows that the menu shortcut took the key.
    QTest::keyClick(reference, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(reader.services.clipboard, QStringLiteral("CHAPTER 1"));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"

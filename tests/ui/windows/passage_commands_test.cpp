// The commands that copy from the passage view or insert into it: the Edit
// menu, the Copy button, a click on the heading and the Units Table.

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "main_window_harness.h"

using vl::test::MainWindowHarness;

namespace {

// Selects which of three ways copyPassage fires the Copy Passage command; the rows carry it as an
// int, and the test casts it back.
enum class Trigger { Menu, Button, AccessKey };

// Puts the window into a state: "lookup:<reference>", "search:<query>" (word
// search), "text:<content>" (the view's text set directly) or "" (as started).
void Prepare(MainWindowHarness& h, const QString& setup) {
  // The value is everything after the first colon, so "lookup:gen 3:2" gives "gen 3:2". It is
  // worked out before the prefix tests and goes unused when none matches.
  const QString value = setup.section(QLatin1Char(':'), 1);
  // An empty or unknown setup matches no prefix and leaves the window as started. The true passed
  // to Search asks for a word search.
  if (setup.startsWith(QLatin1String("lookup:"))) h.Lookup(value);
  else if (setup.startsWith(QLatin1String("search:"))) h.Search(value, true);
  else if (setup.startsWith(QLatin1String("text:"))) h.View()->SetText(value.toStdString());
}

// The bytes one Units Table command puts in the view: CRLF line ends and a tab between cells. Its
// strlen, 46, is how far the caret moves past the point of insertion.
const char* const kUnits = "Units\r\nCubit\tabout 45 cm\r\nTalent\tabout 34 kg\r\n";

}  // namespace

// Each slot builds its own MainWindowHarness, so nothing carries over between rows. Each _data
// slot feeds rows to the slot of the same name.
class PassageCommandsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The same selection, 11 for 16, copies the view's text whichever widget has the focus, so
  // Ctrl+C always takes the passage view's selection.
  void copySelection_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("copied");  // empty: the clipboard stays untouched
    QTest::newRow("focus in the view") << "RTFPassage" << 11 << 16 << "1 In the beginni";
    QTest::newRow("focus in the keyword box") << "txtQuery" << 11 << 16 << "1 In the beginni";
    QTest::newRow("focus in the reference box") << "txtReference" << 11 << 16 << "1 In the beginni";
    // Offsets count a line break as two characters: six characters from offset 7 take in the CR
    // and the LF whole.
    QTest::newRow("selection across a line break") << "RTFPassage" << 7 << 6 << " 1\r\n1 ";
    // A selection of length zero writes nothing, even with the focus in the view.
    QTest::newRow("nothing selected") << "RTFPassage" << 11 << 0 << "";
    QTest::newRow("nothing selected, focus in the keyword box") << "txtQuery" << 11 << 0 << "";
  }

  void copySelection() {
    QFETCH(QString, focus);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, copied);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    // h.services records the window's copies; the real clipboard must still read "sentinel" at the
    // end, which proves that no widget copied to it directly.
    QGuiApplication::clipboard()->setText(QStringLiteral("sentinel"));
    // The boxes get text of their own so that the end of the test can show Ctrl+C neither copied
    // nor changed it.
    h.Query()->setText(QStringLiteral("abc"));
    h.Reference()->setText(QStringLiteral("gen 1"));
    // The focus column holds object names; Child looks them up by a char pointer, hence the
    // Latin-1 conversion.
    auto* target = h.Child<QWidget>(focus.toLatin1().constData());
    target->setFocus(Qt::OtherFocusReason);
    h.View()->SetSelStart(selStart);
    h.View()->SetSelLength(selLength);
    // Without a selection in the box, the later check that the box copied nothing of its own would
    // prove nothing.
    if (auto* box = qobject_cast<QLineEdit*>(target)) QVERIFY(box->hasSelectedText());

    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    // An empty copied column stands for no write at all, not for a write of an empty string.
    if (copied.isEmpty()) {
      QCOMPARE(h.services.clipboardWrites, 0);
    } else {
      QCOMPARE(h.services.clipboardWrites, 1);
      QCOMPARE(h.services.clipboard, copied);
    }
    // The box did not copy its own selection.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("sentinel"));
    QCOMPARE(h.Query()->text(), QStringLiteral("abc"));
    QCOMPARE(h.Reference()->text(), QStringLiteral("gen 1"));
  }

  void copyPassage_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("trigger");
    QTest::addColumn<QString>("copied");
    // A copied passage is the text followed by " -- " and the heading, all on one line.
    const QString verse = QStringLiteral("2 And the woman said unto the serpent. -- GENESIS 3:2");
    QTest::newRow("verse, menu") << "lookup:gen 3:2" << int(Trigger::Menu) << verse;
    QTest::newRow("verse, button") << "lookup:gen 3:2" << int(Trigger::Button) << verse;
    QTest::newRow("verse, Alt+C") << "lookup:gen 3:2" << int(Trigger::AccessKey) << verse;
    QTest::newRow("whole chapter")
        << "lookup:gen 3" << int(Trigger::Menu)
        << "CHAPTER 003\r\n1 Now the serpent was more subtil than any beast.\r\n2 And the woman said unto the "
           "serpent.\r\n3 But of the fruit of the tree. -- GENESIS 3";
    // Each search entry ends in a blank line, but the copy keeps only one CRLF of the closing pair
    // before the heading.
    QTest::newRow("search results keep one line break before the heading")
        << "search:glove" << int(Trigger::Button)
        << "Genesis 1:5 And God called the light Day, and he put on a GLOVE.\r\n -- 1 matches were found";
    // SetText changes only the view, so the heading is still the one shown at start. A text of one
    // character loses nothing.
    QTest::newRow("one character is kept") << "text:x" << int(Trigger::Menu) << "x -- Genesis 1";
    QTest::newRow("no closing line break, nothing dropped") << "text:ab\r\ncd" << int(Trigger::Menu)
                                                            << "ab\r\ncd -- Genesis 1";
    // Only a full CRLF at the end counts as a closing line break; a lone CR stays in the copy, as
    // row 92's text with no break at the end stays whole.
    QTest::newRow("closing CR alone is kept") << "text:ab\r" << int(Trigger::Menu) << "ab\r -- Genesis 1";
  }

  void copyPassage() {
    QFETCH(QString, setup);
    QFETCH(int, trigger);
    QFETCH(QString, copied);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    Prepare(h, setup);
    // The focus starts in Query, so the move of the focus to Reference afterwards is a result of
    // the copy.
    h.Query()->setFocus(Qt::OtherFocusReason);

    switch (static_cast<Trigger>(trigger)) {
      case Trigger::Menu: h.Action("mnuEditCopyPassage")->trigger(); break;
      case Trigger::Button: QTest::mouseClick(h.Child<QPushButton>("cmdCopy"), Qt::LeftButton); break;
      // Alt+C goes to the Query box and works there as the button's access key.
      case Trigger::AccessKey: QTest::keyClick(h.Query(), Qt::Key_C, Qt::AltModifier); break;
    }
    // An access key presses its button with a short animation, so wait for it.
    QTRY_COMPARE(h.services.clipboardWrites, 1);
    QCOMPARE(h.services.clipboard, copied);
    // A copy moves the focus to Reference and selects all its text.
    QCOMPARE(QApplication::focusWidget(), h.Reference());
    QCOMPARE(h.Reference()->selectedText(), h.Reference()->text());
  }

  void copyPassageOfAnEmptyView_data() {
    QTest::addColumn<int>("trigger");
    QTest::newRow("menu") << int(Trigger::Menu);
    QTest::newRow("button") << int(Trigger::Button);
  }

  void copyPassageOfAnEmptyView() {
    QFETCH(int, trigger);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    // "xyz" names no passage and leaves the view empty, as the next line checks.
    h.Lookup(QStringLiteral("xyz"));
    QCOMPARE(h.Text(), QByteArray());
    h.Query()->setFocus(Qt::OtherFocusReason);
    // click() presses the button without moving the focus, so the focus check below sees only what
    // the command itself did.
    if (static_cast<Trigger>(trigger) == Trigger::Menu) h.Action("mnuEditCopyPassage")->trigger();
    else h.Child<QPushButton>("cmdCopy")->click();
    // An empty view writes nothing, and the focus stays in Query instead of moving to Reference as
    // it does in copyPassage.
    QCOMPARE(h.services.clipboardWrites, 0);
    QCOMPARE(QApplication::focusWidget(), h.Query());
  }

  void copyBookName_data() {
    QTest::addColumn<int>("testament");
    QTest::addColumn<int>("bookRow");  // -1: no book chosen
    QTest::addColumn<QString>("copied");
    QTest::newRow("book shown at start") << 0 << 0 << "Genesis";
    QTest::newRow("name with blanks inside") << 0 << 1 << "Song of Solomon";
    QTest::newRow("New Testament book") << 1 << 0 << "John";
    // The testament is switched but no row clicked, so no book is current and the copy has nothing
    // to take.
    QTest::newRow("no book selected") << 1 << -1 << "";
  }

  void copyBookName() {
    QFETCH(int, testament);
    QFETCH(int, bookRow);
    QFETCH(QString, copied);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.Testaments()->setCurrentIndex(testament);
    if (bookRow >= 0) MainWindowHarness::ClickRow(h.Books(), bookRow);
    QCOMPARE(h.Books()->currentRow(), bookRow);
    h.Query()->setFocus(Qt::OtherFocusReason);

    QTest::keyClick(h.Query(), Qt::Key_B, Qt::ControlModifier);
    // The clipboard record is compared even with no write, so it must still be empty.
    QCOMPARE(h.services.clipboardWrites, copied.isEmpty() ? 0 : 1);
    QCOMPARE(h.services.clipboard, copied);
  }

  void headingClickShowsTheLength_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    QTest::newRow("line break counts two") << "lookup:gen 3:2" << "40";
    QTest::newRow("empty view") << "lookup:xyz" << "0";
    // "a\rb\nc\r\n" has seven characters, a, CR, b, LF, c, CR, LF: a lone CR or LF counts one and
    // a CRLF two.
    QTest::newRow("lone CR and LF count one each") << "text:a\rb\nc\r\n" << "7";
  }

  void headingClickShowsTheLength() {
    QFETCH(QString, setup);
    QFETCH(QString, message);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    Prepare(h, setup);
    QTest::mouseClick(h.Child<QLabel>("lblBook"), Qt::LeftButton);
    // A click on the heading label gives exactly one message, the view's length in characters.
    QCOMPARE(h.services.messages, QStringList{message});
  }

  void unitsTableInsertedAtTheCaret_data() {
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::newRow("caret at the start") << 0 << 0;
    QTest::newRow("caret after a line break") << 11 << 0;
    // A selection of two characters is replaced, not kept beside the table.
    QTest::newRow("replaces the selection") << 11 << 2;
  }

  void unitsTableInsertedAtTheCaret() {
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.Lookup(QStringLiteral("gen 3"));
    const QByteArray before = h.Text();
    h.View()->SetSelStart(selStart);
    h.View()->SetSelLength(selLength);

    // The inserted table comes from the harness's units.rtf; no message may come with it.
    h.Action("mnuReferencesUnits")->trigger();
    QCOMPARE(h.services.messages, QStringList());
    // The text is what was before the selection, then kUnits, then what followed the selection.
    QCOMPARE(h.Text(), before.left(selStart) + kUnits + before.mid(selStart + selLength));
    // The caret lands just after the insertion: from 11 it moves to 11 + 46 = 57, with nothing
    // selected.
    QCOMPARE(h.View()->SelStart(), selStart + int(std::strlen(kUnits)));
    QCOMPARE(h.View()->SelLength(), 0);
    // The widget's own plain text, with LF turned back into CRLF, must agree byte for byte with
    // Text(), so the two views of the document stay in step.
    QCOMPARE(h.View()->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")), QString::fromLatin1(h.Text()));
  }

  // References › Units Table by its keys: the columns line up at the
  // table's cells, however long the cell before; the text inserted keeps
  // one tab between cells.
  void unitsTableColumnsLineUp() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    // Each row's cells end at 3000 and 6000 twips, with a gap of 100 twips inside each cell.
    h.data.Write(QStringLiteral("units.rtf"),
                 "{\\rtf1{\\b Units}\\par\r\n"
                 "\\trowd\\trgaph100\\cellx3000\\cellx6000\r\n"
                 "Sabbath day's journey\\cell about 1.1 km\\cell\\row\r\n"
                 "\\trowd\\trgaph100\\cellx3000\\cellx6000\r\n"
                 "Log\\cell about 0.3 l\\cell\\row\r\n}");
    // The view starts empty, so the inserted text is all that it holds.
    h.View()->SetText({});
    h.View()->SetFocus();
    // Alt+N with the view focused must open a popup menu, in which U picks the Units Table.
    QTest::keyClick(h.View(), Qt::Key_N, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_U);
    // \cell becomes a tab and \par and \row become CRLF; the result is 7 + 36 + 17 = 60 bytes,
    // where the caret must end.
    const QByteArray inserted = "Units\r\nSabbath day's journey\tabout 1.1 km\r\nLog\tabout 0.3 l\r\n";
    QCOMPARE(h.Text(), inserted);
    QCOMPARE(h.View()->SelStart(), int(inserted.size()));

    // Moves the caret to the first occurrence of a text and returns the caret's left edge in
    // pixels, the x at which that text starts.
    const auto left = [&h](const char* text) {
      h.View()->SetSelStart(h.Text().indexOf(text));
      return h.View()->cursorRect().left();
    };
    const int lineStart = left("Log");
    // 3000 twips to the cell's edge plus the 100-twip gap make 3100 twips; at 15 twips a pixel
    // that is 206.67, rounded to 207 pixels from the line start.
    const int second = lineStart + qRound(3100 / 15.0);  // the first cell's edge and its gap
    // Both second cells must start within one pixel of that x, although "Sabbath day's journey" is
    // far longer than "Log".
    QVERIFY2(qAbs(left("about 1.1 km") - second) <= 1, qPrintable(QString::number(left("about 1.1 km"))));
    QVERIFY2(qAbs(left("about 0.3 l") - second) <= 1, qPrintable(QString::number(left("about 0.3 l"))));

    // A new text has no columns of its own.
    h.Lookup(QStringLiteral("gen 3"));
    // The tab stops the table set on the document must be gone once another passage is shown.
    QVERIFY(h.View()->document()->defaultTextOption().tabs().isEmpty());
  }

  void missingUnitsTable() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.data.Remove(QStringLiteral("units.rtf"));
    // The text and a caret at 4 are kept, to show that the failed command changed neither.
    const QByteArray before = h.Text();
    h.View()->SetSelStart(4);
    h.Action("mnuReferencesUnits")->trigger();
    // The message names error 53 and the full path of the missing file.
    QCOMPARE(h.services.messages, QStringList{"Error 53: File not found: " + h.data.File(QStringLiteral("units.rtf"))});
    QCOMPARE(h.Text(), before);
    QCOMPARE(h.View()->SelStart(), 4);
  }

  // Whatever the file holds, it is inserted at the caret and the rest of the
  // view stays; a file that is not RTF goes in as it is.
  void unitsTableContents_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("inserted");  // empty: only survival is checked
    QByteArray binary;
    // 37 and 256 have no common factor, so each of the 256 byte values, zero among them, appears
    // exactly twice in the 512 bytes.
    for (int i = 0; i < 512; ++i) binary += char(i * 37 % 256);
    QTest::newRow("plain text") << QByteArray("Cubit about 45 cm\r\nTalent about 34 kg\r\n")
                                << QByteArray("Cubit about 45 cm\r\nTalent about 34 kg\r\n");
    QTest::newRow("empty file") << QByteArray() << QByteArray();
    QTest::newRow("binary") << binary << QByteArray();
    QTest::newRow("RTF with unbalanced open braces") << QByteArray("{\\rtf1 {\\b Cubit {\\i about") << QByteArray();
    QTest::newRow("RTF with extra closing braces") << QByteArray("{\\rtf1 Cubit}}}} Talent}") << QByteArray();
    QTest::newRow("RTF header and binary") << QByteArray("{\\rtf1 \\'") + binary << QByteArray();
  }

  void unitsTableContents() {
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, inserted);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.data.Write(QStringLiteral("units.rtf"), content);
    h.Lookup(QStringLiteral("gen 3"));
    const QByteArray before = h.Text();
    // Offset 11 puts the caret inside the chapter text, with text on both sides to check.
    const int at = 11;
    h.View()->SetSelStart(at);

    h.Action("mnuReferencesUnits")->trigger();
    QCOMPARE(h.services.messages, QStringList());
    const QByteArray after = h.Text();
    // What stood before and after the caret must survive unchanged around whatever was inserted.
    QVERIFY(after.startsWith(before.left(at)));
    QVERIFY(after.endsWith(before.mid(at)));
    // The insertion's size is read off the growth of the text, since for the binary and broken
    // rows the exact bytes are not fixed.
    const int insertedSize = int(after.size() - before.size());
    if (!inserted.isEmpty() || content.isEmpty()) QCOMPARE(after.mid(at, insertedSize), inserted);
    // Whatever went in, the caret ends just past it.
    QCOMPARE(h.View()->SelStart(), at + insertedSize);

    // The window goes on.
    h.Lookup(QStringLiteral("gen 3:2"));
    // A later lookup still shows its heading, so the window survived the bad file.
    QCOMPARE(h.Heading(), QStringLiteral("GENESIS 3:2"));
  }
};

// QTEST_MAIN makes the main function that creates the application and runs every private slot. The
// .moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(PassageCommandsTest)
#include "passage_commands_test.moc"

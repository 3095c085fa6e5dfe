// Offsets of the passage view count a line break as two characters.
#include <QTextBlock>
#include <QtTest>

#include "ui/kit/passage_view.h"
#include "core/text/app_error.h"

using namespace vl;

// Offsets given to and read from the view count bytes of the CRLF text passed to SetText, while
// toPlainText holds one newline per break; several checks compare both forms.
class PassageViewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Park empties the view and hands back its content. Unpark puts that content over whatever text
  // was set meanwhile, applies a font changed while parked, and keeps the marks, but leaves the
  // caret at 0 rather than the 5 it had.
  void parkedContentComesBackWhole() {
    PassageView view;
    view.resize(300, 200);
    view.SetText("one\r\ntwo love\r\n");
    view.SetMarks({{9, 4}});
    view.SetSelStart(5);
    auto parked = view.Park();
    QVERIFY(view.Text().empty());
    QVERIFY(view.Marks().empty());
    QCOMPARE(view.toPlainText(), QString());
    view.SetText("other");
    view.setFont(QFont(view.font().family(), 20));  // zoomed while it was away
    view.Unpark(std::move(parked));
    QCOMPARE(view.Text(), std::string("one\r\ntwo love\r\n"));
    QCOMPARE(view.toPlainText(), QStringLiteral("one\ntwo love\n"));
    QCOMPARE(view.Marks(), (std::vector<TextSpan>{{9, 4}}));
    QCOMPARE(view.SelStart(), 0);
    QCOMPARE(view.document()->defaultFont().pointSizeF(), 20.0);
    view.SetSelStart(9);
    view.SetSelLength(4);
    QCOMPARE(view.SelText(), std::string("love"));
    QCOMPARE(view.UpperText(), std::string("ONE\r\nTWO LOVE\r\n"));
  }

  // Any write drops every mark, even one it does not touch: "!" inserted at offset 9, after both
  // marks, still clears them, and so does SetText.
  void marksGoWithTheTextTheyWereFoundIn() {
    PassageView view;
    view.SetText("love love");
    view.SetMarks({{0, 4}, {5, 4}});
    view.SetSelStart(9);
    view.SetSelText("!");
    QVERIFY(view.Marks().empty());
    view.SetMarks({{0, 4}});
    view.SetText("new");
    QVERIFY(view.Marks().empty());
  }

  // Layers are set and cleared each on its own and drawn in their own
  // colours, lower layers first; the text never changes for them.
  void markLayersAreIndependent() {
    PassageView view;
    view.resize(300, 200);
    view.SetText("love your neighbour\r\n");
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetMarks({{0, 4}});
    view.SetMarkLayer(PassageView::kHighlights, {{5, 4}}, QColor(Qt::green));
    // The span 0 to 21 is the line's 19 characters and its two-character break.
    view.SetMarkLayer(PassageView::kFollowedVerse, {{0, 21}}, QColor(0, 0, 255, 40));
    QCOMPARE(view.MarkLayerSpans(PassageView::kHighlights), (std::vector<TextSpan>{{5, 4}}));
    view.ClearMarkLayer(PassageView::kFollowedVerse);
    QCOMPARE(view.Marks(), (std::vector<TextSpan>{{0, 4}}));
    QCOMPARE(view.MarkLayerSpans(PassageView::kHighlights), (std::vector<TextSpan>{{5, 4}}));
    QVERIFY(view.MarkLayerSpans(PassageView::kFollowedVerse).empty());
    QCOMPARE(view.Text(), std::string("love your neighbour\r\n"));
    // The highlight is painted green under "your", and nothing green under "love".
    const QImage shot = view.viewport()->grab().toImage();
    const QRect your = view.cursorRect(QTextCursor(view.document()->findBlockByNumber(0)));
    // Looks for a strongly green pixel on the first line's middle row, strictly between the
    // caret's left edges at two document positions; on the first line these equal the view's
    // offsets, as no break comes before them.
    auto greenIn = [&](int fromChar, int toChar) {
      QTextCursor cursor(view.document());
      cursor.setPosition(fromChar);
      const int left = view.cursorRect(cursor).left();
      cursor.setPosition(toChar);
      const int right = view.cursorRect(cursor).left();
      for (int x = left + 1; x < right; ++x) {
        const QColor c = shot.pixelColor(x, your.center().y());
        if (c.green() > 200 && c.red() < 100 && c.blue() < 100) return true;
      }
      return false;
    };
    QVERIFY(greenIn(5, 9));
    QVERIFY(!greenIn(0, 4));
    // SetText clears the layers as well as the plain marks.
    view.SetText("new");
    QVERIFY(view.Marks().empty());
    QVERIFY(view.MarkLayerSpans(PassageView::kHighlights).empty());
  }

  // set is the offset asked for, expected where SelStart lands, selectedToEnd what SelLength(1000)
  // then takes. An offset between CR and LF goes on to 4, after the LF; 500 comes back as 8 and -3
  // as 0. In "a\rb\nc" a lone CR or LF counts one, so 4 is the "c".
  void caretOffsetsCountLineBreaksAsTwo_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QByteArray>("selectedToEnd");
    const QByteArray two("ab\r\ncd\r\n");
    QTest::newRow("start") << two << 0 << 0 << two;
    QTest::newRow("before CR") << two << 2 << 2 << QByteArray("\r\ncd\r\n");
    QTest::newRow("between CR and LF") << two << 3 << 4 << QByteArray("cd\r\n");
    QTest::newRow("after LF") << two << 4 << 4 << QByteArray("cd\r\n");
    QTest::newRow("last line") << two << 5 << 5 << QByteArray("d\r\n");
    QTest::newRow("end") << two << 8 << 8 << QByteArray();
    QTest::newRow("past end") << two << 500 << 8 << QByteArray();
    QTest::newRow("negative") << two << -3 << 0 << two;
    QTest::newRow("lone CR and LF are one each") << QByteArray("a\rb\nc") << 4 << 4 << QByteArray("c");
  }

  void caretOffsetsCountLineBreaksAsTwo() {
    QFETCH(QByteArray, text);
    QFETCH(int, set);
    QFETCH(int, expected);
    QFETCH(QByteArray, selectedToEnd);
    PassageView view;
    view.SetText(text.toStdString());
    QCOMPARE(view.SelStart(), 0);
    view.SetSelStart(set);
    QCOMPARE(view.SelStart(), expected);
    view.SetSelLength(1000);
    QCOMPARE(QByteArray::fromStdString(view.SelText()), selectedToEnd);
    // SelLength is clamped to the end, e.g. 6 for "\r\ncd\r\n" from offset 2.
    QCOMPARE(view.SelLength(), selectedToEnd.size());
  }

  // Replacing "two" (offsets 5 to 8) with the five bytes of "2\r\n2b" leaves the caret at 5 + 5 =
  // 10 with nothing selected.
  void selTextWriteReplacesSelectionAndMovesCaret() {
    PassageView view;
    view.SetText("one\r\ntwo\r\nthree");
    view.SetSelStart(5);
    view.SetSelLength(3);
    view.SetSelText("2\r\n2b");
    QCOMPARE(view.Text(), std::string("one\r\n2\r\n2b\r\nthree"));
    QCOMPARE(view.SelStart(), 10);
    QCOMPARE(view.SelLength(), 0);
    QCOMPARE(view.toPlainText(), QStringLiteral("one\n2\n2b\nthree"));
  }

  // Capacity 10: the second write fills it exactly and succeeds; one byte more throws an AppError
  // numbered 7 and leaves the text as it was.
  void writePastCapacityFailsWithOutOfMemory() {
    PassageView view;
    view.SetCapacity(10);
    view.SetText("12345");
    view.SetSelStart(5);
    view.SetSelText("67890");
    try {
      view.SetSelText("!");
      QFAIL("a write past the capacity succeeded");
    } catch (const AppError& e) {
      QCOMPARE(e.Number(), 7);
    }
    QCOMPARE(view.Text(), std::string("1234567890"));
  }

  // A long line is shown in pieces; offsets still count its characters.
  void longLineKeepsOffsets() {
    PassageView view;
    // The middle line holds 15,001 characters; after "head\r\n" the Y stands at 6 + 10,000 =
    // 10,006.
    std::string text = "head\r\n" + std::string(10000, 'x') + "Y" + std::string(5000, 'z') + "\r\ntail";
    view.SetText(text);
    const auto y = static_cast<int>(text.find('Y'));
    view.SetSelStart(y);
    QCOMPARE(view.SelStart(), y);
    view.SetSelLength(1);
    QCOMPARE(view.SelText(), std::string("Y"));
    view.SetSelStart(static_cast<int>(text.size()) - 4);
    view.SetSelLength(4);
    QCOMPARE(view.SelText(), std::string("tail"));
    // 4,096 characters into the long line; the "+" goes in at that offset with nothing added
    // beside it, and the caret lands just after it.
    view.SetSelStart(6 + 4096);
    view.SetSelText("+");
    QCOMPARE(view.Text().substr(6 + 4095, 3), std::string("x+x"));
    QCOMPARE(view.SelStart(), 6 + 4097);
  }

  // The bytes 0x93, 0x94, 0x80 and 0xE9 show as their Windows-1252 characters; UpperText stays in
  // bytes, turning 0xE9 into 0xC9 and leaving the quotes and the euro sign as they were.
  void codePageCharactersShowAsTheirUnicode() {
    PassageView view;
    view.SetText("\x93quoted\x94 \x80 caf\xe9");
    QCOMPARE(view.toPlainText(), QStringLiteral("\u201Cquoted\u201D \u20AC caf\u00E9"));
    QCOMPARE(view.UpperText(), std::string("\x93QUOTED\x94 \x80 CAF\xc9"));
  }
};

QTEST_MAIN(PassageViewTest)
#include "passage_view_test.moc"

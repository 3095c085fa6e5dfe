// The passage as panes see it: offsets of the view's text, whatever the
// widget does with its lines.
#include <QSignalSpy>
#include <QTextCursor>
#include <QtTest>
#include <string>

#include "core/text/text_encoding.h"
#include "ui/kit/passage_view.h"
#include "ui/kit/passage_view_surface.h"

using namespace vl;

namespace {

// Lines "1 line one." to "n line n." after a first line of the given length,
// which the view shows in pieces when it is over 4,096 characters.
std::string TextAfterALongLine(std::size_t firstLength, int lines) {
  std::string text(firstLength, 'w');
  for (std::size_t at = 5; at < text.size(); at += 6) text[at] = ' ';
  text += "\r\n";
  for (int line = 1; line <= lines; ++line) text += std::to_string(line) + " line " + std::to_string(line) + ".\r\n";
  return text;
}

std::size_t LineStart(const std::string& text, int line) {
  return text.find("\r\n" + std::to_string(line) + " line ") + 2;
}

}  // namespace

class PassageViewSurfaceTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void caretAndItsSignal() {
    PassageView view;
    PassageViewSurface surface(view);
    view.SetText("one\r\ntwo\r\nthree");
    QSignalSpy moved(&surface, &PassageSurface::caretMoved);
    surface.SetCaret(10);
    QCOMPARE(surface.Caret(), std::size_t{10});
    QCOMPARE(view.SelStart(), 10);
    QVERIFY(moved.count() >= 1);
    view.SetSelStart(5);
    QCOMPARE(surface.Caret(), std::size_t{5});
    QVERIFY(moved.count() >= 2);
    surface.SetCaret(1000);  // past the end: the end
    QCOMPARE(surface.Caret(), view.Text().size());
  }

  // Scrolling to a line puts it at the top, and the top and bottom in
  // sight are its offsets, also past lines the view shows in pieces.
  void scrollsToLinesPastLongOnes_data() {
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("firstLength");
    QTest::addColumn<int>("line");
    QTest::newRow("short first line") << static_cast<int>(TextEncoding::kWindows1252) << 40 << 20;
    QTest::newRow("after one piece break") << static_cast<int>(TextEncoding::kWindows1252) << 5000 << 1;
    QTest::newRow("after three piece breaks") << static_cast<int>(TextEncoding::kWindows1252) << 13000 << 30;
    QTest::newRow("UTF-8, after two piece breaks") << static_cast<int>(TextEncoding::kUtf8) << 9000 << 12;
  }
  void scrollsToLinesPastLongOnes() {
    QFETCH(int, encoding);
    QFETCH(int, firstLength);
    QFETCH(int, line);
    PassageView view;
    view.resize(400, 300);
    PassageViewSurface surface(view);
    view.SetEncoding(static_cast<TextEncoding>(encoding));
    view.SetText(TextAfterALongLine(static_cast<std::size_t>(firstLength), 80));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QSignalSpy scrolled(&surface, &PassageSurface::sightChanged);
    const std::size_t start = LineStart(view.Text(), line);
    surface.ScrollToTop(start);
    QCOMPARE(surface.InSight().top, start);
    QVERIFY(scrolled.count() >= 1);
    const std::size_t bottom = surface.InSight().bottom;
    QVERIFY(bottom > start);
    QCOMPARE(view.Text().substr(bottom - 2, 2), std::string("\r\n"));  // a line's start
    // Within a line, it is the line that comes to the top.
    surface.ScrollToTop(0);
    surface.ScrollToTop(start + 3);
    QCOMPARE(surface.InSight().top, start);
  }

  // The mouse is reported while anyone asks for it; the viewport's own
  // tracking comes back when the last one leaves.
  void mouseMovesWhileAsked() {
    PassageView view;
    view.resize(400, 300);
    PassageViewSurface surface(view);
    view.SetText("first line\r\nsecond line\r\n");
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy moves(&surface, &PassageSurface::mouseMoved);
    QWidget* viewport = view.viewport();
    QTextCursor second(view.document());
    second.setPosition(static_cast<int>(view.WidgetPosition(14)));
    const QPoint onSecond = view.cursorRect(second).center();
    const auto move = [&](const QPoint& at) {
      QMouseEvent event(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(viewport, &event);
    };

    move(onSecond);
    QCOMPARE(moves.count(), 0);
    surface.ReportMouseMoves(true);
    surface.ReportMouseMoves(true);
    QVERIFY(viewport->hasMouseTracking());
    move(onSecond);
    QCOMPARE(moves.count(), 1);
    QCOMPARE(moves.back().front().value<std::size_t>(), surface.OffsetAt(onSecond));
    QVERIFY(surface.OffsetAt(onSecond) >= 12);
    surface.ReportMouseMoves(false);
    move(onSecond);
    QCOMPARE(moves.count(), 2);
    surface.ReportMouseMoves(false);
    QVERIFY(!viewport->hasMouseTracking());
    move(onSecond);
    QCOMPARE(moves.count(), 2);
  }

  void fontAndMarksReachTheView() {
    PassageView view;
    PassageViewSurface surface(view);
    view.SetText("love your neighbour");
    QSignalSpy fontChanged(&surface, &PassageSurface::fontChanged);
    view.setFont(QFont(view.font().family(), 23));
    QCOMPARE(fontChanged.count(), 1);
    QCOMPARE(surface.Font().pointSizeF(), 23.0);
    surface.SetMarkLayer(30, {{5, 4}}, QColor(Qt::yellow));
    QCOMPARE(view.MarkLayerSpans(30), (std::vector<TextSpan>{{5, 4}}));
    QCOMPARE(surface.ToDisplay("\x93hi\x94"), QStringLiteral("\u201Chi\u201D"));
  }
};

QTEST_MAIN(PassageViewSurfaceTest)
#include "passage_view_surface_test.moc"

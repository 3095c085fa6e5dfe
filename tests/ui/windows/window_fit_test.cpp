// The main window with every pane open on a small screen: nothing it places
// is off the screen, the panes share their column as tabs where they no
// longer fit one above another, the column grows with the window, and the
// window comes back as it was left.
//
// Two screens, 1024 by 768 and 800 by 600 beside it, from the offscreen
// platform's screen file.
#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QtTest>
#include <cmath>
#include <cstdlib>

#include "main_window_harness.h"
#include "ui/kit/pane.h"

using namespace vl;
using namespace vl::test;

namespace {

// Each pane with the View menu's access key that opens it.
struct PaneKey {
  const char* name;
  Qt::Key menuKey;
};
constexpr PaneKey kPanes[] = {{"Bookmarks", Qt::Key_K},
                              {"Note", Qt::Key_T},
                              {"Parallel", Qt::Key_L},
                              {"WordStudy", Qt::Key_W},
                              {"Commentary", Qt::Key_M}};

QScreen* ScreenOfSize(const QSize& size) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->geometry().size() == size) return screen;
  }
  return nullptr;
}

void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus ? focus : &window, key, modifiers);
}

// View › the pane's item, by the menu's access key and the item's.
bool ViewMenuItem(QWidget& window, Qt::Key itemKey) {
  Press(window, Qt::Key_V, Qt::AltModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu || menu->objectName() != QLatin1String("mnuView")) return false;
  QTest::keyClick(menu, itemKey);
  // The offscreen platform leaves the closed menu the active window, where
  // a desktop gives the window back its keyboard.
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

// A pane behind another's tab is moved out of the window, not hidden.
bool InFront(const QWidget& pane) { return pane.isVisible() && !pane.visibleRegion().isEmpty(); }

// The window's area on the screen, and a control's.
QRect OnScreen(const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()); }

QWidget* FirstControl(QDockWidget& pane) {
  if (QWidget* proxy = pane.focusProxy()) return proxy;
  for (QWidget* child : pane.findChildren<QWidget*>()) {
    if (child->isVisibleTo(&pane) && (child->focusPolicy() & Qt::TabFocus)) return child;
  }
  return nullptr;
}

// The reader on the screen of that size, every pane opened by the View menu.
class Reader : public MainWindowHarness {
 public:
  bool StartOn(const QSize& screenSize) {
    QScreen* screen = ScreenOfSize(screenSize);
    if (!screen) return false;
    if (screen != QGuiApplication::primaryScreen()) window.setScreen(screen);
    window.move(screen->availableGeometry().topLeft() + QPoint(20, 40));
    return ShowActive();
  }
  bool OpenEveryPane() {
    for (const PaneKey& pane : kPanes) {
      if (!ViewMenuItem(window, pane.menuKey)) return false;
      QApplication::processEvents();
    }
    QTest::qWait(20);
    for (const PaneKey& pane : kPanes) {
      if (Pane(pane.name)->isHidden()) return false;
    }
    return true;
  }
  QDockWidget* Pane(const char* name) const { return Child<QDockWidget>(name); }
  QWidget* ColumnLead() const {
    for (const PaneKey& pane : kPanes) {
      if (InFront(*Pane(pane.name))) return Pane(pane.name);
    }
    return nullptr;
  }
};

// The controls of the window that a reader reaches, by name.
const char* const kControls[] = {"txtReference", "txtQuery",  "chkWordSearch", "chkUpdateList",
                                 "cmbTestaments", "lstBooks", "lstChapters",   "RTFPassage"};

}  // namespace

class WindowFitTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY2(ScreenOfSize({1024, 768}) && ScreenOfSize({800, 600}), "the screen file was not read");
  }

  // With all five panes open, maximised or made as small as 800 by 600,
  // the window and everything in it lies on the screen; a pane behind
  // another's tab comes to the front by its key, and F6 visits each.
  void everyPaneOpenFitsTheScreen_data() {
    QTest::addColumn<QSize>("screenSize");
    QTest::addColumn<QSize>("windowSize");  // empty: maximised
    QTest::newRow("1024 by 768, maximised") << QSize(1024, 768) << QSize();
    QTest::newRow("1024 by 768, window of 800 by 600") << QSize(1024, 768) << QSize(800, 600);
    QTest::newRow("800 by 600, maximised") << QSize(800, 600) << QSize();
  }
  void everyPaneOpenFitsTheScreen() {
    QFETCH(QSize, screenSize);
    QFETCH(QSize, windowSize);
    Reader reader;
    QVERIFY(reader.StartOn(screenSize));
    QVERIFY(reader.OpenEveryPane());
    const QRect screen = reader.window.screen()->availableGeometry();
    QCOMPARE(reader.window.screen()->geometry().size(), screenSize);
    QVERIFY2(screen.contains(reader.window.frameGeometry()),
             qPrintable(QStringLiteral("the window at %1,%2 %3x%4 grew past the screen after opening the panes")
                            .arg(reader.window.x())
                            .arg(reader.window.y())
                            .arg(reader.window.width())
                            .arg(reader.window.height())));
    if (windowSize.isValid()) {
      reader.window.resize(windowSize);
      QTest::qWait(20);
      QCOMPARE(reader.window.size(), windowSize);
    } else {
      reader.window.showMaximized();
      QTRY_VERIFY(reader.window.isMaximized());
      QTRY_COMPARE(reader.window.frameGeometry(), screen);
    }
    for (const char* name : kControls) {
      const QWidget* control = reader.Child<QWidget>(name);
      QVERIFY2(control->isVisible() && screen.contains(OnScreen(*control)), name);
    }
    for (const PaneKey& key : kPanes) {
      QDockWidget* pane = reader.Pane(key.name);
      if (!InFront(*pane)) QVERIFY(ViewMenuItem(reader.window, key.menuKey));  // behind a tab
      QTRY_VERIFY2(InFront(*pane), key.name);
      // In a column narrower than the pane's content, the content scrolls
      // sideways: the control's start is in sight, all of its height.
      QWidget* first = FirstControl(*pane);
      QVERIFY2(first, key.name);
      const QRect seen = first->visibleRegion().boundingRect();
      QVERIFY2(seen.topLeft() == QPoint(0, 0) && seen.height() == first->height() &&
                   seen.width() >= std::min(first->width(), 100),
               key.name);
      QVERIFY2(screen.contains(QRect(first->mapToGlobal(seen.topLeft()), seen.size())), key.name);
      QVERIFY2(pane->isAncestorOf(QApplication::focusWidget()), key.name);
    }
    // F6 from the passage view goes round every open pane and back.
    reader.View()->setFocus(Qt::OtherFocusReason);
    QStringList visited;
    for (std::size_t step = 0; step <= std::size(kPanes); ++step) {
      Press(reader.window, Qt::Key_F6);
      for (const PaneKey& key : kPanes) {
        QDockWidget* pane = reader.Pane(key.name);
        if (pane->isAncestorOf(QApplication::focusWidget()) && InFront(*pane)) visited << key.name;
      }
    }
    QCOMPARE(visited, (QStringList{"Bookmarks", "Note", "Parallel", "WordStudy", "Commentary"}));
    QCOMPARE(QApplication::focusWidget(), reader.View());
  }

  // Maximising, or widening the window, gives the panes' column a share of
  // the width added, the rest going to the passage.
  void theColumnTakesAShareOfAddedWidth() {
    Reader reader;
    QVERIFY(reader.StartOn({1024, 768}));
    QVERIFY(reader.OpenEveryPane());
    reader.window.resize(800, 600);
    QTest::qWait(20);
    const int column = reader.ColumnLead()->width();
    const int passage = reader.View()->width();
    reader.window.resize(1000, 600);
    QTRY_VERIFY2(reader.ColumnLead()->width() > column + 20,
                 qPrintable(QStringLiteral("column %1, was %2").arg(reader.ColumnLead()->width()).arg(column)));
    QVERIFY(reader.View()->width() > passage + 20);
    const int added = reader.ColumnLead()->width() - column + reader.View()->width() - passage;
    QVERIFY2(std::abs(added - 200) <= 2, qPrintable(QString::number(added)));
  }

  // A split the user drags is the one kept as the window grows.
  void theSplitDraggedIsKept() {
    Reader reader;
    QVERIFY(reader.StartOn({1024, 768}));
    QVERIFY(ViewMenuItem(reader.window, Qt::Key_K));
    reader.window.resize(900, 600);
    QTest::qWait(20);
    QWidget* pane = reader.Pane("Bookmarks");
    const int before = pane->width();
    // The edge between the passage and the column, dragged to the right.
    const QPoint edge((reader.window.centralWidget()->geometry().right() + pane->x()) / 2, pane->y() + pane->height() / 2);
    QTest::mousePress(&reader.window, Qt::LeftButton, {}, edge);
    QTest::mouseMove(&reader.window, edge + QPoint(60, 0));
    QTest::qWait(20);  // the window moves its separators on a timer
    QTest::mouseRelease(&reader.window, Qt::LeftButton, {}, edge + QPoint(60, 0));
    QTest::qWait(20);
    QVERIFY2(pane->width() < before - 40, qPrintable(QStringLiteral("%1, was %2").arg(pane->width()).arg(before)));
    const double share = static_cast<double>(pane->width()) / reader.window.width();
    reader.window.resize(1000, 600);
    QTRY_COMPARE(pane->width(), static_cast<int>(std::lround(share * 1000)));
  }

  // Opening a pane narrows the passage and closing it widens it again;
  // the caret's line, at the foot of the view, stays in view as the lines
  // above it wrap anew.
  void openingAndClosingAPaneKeepsTheCaretLineInView() {
    Reader reader;
    QVERIFY(reader.StartOn({1024, 768}));
    reader.window.showMaximized();
    QTRY_VERIFY(reader.window.isMaximized());
    PassageView* view = reader.View();
    view->setFocus(Qt::OtherFocusReason);
    for (int step = 0; step < 6; ++step) QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Up);
    const auto caretInView = [view] { return view->viewport()->rect().contains(view->cursorRect()); };
    QVERIFY(caretInView());
    QVERIFY(view->cursorRect().bottom() > view->viewport()->height() - 3 * view->fontMetrics().height());
    QTest::keyClick(view, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(reader.Pane("Bookmarks")->isVisible());
    QVERIFY2(caretInView(), "after opening the pane");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(reader.Pane("Bookmarks")->isHidden());
    QVERIFY2(caretInView(), "after closing the pane");
  }

  // Closed by its key while the keyboard is in it, a pane gives the
  // keyboard back to the passage view.
  void closingAPaneByItsKeyGivesTheKeyboardToThePassage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QKeySequence>("key");  // none: by the View menu
    QTest::newRow("Bookmarks") << "Bookmarks" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B);
    QTest::newRow("Note, by the View menu") << "Note" << QKeySequence();
    QTest::newRow("Parallel") << "Parallel" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    QTest::newRow("Word Study") << "WordStudy" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W);
    QTest::newRow("Commentary") << "Commentary" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M);
  }
  void closingAPaneByItsKeyGivesTheKeyboardToThePassage() {
    QFETCH(QString, name);
    QFETCH(QKeySequence, key);
    Reader reader;
    QVERIFY(reader.StartOn({1024, 768}));
    QDockWidget* pane = reader.Pane(qPrintable(name));
    const auto press = [&] {
      if (key.isEmpty()) return ViewMenuItem(reader.window, Qt::Key_T);
      Press(reader.window, key[0].key(), key[0].keyboardModifiers());
      return true;
    };
    QVERIFY(press());
    QTRY_VERIFY(InFront(*pane));
    QVERIFY(pane->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(press());
    QTRY_VERIFY(pane->isHidden());
    QCOMPARE(QApplication::focusWidget(), reader.View());
    QVERIFY(!reader.Action(qPrintable(QStringLiteral("mnuView") + name))->isChecked());
  }

  // Tab goes through the Bookmarks pane's controls in order, its filter
  // included, either way round.
  void tabGoesThroughTheBookmarksPaneInOrder_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QStringList>("visited");
    QTest::newRow("Tab from the last control of the window")
        << "chkUpdateList" << true
        << QStringList{"txtBookmarkFilter", "lstBookmarks", "txtFindInNotes", "lstNotesFound", "cmbTestaments"};
    QTest::newRow("Shift+Tab from the first")
        << "cmbTestaments" << false
        << QStringList{"lstNotesFound", "txtFindInNotes", "lstBookmarks", "txtBookmarkFilter", "chkUpdateList"};
  }
  void tabGoesThroughTheBookmarksPaneInOrder() {
    QFETCH(QString, from);
    QFETCH(bool, forward);
    QFETCH(QStringList, visited);
    Reader reader;
    QVERIFY(reader.StartOn({1024, 768}));
    QVERIFY(ViewMenuItem(reader.window, Qt::Key_K));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lstBookmarks"));
    reader.Child<QWidget>(qPrintable(from))->setFocus(Qt::OtherFocusReason);
    QStringList seen;
    for (qsizetype step = 0; step < visited.size(); ++step) {
      Press(reader.window, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
      seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, visited);
  }

  // Zoomed with every pane open, the window is left and opens again with
  // the same place and size, on the screen.
  void afterZoomingTheNextStartHasTheSameGeometry() {
    QRect left;
    Reader reader;
    QVERIFY(reader.StartOn({1024, 768}));
    QVERIFY(reader.OpenEveryPane());
    for (int step = 0; step < 4; ++step) Press(reader.window, Qt::Key_Plus, Qt::ControlModifier);
    QTest::qWait(50);
    left = reader.window.geometry();
    QVERIFY(reader.window.screen()->availableGeometry().contains(reader.window.frameGeometry()));
    QVERIFY(reader.window.close());

    MainWindowOn<FakeAppServices&> next(reader.services);
    next.window.setScreen(ScreenOfSize({1024, 768}));
    QVERIFY(next.Start());
    QTest::qWait(50);
    QCOMPARE(next.window.geometry(), left);
  }
};

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + VERSALUME_SCREENS_FILE);
  QApplication app(argc, argv);
  WindowFitTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_fit_test.moc"

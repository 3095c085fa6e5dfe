// Every access key of every window, pressed with each control of that window
// focused: it acts in its own window only, and no box ever gets its letter.

#include <QMenu>
#include <QPlainTextEdit>

#include "main_window_harness.h"
#include "ui/windows/frmOptions.h"

using vl::test::MainWindowHarness;

namespace {

// The main window, or one of its other windows opened from its menus, shown
// and active, with text in its boxes.
QWidget* OpenWindow(MainWindowHarness& h, const QString& window) {
  // Both main boxes get text, so a key that typed a letter, or cleared a box, would change
  // BoxTexts.
  h.Query()->setText(QStringLiteral("zebra"));
  h.Reference()->setText(QStringLiteral("gen 1"));
  if (window == QLatin1String("frmMain")) return &h.window;
  // Maps each other window to the menu action that opens it; frmMain has returned already.
  const QHash<QString, const char*> menus{{QStringLiteral("frmSearchResults"), "mnuEditSearchResults"},
                                         {QStringLiteral("frmDictionary"), "mnuReferencesDictionary"},
                                         {QStringLiteral("frmBibleNames"), "mnuReferencesNamesDictionary"},
                                         {QStringLiteral("frmOptions"), "mnuFileOptions"}};
  h.Action(menus.value(window))->trigger();
  auto* opened = h.window.findChild<QWidget*>(window);
  // nullptr tells the caller the window never opened.
  if (!opened) return nullptr;
  if (auto* box = opened->findChild<QLineEdit*>(QStringLiteral("txtSearch"))) box->setText(QStringLiteral("light"));
  if (auto* box = opened->findChild<QLineEdit*>(QStringLiteral("txtWord"))) box->setText(QStringLiteral("alt"));
  // A window owned by the main window counts as active while the main window
  // is: wait until it is the active window itself.
  opened->activateWindow();
  // qWaitFor gives up after its default timeout, and the window then counts as not opened.
  return QTest::qWaitFor([opened] { return QApplication::activeWindow() == opened; }) ? opened : nullptr;
}

QStringList FocusableControls(QWidget* window) {
  QStringList names;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    // A control counts only if it belongs to this window, not to a window nested in it, is
    // visible, is reachable by Tab, and has a name that is not one of Qt's own "qt_" children.
    if (control->window() == window && control->isVisible() && (control->focusPolicy() & Qt::TabFocus) &&
        !control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_")))
      names << control->objectName();
  }
  return names;
}

// The text of every box of every window of the program.
QStringList BoxTexts() {
  QStringList texts;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    // Each entry pairs a box's name with its text, so moved text changes the list as well as typed
    // text.
    for (QLineEdit* box : top->findChildren<QLineEdit*>()) texts << box->objectName() + QLatin1Char('=') + box->text();
  }
  return texts;
}

}  // namespace

class AccessKeysTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // What each key does: "focus:<control>", "toggle:<check box>" (which also
  // takes the focus), "menu:<menu>", "search", "copy", "find" or "none" (the
  // focus stays, nothing happens).
  void everyKeyWithEveryControlFocused_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("effect");
    const auto row = [](const char* window, char key, const char* effect) {
      // The key is stored as the letter's code, which equals the Qt::Key value for uppercase A to
      // Z; rows are named like "frmMain Alt+K".
      QTest::addRow("%s Alt+%c", window, key) << QString::fromLatin1(window) << int(key) << QString::fromLatin1(effect);
    };
    row("frmMain", 'K', "focus:txtQuery");
    row("frmMain", 'R', "focus:txtReference");
    row("frmMain", 'P', "focus:RTFPassage");
    row("frmMain", 'S', "search");
    row("frmMain", 'W', "toggle:chkWordSearch");
    row("frmMain", 'U', "toggle:chkUpdateList");
    row("frmMain", 'C', "copy");
    row("frmMain", 'F', "menu:mnuFile");
    row("frmMain", 'E', "menu:mnuEdit");
    row("frmMain", 'N', "menu:mnuReferences");
    row("frmMain", 'B', "menu:mnuBibles");
    row("frmMain", 'H', "menu:mnuHelp");
    row("frmMain", 'Q', "none");
    row("frmMain", 'A', "none");  // the Commentary's box, while its pane is open
    row("frmSearchResults", 'S', "focus:txtSearch");
    row("frmSearchResults", 'W', "toggle:chkWordSearch");
    row("frmSearchResults", 'F', "find");
    row("frmSearchResults", 'C', "none");
    row("frmSearchResults", 'E', "none");
    row("frmSearchResults", 'K', "none");
    row("frmSearchResults", 'P', "none");
    row("frmDictionary", 'W', "focus:txtWord");
    row("frmDictionary", 'N', "none");
    row("frmDictionary", 'F', "none");
    row("frmDictionary", 'C', "none");
    row("frmBibleNames", 'N', "focus:txtWord");
    row("frmBibleNames", 'W', "none");
    row("frmBibleNames", 'E', "none");
    row("frmOptions", 'S', "toggle:chkSavePosition");
    row("frmOptions", 'O', "none");
    row("frmOptions", 'C', "none");
  }

  void everyKeyWithEveryControlFocused() {
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(QString, effect);
    QStringList controls;
    {
      // This first harness only collects the control names, and its scope ends before the loop, so
      // every press below starts from a fresh main window.
      MainWindowHarness h;
      QVERIFY(h.ShowActive());
      QWidget* opened = OpenWindow(h, window);
      QVERIFY(opened);
      controls = FocusableControls(opened);
    }
    // At least three controls are required, so a window that lists almost none cannot pass without
    // testing anything.
    QVERIFY(controls.size() >= 3);
    // The part after the colon, e.g. "txtQuery" from "focus:txtQuery"; for "none", "search",
    // "copy" and "find" it is empty.
    const QString target = effect.section(QLatin1Char(':'), 1);

    for (const QString& name : controls) {
      MainWindowHarness h;
      QVERIFY(h.ShowActive());
      QWidget* opened = OpenWindow(h, window);
      QVERIFY(opened);
      auto* control = opened->findChild<QWidget*>(name);
      control->setFocus(Qt::OtherFocusReason);
      QCOMPARE(QApplication::focusWidget(), control);
      const QStringList boxes = BoxTexts();
      const QString heading = h.Heading();
      // Only a "toggle:" target is a check box; for a "focus:" target the lookup finds none and
      // check stays null.
      auto* check = target.isEmpty() ? nullptr : opened->findChild<QCheckBox*>(target);
      const bool wasChecked = check && check->isChecked();

      QTest::keyClick(control, Qt::Key(key), Qt::AltModifier);
      const QByteArray where = (QStringLiteral("with %1 focused").arg(name)).toLatin1();
      // A menu opened by the key is recorded and then closed, so its popup cannot take the keys of
      // later presses.
      QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu) menu->close();

      QVERIFY2(BoxTexts() == boxes, where.constData());
      // Only a search may show a message.
      QVERIFY2(h.services.messages.isEmpty() || effect == QLatin1String("search"), where.constData());
      QVERIFY2((menu != nullptr) == effect.startsWith(QLatin1String("menu:")), where.constData());
      // Exactly one clipboard write for "copy", and none for any other effect.
      QVERIFY2((h.services.clipboardWrites == 1) == (effect == QLatin1String("copy")), where.constData());
      QWidget* focus = QApplication::focusWidget();
      if (effect.startsWith(QLatin1String("focus:")) || effect.startsWith(QLatin1String("toggle:"))) {
        QVERIFY2(focus && focus->objectName() == target, where.constData());
      } else if (effect == QLatin1String("none")) {
        QVERIFY2(focus == control, where.constData());
        QVERIFY2(h.Heading() == heading, where.constData());
      }
      if (check) QVERIFY2(check->isChecked() != wasChecked, where.constData());
      if (menu) QVERIFY2(menu->objectName() == target, where.constData());
      // The search runs on "zebra", which matches nothing, so the heading reports 0 matches.
      if (effect == QLatin1String("search")) QVERIFY2(h.Heading() == QStringLiteral("0 matches were found"), where.constData());
      // Copy must leave the focus on the reference box with all of "gen 1" selected.
      if (effect == QLatin1String("copy")) QVERIFY2(focus == h.Reference() && h.Reference()->selectedText() == QStringLiteral("gen 1"), where.constData());
      // Find searches the view for "light", the text put in txtSearch; after any other key nothing
      // may be selected.
      if (effect == QLatin1String("find")) QVERIFY2(h.View()->SelText() == "light", where.constData());
      else QVERIFY2(h.View()->SelLength() == 0, where.constData());
    }
  }
};

QTEST_MAIN(AccessKeysTest)
#include "access_keys_test.moc"

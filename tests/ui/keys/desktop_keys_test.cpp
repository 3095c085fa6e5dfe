// F1 from every window of the program, Ctrl+Q, and Help › Keyboard Shortcuts,
// all by their keys.
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <filesystem>

#include "core/session/session_record.h"
#include "main_window_harness.h"
#include "ui/keys/desktop_keys.h"
#include "ui/kit/access_keys.h"

using vl::test::MainWindowHarness;

namespace {

// Opens a window of the program from the main window's menus by their access
// keys and waits until it is the active window; the main window itself for
// no keys.
QWidget* OpenByKeys(MainWindowHarness& h, Qt::Key menu, Qt::Key item, const QString& name) {
  if (menu == Qt::Key_unknown) return &h.window;
  QTest::keyClick(&h.window, menu, Qt::AltModifier);
  QWidget* popup = QApplication::activePopupWidget();
  if (!popup) return nullptr;
  QTest::keyClick(popup, item);
  auto* opened = h.window.findChild<QWidget*>(name);
  if (!opened) return nullptr;
  opened->activateWindow();
  return QTest::qWaitFor([opened] { return QApplication::activeWindow() == opened; }) ? opened : nullptr;
}

QString Plain(QString caption) { return caption.remove(QLatin1Char('&')); }

}  // namespace

class DesktopKeysTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void f1OpensTheHelpAtTheWindowsTopic_data() {
    QTest::addColumn<int>("menu");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("topic");
    QTest::newRow("main window: the contents") << int(Qt::Key_unknown) << 0 << QStringLiteral("frmMain") << QString();
    QTest::newRow("word dictionary") << int(Qt::Key_N) << int(Qt::Key_D) << QStringLiteral("frmDictionary")
                                     << QStringLiteral("dictionaries");
    QTest::newRow("names dictionary") << int(Qt::Key_N) << int(Qt::Key_N) << QStringLiteral("frmBibleNames")
                                      << QStringLiteral("dictionaries");
    QTest::newRow("find within results") << int(Qt::Key_E) << int(Qt::Key_S) << QStringLiteral("frmSearchResults")
                                         << QStringLiteral("within");
    QTest::newRow("keyboard shortcuts") << int(Qt::Key_H) << int(Qt::Key_K) << QStringLiteral("shortcutsWindow")
                                        << QStringLiteral("keys");
  }
  void f1OpensTheHelpAtTheWindowsTopic() {
    QFETCH(int, menu);
    QFETCH(int, item);
    QFETCH(QString, window);
    QFETCH(QString, topic);
    MainWindowHarness h;
    QVERIFY(h.loaded);
    QVERIFY(h.ShowActive());
    QWidget* opened = OpenByKeys(h, Qt::Key(menu), Qt::Key(item), window);
    QVERIFY(opened);
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused && focused->window() == opened ? focused : opened, Qt::Key_F1);
    QCOMPARE(h.services.helpOpened.size(), 1);
    QVERIFY(h.services.helpOpened.first().endsWith(QStringLiteral("BIBLE.HLP")));
    QCOMPARE(h.services.helpTopics.first(), topic);
    QCOMPARE(h.services.helpOwners.first(), opened);
    QCOMPARE(vl::HelpTopicOf(opened), topic);
  }

  // The new items take letters no other item of their menu has; the items
  // the window always had keep their captions, order and keys.
  void everyMenuKeepsItsAccessKeysApart() {
    MainWindowHarness h;
    QVERIFY(h.loaded);
    for (QAction* title : h.window.menuBar()->actions()) {
      QSet<QChar> keys;
      for (QAction* item : title->menu()->actions()) {
        const QChar key = vl::AccessKeyOf(item->text());
        if (item->isSeparator() || key.isNull()) continue;
        QVERIFY2(!keys.contains(key), qPrintable(title->text() + QStringLiteral(": ") + item->text()));
        keys.insert(key);
      }
    }
    const auto captions = [&h](const char* menu) {
      QStringList items;
      for (QAction* item : h.Child<QMenu>(menu)->actions()) {
        if (!item->isSeparator()) items << item->text() + QLatin1Char('|') + item->shortcut().toString();
      }
      return items;
    };
    QCOMPARE(captions("mnuFile"), QStringList({"&Options|", "&Print\u2026|Ctrl+P", "Print Pre&view\u2026|",
                                               "&Export as PDF\u2026|Ctrl+Shift+E", "Export &Notes\u2026|",
                                               "&Import Notes\u2026|", "E&xit|"}));
    QCOMPARE(captions("mnuHelp"), QStringList({"&Contents|", "Author's &Web Site|", "&About|", "&Keyboard Shortcuts|"}));
  }

  // Ctrl+Q and File › Exit both write the reading position and close.
  void ctrlQSavesAndQuitsAsExitDoes_data() {
    QTest::addColumn<bool>("ctrlQ");
    QTest::newRow("Ctrl+Q") << true;
    QTest::newRow("File, Exit by access keys") << false;
  }
  void ctrlQSavesAndQuitsAsExitDoes() {
    QFETCH(bool, ctrlQ);
    MainWindowHarness h;
    QVERIFY(h.loaded);
    QVERIFY(h.ShowActive());
    h.UpdateList()->setChecked(true);
    h.Lookup(QStringLiteral("john 3"));
    const int book = h.Books()->currentRow();
    std::filesystem::remove(h.window.SessionFile());
    h.Reference()->setFocus(Qt::OtherFocusReason);
    if (ctrlQ) {
      QTest::keyClick(h.Reference(), Qt::Key_Q, Qt::ControlModifier);
    } else {
      QTest::keyClick(&h.window, Qt::Key_F, Qt::AltModifier);
      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_X);
    }
    QVERIFY(!h.window.isVisible());
    QCOMPARE(h.Reference()->text(), QStringLiteral("john 3"));  // no 'q' typed
    const vl::SessionRecord saved = vl::ReadSessionFile(h.window.SessionFile());
    QCOMPARE(int(saved.position.testament), 1);
    QCOMPARE(int(saved.position.book), book);
    QCOMPARE(int(saved.position.chapter), 2);
  }

  // Help › Keyboard Shortcuts by its access keys: a row for every key of every
  // action, and nothing else beside the access keys.
  void theShortcutsListHoldsEveryActionsKey() {
    MainWindowHarness h;
    QVERIFY(h.loaded);
    QVERIFY(h.ShowActive());
    QWidget* list = OpenByKeys(h, Qt::Key_H, Qt::Key_K, QStringLiteral("shortcutsWindow"));
    QVERIFY(list);
    auto* rows = list->findChild<QTreeWidget*>(QStringLiteral("lstShortcuts"));
    QMultiHash<QString, QString> listed;  // key -> command
    for (int i = 0; i < rows->topLevelItemCount(); ++i)
      listed.insert(rows->topLevelItem(i)->text(0), rows->topLevelItem(i)->text(1));

    int actionKeys = 0;
    for (const QAction* action : h.window.findChildren<QAction*>()) {
      for (const QKeySequence& key : action->shortcuts()) {
        ++actionKeys;
        const QString text = key.toString(QKeySequence::NativeText);
        const QStringList commands = listed.values(text);
        const bool found = std::any_of(commands.begin(), commands.end(), [&](const QString& command) {
          return command.endsWith(Plain(action->text()));
        });
        QVERIFY2(found, qPrintable(text + QStringLiteral(" for ") + action->objectName()));
      }
    }
    int nonAccessRows = 0;
    for (auto it = listed.begin(); it != listed.end(); ++it) {
      if (!it.key().startsWith(QStringLiteral("Alt+")) || it.key().size() != 5) ++nonAccessRows;
    }
    QCOMPARE(nonAccessRows, actionKeys);
    for (const char* key : {"Ctrl+P", "Ctrl+Shift+E", "F1", "Ctrl+Q", "Ctrl+C", "Ctrl+B", "Alt+F", "Alt+K"})
      QVERIFY2(listed.contains(QString::fromLatin1(key)), key);
    QCOMPARE(listed.value(QStringLiteral("Ctrl+P")), QStringLiteral("File \u203a Print\u2026"));
    QCOMPARE(listed.value(QStringLiteral("Alt+F")), QStringLiteral("File menu"));
  }
};

QTEST_MAIN(DesktopKeysTest)
#include "desktop_keys_test.moc"

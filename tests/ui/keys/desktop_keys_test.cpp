// F1 from every window of the program, Ctrl+Q, and Help › Keyboard Shortcuts,
// all by their keys.
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTreeWidget>
#include <filesystem>

#include "core/session/session_record.h"
#include "main_window_harness.h"
#include "ui/keys/desktop_keys.h"
#include "ui/kit/access_keys.h"
#include "ui/kit/key_notes.h"

using vl::test::MainWindowHarness;

namespace {

// Opens a window of the program from the main window's menus by their access
// keys and waits until it is the active window; the main window itself for
// no keys.
QWidget* OpenByKeys(MainWindowHarness& h, Qt::Key menu, Qt::Key item, const QString& name) {
  // Key_unknown stands for "no menu": the main window is then the window under test, and nothing
  // is pressed.
  if (menu == Qt::Key_unknown) return &h.window;
  // Alt plus the menu's letter should pop the menu up. Without a popup, null is returned so the
  // caller's QVERIFY fails instead of sending the item key elsewhere.
  QTest::keyClick(&h.window, menu, Qt::AltModifier);
  QWidget* popup = QApplication::activePopupWidget();
  if (!popup) return nullptr;
  QTest::keyClick(popup, item);
  // The window is looked up by object name among the main window's descendants, so only windows
  // parented to it can be found.
  auto* opened = h.window.findChild<QWidget*>(name);
  if (!opened) return nullptr;
  opened->activateWindow();
  // Keys sent before the window is active could land in the main window. qWaitFor's timeout makes
  // this return null rather than hang.
  return QTest::qWaitFor([opened] { return QApplication::activeWindow() == opened; }) ? opened : nullptr;
}

// Drops every access-key marker, e.g. "E&xit" becomes "Exit", so a caption can be matched against
// the list's plain text.
QString Plain(QString caption) { return caption.remove(QLatin1Char('&')); }

// The list's rows as "key|command", under each window's or pane's name.
QMap<QString, QStringList> Sections(const QTreeWidget* list) {
  // Headings with the same text share one entry, their rows appended in list order.
  QMap<QString, QStringList> sections;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* heading = list->topLevelItem(i);
    QStringList& rows = sections[heading->text(0)];
    for (int j = 0; j < heading->childCount(); ++j)
      rows << heading->child(j)->text(0) + QLatin1Char('|') + heading->child(j)->text(1);
  }
  return sections;
}

QTreeWidget* OpenShortcuts(MainWindowHarness& h) {
  QWidget* window = OpenByKeys(h, Qt::Key_H, Qt::Key_K, QStringLiteral("shortcutsWindow"));
  return window ? window->findChild<QTreeWidget*>(QStringLiteral("lstShortcuts")) : nullptr;
}

// Every key the README names, as the desktop writes keys ("Ctrl+Page Down"
// is Ctrl+PgDown); "Alt+letter" names no key.
QStringList KeysTheReadmeNames() {
  // An unreadable README yields an empty list. The caller's size check turns that into a failure
  // rather than a pass.
  QFile readme(QStringLiteral(VERSALUME_README));
  if (!readme.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(readme.readAll());
  static const QRegularExpression named(
      QStringLiteral(R"(\b(?:(?:Ctrl|Alt|Shift)\+)+(?:Page Down|Page Up|[A-Za-z0-9]+)\b|\bF[0-9]{1,2}\b)"));
  QStringList keys;
  for (const QRegularExpressionMatch& match : named.globalMatch(text)) {
    QString key = match.captured();
    if (key == QStringLiteral("Alt+letter")) continue;
    key.replace(QStringLiteral("Page Down"), QStringLiteral("PgDown")).replace(QStringLiteral("Page Up"), QStringLiteral("PgUp"));
    // The README spells some keys as words, e.g. "Ctrl+Plus" becomes "Ctrl++".
    key.replace(QStringLiteral("Plus"), QStringLiteral("+")).replace(QStringLiteral("Minus"), QStringLiteral("-"));
    // Duplicates are dropped, keeping each key where it first appears.
    if (!keys.contains(key)) keys << key;
  }
  return keys;
}

}  // namespace

class DesktopKeysTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void f1OpensTheHelpAtTheWindowsTopic_data() {
    // Keys are stored as ints and cast back to Qt::Key in the test.
    QTest::addColumn<int>("menu");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("topic");
    // An empty topic means the help opens at its contents.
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
    // F1 goes to the focused control when it belongs to the opened window, otherwise to the window
    // itself, so the key reaches that window either way.
    QTest::keyClick(focused && focused->window() == opened ? focused : opened, Qt::Key_F1);
    // The fake services record each help request. Exactly one is expected, opening BIBLE.HLP at
    // the row's topic, owned by the window F1 was pressed in.
    QCOMPARE(h.services.helpOpened.size(), 1);
    QVERIFY(h.services.helpOpened.first().endsWith(QStringLiteral("BIBLE.HLP")));
    QCOMPARE(h.services.helpTopics.first(), topic);
    QCOMPARE(h.services.helpOwners.first(), opened);
    QCOMPARE(vl::HelpTopicOf(opened), topic);
  }

  // The new items take letters no other item of their menu has; the items
  // the window always had keep their captions, order and keys.
  void everyMenuKeepsItsAccessKeysApart() {
    // The main window is not shown here: only its menus' actions are read.
    MainWindowHarness h;
    QVERIFY(h.loaded);
    for (QAction* title : h.window.menuBar()->actions()) {
      QSet<QChar> keys;
      for (QAction* item : title->menu()->actions()) {
        const QChar key = vl::AccessKeyOf(item->text());
        // Separators and captions without a marked letter take no access key and are skipped.
        if (item->isSeparator() || key.isNull()) continue;
        // A letter used twice in one menu fails, naming the menu and the item.
        QVERIFY2(!keys.contains(key), qPrintable(title->text() + QStringLiteral(": ") + item->text()));
        keys.insert(key);
      }
    }
    const auto captions = [&h](const char* menu) {
      QStringList items;
      for (QAction* item : h.Child<QMenu>(menu)->actions()) {
        // An item without a shortcut ends with a bare "|", as Options does below.
        if (!item->isSeparator()) items << item->text() + QLatin1Char('|') + item->shortcut().toString();
      }
      return items;
    };
    QCOMPARE(captions("mnuFile"), QStringList({"&Options|", "&Print\u2026|Ctrl+P", "Print Pre&view\u2026|",
                                               "&Export as PDF\u2026|Ctrl+Shift+E", "Export &Notes\u2026|",
                                               "&Import Notes\u2026|", "E&xit|Ctrl+Q"}));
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
    // Removing the file first means whatever is read after closing was written by the close
    // itself.
    std::filesystem::remove(h.window.SessionFile());
    // With focus in a text field, a Ctrl+Q not taken as a shortcut would type a 'q', which the
    // check of the reference's text below catches.
    h.Reference()->setFocus(Qt::OtherFocusReason);
    if (ctrlQ) {
      QTest::keyClick(h.Reference(), Qt::Key_Q, Qt::ControlModifier);
    } else {
      QTest::keyClick(&h.window, Qt::Key_F, Qt::AltModifier);
      // X is Exit's access key ("E&xit").
      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_X);
    }
    QVERIFY(!h.window.isVisible());
    QCOMPARE(h.Reference()->text(), QStringLiteral("john 3"));  // no 'q' typed
    const vl::SessionRecord saved = vl::ReadSessionFile(h.window.SessionFile());
    // "john 3" comes back as chapter 2, so chapters are saved counting from zero. Testament 1 is
    // the one holding John.
    QCOMPARE(int(saved.position.testament), 1);
    QCOMPARE(int(saved.position.book), book);
    QCOMPARE(int(saved.position.chapter), 2);
  }

  // Help › Keyboard Shortcuts by its access keys: a row for every key of every
  // action, and nothing else beside the access keys and the keys the windows
  // answer to themselves.
  void theShortcutsListHoldsEveryActionsKey() {
    MainWindowHarness h;
    QVERIFY(h.loaded);
    QVERIFY(h.ShowActive());
    QTreeWidget* rows = OpenShortcuts(h);
    QVERIFY(rows);
    // A multi-hash, since one key may appear under several windows with different commands.
    QMultiHash<QString, QString> listed;  // key -> command, in every section
    const QMap<QString, QStringList> sections = Sections(rows);
    for (const QStringList& section : sections) {
      // Section 0 is the key. Section 1 runs to the end of the row, so a command containing '|'
      // stays whole.
      for (const QString& row : section) listed.insert(row.section(QLatin1Char('|'), 0, 0), row.section(QLatin1Char('|'), 1));
    }

    int actionKeys = 0;
    for (const QAction* action : h.window.findChildren<QAction*>()) {
      for (const QKeySequence& key : action->shortcuts()) {
        ++actionKeys;
        // NativeText is how the list writes keys, so the lookup compares like with like.
        const QString text = key.toString(QKeySequence::NativeText);
        const QStringList commands = listed.values(text);
        const bool found = std::any_of(commands.begin(), commands.end(), [&](const QString& command) {
          // Listed commands carry their menu path ("File › Print…"), so only the end must match
          // the action's caption.
          return command.endsWith(Plain(action->text()));
        });
        QVERIFY2(found, qPrintable(text + QStringLiteral(" for ") + action->objectName()));
      }
    }
    int nonAccessRows = 0;
    for (auto it = listed.begin(); it != listed.end(); ++it) {
      // An access-key row is "Alt+" and one character, five in all, e.g. "Alt+F". Every other row
      // is counted.
      if (!it.key().startsWith(QStringLiteral("Alt+")) || it.key().size() != 5) ++nonAccessRows;
    }
    int notedKeys = 0;
    for (const QWidget* widget : h.window.findChildren<QWidget*>()) {
      // Keys a widget notes for itself must be listed with their description, and those that are
      // not access keys are counted as well.
      for (const vl::KeyNote& note : vl::NotedKeys(*widget)) {
        const QString text = note.key.toString(QKeySequence::NativeText);
        QVERIFY2(listed.values(text).contains(note.does), qPrintable(text));
        if (!text.startsWith(QStringLiteral("Alt+")) || text.size() != 5) ++notedKeys;
      }
    }
    // Each listed non-access row must be accounted for by one action key or one noted key, so the
    // list holds nothing extra.
    QCOMPARE(nonAccessRows, actionKeys + notedKeys);
    const QStringList main = sections.value(QStringLiteral("Main window"));
    for (const char* row : {"Ctrl+P|File \u203a Print\u2026", "Ctrl+Shift+E|File \u203a Export as PDF\u2026",
                            "F1|Help", "Ctrl+Q|File \u203a Exit", "Ctrl+C|Edit \u203a Copy Selection",
                            "Alt+F|File menu", "Alt+K|KeyWord:", "Alt+P|Passage view"})
      QVERIFY2(main.contains(QString::fromUtf8(row)), row);
  }

  // Each window's keys under that window: the dictionary's Alt+W is not the
  // main window's, and a pane's keys stand under the pane.
  void eachWindowsKeysStandUnderThatWindow() {
    MainWindowHarness h;
    QVERIFY(h.loaded);
    QVERIFY(h.ShowActive());
    QWidget* dictionary = OpenByKeys(h, Qt::Key_N, Qt::Key_D, QStringLiteral("frmDictionary"));
    QVERIFY(dictionary);
    // Escape goes to whatever holds the focus in the dictionary and should close it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!dictionary->isVisible());
    // The desktop gives the main window back the keyboard.
    QVERIFY(QTest::qWaitFor([&h] {
      // Activation is asked for again on each poll until the main window is active.
      h.window.activateWindow();
      return QApplication::activeWindow() == &h.window;
    }));
    QTreeWidget* rows = OpenShortcuts(h);
    QVERIFY(rows);
    const QMap<QString, QStringList> sections = Sections(rows);
    // Exactly one Alt+W row under the main window, and it is the main window's own command.
    QCOMPARE(sections.value(QStringLiteral("Main window")).filter(QStringLiteral("Alt+W|")),
             QStringList({QStringLiteral("Alt+W|Word Search")}));
    // The dictionary's keys are headed by its window title; on failure the headings present are
    // printed.
    QVERIFY2(sections.value(dictionary->windowTitle()).contains(QStringLiteral("Alt+W|Enter Word")),
             qPrintable(sections.keys().join(QLatin1Char(','))));
    QVERIFY(sections.value(QStringLiteral("Word Study pane")).contains(QStringLiteral("Alt+O|Follow the mouse")));
    QVERIFY(!sections.value(QStringLiteral("Main window")).contains(QStringLiteral("Alt+O|Follow the mouse")));
    // The main window's keys head the list.
    QCOMPARE(rows->topLevelItem(0)->text(0), QStringLiteral("Main window"));
  }

  // Every key the README tells a reader of is in the list, under some window.
  void everyKeyTheReadmeNamesIsListed() {
    MainWindowHarness h;
    QVERIFY(h.loaded);
    QVERIFY(h.ShowActive());
    QTreeWidget* rows = OpenShortcuts(h);
    QVERIFY(rows);
    QSet<QString> listed;
    for (const QStringList& section : Sections(rows)) {
      for (const QString& row : section) listed.insert(row.section(QLatin1Char('|'), 0, 0));
    }
    const QStringList named = KeysTheReadmeNames();
    // An unreadable README or a pattern that matched nothing would give an empty list and pass
    // trivially.
    QVERIFY(named.size() > 20);
    // Ctrl+digit switches Bibles: as many as the library has.
    const int bibles = int(h.Child<QMenu>("mnuBibles")->actions().size());
    QStringList missing;
    for (const QString& key : named) {
      static const QRegularExpression bibleKey(QStringLiteral("^Ctrl\\+([1-9])$"));
      // Ctrl+1 to Ctrl+9 beyond that count are not expected, e.g. with two Bibles Ctrl+3 to Ctrl+9
      // are skipped. Ctrl+0 does not match the pattern and must be listed.
      if (const auto digit = bibleKey.match(key); digit.hasMatch() && digit.captured(1).toInt() > bibles) continue;
      if (!listed.contains(key)) missing << key;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
  }

  // Ctrl+C copies the rows selected, a window's name as its own line; Ctrl+A
  // selects them all.
  void ctrlCCopiesTheRowsSelected() {
    MainWindowHarness h;
    QVERIFY(h.loaded);
    QVERIFY(h.ShowActive());
    QTreeWidget* rows = OpenShortcuts(h);
    QVERIFY(rows);
    // Opening the list moves focus into it; QTRY waits for that.
    QTRY_COMPARE(QApplication::focusWidget(), rows);
    QTest::keyClick(rows, Qt::Key_Down);  // the first key of the main window
    // Shift+Down extends the selection to the main window's second key.
    QTest::keyClick(rows, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(rows, Qt::Key_C, Qt::ControlModifier);
    const QTreeWidgetItem* main = rows->topLevelItem(0);
    // Each selected row is copied as key, tab, command and a newline.
    QCOMPARE(h.services.clipboard, main->child(0)->text(0) + QLatin1Char('\t') + main->child(0)->text(1) +
                                       QLatin1Char('\n') + main->child(1)->text(0) + QLatin1Char('\t') +
                                       main->child(1)->text(1) + QLatin1Char('\n'));

    // Ctrl+A also selects the headings, so the copy holds one line per heading plus one per row.
    // SkipEmptyParts drops the empty piece after the final newline.
    QTest::keyClick(rows, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(rows, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = h.services.clipboard.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int items = 0;
    for (int i = 0; i < rows->topLevelItemCount(); ++i) items += 1 + rows->topLevelItem(i)->childCount();
    QCOMPARE(lines.size(), items);
    QCOMPARE(lines.first(), QStringLiteral("Main window"));
    QVERIFY(lines.contains(QStringLiteral("Ctrl+P\tFile \u203a Print\u2026")));
  }

  // F1 with the keyboard in a pane opens the help where the guide describes
  // that pane, an anchor the help file has.
  void f1InAPaneOpensItsPartOfTheHelp_data() {
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("topic");
    QTest::newRow("Bookmarks") << QStringLiteral("Bookmarks") << QStringLiteral("marks");
    QTest::newRow("Note") << QStringLiteral("Note") << QStringLiteral("marks");
    QTest::newRow("Parallel") << QStringLiteral("Parallel") << QStringLiteral("parallel");
    QTest::newRow("Word Study") << QStringLiteral("WordStudy") << QStringLiteral("wordstudy");
    QTest::newRow("Commentary") << QStringLiteral("Commentary") << QStringLiteral("commentary");
  }
  void f1InAPaneOpensItsPartOfTheHelp() {
    QFETCH(QString, pane);
    QFETCH(QString, topic);
    MainWindowHarness h;
    QVERIFY(h.loaded);
    QVERIFY(h.ShowActive());
    // The pane's name serves both as the suffix of its View action and as the dock's object name.
    QAction* toggle = h.Action(qPrintable(QStringLiteral("mnuView") + pane));
    QVERIFY(toggle);
    toggle->trigger();
    auto* opened = h.Child<QDockWidget>(qPrintable(pane));
    // Showing the pane should move the keyboard into it, which may happen after the trigger
    // returns.
    QTRY_VERIFY(QApplication::focusWidget() && opened->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(h.services.helpTopics, QStringList({topic}));

    QFile help(QStringLiteral(VERSALUME_HELP_FILE));
    QVERIFY(help.open(QIODevice::ReadOnly));
    // The topic must be an anchor written exactly as <a name="topic"> in the help file.
    QVERIFY(help.readAll().contains(QStringLiteral("<a name=\"%1\">").arg(topic).toUtf8()));

    // Back in the passage, F1 opens the guide's contents again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(h.services.helpTopics, QStringList({topic, QString()}));
  }
};

QTEST_MAIN(DesktopKeysTest)
#include "desktop_keys_test.moc"

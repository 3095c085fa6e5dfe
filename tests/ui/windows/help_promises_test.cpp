// The help file promises what the reader does: every reference example it
// gives shows the heading it names, and every key it names does what it says.

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextDocument>
#include <functional>

#include "main_window_harness.h"

using vl::test::MainWindowHarness;

namespace {

// VERSALUME_HELP_FILE is a path given at build time; an unreadable file aborts the whole run
// through qFatal instead of failing one test.
QString HelpText() {
  QFile file(QStringLiteral(VERSALUME_HELP_FILE));
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read the help file");
  return QString::fromUtf8(file.readAll());
}

// The help text from one heading to the next.
QString Section(const QString& help, const QString& anchor) {
  // Takes the text from the anchor to the next <h2>, or to the end if none follows; a missing
  // anchor gives an empty string, which then yields no data rows.
  const qsizetype start = help.indexOf(QStringLiteral("<a name=\"%1\">").arg(anchor));
  const qsizetype end = help.indexOf(QStringLiteral("<h2>"), start);
  return start < 0 ? QString() : help.mid(start, end < 0 ? -1 : end - start);
}

// The help as its reader sees it: text without markup, entities read.
QString PlainHelp() {
  // Rendering the HTML turns entities such as &gt; into characters, so "Menu > Item" can be
  // matched as plain text.
  QTextDocument document;
  document.setHtml(HelpText());
  return document.toPlainText();
}

// A menu caption without its access key mark or trailing dots.
QString MenuText(QString caption) {
  // A doubled && is a literal ampersand, so it is parked on \x01 while the single access-key marks
  // are removed, then restored. For example "Save &As..." becomes "Save As", and "A && B" becomes
  // "A & B".
  caption.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
  while (caption.endsWith(u'.') || caption.endsWith(QChar(0x2026))) caption.chop(1);
  return caption;
}

// A shortcut as the help spells it for its reader.
QString KeyAsRead(const QKeySequence& shortcut) {
  // PortableText spells keys as in "Ctrl+PgDown", which becomes "Ctrl+Page Down"; "Return" becomes
  // "Enter".
  QString key = shortcut.toString(QKeySequence::PortableText);
  key.replace(QStringLiteral("PgDown"), QStringLiteral("Page Down")).replace(QStringLiteral("PgUp"), QStringLiteral("Page Up"));
  key.replace(QStringLiteral("Return"), QStringLiteral("Enter"));
  return key;
}

// Closes the menu after reading its name, so the next key check starts with no popup open; the
// name is empty when the active popup is not a QMenu.
QString OpenMenuName() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  const QString name = menu ? menu->objectName() : QString();
  if (menu) menu->close();
  return name;
}

// The empty reference box shows that the letter opened the menu and was not also typed into the
// box.
bool PressedOpensMenu(MainWindowHarness& h, Qt::Key key, const char* menu) {
  h.Reference()->setFocus();
  QTest::keyClick(h.Reference(), key, Qt::AltModifier);
  return OpenMenuName() == QLatin1String(menu) && h.Reference()->text().isEmpty();
}

// Each key the help may name, and a check that it does what the help says.
const std::map<QString, std::function<bool(MainWindowHarness&)>>& KeyChecks() {
  // Keys are spelled exactly as the help's key table writes them; a key in the help with no entry
  // here fails with "no check for".
  static const std::map<QString, std::function<bool(MainWindowHarness&)>> checks{
      {"Alt+P",
       [](MainWindowHarness& h) {
         h.TypeAndEnter(h.Reference(), QStringLiteral("gen 1"));
         QTest::keyClick(h.Reference(), Qt::Key_P, Qt::AltModifier);
         // Alt+P must move focus to the view and leave the reference text as it was.
         return h.View()->hasFocus() && h.Reference()->text() == QLatin1String("gen 1");
       }},
      {"Alt+R",
       [](MainWindowHarness& h) {
         h.Reference()->setText(QStringLiteral("gen 1"));
         h.View()->setFocus();
         QTest::keyClick(h.View(), Qt::Key_R, Qt::AltModifier);
         return h.Reference()->hasFocus() && h.Reference()->selectedText() == QLatin1String("gen 1");
       }},
      {"Alt+K",
       [](MainWindowHarness& h) {
         h.Query()->setText(QStringLiteral("love"));
         h.View()->setFocus();
         QTest::keyClick(h.View(), Qt::Key_K, Qt::AltModifier);
         return h.Query()->hasFocus() && h.Query()->selectedText() == QLatin1String("love");
       }},
      {"Enter",
       [](MainWindowHarness& h) {
         h.Lookup(QStringLiteral("gen 3:2"));
         const bool looked = h.Heading() == QLatin1String("GENESIS 3:2");
         h.TypeAndEnter(h.Query(), QStringLiteral("love"));
         // Enter must both look up a reference and run a search, depending on the box it is
         // pressed in.
         return looked && h.Heading() == QLatin1String("5 matches were found");
       }},
      {"Alt+S",
       [](MainWindowHarness& h) {
         h.Query()->setText(QStringLiteral("love"));
         h.Reference()->setFocus();
         QTest::keyClick(h.Reference(), Qt::Key_S, Qt::AltModifier);
         return h.Heading() == QLatin1String("5 matches were found");
       }},
      {"Alt+W",
       [](MainWindowHarness& h) {
         h.Reference()->setFocus();
         QTest::keyClick(h.Reference(), Qt::Key_W, Qt::AltModifier);
         // Starting from the default state, one press must leave word search unchecked, and the W
         // must not be typed.
         return !h.WordSearch()->isChecked() && h.Reference()->text().isEmpty();
       }},
      {"Alt+U",
       [](MainWindowHarness& h) {
         h.Reference()->setFocus();
         QTest::keyClick(h.Reference(), Qt::Key_U, Qt::AltModifier);
         return h.UpdateList()->isChecked() && h.Reference()->text().isEmpty();
       }},
      {"Alt+C",
       [](MainWindowHarness& h) {
         h.Lookup(QStringLiteral("gen 3:2"));
         QTest::keyClick(h.Reference(), Qt::Key_C, Qt::AltModifier);
         // The copy holds the verse followed by " -- " and its heading, and the reference is then
         // selected in its box.
         return h.services.clipboard == QLatin1String("2 And the woman said unto the serpent. -- GENESIS 3:2") &&
                h.Reference()->selectedText() == QLatin1String("gen 3:2");
       }},
      {"Ctrl+C",
       [](MainWindowHarness& h) {
         h.View()->SetSelStart(0);
         h.View()->SetSelLength(9);
         h.Query()->setText(QStringLiteral("typed"));
         h.Query()->setFocus();
         QTest::keyClick(h.Query(), Qt::Key_C, Qt::ControlModifier);
         // Ctrl+C copies the view's selection, its first 9 bytes "CHAPTER 1", even while focus is
         // in the query box with text in it.
         return h.services.clipboard == QLatin1String("CHAPTER 1");
       }},
      {"Ctrl+B",
       [](MainWindowHarness& h) {
         h.Reference()->setFocus();
         QTest::keyClick(h.Reference(), Qt::Key_B, Qt::ControlModifier);
         return h.services.clipboard == QLatin1String("Genesis");
       }},
      {"Alt+F", [](MainWindowHarness& h) { return PressedOpensMenu(h, Qt::Key_F, "mnuFile"); }},
      {"Alt+E", [](MainWindowHarness& h) { return PressedOpensMenu(h, Qt::Key_E, "mnuEdit"); }},
      {"Alt+V", [](MainWindowHarness& h) { return PressedOpensMenu(h, Qt::Key_V, "mnuView"); }},
      {"Alt+N", [](MainWindowHarness& h) { return PressedOpensMenu(h, Qt::Key_N, "mnuReferences"); }},
      {"Alt+B", [](MainWindowHarness& h) { return PressedOpensMenu(h, Qt::Key_B, "mnuBibles"); }},
      {"Ctrl+1",
       [](MainWindowHarness& h) {
         // The fixture is the only Bible: the key chooses it again.
         QSignalSpy chosen(h.Action("mnuBiblesBible1"), &QAction::triggered);
         h.Reference()->setFocus();
         QTest::keyClick(h.Reference(), Qt::Key_1, Qt::ControlModifier);
         return chosen.size() == 1 && h.Action("mnuBiblesBible1")->isChecked() && h.Reference()->text().isEmpty();
       }},
      {"Alt+H", [](MainWindowHarness& h) { return PressedOpensMenu(h, Qt::Key_H, "mnuHelp"); }},
      {"Tab",
       [](MainWindowHarness& h) {
         h.Testaments()->setCurrentIndex(1);
         h.Testaments()->setFocus();
         QTest::keyClick(h.Testaments(), Qt::Key_Tab);
         // Tab from the testament list moves on to the book list with no row chosen, and the
         // passage shown stays at Genesis 1.
         return h.Books()->hasFocus() && h.Books()->currentRow() == -1 && h.Heading() == QLatin1String("Genesis 1");
       }},
  };
  return checks;
}

}  // namespace

class HelpPromisesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void referenceExamplesShowTheirHeading_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("heading");
    // Each row's first code cell is what is typed and the second is the heading it must show; a
    // cell with markup inside does not match and is skipped.
    static const QRegularExpression row(QStringLiteral("<tr><td><code>([^<]*)</code></td><td><code>([^<]*)</code></td>"));
    int examples = 0;
    for (const auto& match : row.globalMatch(Section(HelpText(), QStringLiteral("references")))) {
      QTest::newRow(qPrintable(match.captured(1))) << match.captured(1) << match.captured(2);
      ++examples;
    }
    // Fewer than five rows means the table's markup no longer matches the pattern, so the run
    // stops rather than passing on nothing.
    if (examples < 5) qFatal("the help's reference examples were not found");
  }

  void referenceExamplesShowTheirHeading() {
    QFETCH(QString, typed);
    QFETCH(QString, heading);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.Lookup(typed);
    QCOMPARE(h.Heading(), heading);
    QVERIFY(!h.Text().isEmpty());
    QCOMPARE(h.services.messages, QStringList());
  }

  void everyKeyNamedDoesWhatItSays_data() {
    QTest::addColumn<QString>("key");
    // Only the first cell of each row is read; a cell such as "Alt+P, Alt+R" becomes one data row
    // per key.
    static const QRegularExpression row(QStringLiteral("<tr><td>([^<]*)</td><td>"));
    int keys = 0;
    for (const auto& match : row.globalMatch(Section(HelpText(), QStringLiteral("keys")))) {
      for (const QString& key : match.captured(1).split(QStringLiteral(", "))) {
        QTest::newRow(qPrintable(key)) << key;
        ++keys;
      }
    }
    // A threshold of ten catches a key table that the pattern no longer finds.
    if (keys < 10) qFatal("the help's keys were not found");
  }

  void everyKeyNamedDoesWhatItSays() {
    QFETCH(QString, key);
    const auto check = KeyChecks().find(key);
    QVERIFY2(check != KeyChecks().end(), qPrintable(QStringLiteral("no check for %1").arg(key)));
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    QVERIFY(check->second(h));
    QCOMPARE(h.services.messages, QStringList());
  }

  // Every item of every menu, and every shortcut the menus give, is in the
  // help: an item as "Menu > Item", a shortcut as the user reads it (Page
  // Down, Enter).
  void everyMenuItemAndShortcutIsDescribed() {
    // Each menu path is searched in the rendered text, not in the raw HTML.
    const QString help = PlainHelp();
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    int items = 0;
    // The menu bar's actions are the menu titles; those without a menu are passed over.
    for (const QAction* title : h.window.menuBar()->actions()) {
      const QMenu* menu = title->menu();
      if (!menu) continue;
      for (const QAction* item : menu->actions()) {
        if (item->isSeparator()) continue;
        // The Bibles found are listed by title; what the help says of them is
        // the menu itself and the keys of its entries.
        const bool bibleEntry = item->objectName().startsWith(QLatin1String("mnuBiblesBible"));
        const QString path = MenuText(title->text()) + QStringLiteral(" > ") + MenuText(item->text());
        // Bible entries are not looked up by path, but their shortcuts are still checked below.
        if (!bibleEntry) QVERIFY2(help.contains(path), qPrintable(path));
        for (const QKeySequence& shortcut : item->shortcuts()) {
          const QString key = KeyAsRead(shortcut);
          QVERIFY2(help.contains(key), qPrintable(QStringLiteral("%1 (%2)").arg(key, path)));
        }
        ++items;
      }
    }
    // A low count would mean the menus were not found at all, which would pass every check above
    // vacuously.
    QVERIFY(items >= 20);
  }

  // The help tells the truth about leaving the program.
  void exitIsDescribedAsItWorks() {
    const QString options = Section(HelpText(), QStringLiteral("options"));
    // The raw HTML is searched here, so the ">" of the menu path is written as its entity.
    QVERIFY(options.contains(QStringLiteral("<b>File &gt; Exit</b> closes the main window in the same way")));
    QVERIFY(!HelpText().contains(QStringLiteral("without remembering")));
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    // Choosing chapter row 2 and then exiting through the menu must save the session like any
    // other close.
    MainWindowHarness::ClickRow(h.Chapters(), 2);
    h.Action("mnuFileExit")->trigger();
    // The session file must be written with its 15 bytes, and the byte at offset 9 must hold 2,
    // the row that was clicked.
    QCOMPARE(h.data.Read(QStringLiteral("setting.bib")).size(), 15);
    QCOMPARE(int(h.data.Read(QStringLiteral("setting.bib")).at(9)), 2);
  }
};

// QTEST_MAIN builds the application and runs the slots; the moc include is needed for the Q_OBJECT
// class defined in this file.
QTEST_MAIN(HelpPromisesTest)
#include "help_promises_test.moc"

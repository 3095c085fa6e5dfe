// The View menu's reading comforts, worked through the main window by keys:
// next and previous chapter, zoom, back and forward, the marks over a
// search's hits and opening a hit's chapter, the window's remembered place
// and the desktop's colours.

#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWheelEvent>

#include "core/search/keyword_search.h"
#include "core/search/occurrences.h"
#include "main_window_harness.h"
#include "ui/kit/qt_text.h"

using vl::test::MainWindowHarness;

namespace {

// The window on Genesis 1 (the session's default), shown and active.
struct Reader : MainWindowHarness {
  // Each test builds its own Reader, so each starts on the opening passage with nothing in the
  // back and forward history, and a key sent by Key finds a focused control.
  Reader() { ShowActive(); }

  // The testament is set first because the book and chapter rows count within the lists it fills:
  // {1, 0, 2} is New Testament, its first book (John), third chapter.
  void GoTo(int testament, int book, int chapter) {
    Testaments()->setCurrentIndex(testament);
    ClickRow(Books(), book);
    ClickRow(Chapters(), chapter);
  }
  // The key goes to whichever control holds the keyboard, as a user's press would, so a row can
  // check that a shortcut works from the lists or entries as well as from the text.
  void Key(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
  }
  // Joins the three lists' current items, such as "Old Testament/Genesis/2", so one comparison
  // checks where all of them stand.
  QString Lists() const {
    return QStringLiteral("%1/%2/%3").arg(Testaments()->currentText(), CurrentText(Books()), CurrentText(Chapters()));
  }
  // The passage view's size in points. It opens at 9.75, and the zoom test steps it from there.
  double Points() const { return View()->font().pointSizeF(); }
  // What a search for query marks: each occurrence of its search text, by a
  // plain scan of the upper-cased view text, without a word search's blank.
  std::vector<vl::TextSpan> ExpectedMarks(const QString& query, bool wordSearch) const {
    // For a word search the search text carries a leading blank, which is why a hit's span starts
    // one place later and is one shorter.
    const std::string needle = vl::KeywordSearchText(vl::FromQString(query), wordSearch);
    // Offsets found here index the view's own byte text, so a span can be compared with the view's
    // marks and cut back out of Text().
    const std::string& upper = View()->UpperText();
    std::vector<vl::TextSpan> spans;
    // Each scan resumes past the end of the previous hit, so overlapping hits count once: "AA" in
    // "AAA" gives only the span {0, 2}.
    for (std::size_t at = upper.find(needle); at != std::string::npos; at = upper.find(needle, at + needle.size())) {
      // A word-search hit of " LOVE" at byte 10 becomes the span {11, 4}, which covers the word
      // without its blank.
      spans.push_back(wordSearch ? vl::TextSpan{at + 1, needle.size() - 1} : vl::TextSpan{at, needle.size()});
    }
    return spans;
  }
  // Puts the caret in the result entry that begins with entry.
  void CaretOnEntry(const char* entry) {
    // The first match wins. If there is none, QVERIFY2 fails the test with the entry as its
    // message and returns before the caret moves.
    const auto at = View()->Text().find(entry);
    QVERIFY2(at != std::string::npos, entry);
    View()->SetFocus();
    // The caret goes three characters into the entry, inside it rather than on its first
    // character. A later check steps back three to find the entry's start.
    View()->SetSelStart(static_cast<std::int64_t>(at + 3));
  }
};

}  // namespace

// QTest runs each private slot as one test. A slot with a matching _data slot runs once per row,
// with QFETCH and QTEST reading that row's columns.
class ViewMenuTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The menu bar's titles must stay fixed, and no two View items may share an access key, so Alt+V
  // followed by a letter is never ambiguous.
  void viewMenuKeepsEveryOtherAccessKey() {
    Reader r;
    QStringList titles;
    for (QAction* menu : r.window.menuBar()->actions()) titles << menu->text();
    QCOMPARE(titles, QStringList({"&File", "&Edit", "&View", "Refere&nces", "&Bibles", "&Help"}));
    QSet<QChar> keys;
    int items = 0;
    auto* view = r.Child<QMenu>("mnuView");
    for (QAction* item : view->actions()) {
      if (item->isSeparator()) continue;
      ++items;
      const QString caption = item->text();
      // The key is the character after the first '&', upper-cased so that "n" and "N" clash. With
      // no '&', indexOf gives -1, so the first character counts.
      const QChar key = caption.at(caption.indexOf(u'&') + 1).toUpper();
      QVERIFY2(!keys.contains(key), qPrintable(caption));
      keys.insert(key);
    }
    // Every item its own key: the eight commands' and each pane's.
    QVERIFY(items >= 8);
    // A duplicate already failed the test, so this checks that each counted item added one key.
    QCOMPARE(keys.size(), items);
  }

  void stepsChapters_data() {
    // "from" holds the arguments of GoTo; "focus" names the control that holds the keyboard when
    // Ctrl+PgDn or Ctrl+PgUp is pressed.
    QTest::addColumn<QList<int>>("from");  // testament, book row, chapter row
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("lists");
    QTest::addColumn<QByteArray>("textStart");

    // Each row starts from a different control, showing the chapter keys work from anywhere in the
    // window. The expected text starts come from the test's Bible text as they stand.
    QTest::newRow("next within a book") << QList<int>{0, 0, 0} << int(Qt::Key_PageDown) << "lstChapters"
                                        << "Genesis 2" << "Old Testament/Genesis/2" << QByteArray("Chapter 2\r\n1 Thus");
    // Row 2 is Genesis's third and last chapter here, so the next step leaves the book.
    QTest::newRow("next into the next book") << QList<int>{0, 0, 2} << int(Qt::Key_PageDown) << "RTFPassage"
                                             << "Song of Solomon 1" << "Old Testament/Song of Solomon/1"
                                             << QByteArray("CHAPTER 1\r\n1 The song");
    QTest::newRow("previous into the book before") << QList<int>{0, 1, 0} << int(Qt::Key_PageUp) << "txtQuery"
                                                   << "Genesis 3" << "Old Testament/Genesis/3"
                                                   << QByteArray("CHAPTER 003\r\n1 Now");
    QTest::newRow("next across the testaments") << QList<int>{0, 3, 0} << int(Qt::Key_PageDown) << "txtReference"
                                                << "John 1" << "New Testament/John/1"
                                                << QByteArray("CHAPTER 1\r\n1 In the beginning was");
    // The book before John is the Old Testament's fourth, listed as "Gen". Its heading and list
    // item keep that name, while its text is Genesis's.
    QTest::newRow("previous across the testaments") << QList<int>{1, 0, 0} << int(Qt::Key_PageUp) << "lstBooks"
                                                    << "Gen 1" << "Old Testament/Gen/1"
                                                    // as a click shows it: its name finds Genesis first
                                                    << QByteArray("CHAPTER 1\r\n1 In the beginning God");
    // At either end of the Bible the key leaves the passage, heading and lists as they were.
    QTest::newRow("no chapter before Genesis 1") << QList<int>{0, 0, 0} << int(Qt::Key_PageUp) << "lstChapters"
                                                 << "Genesis 1" << "Old Testament/Genesis/1"
                                                 << QByteArray("CHAPTER 1\r\n1 In the beginning God");
    QTest::newRow("no chapter after the last book") << QList<int>{1, 1, 0} << int(Qt::Key_PageDown) << "lstChapters"
                                                    << "Jude 1" << "New Testament/Jude/1"
                                                    << QByteArray("CHAPTER 1\r\n1 Jude");
  }
  void stepsChapters() {
    QFETCH(QList<int>, from);
    QFETCH(int, key);
    QFETCH(QString, focus);
    Reader r;
    r.GoTo(from[0], from[1], from[2]);
    r.Child<QWidget>(qPrintable(focus))->setFocus(Qt::OtherFocusReason);
    // Only Ctrl with the page key is pressed; plain PgDn or PgUp would be left to the focused
    // control.
    r.Key(key, Qt::ControlModifier);
    QTEST(r.Heading(), "heading");
    QTEST(r.Lists(), "lists");
    QFETCH(QByteArray, textStart);
    // On failure the message shows the first 60 bytes of what the view holds.
    QVERIFY2(r.Text().startsWith(textStart), r.Text().left(60).constData());
    // An empty message list shows the step raised no error or notice.
    QCOMPARE(r.services.messages, QStringList());
  }

  // The step is from the passage shown, wherever the lists stand: with
  // Update Books List off a lookup leaves them, and going back puts them
  // where they stood then.
  void stepsFromThePassageShownNotTheLists_data() {
    // Each move is a word and its argument: "john N" picks John chapter N in the lists, "lookup"
    // and "search" (a word search) use their argument as the query, "entry" puts the caret on a
    // search result, and "back" and "forward" press Alt+Left and Alt+Right.
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QByteArray>("textStart");
    const QByteArray john1("CHAPTER 1\r\n1 In the beginning was"), john3("CHAPTER 3\r\n1 John three verse 1.");
    // Every row leaves the lists on a chapter other than the one shown. The expected heading
    // therefore tells whether the step started from the passage or from the lists.
    QTest::newRow("a lookup of the chapter before the lists'")
        << QStringList{"john 3", "lookup john 2"} << "Ctrl+PgDn" << "John 3" << john3;
    QTest::newRow("a lookup of the chapter after the lists'")
        << QStringList{"john 1", "lookup john 2"} << "Ctrl+PgUp" << "John 1" << john1;
    QTest::newRow("a verse looked up") << QStringList{"john 3", "lookup john 2:1"} << "Ctrl+PgDn" << "John 3" << john3;
    QTest::newRow("View › Next Chapter after a lookup")
        << QStringList{"john 3", "lookup john 2"} << "View N" << "John 3" << john3;
    QTest::newRow("View › Previous Chapter after a lookup")
        << QStringList{"john 1", "lookup john 2"} << "View P" << "John 1" << john1;
    QTest::newRow("a search line") << QStringList{"john 3", "search marriage", "entry John 2:1"} << "Ctrl+PgDn"
                                   << "John 3" << john3;
    QTest::newRow("Alt+Left to a lookup")
        << QStringList{"john 3", "lookup john 2", "john 1", "back"} << "Ctrl+PgDn" << "John 3" << john3;
    QTest::newRow("Alt+Right to a lookup")
        << QStringList{"john 3", "lookup john 2", "back", "forward"} << "Ctrl+PgDn" << "John 3" << john3;
  }
  void stepsFromThePassageShownNotTheLists() {
    QFETCH(QStringList, moves);
    QFETCH(QString, command);
    Reader r;
    for (const QString& move : moves) {
      // section(' ', 1) keeps everything after the first blank: "lookup john 2:1" gives "john
      // 2:1", and "john 3" gives "3", which is row 2.
      const QString argument = move.section(u' ', 1);
      if (move.startsWith(QLatin1String("john "))) r.GoTo(1, 0, argument.toInt() - 1);
      else if (move.startsWith(QLatin1String("lookup "))) r.Lookup(argument);
      else if (move.startsWith(QLatin1String("search "))) r.Search(argument, true);
      else if (move.startsWith(QLatin1String("entry "))) r.CaretOnEntry(qPrintable(argument));
      else if (move == QLatin1String("back")) r.Key(Qt::Key_Left, Qt::AltModifier);
      else if (move == QLatin1String("forward")) r.Key(Qt::Key_Right, Qt::AltModifier);
      else QFAIL(qPrintable(move));
    }
    // Recorded so that a command which changes nothing fails even when the shown chapter happens
    // to equal the expected one.
    const QString shown = r.Heading();
    if (command.startsWith(QLatin1String("View "))) {
      // Alt+V opens the View menu as a popup. Its N and P access keys pick the next and previous
      // chapter items.
      r.Key(Qt::Key_V, Qt::AltModifier);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu && menu->objectName() == QLatin1String("mnuView"));
      QTest::keyClick(menu, command.endsWith(u'N') ? Qt::Key_N : Qt::Key_P);
    } else {
      r.Key(command == QLatin1String("Ctrl+PgDn") ? Qt::Key_PageDown : Qt::Key_PageUp, Qt::ControlModifier);
    }
    QVERIFY2(r.Heading() != shown, qPrintable(shown));
    QTEST(r.Heading(), "heading");
    QFETCH(QByteArray, textStart);
    QVERIFY2(r.Text().startsWith(textStart), r.Text().left(60).constData());
    // After the step, the lists follow the passage: a heading "John 3" gives "3" and so "New
    // Testament/John/3".
    QCOMPARE(r.Lists(), QStringLiteral("New Testament/John/") + r.Heading().section(u' ', 1));
    QCOMPARE(r.services.messages, QStringList());
  }

  void zoomsWithinLimitsAndRemembersTheSize() {
    Reader r;
    const QFont headingFont = r.Child<QLabel>("lblBook")->font();
    const QFont listFont = r.Books()->font();
    // Only the passage's font is zoomed. The heading and list fonts taken above must come out
    // unchanged.
    QCOMPARE(r.Points(), 9.75);
    r.View()->SetFocus();
    r.Key(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(r.Points(), 11.0);
    // Ctrl+= is accepted so that zooming in needs no Shift. After the first step from 9.75 to 11,
    // each step adds one point.
    r.Key(Qt::Key_Equal, Qt::ControlModifier);  // the plus key without Shift
    QCOMPARE(r.Points(), 12.0);
    // Thirty steps reach well past the top, and the size stops at 48.
    for (int i = 0; i < 30; ++i) r.Key(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(r.Points(), 48.0);
    // The zoom keys are pressed from the reference entry to show they work away from the view and
    // type nothing there.
    r.Reference()->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 30; ++i) r.Key(Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(r.Points(), 6.0);
    // Ctrl+0 goes back to the opening 9.75 whatever the current size.
    r.Key(Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(r.Points(), 9.75);
    QCOMPARE(r.Reference()->text(), QString());  // the keys typed nothing

    // Ctrl+wheel over the text: one notch, one step; a plain wheel scrolls.
    QWidget* viewport = r.View()->viewport();
    const QPointF centre = viewport->rect().center();
    // An angle delta of 120 in Qt's eighths of a degree is one wheel notch. The pixel delta is
    // left empty.
    QWheelEvent up(centre, viewport->mapToGlobal(centre), {}, {0, 120}, Qt::NoButton, Qt::ControlModifier,
                   Qt::NoScrollPhase, false);
    // Sent to the viewport, which is where a real wheel event over the text arrives.
    QApplication::sendEvent(viewport, &up);
    QCOMPARE(r.Points(), 11.0);
    QWheelEvent plain(centre, viewport->mapToGlobal(centre), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // The same notch without Ctrl scrolls and must leave the size at 11.
    QApplication::sendEvent(viewport, &plain);
    QCOMPARE(r.Points(), 11.0);
    QCOMPARE(r.Child<QLabel>("lblBook")->font(), headingFont);
    QCOMPARE(r.Books()->font(), listFont);

    // The next window of the same user opens at that size.
    vl::test::TestedMainWindow next(r.services);
    QVERIFY(next.Form_Load());
    QCOMPARE(next.Passage()->font().pointSizeF(), 11.0);
  }

  void aDamagedZoomSettingGivesTheNormalSize() {
    Reader first;
    // The settings folder may not exist yet, and the file cannot be opened for writing without it.
    QDir().mkpath(QFileInfo(first.services.settingsFile).path());
    QFile file(first.services.settingsFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 480 points is far beyond the 48 the keys allow. On load it must give way to the opening 9.75
    // rather than being used or clamped.
    file.write("[PassageView]\nPointSize=480\n");
    file.close();
    vl::test::TestedMainWindow next(first.services);
    QVERIFY(next.Form_Load());
    QCOMPARE(next.Passage()->font().pointSizeF(), 9.75);
  }

  void backAndForwardRestorePassagesCaretsAndLists() {
    Reader r;
    // With Update Books List on, a lookup moves the lists. This lets the test check that back and
    // forward put them where each passage left them.
    r.UpdateList()->setChecked(true);
    r.GoTo(0, 0, 1);  // Genesis 2
    // History so far: Genesis 1, then Genesis 2 with its caret at 120, then the lookup of John
    // 3:16, then the search with its caret at 200.
    r.View()->SetSelStart(120);
    r.Lookup(QStringLiteral("john 3:16"));  // moves the lists to John 3
    QCOMPARE(r.Lists(), QStringLiteral("New Testament/John/3"));
    r.Search(QStringLiteral("love"), true);
    const QByteArray results = r.Text();
    r.View()->SetSelStart(200);

    r.Key(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(r.Heading(), QStringLiteral("JOHN 3:16"));
    // A verse lookup shows that verse alone.
    QCOMPARE(r.Text(), QByteArray("16 For God so loved the world, that he gave his only begotten Son.\r\n"));
    QCOMPARE(r.Lists(), QStringLiteral("New Testament/John/3"));
    r.Key(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(r.Heading(), QStringLiteral("Genesis 2"));
    QVERIFY(r.Text().startsWith("Chapter 2\r\n"));
    QCOMPARE(r.View()->SelStart(), 120);
    QCOMPARE(r.Lists(), QStringLiteral("Old Testament/Genesis/2"));
    r.Key(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(r.Heading(), QStringLiteral("Genesis 1"));  // the window opened on it
    // At the oldest passage, going back changes nothing.
    r.Key(Qt::Key_Left, Qt::AltModifier);               // nothing before it
    QCOMPARE(r.Heading(), QStringLiteral("Genesis 1"));

    // Two steps forward from Genesis 1 pass Genesis 2 and reach the lookup, whose lists were John
    // 3.
    r.Key(Qt::Key_Right, Qt::AltModifier);
    r.Key(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(r.Lists(), QStringLiteral("New Testament/John/3"));
    r.Key(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(r.Heading(), QStringLiteral("5 matches were found"));
    QCOMPARE(r.Text(), results);
    QCOMPARE(r.View()->SelStart(), 200);
    // Going forward to a search restores its marks as well as its text and caret.
    QCOMPARE(r.View()->Marks(), r.ExpectedMarks(QStringLiteral("love"), true));
    r.Key(Qt::Key_Right, Qt::AltModifier);  // nothing after it
    QCOMPARE(r.Heading(), QStringLiteral("5 matches were found"));

    // A passage shown after going back drops the ones ahead.
    r.Key(Qt::Key_Left, Qt::AltModifier);
    // Stepping to a new chapter from a point back in history discards the search ahead of it, so
    // forward then does nothing.
    r.Key(Qt::Key_PageDown, Qt::ControlModifier);  // John 3 has no next: 1John 1
    QCOMPARE(r.Heading(), QStringLiteral("1John 1"));
    r.Key(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(r.Heading(), QStringLiteral("1John 1"));
    r.Key(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(r.Heading(), QStringLiteral("JOHN 3:16"));
    QCOMPARE(r.services.messages, QStringList());
  }

  void anOlderSearchIsSearchedAgainOnTheWayBack() {
    Reader r;
    // A plain search of "love", then a word search of "beginning", then a lookup, so going back
    // crosses two searches of different kinds.
    r.Search(QStringLiteral("love"), false);
    const QByteArray loveResults = r.Text();
    r.Search(QStringLiteral("beginning"), true);
    const QByteArray beginningResults = r.Text();
    r.Lookup(QStringLiteral("gen 1"));
    r.Key(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(r.Text(), beginningResults);
    // The marks follow each search's own kind: word-search marks here, plain-search marks for
    // "love".
    QCOMPARE(r.View()->Marks(), r.ExpectedMarks(QStringLiteral("beginning"), true));
    r.Key(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(r.Heading(), QStringLiteral("7 matches were found"));
    QCOMPARE(r.Text(), loveResults);
    QCOMPARE(r.View()->Marks(), r.ExpectedMarks(QStringLiteral("love"), false));
    // Its hits came back too: Ctrl+Enter opens one.
    r.CaretOnEntry("Jude 1:2");
    // Ctrl+Return only opens a hit the view knows of. Reaching Jude 1 shows the restored page is a
    // working result list, not just its text.
    r.Key(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(r.Heading(), QStringLiteral("Jude 1"));
  }

  void marksCoverEveryOccurrenceAndOnlyThose_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("wordSearch");
    QTest::addColumn<int>("count");
    // A word search marks only hits at word starts (5); a plain search also marks hits inside
    // words (7).
    QTest::newRow("word search: word beginnings, not GLOVE") << "love" << true << 5;
    QTest::newRow("plain search: inside words too") << "love" << false << 7;
    // A count of -1 leaves the number of hits unchecked, since a single letter's count depends on
    // the whole text.
    QTest::newRow("plain search: a single letter") << "e" << false << -1;
    QTest::newRow("nothing found marks nothing") << "zebra" << false << 0;
  }
  void marksCoverEveryOccurrenceAndOnlyThose() {
    QFETCH(QString, query);
    QFETCH(bool, wordSearch);
    QFETCH(int, count);
    Reader r;
    r.Search(query, wordSearch);
    const QString shownBefore = r.View()->toPlainText();
    const std::vector<vl::TextSpan> expected = r.ExpectedMarks(query, wordSearch);
    QCOMPARE(r.View()->Marks(), expected);
    // Whatever the count, each mark must equal a hit from the independent scan in ExpectedMarks.
    if (count >= 0) QCOMPARE(static_cast<int>(expected.size()), count);
    for (const vl::TextSpan& mark : r.View()->Marks()) {
      // Every mark, cut from the text and upper-cased, equals the trimmed query. A word-search
      // mark therefore holds no blank.
      QCOMPARE(QString::fromStdString(r.View()->Text().substr(mark.start, mark.length)).toUpper(),
               query.trimmed().toUpper());
    }
    // The marks are drawn over the text; the text is the same.
    QCOMPARE(r.View()->toPlainText(), shownBefore);
    // Text() ends lines with CR LF while the widget's plain text uses LF. Once the CRs are dropped
    // the lengths agree, so the marks added no characters.
    QCOMPARE(r.View()->toPlainText().size(), QString::fromLatin1(r.Text()).replace("\r\n", "\n").size());
    r.Lookup(QStringLiteral("gen 1"));
    // Showing a lookup drops the search's marks.
    QVERIFY(r.View()->Marks().empty());
  }

  void ctrlEnterOpensTheChapterOfAResult_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("lists");
    QTest::addColumn<QByteArray>("atCaret");
    // "atCaret" is what must follow the caret once the chapter opens: the verse of the chosen
    // line, or the line itself where it has no verse number.
    QTest::newRow("a verse") << "Genesis 1:4 And" << "Genesis 1" << "Old Testament/Genesis/1"
                             << QByteArray("4 And God saw");
    QTest::newRow("a line without a verse number") << "Genesis 1:Love" << "Genesis 1" << "Old Testament/Genesis/1"
                                                   << QByteArray("Love stands");
    QTest::newRow("another book") << "Song of Solomon 1:2" << "Song of Solomon 1" << "Old Testament/Song of Solomon/1"
                                  << QByteArray("2 Let him kiss");
    QTest::newRow("a later chapter in the other testament") << "John 3:16" << "John 3" << "New Testament/John/3"
                                                            << QByteArray("16 For God so loved");
  }
  void ctrlEnterOpensTheChapterOfAResult() {
    QFETCH(QString, entry);
    Reader r;
    // Starting from 1John 1 means every row's target lies in another book, so the lists must move.
    r.GoTo(1, 1, 0);  // 1John 1: the lists must move
    r.Search(QStringLiteral("love"), false);
    r.CaretOnEntry(qPrintable(entry));
    r.Key(Qt::Key_Return, Qt::ControlModifier);
    QTEST(r.Heading(), "heading");
    QTEST(r.Lists(), "lists");
    QFETCH(QByteArray, atCaret);
    QVERIFY2(r.Text().mid(r.View()->SelStart()).startsWith(atCaret), r.Text().mid(r.View()->SelStart(), 30).constData());
    QCOMPARE(r.services.messages, QStringList());
    // Back returns to the results, the caret on the line opened.
    r.Key(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(r.Heading(), QStringLiteral("7 matches were found"));
    // CaretOnEntry put the caret three characters into the entry. Stepping back three from the
    // restored caret must land on the entry's start.
    QVERIFY(r.Text().mid(r.View()->SelStart() - 3).startsWith(entry.toLatin1()));
  }

  void aResultBeforeTheFirstHeadingOpensNothing() {
    Reader r;
    r.GoTo(1, 1, 0);  // 1John 1: the lists must stay there
    r.Search(QStringLiteral("love"), false);
    const QByteArray results = r.Text();
    // This entry lies before any chapter heading of the results, so there is no chapter to open.
    r.CaretOnEntry("Genesis :The first book");
    // The keypad's Enter, with KeypadModifier, must act like Return.
    r.Key(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(r.services.messages.size(), 1);
    // Exactly one message is shown, and the passage, results and lists stay as they were.
    QVERIFY(r.services.messages.front().contains(QStringLiteral("no chapter")));
    QCOMPARE(r.Heading(), QStringLiteral("7 matches were found"));
    QCOMPARE(r.Text(), results);
    QCOMPARE(r.Lists(), QStringLiteral("New Testament/1John/1"));
  }

  void ctrlEnterOutsideAResultDoesNothing() {
    Reader r;
    r.View()->SetFocus();
    // The caret sits in a plain chapter rather than in search results.
    r.View()->SetSelStart(20);
    // Ctrl+Return is a no-op there: the passage and caret stay put and no message is shown.
    r.Key(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(r.Heading(), QStringLiteral("Genesis 1"));
    QCOMPARE(r.View()->SelStart(), 20);
    QCOMPARE(r.services.messages, QStringList());
  }

  // By the right button over the result, and by the menu key with the
  // caret in it: each reaches the view by its own way.
  void theContextMenuOpensTheResultUnderTheMouse_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("right button") << true;
    QTest::newRow("menu key") << false;
  }

  void theContextMenuOpensTheResultUnderTheMouse() {
    QFETCH(bool, byMouse);
    Reader r;
    r.Search(QStringLiteral("love"), true);
    const auto at = r.View()->Text().find("Jude 1:2");
    QVERIFY(at != std::string::npos);
    QTextCursor cursor(r.View()->document());
    // The cursor's position counts in the widget's LF text, not Text()'s CR LF bytes. Adding four
    // puts it inside "Jude 1:2".
    cursor.setPosition(r.View()->toPlainText().indexOf(QStringLiteral("Jude 1:2")) + 4);
    // The centre of the caret's rectangle in viewport coordinates is where the click or menu event
    // will point.
    const QPoint point = r.View()->cursorRect(cursor).center();
    bool triggered = false;
    // The timer runs once events are next processed, while the context menu is the active popup.
    // It closes the menu and triggers Open Chapter only if that item is enabled. Otherwise
    // "triggered" stays false and the test fails.
    QTimer::singleShot(0, [&triggered] {
      QWidget* popup = QApplication::activePopupWidget();
      if (!popup) return;
      if (auto* open = popup->findChild<QAction*>(QStringLiteral("mnuContextOpenChapter")); open && open->isEnabled()) {
        popup->close();
        open->trigger();
        triggered = true;
      } else {
        popup->close();
      }
    });
    if (byMouse) {
      // Through the window system, where Qt makes a menu event of the click
      // for the widget under the mouse: the view's viewport.
      QTest::mouseClick(r.window.windowHandle(), Qt::RightButton, {}, r.View()->viewport()->mapTo(&r.window, point));
    } else {
      // The desktop's menu key: Qt sends the event to the focused view, at its caret.
      r.View()->setFocus(Qt::OtherFocusReason);
      r.View()->setTextCursor(cursor);
      // Queried from the view after the cursor is set, so the menu key's event points at the caret
      // as the desktop would send it.
      const QPoint caret = r.View()->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
      QContextMenuEvent event(QContextMenuEvent::Keyboard, caret, r.View()->mapToGlobal(caret));
      // Sent to the view itself, not its viewport, since that is where Qt delivers the menu key's
      // event to the focused view.
      QApplication::sendEvent(r.View(), &event);
    }
    QVERIFY(triggered);
    QCOMPARE(r.Heading(), QStringLiteral("Jude 1"));
    // The opened chapter's caret sits on verse 2, the hit that was under the point.
    QVERIFY(r.Text().mid(r.View()->SelStart()).startsWith("2 Mercy"));
  }

  void windowPlaceAndSizeAreRemembered() {
    Reader r;
    // Closing the window stores its place, which the next window sharing the services reads back.
    r.window.setGeometry(120, 90, 700, 520);
    const QRect placed = r.window.geometry();
    r.window.close();
    vl::test::TestedMainWindow next(r.services);
    QVERIFY(next.Form_Load());
    QCOMPARE(next.geometry().size(), placed.size());
    QCOMPARE(next.geometry().topLeft(), placed.topLeft());
  }

  void aDarkPaletteGivesADarkViewAndAReadableHeading() {
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(25, 25, 25));
    dark.setColor(QPalette::Text, QColor(235, 235, 235));
    // The palette is set before the Reader is built, so the window is created under the dark
    // colours.
    QApplication::setPalette(dark);
    Reader r;
    r.Search(QStringLiteral("love"), true);
    const QPalette view = r.View()->palette();
    // Lightness runs from 0 to 255. The view's base must be dark and its text light.
    QVERIFY(view.color(QPalette::Base).lightness() < 80);
    QVERIFY(view.color(QPalette::Text).lightness() > 180);
    const QPalette heading = r.Child<QLabel>("lblBook")->palette();
    // The heading's text and background must differ in lightness by more than 150, so it stays
    // readable on the dark window.
    QVERIFY(qAbs(heading.color(QPalette::WindowText).lightness() - heading.color(QPalette::Window).lightness()) > 150);
    // Restored so that tests run after this one see the original palette.
    QApplication::setPalette(light);
  }
};

// QTEST_MAIN supplies main and the application object for the tests. The moc include is needed
// because a Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(ViewMenuTest)
#include "view_menu_test.moc"

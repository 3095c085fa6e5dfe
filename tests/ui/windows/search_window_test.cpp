// Keyword searches run from the main window: the entries and the count
// heading, focus and caret afterwards, and the two failure messages.

#include "main_window_harness.h"

using vl::test::MainWindowHarness;

namespace {

// Each entry is followed by a blank line, so Entries({"a"}) gives "a\r\n\r\n", and an empty list
// gives an empty array, the text of a view with no results.
QByteArray Entries(std::initializer_list<const char*> entries) {
  QByteArray text;
  for (const char* entry : entries) text += QByteArray(entry) + "\r\n\r\n";
  return text;
}

// Result lines are book, chapter, colon, then the line. A line before any chapter has no chapter
// number, and kLineStart has no verse number before its first word.
const char* const kBeforeHeading = "Genesis :The first book of Moses: told with love, before any chapter.";
const char* const kSpokeOfLove = "Genesis 1:4 And God saw the light, that it was good, and spoke of love.";
// GLOVE holds "love", but not at the start of a word.
const char* const kGlove = "Genesis 1:5 And God called the light Day, and he put on a GLOVE.";
const char* const kLineStart = "Genesis 1:Love stands at the start of this line.";
const char* const kSong = "Song of Solomon 1:2 Let him kiss me; thy love is better than wine.";
// "loved" is found by the word search, so a word search matches at a word start, not only a whole
// word.
const char* const kJohn = "John 3:16 For God so loved the world, that he gave his only begotten Son.";
const char* const kJude = "Jude 1:2 Mercy unto you, and peace, and love, be multiplied.";

// The overflow message must match this text exactly.
const QString kTooMany = QStringLiteral("There were too many results to List!!!  Try to modify your search query");

}  // namespace

class SearchWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void searchCases_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("wordSearch");
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QString>("heading");

    const QByteArray wordLove = Entries({kBeforeHeading, kSpokeOfLove, kSong, kJohn, kJude});
    // Five of the seven lines with "love" match: kGlove and kLineStart are left out.
    QTest::newRow("word: love at word starts, not GLOVE nor line start")
        << "love" << true << wordLove << "5 matches were found";
    // A word search trims the query, and its letter case does not matter.
    QTest::newRow("word: blanks around the query change nothing") << " love " << true << wordLove << "5 matches were found";
    QTest::newRow("word: letter case of the query does not matter") << "LoVe" << true << wordLove << "5 matches were found";
    QTest::newRow("word: GLOVE") << "GLOVE" << true << Entries({kGlove}) << "1 matches were found";
    QTest::newRow("plain: love inside words and at line start")
        << "love" << false << Entries({kBeforeHeading, kSpokeOfLove, kGlove, kLineStart, kSong, kJohn, kJude})
        << "7 matches were found";
    // A plain search keeps the blanks: " love " occurs only in kSong, since the other lines follow
    // "love" with a comma or a full stop.
    QTest::newRow("plain: blanks typed around stay in the query")
        << " love " << false << Entries({kSong}) << "1 matches were found";
    // Each chapter heading line is listed under its own chapter, with no verse number, in every
    // book including Lamentationsabc and Gen.
    QTest::newRow("plain: chapter lines carry their own chapter")
        << "chapter" << false
        << Entries({kBeforeHeading, "Genesis 1:CHAPTER 1", "Genesis 2:Chapter 2", "Genesis 3:CHAPTER 003",
                    "Song of Solomon 1:CHAPTER 1", "Lamentationsabc 1:CHAPTER 1", "Gen 1:CHAPTER 1", "John 1:CHAPTER 1",
                    "John 2:CHAPTER 2", "John 3:CHAPTER 3", "1John 1:CHAPTER 1", "Jude 1:CHAPTER 1"})
        << "12 matches were found";
    // Only the pre-chapter line matches, through its word "chapter"; no heading line counts in a
    // word search.
    QTest::newRow("word: chapter lines never match") << "chapter" << true << Entries({kBeforeHeading})
                                                     << "1 matches were found";
    QTest::newRow("word: a word after punctuation is not found") << "beginning" << true
                                                                  << Entries({"Genesis 1:1 In the beginning God created "
                                                                              "the heaven and the earth.",
                                                                              "John 1:1 In the beginning was the Word.",
                                                                              "John 1:2 The same was in the beginning "
                                                                              "with God."})
                                                                  << "3 matches were found";
    // With no match the view is empty, yet the heading still reports a count of 0.
    QTest::newRow("nothing matches") << "zebra" << true << QByteArray() << "0 matches were found";
    // "Gen" cannot be reached by its name, yet its lines are still searched.
    QTest::newRow("book unreachable by name is still searched")
        << "reached" << true << Entries({"Gen 1:1 This book cannot be reached by its name."}) << "1 matches were found";
    // A keyword of 1000 characters gives no match and no message.
    QTest::newRow("1000-character keyword") << QString(1000, QLatin1Char('a')) << false << QByteArray()
                                            << "0 matches were found";
  }

  void searchCases() {
    QFETCH(QString, query);
    QFETCH(bool, wordSearch);
    QFETCH(QByteArray, entries);
    QFETCH(QString, heading);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());

    h.Search(query, wordSearch);
    QCOMPARE(h.Heading(), heading);
    QCOMPARE(h.Text(), entries);
    // After any search the caret is at the start with nothing selected.
    QCOMPARE(h.View()->SelStart(), 0);
    QCOMPARE(h.View()->SelLength(), 0);
    // Enter ran the search and left nothing in the box.
    QCOMPARE(h.Query()->text(), query);
    QCOMPARE(h.services.messages, QStringList());
  }

  // The search button moves the focus from Reference to Query and selects the query. "light" gives
  // three matches.
  void buttonMovesFocusToTheKeywordBox() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.Query()->setText(QStringLiteral("light"));
    h.Reference()->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), h.Reference());

    QTest::mouseClick(h.Child<QPushButton>("cmdSearch"), Qt::LeftButton);
    QCOMPARE(h.Heading(), QStringLiteral("3 matches were found"));
    QCOMPARE(QApplication::focusWidget(), h.Query());
    QCOMPARE(h.Query()->selectedText(), QStringLiteral("light"));
    QCOMPARE(h.View()->SelStart(), 0);
  }

  void emptyQueryDoesNothing_data() {
    QTest::addColumn<QString>("query");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "    ";
  }

  void emptyQueryDoesNothing() {
    QFETCH(QString, query);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    // A caret at 5, the heading and the text are kept, to show that neither the button nor Return
    // changes them.
    h.View()->SetSelStart(5);
    const QString heading = h.Heading();
    const QByteArray text = h.Text();
    h.Query()->setText(query);
    h.Reference()->setFocus(Qt::OtherFocusReason);

    // click() presses the button without the mouse taking the focus to it.
    h.Child<QPushButton>("cmdSearch")->click();
    QCOMPARE(h.Heading(), heading);
    QCOMPARE(h.Text(), text);
    QCOMPARE(h.View()->SelStart(), 5);
    QCOMPARE(QApplication::focusWidget(), h.Reference());
    // Return in the box does nothing either, and leaves the blanks in the box.
    QTest::keyClick(h.Query(), Qt::Key_Return);
    QCOMPARE(h.Heading(), heading);
    QCOMPARE(h.Query()->text(), query);
    QCOMPARE(h.services.messages, QStringList());
  }

  void tooManyResults_data() {
    QTest::addColumn<int>("room");  // characters beyond the entries that fit
    // The number of whole entries the view's capacity holds before the search overflows.
    QTest::addColumn<int>("fitting");
    QTest::newRow("room for none") << 0 << 0;
    QTest::newRow("room for two and a bit") << 2 << 2;
    QTest::newRow("exactly four fit") << 0 << 4;
  }

  void tooManyResults() {
    QFETCH(int, room);
    QFETCH(int, fitting);
    const QByteArray all[] = {Entries({kBeforeHeading}), Entries({kSpokeOfLove}), Entries({kSong}), Entries({kJohn}),
                              Entries({kJude})};
    QByteArray kept;
    for (int i = 0; i < fitting; ++i) kept += all[i];

    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    // The capacity is the size of the entries that fit plus room, so a part of the next entry
    // never gets in.
    h.View()->SetCapacity(static_cast<std::size_t>(kept.size() + room));
    h.Search(QStringLiteral("love"), true);
    QCOMPARE(h.services.messages, QStringList{kTooMany});
    QCOMPARE(h.Text(), kept);
    // The heading counts one more than fitted, with a plus: with four fitting it reads "5+",
    // though "love" has only five matches.
    QCOMPARE(h.Heading(), QStringLiteral("%1+ matches were found").arg(fitting + 1));
    // The caret stays where the last entry that fitted left it.
    QCOMPARE(h.View()->SelStart(), kept.size());

    // The next search, with room enough, works as normal.
    h.View()->SetCapacity(vl::PassageView::kDefaultCapacity);
    h.Search(QStringLiteral("love"), true);
    QCOMPARE(h.Heading(), QStringLiteral("5 matches were found"));
    // A search that fits adds no message, so only the first one remains.
    QCOMPARE(h.services.messages.size(), 1);
  }

  void missingBookFile() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    const QByteArray lamentations = h.data.Read(QStringLiteral("ot/lamentationsabc.txt"));
    h.data.Remove(QStringLiteral("ot/lamentationsabc.txt"));

    h.Search(QStringLiteral("love"), true);
    QCOMPARE(h.services.messages, QStringList{QStringLiteral("Err #53 ocurred(File not found)")});
    // What was found before the missing book stays.
    QCOMPARE(h.Text(), Entries({kBeforeHeading, kSpokeOfLove, kSong}));
    QCOMPARE(h.Heading(), QString());

    // A lookup and a chapter display still work.
    h.Lookup(QStringLiteral("jude 1:2"));
    QCOMPARE(h.Heading(), QStringLiteral("JUDE 1:2"));
    QCOMPARE(h.Text(), QByteArray("2 Mercy unto you, and peace, and love, be multiplied.\r\n\r\n"));
    // Chapter row 1 is the second chapter, so the heading reads "Genesis 2".
    MainWindowHarness::ClickRow(h.Chapters(), 1);
    QCOMPARE(h.Heading(), QStringLiteral("Genesis 2"));

    // The same search fails the same way until the book is back.
    h.Search(QStringLiteral("love"), true);
    // Each failed search adds one more message of the same text.
    QCOMPARE(h.services.messages.size(), 2);
    QCOMPARE(h.services.messages.last(), QStringLiteral("Err #53 ocurred(File not found)"));
    h.data.Write(QStringLiteral("ot/lamentationsabc.txt"), lamentations);
    h.Search(QStringLiteral("love"), true);
    QCOMPARE(h.Heading(), QStringLiteral("5 matches were found"));
    // With the book back, the search succeeds and adds no message.
    QCOMPARE(h.services.messages.size(), 2);
  }
};

// QTEST_MAIN makes the main function that runs each private slot. The .moc include builds the
// Q_OBJECT class defined in this file.
QTEST_MAIN(SearchWindowTest)
#include "search_window_test.moc"

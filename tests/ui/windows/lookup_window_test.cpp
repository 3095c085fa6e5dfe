// Reference lookups typed into the main window: heading and passage, Enter in
// the reference box, and how the lists follow with "Update Books List".

#include <QToolTip>

#include "core/store/book_forms.h"
#include "main_window_harness.h"
#include "mini_bible.h"
#include "ui/kit/qt_text.h"

using vl::test::MainWindowHarness;

namespace {

// Ends each line with CR LF, as the passage text ends its lines; an empty string adds a bare CR
// LF, so Lines({"a", ""}) gives "a\r\n\r\n".
QByteArray Lines(std::initializer_list<const char*> lines) {
  QByteArray text;
  for (const char* line : lines) text += QByteArray(line) + "\r\n";
  return text;
}

// The whole of chapter 1 as the view holds it, with the "CHAPTER 1" heading line and lines that
// carry no verse number.
QByteArray GenesisOne() {
  return Lines({"CHAPTER 1", "1 In the beginning God created the heaven and the earth.",
                "2 And the earth was without form, and void;", "and darkness was upon the face of the deep.",
                "3 And God said, Let there be light: and there was light.",
                "4 And God saw the light, that it was good, and spoke of love.",
                "5 And God called the light Day, and he put on a GLOVE.", "6 And God said, Let there be a firmament.",
                "7 And God made the firmament.", "8 And God called the firmament Heaven.",
                "9 And God said, Let the waters be gathered together.", "10 And God called the dry land Earth.",
                "11 And God said, Let the earth bring forth grass.", "12 And the earth brought forth grass.",
                "Love stands at the start of this line."});
}

// Its heading line is "CHAPTER 003", yet choosing chapter 3 from the list shows this text under
// the heading Genesis 3.
QByteArray GenesisThree() {
  return Lines({"CHAPTER 003", "1 Now the serpent was more subtil than any beast.",
                "2 And the woman said unto the serpent.", "3 But of the fruit of the tree."});
}

// Verses of John 3 used in the one-verse and range expectations below.
const char* const kJohn16 = "16 For God so loved the world, that he gave his only begotten Son.";
const char* const kJohn17 = "17 For God sent not his Son into the world to condemn the world.";
const char* const kJohn18 = "18 He that believeth on him is not condemned.";

}  // namespace

class LookupWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // How a reference is read is the core lookup's table; these rows show that
  // Enter and the button put what the lookup gives in the heading and view.
  void referenceCases_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QByteArray>("passage");

    // A book typed alone reads as its chapter 1, and the heading is upper-cased.
    QTest::newRow("book alone is chapter 1") << "gen" << "GENESIS 1" << GenesisOne();
    // A range ends with an extra empty line, where a single verse does not.
    QTest::newRow("range") << "john 3:16-18" << "JOHN 3:16-18" << Lines({kJohn16, kJohn17, kJohn18, ""});
    // An unknown book still gives a heading, built from what was typed, and an empty passage.
    QTest::newRow("unknown book") << "xyz 2" << "XYZ 2" << QByteArray();
  }

  void referenceCases() {
    QFETCH(QString, typed);
    QFETCH(QString, heading);
    QFETCH(QByteArray, passage);
    MainWindowHarness h;
    QVERIFY(h.loaded);
    QVERIFY(h.ShowActive());

    h.Lookup(typed);
    QCOMPARE(h.Heading(), heading);
    QCOMPARE(h.Text(), passage);
    // Enter ran the lookup and left nothing in the box.
    QCOMPARE(h.Reference()->text(), typed);
    QCOMPARE(h.services.messages, QStringList());

    // The button repeats the same lookup.
    h.View()->SetText("stale");
    QTest::mouseClick(h.Child<QPushButton>("cmdGet"), Qt::LeftButton);
    QCOMPARE(h.Heading(), heading);
    QCOMPARE(h.Text(), passage);
  }

  void listsStayWhenUpdateIsUnchecked() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    // Counts of handler runs, taken before the lookup so the difference can be checked.
    const auto before = h.window.Runs();
    h.Lookup("john 3:16");
    QCOMPARE(h.Heading(), QStringLiteral("JOHN 3:16"));
    QCOMPARE(h.Testaments()->currentIndex(), 0);
    QCOMPARE(MainWindowHarness::CurrentText(h.Books()), QStringLiteral("Genesis"));
    QCOMPARE(MainWindowHarness::CurrentText(h.Chapters()), QStringLiteral("1"));
    // With Update Books List unchecked, the lookup leaves the lists at Genesis 1 and runs no
    // chapter handler.
    QCOMPARE(h.window.Runs().chapters, before.chapters);
  }

  void updateListMovesToTheOtherTestament_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QByteArray>("passage");
    QTest::addColumn<QString>("chapter");
    // The chapter column is the text of the chapter row the list should end on.
    QTest::newRow("one verse") << "john 3:16" << "JOHN 3:16" << Lines({kJohn16}) << "3";
    QTest::newRow("range") << "jo 3:17-18" << "JOHN 3:17-18" << Lines({kJohn17, kJohn18, ""}) << "3";
    QTest::newRow("whole chapter") << "john 2" << "JOHN 2"
                                   << Lines({"CHAPTER 2", "1 And the third day there was a marriage in Cana.",
                                             "2 And both Jesus was called."})
                                   << "2";
  }

  void updateListMovesToTheOtherTestament() {
    QFETCH(QString, typed);
    QFETCH(QString, heading);
    QFETCH(QByteArray, passage);
    QFETCH(QString, chapter);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    // Checked by a real click, so that the check box reacts as it does for a user.
    QTest::mouseClick(h.UpdateList(), Qt::LeftButton);
    QVERIFY(h.UpdateList()->isChecked());
    const auto before = h.window.Runs();

    h.Lookup(typed);
    QCOMPARE(h.Testaments()->currentIndex(), 1);
    QCOMPARE(MainWindowHarness::CurrentText(h.Books()), QStringLiteral("John"));
    QCOMPARE(MainWindowHarness::CurrentText(h.Chapters()), chapter);
    // Each list refilled once and the chapter shown once on the way; the
    // lookup's own heading and text come last.
    QCOMPARE(h.window.Runs().testaments, before.testaments + 1);
    QCOMPARE(h.window.Runs().books, before.books + 1);
    QCOMPARE(h.window.Runs().chapters, before.chapters + 1);
    QCOMPARE(h.Heading(), heading);
    QCOMPARE(h.Text(), passage);
    QCOMPARE(h.services.messages, QStringList());
  }

  // Choosing a chapter from the list runs only the chapter handler, once, even with Update Books
  // List checked.
  void chapterChosenWithUpdateCheckedRefillsNothing() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.UpdateList()->setChecked(true);
    const auto before = h.window.Runs();

    MainWindowHarness::ClickRow(h.Chapters(), 2);
    QCOMPARE(h.window.Runs().testaments, before.testaments);
    QCOMPARE(h.window.Runs().books, before.books);
    QCOMPARE(h.window.Runs().chapters, before.chapters + 1);
    QCOMPARE(h.Heading(), QStringLiteral("Genesis 3"));
    QCOMPARE(h.Text(), GenesisThree());
  }

  void reversedRangeMovesNothing() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.UpdateList()->setChecked(true);
    const auto before = h.window.Runs();

    // A range whose end comes before its start finds nothing: the heading repeats it, the view
    // stays empty and, with Update Books List checked, no list moves and no handler runs.
    h.Lookup("john 3:18-16");
    QCOMPARE(h.Heading(), QStringLiteral("JOHN 3:18-16"));
    QCOMPARE(h.Text(), QByteArray());
    QCOMPARE(h.Testaments()->currentIndex(), 0);
    QCOMPARE(MainWindowHarness::CurrentText(h.Books()), QStringLiteral("Genesis"));
    QCOMPARE(h.window.Runs().testaments, before.testaments);
    QCOMPARE(h.window.Runs().books, before.books);
    QCOMPARE(h.window.Runs().chapters, before.chapters);
  }

  void chapterTheBookLacksLeavesNoChapterSelected() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.UpdateList()->setChecked(true);
    // Jude has no chapter 7, so the lists move to Jude but no chapter row is selected.
    h.Lookup("jude 7");
    QCOMPARE(h.Testaments()->currentIndex(), 1);
    QCOMPARE(MainWindowHarness::CurrentText(h.Books()), QStringLiteral("Jude"));
    QCOMPARE(h.Chapters()->currentRow(), -1);
    QCOMPARE(h.Heading(), QStringLiteral("JUDE 7"));
    QCOMPARE(h.Text(), QByteArray());
    QCOMPARE(h.services.messages, QStringList());
  }

  // Nothing typed may crash, hang or raise a message: the heading shows what
  // was asked and the view what was found.
  void badReferences_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QByteArray>("passage");
    // Colons alone are taken as a book name, and chapter 1 is added to the heading.
    QTest::newRow("colons only") << ":::" << "::: 1" << QByteArray();
    // Typed letters reach the lookup in the code page, and come back upper-cased.
    QTest::newRow("non-ASCII book") << QString::fromUtf8("\xc3\xa9\xc3\xa8\xe2\x82\xac 1:1")
                                    << QString::fromUtf8("\xc3\x89\xc3\x88\xe2\x82\xac 1:1") << QByteArray();
    // A letter where the verse number goes is read as verse 0.
    QTest::newRow("non-ASCII verse") << QString::fromUtf8("gen 1:\xc3\xa9") << "GENESIS 1:0" << QByteArray();
  }

  void badReferences() {
    QFETCH(QString, typed);
    QFETCH(QString, heading);
    QFETCH(QByteArray, passage);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    // Set directly and sent with Return, so the typed text reaches the lookup unchanged.
    h.Reference()->setText(typed);
    QTest::keyClick(h.Reference(), Qt::Key_Return);
    QCOMPARE(h.Heading(), heading);
    QCOMPARE(h.Text(), passage);
    QCOMPARE(h.services.messages, QStringList());
    QCOMPARE(h.Reference()->text(), typed);

    // The window goes on.
    h.Lookup("gen 3:2");
    QCOMPARE(h.Heading(), QStringLiteral("GENESIS 3:2"));
  }

  // A form that several books share ('He' in Spanish) finds the first of
  // them by the book-name rule, and the reader is told at the box what else
  // it could have meant.
  void aFormOfSeveralBooksSaysWhichItCouldBe() {
    TempFolder folder("vl-ambiguous-form");
    std::vector<vl::test::MiniBook> newTestament;
    // Nineteen New Testament books named Libro0 to Libro18, each with two verses in one chapter;
    // two of them are renamed next.
    for (int row = 0; row < 19; ++row) newTestament.push_back({"Libro" + std::to_string(row), {{"1 uno", "2 dos"}}});
    newTestament[4].name = "Hechos";
    newTestament[18].name = "Hebreos";
    vl::test::WriteMiniBible(folder, "", "Reina", {{"Genesis", {{"1 principio"}}}}, newTestament);
    // The forms file gives He to two entries and Hch to only one, so He is ambiguous while Hch is
    // not.
    folder.Write(std::string(vl::kBookFormsFileName), "# Versalume book forms 1: es\n44\tHch|He\n58\tHe|Hb\n");
    // The remaining three files are written empty.
    for (const char* file : {"words.dic", "names.dic", "units.rtf"}) folder.Write(file, "");
    const vl::test::DataFolder data(vl::PathToQString(folder.Path().string()));
    MainWindowHarness h(data);
    QVERIFY(h.Start());
    h.Lookup(QStringLiteral("He 1"));
    QCOMPARE(h.Heading(), QStringLiteral("HECHOS 1"));
    // QTRY_COMPARE polls until the tooltip shows, because it is not up at once.
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("HE could be Hechos or Hebreos: HECHOS 1 is shown"));
    // A form of one book says nothing.
    QToolTip::hideText();
    h.Lookup(QStringLiteral("Hch 1"));
    QCOMPARE(h.Heading(), QStringLiteral("HECHOS 1"));
    // With no ambiguity, no tooltip comes back after the one above was hidden.
    QTRY_VERIFY(!QToolTip::isVisible());
  }
};


// QTEST_MAIN supplies main for this test class.
QTEST_MAIN(LookupWindowTest)
#include "lookup_window_test.moc"

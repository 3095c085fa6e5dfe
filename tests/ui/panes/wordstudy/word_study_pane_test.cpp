// The Word Study pane through the real window, worked by keys: the entry of
// the word at the caret, a verse and a Bible without tags, the links of a
// definition, the concordance opening a verse with its word marked, and
// what Ctrl+C copies.
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeView>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <tuple>

#include "core/wordstudy/tagged_fixture.h"
#include "main_window_harness.h"
#include "odd_files.h"
#include "scoped_environment.h"
#include "tab_walk.h"
#include "ui/kit/qt_text.h"
#include "ui/panes/wordstudy/word_study_pane.h"

using namespace vl;
using namespace vl::test;

namespace {

// What the second tagged Bible's lexicon says of G25, where the first's says
// "to love (in a social or moral sense)".
const std::string kSecondLexiconG25 = "to cherish, in the second Bible's lexicon";

// The tagged Bible as the program's own; in the user's library the untagged
// sample Bible (Ctrl+2) and a second tagged one (Ctrl+3) whose lexicon words
// G25 otherwise; the Word Study pane opened by its key.
class Reader {
 public:
  Reader() : stateHome_("XDG_STATE_HOME", PathToQString(state_.Path().string())) {
    WriteTaggedBible(tagged_);
    std::filesystem::copy(VERSALUME_FIXTURES "/data", library_.Path() / "sample", std::filesystem::copy_options::recursive);
    WriteTaggedBible(secondTagged_);
    std::string lexicon = kTaggedFixtureLexicon;
    lexicon.replace(lexicon.find("to love (in a social or moral sense)"), 36, kSecondLexiconG25);
    secondTagged_.Write("wordstudy/lexicon.txt", lexicon);
    std::filesystem::copy(secondTagged_.Path(), library_.Path() / "tagged2", std::filesystem::copy_options::recursive);
    data_.emplace(PathToQString(tagged_.Path().string()));
    h_.emplace(*data_);
    h_->services.userLibrary = PathToQString(library_.Path().string());
    if (!h_->Start()) qFatal("the reader did not start");
    QTest::keyClick(&h_->window, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
  }

  MainWindowHarness& h() { return *h_; }
  QDockWidget* Pane() const { return h_->Child<QDockWidget>("WordStudy"); }
  QTextBrowser* Entry() const { return h_->Child<QTextBrowser>("txtWordStudyEntry"); }
  QString EntryText() const { return Entry()->toPlainText(); }
  QPushButton* ListButton() const { return h_->Child<QPushButton>("cmdWordStudyVerses"); }
  QTreeView* Verses() const { return h_->Child<QTreeView>("lstWordStudyVerses"); }
  QString VersesNote() const { return h_->Child<QLabel>("lblWordStudyVerses")->text(); }

  // Looks the verse up, then walks the caret by the arrow keys from the
  // start of its line to the first place of word after it.
  void CaretOn(const QString& reference, const std::string& line, const std::string& word) {
    h_->Lookup(reference);
    CaretTo(line, word);
  }

  // From the start of the first line of the view that holds line, the caret
  // walked by the arrow keys to the first place of word after it.
  void CaretTo(const std::string& line, const std::string& word) {
    const std::string& text = h_->View()->Text();
    const std::size_t lineStart = text.find(line);
    QVERIFY2(lineStart != std::string::npos, line.c_str());
    const std::size_t wordStart = text.find(word, lineStart);
    QVERIFY(wordStart != std::string::npos);
    h_->View()->SetFocus();
    h_->View()->SetSelStart(static_cast<std::int64_t>(lineStart));
    for (std::size_t i = lineStart; i < wordStart; ++i) QTest::keyClick(h_->View(), Qt::Key_Right);
    QCOMPARE(static_cast<std::size_t>(h_->View()->SelStart()), wordStart);
  }

  // Another Bible and back: the word study's side files are read afresh.
  void ReopenBible() {
    h_->Reference()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(h_->Reference(), Qt::Key_2, Qt::ControlModifier);
    QTest::keyClick(h_->Reference(), Qt::Key_1, Qt::ControlModifier);
  }

  // F6 from the passage view: the pane's first control takes the focus.
  void FocusPane() {
    h_->View()->SetFocus();
    QTest::keyClick(h_->View(), Qt::Key_F6);
    QVERIFY(Pane()->isAncestorOf(QApplication::focusWidget()));
  }

  // The text of a row of the concordance: its two columns.
  QString Row(const QModelIndex& index) const {
    const QAbstractItemModel* model = Verses()->model();
    return model->index(index.row(), 0, index.parent()).data().toString() + u'|' +
           model->index(index.row(), 1, index.parent()).data().toString();
  }

 private:
  TempFolder tagged_{"versalume-tagged"};
  TempFolder secondTagged_{"versalume-tagged2"};
  TempFolder library_{"versalume-library"};
  TempFolder state_{"versalume-state"};
  ScopedEnvironment stateHome_;
  std::optional<DataFolder> data_;
  std::optional<MainWindowHarness> h_;
};

// The paragraph of the entry that holds text.
QTextBlock BlockWith(const QTextBrowser* entry, const QString& text) {
  for (QTextBlock block = entry->document()->begin(); block.isValid(); block = block.next()) {
    if (block.text() == text) return block;
  }
  return {};
}

}  // namespace

class WordStudyPaneTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void openedByItsKeyFromTheViewMenu() {
    Reader reader;
    QAction* toggle = reader.h().Action("mnuViewWordStudy");
    QVERIFY(toggle);
    QCOMPARE(toggle->text(), QStringLiteral("&Word Study"));
    QCOMPARE(toggle->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+W")));
    QVERIFY(reader.Pane()->isVisible());
    QVERIFY(reader.Pane()->isAncestorOf(QApplication::focusWidget()));
  }

  void caretOnAWordShowsWhatItTranslates_data() {
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("Hebrew word with lemma, sound, definition and renderings")
        << "Genesis 1:1" << QString::fromStdString(kGenesis1v1) << "God"
        << QStringList{"God \u2014 H430", "\u05D0\u05DC\u05D4\u05D9\u05DD", "'\u0115l\u00F4h\u00EEym (el-o-heem')",
                       "Plural of H433; gods in the ordinary sense", "Rendered as: God (2346), gods (244)"};
    QTest::newRow("Greek word") << "John 3:16" << QString::fromStdString(kJohn3v16) << "loved"
                                << QStringList{"loved \u2014 G25", "\u1F00\u03B3\u03B1\u03C0\u03AC\u03C9",
                                               "Rendered as: love (135), loved (8)"};
    QTest::newRow("caret at the end of the word") << "John 3:16" << QString::fromStdString(kJohn3v16) << " the world"
                                                  << QStringList{"loved \u2014 G25"};
    QTest::newRow("number the lexicon lacks") << "Psalms 3:1" << QString::fromStdString(kPsalm3v1) << "LORD"
                                              << QStringList{"LORD \u2014 H3068", "The lexicon has no entry for this number."};
    QTest::newRow("untagged word") << "Genesis 1:1" << QString::fromStdString(kGenesis1v1) << "the beginning"
                                   << QStringList{"\u201Cthe\u201D in Genesis 1:1 has no Strong's number."};
    QTest::newRow("verse without tags") << "Genesis 2:1" << "1 Thus the heavens" << "heavens"
                                        << QStringList{"No word study for Genesis 2:1: the Bible gives no Strong's numbers in this verse."};
  }
  void caretOnAWordShowsWhatItTranslates() {
    QFETCH(QString, reference);
    QFETCH(QString, line);
    QFETCH(QString, word);
    QFETCH(QStringList, shown);
    Reader reader;
    reader.CaretOn(reference, line.toStdString(), word.toStdString());
    for (const QString& text : shown) QVERIFY2(reader.EntryText().contains(text), qPrintable(reader.EntryText()));
  }

  void hebrewLemmaReadsRightToLeftAndGreekLeftToRight() {
    Reader reader;
    reader.CaretOn(QStringLiteral("Genesis 1:1"), kGenesis1v1, "God");
    const QTextBlock hebrew = BlockWith(reader.Entry(), QStringLiteral("\u05D0\u05DC\u05D4\u05D9\u05DD"));
    QVERIFY(hebrew.isValid());
    QCOMPARE(hebrew.blockFormat().layoutDirection(), Qt::RightToLeft);
    reader.CaretOn(QStringLiteral("John 3:16"), kJohn3v16, "loved");
    const QTextBlock greek = BlockWith(reader.Entry(), QStringLiteral("\u1F00\u03B3\u03B1\u03C0\u03AC\u03C9"));
    QVERIFY(greek.isValid());
    QVERIFY(greek.blockFormat().layoutDirection() != Qt::RightToLeft);
  }

  // The arrows take the caret into the definition's one link, and Enter
  // follows it; Enter off a link does nothing.
  void aNumberInADefinitionIsALinkToItsEntry() {
    Reader reader;
    reader.CaretOn(QStringLiteral("John 3:16"), kJohn3v16, "loved");
    reader.FocusPane();
    QTextBrowser* entry = reader.Entry();
    QCOMPARE(QApplication::focusWidget(), entry);
    QTest::keyClick(entry, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(entry, Qt::Key_Return);
    QVERIFY2(reader.EntryText().startsWith(QStringLiteral("loved \u2014 G25")), qPrintable(reader.EntryText()));
    while (!entry->textCursor().block().text().contains(QStringLiteral("Compare G5368"))) {
      const int before = entry->textCursor().position();
      QTest::keyClick(entry, Qt::Key_Down);
      QVERIFY(entry->textCursor().position() != before);
    }
    // Along the line into the link.
    while (!entry->textCursor().charFormat().isAnchor()) {
      const int before = entry->textCursor().position();
      QTest::keyClick(entry, Qt::Key_Right);
      QVERIFY(entry->textCursor().position() != before);
    }
    QTest::keyClick(entry, Qt::Key_Return);
    QVERIFY2(reader.EntryText().startsWith(QStringLiteral("G5368")), qPrintable(reader.EntryText()));
    QVERIFY(reader.EntryText().contains(QStringLiteral("to be a friend to")));
    QCOMPARE(reader.ListButton()->text(), QStringLiteral("Every verse wi&th G5368"));
  }

  void ctrlCCopiesTheEntryAsPlainText() {
    Reader reader;
    reader.CaretOn(QStringLiteral("Genesis 1:1"), kGenesis1v1, "God");
    reader.FocusPane();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(reader.h().services.clipboard,
             QStringLiteral("H430 \u05D0\u05DC\u05D4\u05D9\u05DD\n'\u0115l\u00F4h\u00EEym (el-o-heem')\n"
                            "Plural of H433; gods in the ordinary sense\nRendered: God (2346), gods (244)\n"));
  }

  // Alt+T lists every verse with the number, grouped by book with counts;
  // Enter on a verse opens it with every word of the number marked.
  void concordanceOpensAVerseWithItsWordMarked() {
    Reader reader;
    reader.CaretOn(QStringLiteral("Genesis 1:1"), kGenesis1v1, "heaven");
    QVERIFY(reader.EntryText().contains(QStringLiteral("H8064")));
    reader.FocusPane();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(reader.VersesNote(), QStringLiteral("H8064: 2 verses in 1 books, 3 times"));
    QTreeView* verses = reader.Verses();
    QCOMPARE(QApplication::focusWidget(), verses);
    const QModelIndex genesis = verses->model()->index(0, 0);
    QCOMPARE(verses->model()->rowCount(), 1);
    QCOMPARE(reader.Row(genesis), QStringLiteral("Genesis|2 verses, 3 times"));
    QCOMPARE(reader.Row(verses->currentIndex()),
             QStringLiteral("Genesis 1:1|In the beginning God created the heaven and the earth."));
    QTest::keyClick(verses, Qt::Key_Down);
    QVERIFY(reader.Row(verses->currentIndex()).startsWith(QStringLiteral("Genesis 2:4|These are the generations")));
    QTest::keyClick(verses, Qt::Key_Return);

    PassageView* view = reader.h().View();
    QCOMPARE(reader.h().Heading(), QStringLiteral("Genesis 2"));
    const std::vector<TextSpan>& marks = view->MarkLayerSpans(WordStudyPane::kWordMarks);
    QCOMPARE(marks.size(), std::size_t{2});
    for (const TextSpan& mark : marks) QCOMPARE(view->Text().substr(mark.start, mark.length), std::string("heavens"));
    QVERIFY(view->Text().substr(marks[0].start - 40, 40).find("These are the generations of the") != std::string::npos);
    // The caret stands on the first of them, so the entry stays the number's.
    QCOMPARE(static_cast<std::size_t>(view->SelStart()), marks[0].start);
    QVERIFY(reader.EntryText().contains(QStringLiteral("heavens \u2014 H8064")));
  }

  void ctrlCInTheConcordanceCopiesTheSelectedRows() {
    Reader reader;
    reader.CaretOn(QStringLiteral("Genesis 1:1"), kGenesis1v1, "earth");
    reader.FocusPane();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(reader.VersesNote().startsWith(QStringLiteral("H776: 2 verses")));
    QTreeView* verses = reader.Verses();
    QTest::keyClick(verses, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(verses, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(reader.h().services.clipboard,
             QStringLiteral("Genesis 1:1\tIn the beginning God created the heaven and the earth.\n"
                            "Genesis 2:4\t") +
                 ToQString(kGenesis2v4.substr(2)) + u'\n');
  }

  void aBibleWithoutTagsSaysSoAndTheTaggedOneComesBack() {
    Reader reader;
    reader.CaretOn(QStringLiteral("John 3:16"), kJohn3v16, "loved");
    QVERIFY(reader.EntryText().contains(QStringLiteral("G25")));
    auto* box = reader.h().Reference();
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_2, Qt::ControlModifier);
    QTRY_VERIFY(reader.EntryText().contains(QStringLiteral("No word study for this Bible")));
    QVERIFY(!reader.ListButton()->isEnabled());
    QCOMPARE(reader.h().services.messages, QStringList());
    QTest::keyClick(box, Qt::Key_1, Qt::ControlModifier);
    reader.CaretOn(QStringLiteral("John 3:16"), kJohn3v16, "loved");
    QVERIFY(reader.EntryText().contains(QStringLiteral("G25")));
  }

  void damagedTagsAreNamedInThePane() {
    Reader reader;
    reader.h().data.Write(QStringLiteral("wordstudy/tags.txt"), "versalume word tags 1\r\n43 3 16\t3+x:G1063\r\n");
    reader.ReopenBible();
    reader.CaretOn(QStringLiteral("John 3:16"), kJohn3v16, "loved");
    QVERIFY2(reader.EntryText().contains(QStringLiteral("cannot be read")), qPrintable(reader.EntryText()));
    QVERIFY(reader.EntryText().contains(QStringLiteral("line 2")));
    QVERIFY(reader.h().window.isVisible());
  }

  // A side file that is no file to read (a folder, a pipe, a link to a
  // device) is said to be unreadable, and why: it is not taken for a Bible
  // without Strong's numbers, and nothing waits on it.
  void anUnreadableSideFileIsSaidToBeUnreadable_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("row");
    for (const QString& file : {QStringLiteral("wordstudy/tags.txt"), QStringLiteral("wordstudy/lexicon.txt")}) {
      for (std::size_t i = 0; i < OddFileCases().size(); ++i) {
        QTest::addRow("%s %s", qPrintable(file), OddFileCases()[i].name) << file << static_cast<int>(i);
      }
    }
  }
  void anUnreadableSideFileIsSaidToBeUnreadable() {
    QFETCH(QString, file);
    QFETCH(int, row);
    const OddFileCase& odd = OddFileCases()[static_cast<std::size_t>(row)];
    if (!CanShow(odd.kind)) QSKIP("root reads any file");
    Reader reader;
    const QString path = reader.h().data.File(file);
    MakeOddFile(odd.kind, PathFromQString(path));
    reader.ReopenBible();
    reader.CaretOn(QStringLiteral("John 3:16"), kJohn3v16, "loved");
    QCOMPARE(reader.EntryText(), QStringLiteral("Error %1: The word study file %2 cannot be read: %3.")
                                     .arg(odd.number)
                                     .arg(path, QString::fromUtf8(odd.why)));
    QVERIFY(!reader.ListButton()->isEnabled());
    QCOMPARE(reader.h().services.messages, QStringList());
  }

  // The importer ends the side files' lines with CR LF; saved by an editor
  // with LF ends they read the same.
  void sideFilesWithLfLineEndsRead() {
    Reader reader;
    for (const QString& file : {QStringLiteral("wordstudy/tags.txt"), QStringLiteral("wordstudy/lexicon.txt")}) {
      reader.h().data.Write(file, reader.h().data.Read(file).replace("\r\n", "\n"));
    }
    reader.ReopenBible();
    reader.CaretOn(QStringLiteral("John 3:16"), kJohn3v16, "loved");
    QVERIFY2(reader.EntryText().contains(QStringLiteral("loved \u2014 G25")), qPrintable(reader.EntryText()));
    QVERIFY2(reader.EntryText().contains(QStringLiteral("Rendered as: love (135), loved (8)")), qPrintable(reader.EntryText()));
  }

  // Pinned to the mouse, the pane follows the word under it, not the caret.
  void pinnedToTheMouseItFollowsTheWordUnderIt() {
    Reader reader;
    reader.CaretOn(QStringLiteral("Genesis 1:1"), kGenesis1v1, "God");
    reader.FocusPane();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    QVERIFY(reader.h().Child<QCheckBox>("chkWordStudyMouse")->isChecked());
    PassageView* view = reader.h().View();
    QTextCursor cursor(view->document());
    cursor.setPosition(static_cast<int>(view->toPlainText().indexOf(QStringLiteral("created")) + 2));
    QTest::mouseMove(view->viewport(), view->cursorRect(cursor).center());
    QTRY_VERIFY2(reader.EntryText().contains(QStringLiteral("created \u2014 H1254")), qPrintable(reader.EntryText()));
    // The caret moved by keys no longer leads.
    view->SetFocus();
    QTest::keyClick(view, Qt::Key_End);
    QVERIFY(reader.EntryText().contains(QStringLiteral("created \u2014 H1254")));
  }

  // The word at the caret, whatever shows its verse: a lookup, a chapter
  // typed or stepped to, a keyword search's result line.
  void followsTheCaretInEveryKindOfPassage_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("nextChapter");  // Ctrl+PgDn after it
    QTest::addColumn<QString>("searched");
    QTest::addColumn<QString>("heading");
    QTest::newRow("verse looked up") << "John 3:16" << false << "" << "JOHN 3:16";
    QTest::newRow("chapter typed") << "john 3" << false << "" << "JOHN 3";
    QTest::newRow("chapter stepped to") << "John 2" << true << "" << "John 3";
    QTest::newRow("keyword search result line") << "" << false << "loved" << "1 matches were found";
  }
  void followsTheCaretInEveryKindOfPassage() {
    QFETCH(QString, typed);
    QFETCH(bool, nextChapter);
    QFETCH(QString, searched);
    QFETCH(QString, heading);
    Reader reader;
    if (!typed.isEmpty()) reader.h().Lookup(typed);
    if (nextChapter) {
      reader.h().View()->SetFocus();
      QTest::keyClick(reader.h().View(), Qt::Key_PageDown, Qt::ControlModifier);
    }
    if (!searched.isEmpty()) reader.h().Search(searched, false);
    QCOMPARE(reader.h().Heading(), heading);
    for (const auto& [word, shown, number] : {std::tuple{"loved", "loved \u2014 G25", "G25"},
                                              std::tuple{"world", "the world \u2014 G2889", "G2889"}}) {
      reader.CaretTo(kJohn3v16, word);
      QVERIFY2(reader.EntryText().startsWith(QString::fromUtf8(shown)), qPrintable(reader.EntryText()));
      QVERIFY(reader.ListButton()->isEnabled());
      QCOMPARE(reader.ListButton()->text(), QStringLiteral("Every verse wi&th %1").arg(QString::fromUtf8(number)));
    }
  }

  // Ctrl+digit shows another Bible: the pane follows the caret in it, with
  // its own tags and lexicon, or says it has none; never the entry of the
  // Bible left, and the button lists only what the entry shows.
  void anotherBibleShowsItsOwnStudyOrSaysItHasNone_data() {
    QTest::addColumn<int>("digit");
    QTest::addColumn<QString>("said");       // at once, the caret at its verse's start
    QTest::addColumn<QString>("onTheWord");  // the caret on "loved" of John 3:16; empty: not shown
    QTest::newRow("untagged Bible, Ctrl+2")
        << 2 << "No word study for this Bible: its words carry no Strong's numbers." << "";
    QTest::newRow("tagged Bible, Ctrl+3") << 3 << "Put the caret on a word of John 3:16 to see the word it translates."
                                          << QString::fromStdString(kSecondLexiconG25);
  }
  void anotherBibleShowsItsOwnStudyOrSaysItHasNone() {
    QFETCH(int, digit);
    QFETCH(QString, said);
    QFETCH(QString, onTheWord);
    const QString firstBibles = QStringLiteral("to love (in a social or moral sense)");
    Reader reader;
    reader.CaretOn(QStringLiteral("John 3:16"), kJohn3v16, "loved");
    QVERIFY(reader.EntryText().contains(firstBibles));
    QLineEdit* box = reader.h().Reference();
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key(Qt::Key_0 + digit), Qt::ControlModifier);
    QCOMPARE(reader.EntryText(), said);
    QVERIFY(!reader.ListButton()->isEnabled());
    if (!onTheWord.isEmpty()) {
      reader.CaretTo(kJohn3v16, "loved");
      QVERIFY2(reader.EntryText().contains(onTheWord), qPrintable(reader.EntryText()));
      QCOMPARE(reader.ListButton()->text(), QStringLiteral("Every verse wi&th G25"));
      QVERIFY(reader.ListButton()->isEnabled());
    }
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_1, Qt::ControlModifier);
    reader.CaretOn(QStringLiteral("John 3:16"), kJohn3v16, "loved");
    QVERIFY(reader.EntryText().contains(firstBibles));
    QCOMPARE(reader.h().services.messages, QStringList());
  }

  // The verses listed are those of the entry shown: another passage, another
  // word or another Bible takes them away with it.
  void theListOfVersesGoesWithItsWord_data() {
    QTest::addColumn<QString>("move");
    QTest::newRow("another verse looked up") << "lookup";
    QTest::newRow("a keyword search") << "search";
    QTest::newRow("the caret on a word of another number") << "word";
    QTest::newRow("another Bible") << "bible";
  }
  void theListOfVersesGoesWithItsWord() {
    QFETCH(QString, move);
    Reader reader;
    reader.CaretOn(QStringLiteral("Genesis 1:1"), kGenesis1v1, "heaven");
    reader.FocusPane();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(reader.VersesNote(), QStringLiteral("H8064: 2 verses in 1 books, 3 times"));
    QCOMPARE(reader.Verses()->model()->rowCount(), 1);
    if (move == QLatin1String("lookup")) reader.h().Lookup(QStringLiteral("John 3:16"));
    if (move == QLatin1String("search")) reader.h().Search(QStringLiteral("loved"), false);
    if (move == QLatin1String("word")) reader.CaretTo(kGenesis1v1, "earth");
    if (move == QLatin1String("bible")) {
      reader.h().Reference()->setFocus(Qt::OtherFocusReason);
      QTest::keyClick(reader.h().Reference(), Qt::Key_3, Qt::ControlModifier);
    }
    QVERIFY2(!reader.EntryText().contains(QStringLiteral("H8064")), qPrintable(reader.EntryText()));
    QCOMPARE(reader.Verses()->model()->rowCount(), 0);
    QCOMPARE(reader.VersesNote(), QString());
  }

  // Tab and Shift+Tab meet the pane's controls once each, in reading order,
  // and go on out of the pane: the entry's links do not hold them.
  void tabWalksThePaneInReadingOrder() {
    Reader reader;
    reader.CaretOn(QStringLiteral("John 3:16"), kJohn3v16, "loved");
    QVERIFY(reader.ListButton()->isEnabled());
    CheckTabOrder(*reader.Pane(), {QStringLiteral("chkWordStudyMouse"), QStringLiteral("txtWordStudyEntry"),
                                   QStringLiteral("cmdWordStudyVerses"), QStringLiteral("lstWordStudyVerses")});
  }
};

QTEST_MAIN(WordStudyPaneTest)
#include "word_study_pane_test.moc"

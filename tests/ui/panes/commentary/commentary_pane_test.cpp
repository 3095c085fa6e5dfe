// The Commentary pane in the real window, worked by keys: it follows the
// passage shown, says when there is nothing to show, opens the passages its
// notes cite, copies, finds, zooms and keeps the commentary chosen.
#include <QComboBox>
#include <QDockWidget>
#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>
#include <memory>
#include <optional>
#include <string>

#include "ui/kit/qt_text.h"
#include "ui/panes/commentary/commentary_pane.h"
#include "ui/print/printable.h"
#include "main_window_harness.h"
#include "pdf_reading.h"
#include "ui/print/print_commands.h"
#include "mini_bible.h"
#include "odd_files.h"
#include "scoped_environment.h"
#include "tab_walk.h"
#include "temp_folder.h"

using namespace vl;
using namespace vl::test;

namespace {

std::vector<std::string> Verses(const std::string& words, int count) {
  std::vector<std::string> lines;
  for (int v = 1; v <= count; ++v) lines.push_back(std::to_string(v) + " " + words + " " + std::to_string(v) + ".");
  return lines;
}

// The books stand at their places in the canon, so that John is book 43.
std::vector<MiniBook> NewTestament(const std::string& matthew, const std::string& mark, const std::string& luke,
                                   const std::string& john) {
  std::vector<std::string> johnThree = Verses(john + " three", 18);
  johnThree[15] = "16 For God so loved the world.";
  return {{matthew, {Verses(matthew, 2)}},
          {mark, {Verses(mark, 2)}},
          {luke, {Verses(luke, 2)}},
          {john, {Verses(john + " one", 3), Verses(john + " two", 2), johnThree}}};
}

// A long note, so that the pane has to scroll to the notes after it.
std::string LongParagraphs() {
  std::string text;
  for (int i = 1; i <= 60; ++i) text += "p Born again, line " + std::to_string(i) + ".\n";
  return text;
}

const QString kJohn3Notes = QStringLiteral(
    "John 3, introduction\nNicodemus comes by night.\n"
    "John 3:3\n%1"
    "John 3:16\nThe love of God: see Genesis 1:1 and compare the Word in John 1:1.");

QString LongText() {
  QString text;
  for (int i = 1; i <= 60; ++i) text += QStringLiteral("Born again, line %1.\n").arg(i);
  return text;
}

// The program's own Bible, a second one whose books have other names, and
// two commentaries in the user's library: one on Genesis and John, one on
// the Psalms alone.
class Library {
 public:
  Library() : stateHome_("XDG_STATE_HOME", PathToQString(state_.Path().string())) {
    WriteMiniBible(ownSource_, "", "Study Edition ",
                   {{"Genesis", {Verses("Genesis one", 5), Verses("Genesis two", 3)}}},
                   NewTestament("Matthew", "Mark", "Luke", "John"));
    WriteMiniBible(user_, "second", "Second Edition ", {{"Genesis", {Verses("Genesis uno", 5)}}},
                   NewTestament("Mateo", "Marcos", "Lucas", "Juan"));
    user_.Write("sample/commentary.dat",
                "versalume commentary 1\ntitle=Sample Notes\nmodule=Sample\nnotes=7\nbooks=1 43\n");
    user_.Write("sample/notes/1/0.txt", "@ 1.0.0\np Genesis is the book of beginnings.\n");
    user_.Write("sample/notes/1/1.txt",
                "@ 1.1.0\np The creation.\n"
                "@ 1.1.1\np {i}In the beginning{/i}: the Word was there, {r 43.1.1}John 1:1{/r}.\n"
                "@ 1.1.3-1.1.5\np Light and day.\n");
    user_.Write("sample/notes/43/3.txt",
                "@ 43.3.0\np Nicodemus comes by night.\n"
                "@ 43.3.3\n" + LongParagraphs() +
                "@ 43.3.16\np The love of God: see {r 1.1.1}Genesis 1:1{/r} and compare the Word in "
                "{r 43.1.1-43.1.2}John 1:1{/r}.\n");
    user_.Write("treasury/commentary.dat",
                "versalume commentary 1\ntitle=Treasury Notes\nmodule=Psalms\nnotes=1\nbooks=19\n");
    user_.Write("treasury/notes/19/23.txt", "@ 19.23.1\np The shepherd.\n");
    own_.emplace(PathToQString(ownSource_.Path().string()));
  }

  const TempFolder& User() const { return user_; }

  std::unique_ptr<MainWindowHarness> Start() const {
    auto reader = std::make_unique<MainWindowHarness>(*own_);
    reader->services.userLibrary = PathToQString(user_.Path().string());
    reader->services.settingsFile = PathToQString(user_ / "config/Versalume.ini");
    if (!reader->Start()) qFatal("the reader did not start");
    return reader;
  }

 private:
  TempFolder ownSource_{"versalume-own"};
  TempFolder user_{"versalume-library"};
  TempFolder state_{"versalume-state"};
  ScopedEnvironment stateHome_;
  std::optional<DataFolder> own_;  // a copy of ownSource_ once written
};

QTextBrowser* Notes(const MainWindowHarness& reader) { return reader.Child<QTextBrowser>("txtCommentary"); }
QString NotesText(const MainWindowHarness& reader) { return Notes(reader)->toPlainText(); }

// Ctrl+Shift+M, wherever the focus is in the window.
void OpenPane(MainWindowHarness& reader) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus ? focus : &reader.window, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The line of the passage view the caret is on.
QString CaretLine(const MainWindowHarness& reader) {
  const QTextCursor caret = reader.View()->textCursor();
  return caret.block().text();
}

// True when the text shows in the notes' viewport.
bool InView(const QTextBrowser* notes, const QString& text) {
  const QTextCursor found = notes->document()->find(text);
  return !found.isNull() && notes->viewport()->rect().contains(notes->cursorRect(found));
}

}  // namespace

class CommentaryPaneTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The View menu's item and key open the pane on the chapter shown, the
  // keyboard in its notes; Ctrl+PgDn takes it along from chapter to chapter,
  // and the caret's verse is brought into view.
  void followsTheChapterWithTheCaretVerseInView() {
    Library library;
    auto reader = library.Start();
    QAction* item = reader->Action("mnuViewCommentary");
    QCOMPARE(item->text(), QStringLiteral("Co&mmentary"));
    QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+M")));
    reader->View()->SetFocus();
    OpenPane(*reader);
    QVERIFY(reader->Child<QDockWidget>("Commentary")->isVisible());
    QCOMPARE(QApplication::focusWidget(), Notes(*reader));
    QCOMPARE(reader->Heading(), QStringLiteral("Genesis 1"));
    QCOMPARE(NotesText(*reader), QStringLiteral("Genesis, introduction\nGenesis is the book of beginnings.\n"
                                                "Genesis 1, introduction\nThe creation.\n"
                                                "Genesis 1:1\nIn the beginning: the Word was there, John 1:1.\n"
                                                "Genesis 1:3-5\nLight and day."));
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(reader->Heading(), QStringLiteral("Genesis 2"));
    QCOMPARE(NotesText(*reader), QStringLiteral("Sample Notes has no note on Genesis 2."));

    reader->Lookup(QStringLiteral("John 2"));
    reader->View()->SetFocus();
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(reader->Heading(), QStringLiteral("John 3"));
    QCOMPARE(NotesText(*reader), kJohn3Notes.arg(LongText()));
    QTextBrowser* notes = Notes(*reader);
    QVERIFY(InView(notes, QStringLiteral("John 3, introduction")));
    QVERIFY(!InView(notes, QStringLiteral("John 3:16")));
    // The caret to the chapter's last verse: the last note before it shows.
    Press(Qt::Key_End, Qt::ControlModifier);
    Press(Qt::Key_Up);
    QVERIFY(InView(notes, QStringLiteral("John 3:16")));
    QVERIFY(notes->verticalScrollBar()->value() > 0);
    QVERIFY(reader->services.messages.isEmpty());
  }

  // A lookup shows the notes on its verses, a search result those on the
  // verse at the caret; what has none says why.
  void followsLookupsAndSearchResults_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one verse") << QStringLiteral("John 3:16")
                               << QStringLiteral("John 3:16\nThe love of God: see Genesis 1:1 and compare the Word in John 1:1.");
    QTest::newRow("a verse inside a note's range") << QStringLiteral("Genesis 1:4")
                                                   << QStringLiteral("Genesis 1:3-5\nLight and day.");
    QTest::newRow("verses: introductions left out")
        << QStringLiteral("Genesis 1:1-3")
        << QStringLiteral("Genesis 1:1\nIn the beginning: the Word was there, John 1:1.\nGenesis 1:3-5\nLight and day.");
    QTest::newRow("a verse without a note") << QStringLiteral("John 3:5")
                                            << QStringLiteral("Sample Notes has no note on John 3:5.");
    QTest::newRow("a book the commentary lacks") << QStringLiteral("Mark 1")
                                                 << QStringLiteral("Sample Notes does not cover Mark.");
  }
  void followsLookupsAndSearchResults() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Library library;
    auto reader = library.Start();
    OpenPane(*reader);
    reader->Lookup(typed);
    QCOMPARE(NotesText(*reader), shown);
    // A search result: the verse at the caret, the first entry's.
    reader->Search(QStringLiteral("loved"), false);
    QCOMPARE(reader->Heading(), QStringLiteral("1 matches were found"));
    QCOMPARE(NotesText(*reader),
             QStringLiteral("John 3:16\nThe love of God: see Genesis 1:1 and compare the Word in John 1:1."));
    QVERIFY(reader->services.messages.isEmpty());
  }

  // A link opens its passage as a lookup does, by Enter with the caret in it
  // or a click, and Alt+Left comes back to the passage and its notes.
  void linksOpenTheirPassageAndAltLeftComesBack() {
    Library library;
    auto reader = library.Start();
    OpenPane(*reader);
    reader->Lookup(QStringLiteral("John 3:16"));
    const QString john316 = NotesText(*reader);
    QTextBrowser* notes = Notes(*reader);
    notes->setFocus(Qt::OtherFocusReason);
    // Enter off a link does nothing.
    Press(Qt::Key_Home, Qt::ControlModifier);
    Press(Qt::Key_Return);
    QCOMPARE(reader->Heading(), QStringLiteral("JOHN 3:16"));
    // The caret into the first link, by the arrows.
    Press(Qt::Key_Down);
    while (!notes->textCursor().charFormat().isAnchor()) {
      const int before = notes->textCursor().position();
      Press(Qt::Key_Right);
      QVERIFY(notes->textCursor().position() != before);
    }
    Press(Qt::Key_Return);
    QCOMPARE(reader->Heading(), QStringLiteral("GENESIS 1:1"));
    QCOMPARE(NotesText(*reader), QStringLiteral("Genesis 1:1\nIn the beginning: the Word was there, John 1:1."));
    Press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(reader->Heading(), QStringLiteral("JOHN 3:16"));
    QCOMPARE(NotesText(*reader), john316);

    // The second link by the mouse: it names two verses.
    const QTextCursor link = notes->document()->find(QStringLiteral("John 1:1"));
    QVERIFY(!link.isNull());
    QTextCursor middle(notes->document());
    middle.setPosition(link.selectionStart() + 2);
    QTest::mouseClick(notes->viewport(), Qt::LeftButton, {}, notes->cursorRect(middle).center());
    QCOMPARE(reader->Heading(), QStringLiteral("JOHN 1:1-2"));
    Press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(reader->Heading(), QStringLiteral("JOHN 3:16"));
    QVERIFY(reader->services.messages.isEmpty());
  }

  // Another Bible shows the same book and chapter, and so do the notes,
  // though the books have other names there.
  void bibleSwitchKeepsTheNotesOfTheChapter() {
    Library library;
    auto reader = library.Start();
    OpenPane(*reader);
    reader->Lookup(QStringLiteral("John 2"));
    reader->View()->SetFocus();
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(NotesText(*reader), kJohn3Notes.arg(LongText()));
    reader->Reference()->setFocus(Qt::OtherFocusReason);
    Press(Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(reader->Heading(), QStringLiteral("Juan 3"));
    QCOMPARE(NotesText(*reader), kJohn3Notes.arg(LongText()));
    // Mateo is Matthew, which the commentary does not cover.
    reader->Lookup(QStringLiteral("Mateo 1"));
    QCOMPARE(NotesText(*reader), QStringLiteral("Sample Notes does not cover Matthew."));
  }

  // The box lists the library's commentaries; the one chosen by keys is
  // the one the next start shows.
  void theCommentaryChosenIsKept() {
    Library library;
    {
      auto reader = library.Start();
      OpenPane(*reader);
      reader->Lookup(QStringLiteral("John 3:16"));
      auto* box = reader->Child<QComboBox>("cmbCommentary");
      QStringList titles;
      for (int i = 0; i < box->count(); ++i) titles << box->itemText(i);
      QCOMPARE(titles, (QStringList{QStringLiteral("Sample Notes"), QStringLiteral("Treasury Notes")}));
      QCOMPARE(box->currentText(), QStringLiteral("Sample Notes"));
      // Shift+Tab goes from the notes to the box, past their links; Down
      // there chooses the next commentary.
      QTextBrowser* notes = Notes(*reader);
      notes->setFocus(Qt::OtherFocusReason);
      Press(Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(QApplication::focusWidget(), box);
      Press(Qt::Key_Down);
      QCOMPARE(box->currentText(), QStringLiteral("Treasury Notes"));
      QCOMPARE(NotesText(*reader), QStringLiteral("Treasury Notes does not cover John."));
    }
    auto again = library.Start();
    OpenPane(*again);
    QCOMPARE(again->Child<QComboBox>("cmbCommentary")->currentText(), QStringLiteral("Treasury Notes"));
    QCOMPARE(NotesText(*again), QStringLiteral("Treasury Notes does not cover Genesis."));
  }

  // Ctrl+C in the pane copies the selection, or every note shown under its
  // reference; in the passage view it stays the view's own.
  void copyTakesTheSelectionOrEveryNoteShown() {
    Library library;
    auto reader = library.Start();
    OpenPane(*reader);
    reader->Lookup(QStringLiteral("Genesis 1:1-5"));
    Notes(*reader)->setFocus(Qt::OtherFocusReason);
    Press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(reader->services.clipboard,
             QStringLiteral("Genesis 1:1\nIn the beginning: the Word was there, John 1:1.\n\nGenesis 1:3-5\nLight and day."));
    Press(Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("light"));
    Press(Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), Notes(*reader));
    Press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(reader->services.clipboard, QStringLiteral("Light"));
    // In the passage view Ctrl+C copies the view's selection.
    reader->View()->SetFocus();
    reader->View()->SetSelStart(0);
    reader->View()->SetSelLength(3);
    Press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(reader->services.clipboard, ToQString(reader->View()->SelText()));
    QVERIFY(reader->services.clipboard != QStringLiteral("Light"));
  }

  // Printed after the passage, the pane gives the notes it shows under the
  // commentary's title and the passage, or only the selection.
  void printsTheNotesShownOrTheSelection() {
    Library library;
    auto reader = library.Start();
    OpenPane(*reader);
    reader->Lookup(QStringLiteral("Genesis 1:1-5"));
    auto* pane = reader->window.findChild<CommentaryPane*>();
    QVERIFY(pane);
    PrintContent content = ComposePrintout(*pane, {}, true, 11);
    QCOMPARE(content.title, QStringLiteral("Sample Notes: Genesis 1:1-5"));
    QCOMPARE(content.sections.size(), std::size_t{1});
    QCOMPARE(content.sections[0].columns.size(), std::size_t{1});
    QCOMPARE(content.sections[0].columns[0].text,
             std::string("Genesis 1:1\r\nIn the beginning: the Word was there, John 1:1.\r\n\r\n"
                         "Genesis 1:3-5\r\nLight and day."));
    QVERIFY(!pane->HasSelection());
    Notes(*reader)->setFocus(Qt::OtherFocusReason);
    Press(Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("day"));
    QVERIFY(pane->HasSelection());
    QCOMPARE(ComposePrintout(*pane, {}, true, 11).sections[0].columns[0].text, std::string("day"));
    QCOMPARE(ComposePrintout(*pane, {}, false, 11).sections[0].columns[0].text, content.sections[0].columns[0].text);

    // The window's PDF holds the notes after the passage while the pane is
    // open, and not once it is closed.
    const TempFolder out("versalume-pdf");
    const QString withPane = PathToQString(out / "with.pdf");
    QVERIFY(reader->window.Printing().ExportPdfTo(withPane));
    const QString printed = PdfPages(withPane).join(u'\n');
    QVERIFY2(printed.contains(QStringLiteral("Sample Notes: Genesis 1:1-5")), qPrintable(printed));
    QVERIFY2(printed.indexOf(QStringLiteral("Light and day.")) > printed.indexOf(QStringLiteral("Genesis one 5.")),
             qPrintable(printed));
    OpenPane(*reader);  // closes it
    QVERIFY(!pane->isVisible());
    const QString withoutPane = PathToQString(out / "without.pdf");
    QVERIFY(reader->window.Printing().ExportPdfTo(withoutPane));
    const QString passageOnly = PdfPages(withoutPane).join(u'\n');
    QVERIFY(passageOnly.contains(QStringLiteral("Genesis one 5.")));
    QVERIFY(!passageOnly.contains(QStringLiteral("Light and day.")));
  }

  // Ctrl+F in the pane goes to its find box; typing finds, Enter goes on
  // and round; a word not there says so. Elsewhere Ctrl+F is not the pane's.
  void findsWithinTheNotesShown() {
    Library library;
    auto reader = library.Start();
    OpenPane(*reader);
    reader->Lookup(QStringLiteral("Genesis 1:1-5"));
    QTextBrowser* notes = Notes(*reader);
    auto* box = reader->Child<QLineEdit>("txtCommentaryFind");
    auto* found = reader->Child<QLabel>("lblCommentaryFind");
    reader->View()->SetFocus();
    Press(Qt::Key_F, Qt::ControlModifier);
    QVERIFY(QApplication::focusWidget() != box);
    notes->setFocus(Qt::OtherFocusReason);
    Press(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClicks(box, QStringLiteral("gen"));
    const int first = notes->textCursor().selectionStart();
    QCOMPARE(notes->textCursor().selectedText(), QStringLiteral("Gen"));  // "Genesis 1:1"
    Press(Qt::Key_Return);
    QCOMPARE(notes->textCursor().selectedText(), QStringLiteral("Gen"));  // "Genesis 1:3-5"
    QVERIFY(notes->textCursor().selectionStart() > first);
    Press(Qt::Key_Return);
    QCOMPARE(notes->textCursor().selectionStart(), first);  // round again
    Press(Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(notes->textCursor().selectionStart() > first);
    QVERIFY(found->text().isEmpty());
    QTest::keyClicks(box, QStringLiteral("zzz"));
    QCOMPARE(found->text(), QStringLiteral("Not found"));
  }

  // The notes zoom with the passage view.
  void zoomsWithThePassageView() {
    Library library;
    auto reader = library.Start();
    OpenPane(*reader);
    QTextBrowser* notes = Notes(*reader);
    QCOMPARE(notes->font().pointSizeF(), reader->View()->font().pointSizeF());
    reader->View()->SetFocus();
    const double before = reader->View()->font().pointSizeF();
    Press(Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(reader->View()->font().pointSizeF() > before);
    QCOMPARE(notes->font().pointSizeF(), reader->View()->font().pointSizeF());
  }

  // A damaged notes file, or a commentary that cannot be read, is said in
  // the pane; the reader goes on and loses nothing.
  void damagedCommentariesAreSaidInThePane() {
    Library library;
    library.User().Write("sample/notes/43/3.txt", "@ 43.3.16\nthis is no paragraph\n");
    library.User().Write("treasury/commentary.dat", "versalume commentary 99\n");
    auto reader = library.Start();
    OpenPane(*reader);
    reader->Lookup(QStringLiteral("John 3:16"));
    QCOMPARE(reader->Heading(), QStringLiteral("JOHN 3:16"));
    QVERIFY2(NotesText(*reader).startsWith(QStringLiteral("The notes could not be read.\nError ")), qPrintable(NotesText(*reader)));
    reader->Lookup(QStringLiteral("Genesis 1:4"));
    QCOMPARE(NotesText(*reader), QStringLiteral("Genesis 1:3-5\nLight and day."));
    auto* box = reader->Child<QComboBox>("cmbCommentary");
    box->setFocus(Qt::OtherFocusReason);
    Press(Qt::Key_Down);
    QVERIFY2(NotesText(*reader).startsWith(QStringLiteral("This commentary could not be read.\nError ")),
             qPrintable(NotesText(*reader)));
    QVERIFY(reader->services.messages.isEmpty());
    QCOMPARE(library.User().Read("sample/notes/43/3.txt"), std::string("@ 43.3.16\nthis is no paragraph\n"));
  }

  // A chapter file that is no file to read (a folder, a pipe, a link to a
  // device) is said to be unreadable, not to hold no note; nothing waits
  // on it, and the other chapters still show.
  void anUnreadableChapterFileIsSaidToBeUnreadable_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < OddFileCases().size(); ++i) QTest::newRow(OddFileCases()[i].name) << static_cast<int>(i);
  }
  void anUnreadableChapterFileIsSaidToBeUnreadable() {
    QFETCH(int, row);
    const OddFileCase& odd = OddFileCases()[static_cast<std::size_t>(row)];
    if (!CanShow(odd.kind)) QSKIP("root reads any file");
    Library library;
    const std::string path = library.User() / "sample/notes/43/3.txt";
    MakeOddFile(odd.kind, path);
    auto reader = library.Start();
    OpenPane(*reader);
    const QString said = QStringLiteral("The notes could not be read.\nError %1: The commentary file %2 cannot be read: %3.")
                             .arg(odd.number)
                             .arg(PathToQString(path), QString::fromUtf8(odd.why));
    for (const QString& typed : {QStringLiteral("John 3:16"), QStringLiteral("John 3")}) {
      reader->Lookup(typed);
      QCOMPARE(NotesText(*reader), said);
    }
    reader->Lookup(QStringLiteral("Genesis 1:4"));
    QCOMPARE(NotesText(*reader), QStringLiteral("Genesis 1:3-5\nLight and day."));
    QVERIFY(reader->services.messages.isEmpty());
  }

  // A chapter typed, stepped to or looked up as verses brings the note on
  // the caret's verse into view as the caret moves, as one from the lists does.
  void theCaretVersesNoteComesIntoView_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("nextChapter");  // Ctrl+PgDn after it
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("firstNote");  // a chapter's has its introduction, verses' do not
    QTest::newRow("chapter typed") << "john 3" << false << "JOHN 3" << "John 3:3";
    QTest::newRow("chapter stepped to") << "John 2" << true << "John 3" << "John 3, introduction";
    QTest::newRow("verses looked up") << "John 3:1-18" << false << "JOHN 3:1-18" << "John 3:3";
  }
  void theCaretVersesNoteComesIntoView() {
    QFETCH(QString, typed);
    QFETCH(bool, nextChapter);
    QFETCH(QString, heading);
    QFETCH(QString, firstNote);
    Library library;
    auto reader = library.Start();
    OpenPane(*reader);
    reader->Lookup(typed);
    reader->View()->SetFocus();
    if (nextChapter) Press(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(reader->Heading(), heading);
    QTextBrowser* notes = Notes(*reader);
    QVERIFY2(NotesText(*reader).endsWith(QStringLiteral("John 3:16\nThe love of God: see Genesis 1:1 and compare the Word in John 1:1.")),
             qPrintable(NotesText(*reader)));
    // The caret to the last verse: the last note before it, on 3:16.
    Press(Qt::Key_End, Qt::ControlModifier);
    Press(Qt::Key_Up);
    QVERIFY(InView(notes, QStringLiteral("John 3:16")));
    QVERIFY(notes->verticalScrollBar()->value() > 0);
    // Back to the first verse: the first note.
    Press(Qt::Key_Home, Qt::ControlModifier);
    for (int line = 0; !CaretLine(*reader).startsWith(QStringLiteral("1 ")) && line < 3; ++line) Press(Qt::Key_Down);
    QVERIFY(CaretLine(*reader).startsWith(QStringLiteral("1 ")));
    QVERIFY(InView(notes, firstNote));
    QVERIFY(!InView(notes, QStringLiteral("John 3:16")));
  }

  // What the pane says instead of notes is plain text, though the caret
  // stood in a link of the notes before.
  void aMessageReadsAsPlainText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("no note") << "John 2:1" << "Sample Notes has no note on John 2:1.";
    QTest::newRow("a book not covered") << "Mark 1" << "Sample Notes does not cover Mark.";
  }
  void aMessageReadsAsPlainText() {
    QFETCH(QString, typed);
    QFETCH(QString, said);
    Library library;
    auto reader = library.Start();
    OpenPane(*reader);
    reader->Lookup(QStringLiteral("John 3:16"));
    QTextBrowser* notes = Notes(*reader);
    notes->setFocus(Qt::OtherFocusReason);
    Press(Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("genesis"));
    Press(Qt::Key_Escape);
    QVERIFY(notes->textCursor().charFormat().isAnchor());
    reader->Lookup(typed);
    QCOMPARE(NotesText(*reader), said);
    const QColor linkColour = notes->palette().color(QPalette::Link);
    for (QTextBlock block = notes->document()->begin(); block.isValid(); block = block.next()) {
      for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
        const QTextCharFormat format = piece.fragment().charFormat();
        QVERIFY2(!format.isAnchor() && !format.fontUnderline() && format.fontWeight() <= QFont::Normal,
                 qPrintable(piece.fragment().text()));
        QVERIFY(format.foreground().style() == Qt::NoBrush || format.foreground().color() != linkColour);
      }
    }
  }

  // Tab and Shift+Tab meet the pane's controls once each, in reading order,
  // and go on out of the pane: the notes' links do not hold them.
  void tabWalksThePaneInReadingOrder() {
    Library library;
    auto reader = library.Start();
    OpenPane(*reader);
    reader->Lookup(QStringLiteral("John 3:16"));
    CheckTabOrder(*reader->Child<QDockWidget>("Commentary"),
                  {QStringLiteral("cmbCommentary"), QStringLiteral("txtCommentary"), QStringLiteral("txtCommentaryFind")});
  }

  // The box's label gives it a key of its own in the window, Alt+A, which
  // no other control, label or menu of the window with every pane open has.
  void theBoxHasAnAccessKeyOfItsOwn() {
    Library library;
    auto reader = library.Start();
    for (const char* pane : {"mnuViewCommentary", "mnuViewWordStudy", "mnuViewParallel", "mnuViewBookmarks", "mnuViewNote"}) {
      QAction* item = reader->Action(pane);
      QVERIFY2(item, pane);
      if (!item->isChecked()) item->trigger();
    }
    QStringList keys;
    for (const QAction* menu : reader->window.menuBar()->actions()) keys << QKeySequence::mnemonic(menu->text()).toString();
    for (const QWidget* control : reader->window.findChildren<QWidget*>()) {
      if (!control->isVisible()) continue;
      if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy()) {
        keys << QKeySequence::mnemonic(label->text()).toString();
      } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        keys << QKeySequence::mnemonic(button->text()).toString();
      }
    }
    keys.removeAll(QString());
    QCOMPARE(keys.count(QStringLiteral("Alt+A")), 1);
    QCOMPARE(QStringList(keys).removeDuplicates(), 0);

    reader->Lookup(QStringLiteral("John 3:16"));
    reader->View()->SetFocus();
    Press(Qt::Key_A, Qt::AltModifier);
    auto* box = reader->Child<QComboBox>("cmbCommentary");
    QCOMPARE(QApplication::focusWidget(), box);
    Press(Qt::Key_Down);
    QCOMPARE(NotesText(*reader), QStringLiteral("Treasury Notes does not cover John."));
  }

  void withoutACommentaryThePaneSaysHowToAddOne() {
    MainWindowHarness reader;
    QVERIFY(reader.ShowActive());
    OpenPane(reader);
    QCOMPARE(NotesText(reader),
             QStringLiteral("No commentary is in your library. Add one with Bibles \u203a Add a Bible or Commentary."));
    QVERIFY(!reader.Child<QComboBox>("cmbCommentary")->isEnabled());
  }
};

QTEST_MAIN(CommentaryPaneTest)
#include "commentary_pane_test.moc"

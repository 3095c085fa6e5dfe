// Bookmarks, highlights and notes through the real window, by the keys a
// reader presses: made in one Bible, found in another, never lost.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTreeView>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include <sqlite3.h>
#include <sys/stat.h>

#include "core/canon/reference_text.h"
#include "core/notes/notes_store.h"
#include "data_folder.h"
#include "fake_app_services.h"
#include "file_size_limit.h"
#include "main_window_harness.h"
#include "mini_bible.h"
#include "named_child.h"
#include "scoped_environment.h"
#include "user_library.h"
#include "ui/kit/passage_view.h"
#include "ui/kit/qt_text.h"
#include "ui/panes/notes/note_editor.h"
#include "ui/kit/pane.h"
#include "ui/reader/reader_state.h"
#include "ui/windows/main/frmMain.h"

using namespace vl;
using namespace vl::test;

namespace {

constexpr int kMatthew = 40;

VerseKey Matthew(int chapter, int verse) { return {kMatthew, chapter, verse}; }

// The program's own Bible and a Spanish one in the user's library, with the
// user's settings and notes file in a folder of the test's own.
class Library : public UserLibrary {
 public:
  Library()
      : UserLibrary({NumberedBook("Genesis", "beginning", 3, 5)}, {NumberedBook("Matthew", "kingdom", 5, 20)},
                    {NumberedBook("G\xe9nesis", "principio", 3, 5)}, {NumberedBook("Mateo", "reino", 5, 20)}) {}
};

// The main window over the library, with the user's settings and notes
// file of the test's own.
class Reader : public MainWindowHarness {
 public:
  explicit Reader(const Library& library)
      : MainWindowHarness(library.Data(), library.Files()) {}

  ReaderState& State() const { return *window.findChild<ReaderState*>(); }
  NotesStore& Store() const { return *State().Notes().Store(); }

  // The caret at the start of a verse's line, the view focused.
  void CaretOnVerse(int verse) {
    const std::string text = View()->Text();
    const std::size_t at = text.find("\r\n" + std::to_string(verse) + " ");
    QVERIFY(at != std::string::npos);
    View()->setFocus(Qt::OtherFocusReason);
    View()->SetSelStart(static_cast<std::int64_t>(at + 2));
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &window, key, modifiers);
  }
  // Opens a menu of the menu bar by its access key and presses an item's.
  void MenuItem(Qt::Key menuKey, const char* menuName, Qt::Key itemKey) {
    Press(menuKey, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu && menu->objectName() == QLatin1String(menuName));
    QTest::keyClick(menu, itemKey);
  }
  // The verse numbers the view marks on a layer, as "16" or "1-2".
  QStringList MarkedNumbers(int layer) const {
    QStringList numbers;
    for (const auto& span : View()->MarkLayerSpans(layer)) {
      numbers << QString::fromStdString(View()->Text().substr(span.start, span.length)).section(' ', 0, 0).trimmed();
    }
    return numbers;
  }
};

QString Reference(const VerseRange& range) { return QString::fromStdString(ReferenceText(range)); }

}  // namespace

class NotesWindowTest : public QObject {
  Q_OBJECT

  // Matthew 5 shown, View › Note opened by its keys, the caret on a verse
  // and F6 taking the focus to the Note.
  void OpenTheNoteOnMatthew5(Reader& reader, int verse, QPlainTextEdit*& note) {
    reader.Lookup(QStringLiteral("matthew 5"));
    reader.MenuItem(Qt::Key_V, "mnuView", Qt::Key_T);  // View › Note
    note = reader.Child<QPlainTextEdit>("txtNote");
    QTRY_VERIFY(note->isVisible());
    reader.CaretOnVerse(verse);
    reader.Press(Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), note);
  }

 private Q_SLOTS:
  void ctrlDBookmarksTheCaretsVerseOrTheSelectionsVerses() {
    Library library;
    Reader reader(library);
    QVERIFY(reader.Start());
    reader.Lookup(QStringLiteral("matthew 5"));
    reader.CaretOnVerse(16);
    reader.Press(Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(reader.Store().Bookmarks().size(), std::size_t(1));
    QCOMPARE(reader.Store().Bookmarks()[0].range, VerseRange::Single(Matthew(5, 16)));
    QCOMPARE(reader.MarkedNumbers(PassageView::kBookmarkMarks), QStringList{"16"});

    // Shift+Down twice from verse 1 selects verses 1 and 2: one bookmark.
    reader.CaretOnVerse(1);
    reader.Press(Qt::Key_Down, Qt::ShiftModifier);
    reader.Press(Qt::Key_Down, Qt::ShiftModifier);
    reader.Press(Qt::Key_D, Qt::ControlModifier);
    QVERIFY(reader.Store().BookmarkAt({Matthew(5, 1), Matthew(5, 2)}).has_value());
    QCOMPARE(reader.MarkedNumbers(PassageView::kBookmarkMarks), (QStringList{"1", "2", "16"}));

    // Again on the same verse: the bookmark goes, its mark with it.
    reader.CaretOnVerse(16);
    reader.Press(Qt::Key_D, Qt::ControlModifier);
    QVERIFY(!reader.Store().BookmarkAt(VerseRange::Single(Matthew(5, 16))).has_value());
    QCOMPARE(reader.MarkedNumbers(PassageView::kBookmarkMarks), (QStringList{"1", "2"}));
    QVERIFY(reader.services.messages.isEmpty());
  }

  void bookmarksPaneListsOpensDeletesAndUndoes() {
    Library library;
    {
      NotesStore store(library.NotesFile());
      store.AddBookmark({VerseRange::Single({1, 2, 3}), "", "2026-01-01T00:00:00Z"});
      store.AddBookmark({VerseRange::Single(Matthew(5, 9)), "Peace", "2026-02-01T00:00:00Z"});
    }
    Reader reader(library);
    QVERIFY(reader.Start());
    reader.Press(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    auto* list = reader.Child<QTreeView>("lstBookmarks");
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->model()->index(0, 1).data().toString(), QStringLiteral("beginning 2:3"));
    QCOMPARE(list->model()->index(1, 3).data().toString(), QStringLiteral("Peace"));

    // Enter opens the bookmark: its chapter, the caret on its verse.
    reader.Press(Qt::Key_Down);
    reader.Press(Qt::Key_Return);
    QCOMPARE(reader.State().CaretVerse(), std::optional<VerseKey>(Matthew(5, 9)));
    QCOMPARE(reader.MarkedNumbers(PassageView::kBookmarkMarks), QStringList{"9"});

    // Delete removes it, mark and all; Ctrl+Z in the pane brings it back.
    list->setFocus();
    reader.Press(Qt::Key_Delete);
    QCOMPARE(reader.Store().Bookmarks().size(), std::size_t(1));
    QVERIFY(reader.MarkedNumbers(PassageView::kBookmarkMarks).isEmpty());
    reader.Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(reader.Store().BookmarkAt(VerseRange::Single(Matthew(5, 9)))->folder, std::string("Peace"));
    QCOMPARE(reader.MarkedNumbers(PassageView::kBookmarkMarks), QStringList{"9"});

    // Ctrl+C in the pane copies the rows it lists.
    reader.Press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(reader.services.clipboard, QStringLiteral("Genesis 2:3\tbeginning 2:3\t2026-01-01\t\r\n"
                                                       "Matthew 5:9\tkingdom 5:9\t2026-02-01\tPeace"));
  }

  void highlightsFollowTheVerseIntoAnotherBible() {
    Library library;
    Reader reader(library);
    QVERIFY(reader.Start());
    reader.Lookup(QStringLiteral("matthew 5"));
    reader.CaretOnVerse(7);
    reader.Press(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(reader.Store().Highlights(), (std::vector<Highlight>{{Matthew(5, 7), 3}}));
    QCOMPARE(reader.MarkedNumbers(PassageView::kHighlights + 2), QStringList{"7"});

    // The Spanish Bible shows the same verse in the same colour.
    reader.window.SwitchBible(PathFromQString(library.LibraryFolder()) + "/spanish");
    QVERIFY(reader.View()->Text().find("reino 5:7") != std::string::npos);
    QCOMPARE(reader.MarkedNumbers(PassageView::kHighlights + 2), QStringList{"7"});

    // Ctrl+Shift+0 clears it.
    reader.CaretOnVerse(7);
    reader.Press(Qt::Key_0, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(reader.Store().Highlights().empty());
    QVERIFY(reader.MarkedNumbers(PassageView::kHighlights + 2).isEmpty());
  }

  void aNoteTypedIsKeptWhenTheWindowClosesMidSentence() {
    Library library;
    {
      Reader reader(library);
      QVERIFY(reader.Start());
      QPlainTextEdit* note = nullptr;
      OpenTheNoteOnMatthew5(reader, 3, note);
      if (QTest::currentTestFailed()) return;
      QTest::keyClicks(note, "Blessed are the poor in spi");
      reader.window.close();
    }
    QCOMPARE(NotesStore(library.NotesFile()).NoteAt(Matthew(5, 3))->text, std::string("Blessed are the poor in spi"));
    Reader reader(library);
    QVERIFY(reader.Start());
    reader.Lookup(QStringLiteral("matthew 5"));
    QCOMPARE(reader.MarkedNumbers(PassageView::kNoteMarks), QStringList{"3"});
    // The Note pane, open as it was left, shows the note at the caret.
    reader.CaretOnVerse(3);
    QTRY_COMPARE(reader.Child<QPlainTextEdit>("txtNote")->toPlainText(), QStringLiteral("Blessed are the poor in spi"));
  }

  // A note that cannot be written (the disk full) keeps the window open and
  // says so once, however many saves fail, until the reader takes the text
  // to the clipboard or lets it go.
  void aNoteThatCannotBeSavedKeepsTheWindowOpen() {
    Library library;
    Reader reader(library);
    QVERIFY(reader.Start());
    QPlainTextEdit* note = nullptr;
    OpenTheNoteOnMatthew5(reader, 3, note);
    if (QTest::currentTestFailed()) return;
    reader.services.messages.clear();
    {
      const FileSizeLimit fullDisk(0);
      QTest::keyClicks(note, "Blessed are");
      QTest::qWait(NoteEditor::kLongestWaitMs + 300);
      QTest::keyClicks(note, " the poor");
      QTest::qWait(NoteEditor::kLongestWaitMs + 300);
      QCOMPARE(reader.services.messages.size(), 1);

      reader.services.choiceAnswer = 2;  // Keep Open
      QVERIFY(!reader.window.close());
      QVERIFY(reader.window.isVisible());
      QCOMPARE(reader.services.choices.size(), 1);
      QVERIFY2(reader.services.choices.first().contains(QStringLiteral("Matthew 5:3")),
               qPrintable(reader.services.choices.first()));

      reader.services.choiceAnswer = 0;  // Copy and Close
      QVERIFY(reader.window.close());
    }
    QCOMPARE(reader.services.choices.size(), 2);
    QCOMPARE(reader.services.clipboard, QStringLiteral("Matthew 5:3\r\nBlessed are the poor"));
    // Told once of the notes file (the full disk also stops the session's file being written).
    QVERIFY2(reader.services.messages.filter(QStringLiteral("notes.sqlite")).size() == 1,
             qPrintable(reader.services.messages.join(QStringLiteral(" | "))));
  }

  // A notes file that cannot be used is named at start-up with what is
  // wrong, in a reader's words, and what to do; Ctrl+D later says it again.
  void aNotesFileThatCannotBeUsedIsSaidWithWhatToDo_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("remedy");
    QTest::newRow("a folder") << "folder" << "it is a folder, not a file" << "Move it out of the way";
    QTest::newRow("a pipe") << "pipe" << "it is a device or a pipe, not a file" << "Move it out of the way";
    QTest::newRow("a link to a device") << "device" << "it is a device or a pipe, not a file"
                                        << "Move it out of the way";
    QTest::newRow("read-only") << "read-only" << "it is read-only" << "Allow writing to it";
    QTest::newRow("held by another program") << "in use" << "another program keeps it locked"
                                             << "Close the program that keeps it locked";
    QTest::newRow("from a newer version") << "newer" << "it was written by a newer version of the program"
                                          << "use it with the newer version";
  }

  void aNotesFileThatCannotBeUsedIsSaidWithWhatToDo() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFETCH(QString, remedy);
    Library library;
    const std::string path = library.NotesFile();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> otherProgram(nullptr, sqlite3_close);
    if (kind == "folder") {
      std::filesystem::create_directory(path);
    } else if (kind == "pipe") {
      QCOMPARE(mkfifo(path.c_str(), 0600), 0);
    } else if (kind == "device") {
      std::filesystem::create_symlink("/dev/zero", path);
    } else if (kind == "read-only") {
      { NotesStore store(path); }
      std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    } else if (kind == "in use") {
      // Writing, and never done: the reader waits as long as a change may.
      { NotesStore store(path); }
      sqlite3* db = nullptr;
      sqlite3_open(path.c_str(), &db);
      otherProgram.reset(db);
      QCOMPARE(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    } else {
      { NotesStore store(path); }
      sqlite3* db = nullptr;
      sqlite3_open(path.c_str(), &db);
      sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
      sqlite3_close(db);
    }
    Reader reader(library);
    QVERIFY(reader.Start());
    QCOMPARE(reader.services.messages.size(), 1);
    const QString told = reader.services.messages.first();
    for (const QString& said : {PathToQString(path), reason, remedy}) {
      QVERIFY2(told.contains(said), qPrintable(told));
    }
    QCOMPARE(told.count(PathToQString(path)), 1);

    reader.services.messages.clear();
    reader.Lookup(QStringLiteral("matthew 5"));
    reader.CaretOnVerse(3);
    reader.Press(Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(reader.services.messages.size(), 1);
    QVERIFY2(reader.services.messages.first().contains(PathToQString(path)) &&
                 reader.services.messages.first().contains(reason),
             qPrintable(reader.services.messages.first()));
  }

  void theFindBoxFindsWordsInNotesAndOpensTheirVerses() {
    Library library;
    {
      NotesStore store(library.NotesFile());
      store.SaveNote(VerseRange::Single(Matthew(4, 2)), "Forty days of fasting");
      store.SaveNote(VerseRange::Single({1, 1, 1}), "Creation");
    }
    Reader reader(library);
    QVERIFY(reader.Start());
    reader.Press(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    auto* find = reader.Child<QLineEdit>("txtFindInNotes");
    find->setFocus();
    QTest::keyClicks(find, "FASTING");
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(reader.State().CaretVerse(), std::optional<VerseKey>(Matthew(4, 2)));
  }

  void aDamagedNotesFileIsKeptAsideOnlyWhenTheReaderAgrees() {
    Library library;
    std::filesystem::create_directories(std::filesystem::path(library.NotesFile()).parent_path());
    std::ofstream(library.NotesFile(), std::ios::binary) << std::string(4096, 'x');
    {
      Reader reader(library);
      reader.services.answerYes = false;
      QVERIFY(reader.Start());
      QCOMPARE(reader.services.questions.size(), 1);
      QVERIFY(reader.services.questions[0].contains(PathToQString(library.NotesFile())));
      QVERIFY(reader.services.messages.last().contains(QStringLiteral("cannot be used")));
      reader.Lookup(QStringLiteral("matthew 5"));
      reader.CaretOnVerse(1);
      reader.Press(Qt::Key_D, Qt::ControlModifier);
      QVERIFY(reader.services.messages.last().contains(QStringLiteral("not available")));
    }
    QCOMPARE(std::filesystem::file_size(library.NotesFile()), std::uintmax_t(4096));  // untouched

    Reader reader(library);
    reader.services.answerYes = true;
    QVERIFY(reader.Start());
    QVERIFY(reader.services.messages.last().contains(QStringLiteral("was kept as")));
    reader.Lookup(QStringLiteral("matthew 5"));
    reader.CaretOnVerse(1);
    reader.Press(Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(reader.Store().Bookmarks().size(), std::size_t(1));
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(library.NotesFile()).parent_path())) {
      if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
        ++kept;
        QCOMPARE(std::filesystem::file_size(entry), std::uintmax_t(4096));
      }
    }
    QCOMPARE(kept, 1);
  }

  // A name typed without ".jsonl" that names an existing export: replaced
  // only when the reader says so, and no file of theirs beside it is touched.
  void exportingOverAnExistingFileAsksFirst() {
    Library library;
    std::filesystem::create_directories(library.UserFile("export"));
    const std::string old = library.UserFile("export/old.jsonl");
    const std::string beside = library.UserFile("export/old.jsonl.new");
    std::ofstream(old) << "last week's notes";
    std::ofstream(beside) << "a file of my own";
    Reader reader(library);
    QVERIFY(reader.Start());
    reader.Lookup(QStringLiteral("matthew 5"));
    reader.CaretOnVerse(16);
    reader.Press(Qt::Key_D, Qt::ControlModifier);
    reader.services.fileChosen = PathToQString(library.UserFile("export/old"));
    for (const bool replace : {false, true}) {
      reader.services.questions.clear();
      reader.services.answerYes = replace;
      reader.MenuItem(Qt::Key_F, "mnuFile", Qt::Key_N);  // File › Export Notes
      QCOMPARE(reader.services.questions.size(), 1);
      QVERIFY(reader.services.questions.first().contains(QStringLiteral("already exists")));
      std::ifstream in(old);
      const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      QCOMPARE(now == "last week's notes", !replace);
      if (replace) QVERIFY(now.find("Matthew 5:16") != std::string::npos);
    }
    std::ifstream kept(beside);
    const std::string mine((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    QCOMPARE(mine, std::string("a file of my own"));
  }

  void exportAndImportThroughTheFileMenu() {
    Library library;
    const QString exported = PathToQString(library.UserFile("export/my notes"));
    std::filesystem::create_directories(library.UserFile("export"));
    {
      Reader reader(library);
      QVERIFY(reader.Start());
      reader.Lookup(QStringLiteral("matthew 5"));
      reader.CaretOnVerse(16);
      reader.Press(Qt::Key_D, Qt::ControlModifier);
      reader.Press(Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
      reader.services.fileChosen = exported;
      reader.MenuItem(Qt::Key_F, "mnuFile", Qt::Key_N);  // File › Export Notes
      QVERIFY(QFile::exists(exported + ".jsonl"));
      reader.window.close();
    }
    std::filesystem::remove(library.NotesFile());

    Reader reader(library);
    QVERIFY(reader.Start());
    // A damaged file is refused, with its line, and nothing changes.
    const std::string damaged = library.UserFile("export/damaged.jsonl");
    std::ofstream(damaged) << "{\"format\":\"versalume-notes\",\"version\":1}\n{\"bookmark\":\"Nowhere 99:1\"}\n{\"end\":1}\n";
    reader.services.fileChosen = PathToQString(damaged);
    reader.MenuItem(Qt::Key_F, "mnuFile", Qt::Key_I);
    QVERIFY2(reader.services.messages.last().contains(QStringLiteral("line 2"), Qt::CaseInsensitive),
             qPrintable(reader.services.messages.last()));
    QVERIFY(reader.Store().Bookmarks().empty());

    reader.services.fileChosen = exported + ".jsonl";
    reader.MenuItem(Qt::Key_F, "mnuFile", Qt::Key_I);
    QCOMPARE(reader.services.messages.last(), QStringLiteral("Added 1 bookmark and 1 highlight."));
    QCOMPARE(Reference(reader.Store().Bookmarks().at(0).range), QStringLiteral("Matthew 5:16"));
    reader.Lookup(QStringLiteral("matthew 5"));
    QCOMPARE(reader.MarkedNumbers(PassageView::kHighlights), QStringList{"16"});
  }
};

QTEST_MAIN(NotesWindowTest)
#include "notes_window_test.moc"

// The Note pane in the real window, worked by the keys a reader presses:
// whatever moved the passage, it names the verse at the caret and keeps
// what is typed on that verse; Tab leaves it; a note of blanks is none.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QtTest>
#include <memory>
#include <optional>
#include <string>

#include "core/canon/reference_text.h"
#include "core/notes/notes_store.h"
#include "data_folder.h"
#include "fake_app_services.h"
#include "main_window_harness.h"
#include "mini_bible.h"
#include "scoped_environment.h"
#include "temp_folder.h"
#include "user_library.h"
#include "ui/kit/passage_view.h"
#include "ui/kit/qt_text.h"
#include "ui/reader/reader_state.h"

using namespace vl;
using namespace vl::test;

namespace {

constexpr int kJohn = 43;
const QString kNoVerse = QStringLiteral("Put the caret on a verse");

// The Gospels up to John, whose verse lines say where they stand ("4 love
// 5:4"): the program's own Bible, and one in the user's library whose
// books have other names and other words.
std::vector<MiniBook> Gospels(const char* matthew, const char* mark, const char* luke, const char* john,
                              const char* word) {
  return {NumberedBook(matthew, "kingdom", 1, 2), NumberedBook(mark, "gospel", 1, 2),
          NumberedBook(luke, "theophilus", 1, 2), NumberedBook(john, word, 6, 16)};
}

class Library : public UserLibrary {
 public:
  Library()
      : UserLibrary({NumberedBook("Genesis", "beginning", 2, 3)}, Gospels("Matthew", "Mark", "Luke", "John", "love"),
                    {NumberedBook("G\xe9nesis", "principio", 2, 3)}, Gospels("Mateo", "Marcos", "Lucas", "Juan", "amor")) {}
};

// The main window on the library, started, the Note pane opened by its keys.
class Reader : public MainWindowHarness {
 public:
  explicit Reader(const Library& library) : MainWindowHarness(library.Data(), library.Files()) {}

  bool OpenNote() {
    if (!Start()) return false;
    ToggleNote();
    return Note() && Note()->isVisible();
  }
  // View › Note, by its access keys: opens the pane, or closes it, which
  // saves what was typed.
  void ToggleNote() {
    Press(Qt::Key_V, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu && menu->objectName() == QLatin1String("mnuView"));
    QTest::keyClick(menu, Qt::Key_T);
  }

  QPlainTextEdit* Note() const { return Child<QPlainTextEdit>("txtNote"); }
  QString NoteReference() const { return Child<QLabel>("lblNoteReference")->text(); }
  NotesStore& Store() const { return *window.State().Notes().Store(); }

  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &window, key, modifiers);
  }
  // The caret at the start of the first line that begins with start.
  void CaretOnLine(const QString& start) {
    const std::string text = View()->Text();
    const std::string wanted = FromQString(start);
    const std::size_t at = text.starts_with(wanted) ? 0 : text.find("\r\n" + wanted);
    QVERIFY2(at != std::string::npos, qPrintable(start));
    View()->setFocus(Qt::OtherFocusReason);
    View()->SetSelStart(static_cast<std::int64_t>(at == 0 ? 0 : at + 2));
  }
  // John's chapter clicked in the lists.
  void ClickJohn(int chapter) {
    Testaments()->setCurrentIndex(1);
    ClickRow(Books(), 3);
    ClickRow(Chapters(), chapter - 1);
  }

  // One move of a reader, as the tables write it: "john 5" (a chapter
  // clicked), "caret 4 " (the caret put on the line that begins so),
  // "lookup john 3", "search love 1:14", "open" (Ctrl+Enter on the result
  // at the caret), "next", "previous", "back", "forward", "bible 2".
  void Move(const QString& move) {
    const QString argument = move.section(u' ', 1);
    if (move.startsWith(QLatin1String("john "))) {
      ClickJohn(argument.toInt());
    } else if (move.startsWith(QLatin1String("caret "))) {
      CaretOnLine(argument);
    } else if (move.startsWith(QLatin1String("lookup "))) {
      Lookup(argument);
    } else if (move.startsWith(QLatin1String("search "))) {
      Search(argument, false);
    } else if (move == QLatin1String("open")) {
      View()->setFocus(Qt::OtherFocusReason);
      Press(Qt::Key_Return, Qt::ControlModifier);
    } else if (move == QLatin1String("next") || move == QLatin1String("previous")) {
      Press(move == QLatin1String("next") ? Qt::Key_PageDown : Qt::Key_PageUp, Qt::ControlModifier);
    } else if (move == QLatin1String("back") || move == QLatin1String("forward")) {
      Press(move == QLatin1String("back") ? Qt::Key_Left : Qt::Key_Right, Qt::AltModifier);
    } else if (move.startsWith(QLatin1String("bible "))) {
      Press(static_cast<Qt::Key>(Qt::Key_0 + argument.toInt()), Qt::ControlModifier);
    } else {
      QFAIL(qPrintable(QStringLiteral("no such move: ") + move));
    }
  }

  // The verse of John the caret's line in the view says it is ("16 love
  // 3:16", or a search's "John 3:16 love 3:16"); none on a CHAPTER line.
  std::optional<VerseKey> VerseOnScreen() const {
    const QString text = QString::fromStdString(View()->Text());
    const int caret = static_cast<int>(View()->SelStart());
    const int start = caret == 0 ? 0 : text.lastIndexOf(QStringLiteral("\r\n"), caret - 1) + 2;
    const int end = text.indexOf(QStringLiteral("\r\n"), caret);
    const QString line = text.mid(start, end < 0 ? -1 : end - start);
    const QRegularExpressionMatch place =
        QRegularExpression(QStringLiteral("^(?:John |Juan )?(?:\\d+:)?\\d+ (?:love|amor) (\\d+):(\\d+)$")).match(line);
    if (!place.hasMatch()) return std::nullopt;
    return VerseKey{kJohn, place.captured(1).toInt(), place.captured(2).toInt()};
  }
};

QString Reference(const VerseKey& key) { return QString::fromStdString(ReferenceText(VerseRange::Single(key))); }

}  // namespace

class NotePaneTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void theNoteIsOnTheVerseAtTheCaretWhateverMovedIt_data() {
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QString>("noteOn");  // empty: the caret is on no verse
    const auto row = [](const char* name, const QStringList& moves, const char* noteOn) {
      QTest::newRow(name) << moves << QString::fromLatin1(noteOn);
    };
    row("a chapter clicked", {"john 3"}, "");
    row("the caret on a verse", {"john 3", "caret 16 "}, "John 3:16");
    row("Ctrl+PgDn from a verse", {"john 5", "caret 4 ", "next"}, "");
    row("Ctrl+PgUp from a verse", {"john 5", "caret 4 ", "previous"}, "");
    row("a search line", {"search love 1:14", "caret John 1:14"}, "John 1:14");
    row("a chapter clicked from a search line", {"search love 1:14", "caret John 1:14", "john 3"}, "");
    row("a search line opened", {"john 5", "caret 4 ", "search love 1:14", "caret John 1:14", "open"}, "John 1:14");
    row("a verse looked up", {"john 5", "caret 4 ", "lookup john 3:16"}, "John 3:16");
    row("a chapter looked up", {"john 5", "caret 4 ", "lookup john 3"}, "");
    row("Alt+Left to a chapter's first line", {"john 3", "john 5", "caret 4 ", "back"}, "");
    row("a chapter clicked from a verse", {"john 5", "caret 4 ", "john 3"}, "");
    row("Alt+Left back to the verse", {"john 5", "caret 4 ", "john 3", "back"}, "John 5:4");
    row("Alt+Right from a verse", {"john 5", "john 6", "back", "caret 4 ", "forward"}, "");
    row("Alt+Left to a search line", {"search love 1:14", "caret John 1:14", "john 3", "back"}, "John 1:14");
    row("another Bible at the same verse", {"john 5", "caret 4 ", "bible 2"}, "John 5:4");
    row("another Bible from a chapter's first line", {"john 5", "caret 4 ", "next", "bible 2"}, "");
    row("back to the first Bible", {"john 5", "caret 4 ", "bible 2", "caret 7 ", "bible 1"}, "John 5:7");
  }
  void theNoteIsOnTheVerseAtTheCaretWhateverMovedIt() {
    QFETCH(QStringList, moves);
    QFETCH(QString, noteOn);
    Library library;
    Reader reader(library);
    QVERIFY(reader.OpenNote());
    for (const QString& move : moves) {
      reader.Move(move);
      if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(reader.services.messages, QStringList());
    const std::optional<VerseKey> onScreen = reader.VerseOnScreen();
    QCOMPARE(onScreen ? Reference(*onScreen) : QString(), noteOn);
    QCOMPARE(reader.window.State().CaretVerse(), onScreen);
    QCOMPARE(reader.NoteReference(), onScreen ? noteOn : kNoVerse);
    QCOMPARE(reader.Note()->isEnabled(), onScreen.has_value());
    QCOMPARE(reader.Note()->toPlainText(), QString());

    // Typed at the note; closing the pane keeps what it took.
    QTest::keyClicks(reader.Note(), QStringLiteral("Typed here"));
    reader.ToggleNote();
    QVERIFY(!reader.Note()->isVisible());
    const std::vector<Note> notes = reader.Store().Notes();
    if (!onScreen) {
      QCOMPARE(notes.size(), std::size_t{0});
      return;
    }
    QCOMPARE(notes.size(), std::size_t{1});
    QCOMPARE(Reference(notes[0].range.first), Reference(*onScreen));
    QCOMPARE(notes[0].range, VerseRange::Single(*onScreen));
    QCOMPARE(notes[0].text, std::string("Typed here"));
  }

  // Tab and Shift+Tab go on to another control, as in every other pane;
  // Ctrl+Tab is how a tab is typed.
  void tabLeavesTheNote_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<QString>("kept");
    QTest::newRow("Tab") << int(Qt::NoModifier) << true << QStringLiteral("Word");
    QTest::newRow("Shift+Tab") << int(Qt::ShiftModifier) << true << QStringLiteral("Word");
    QTest::newRow("Ctrl+Tab") << int(Qt::ControlModifier) << false << QStringLiteral("Word\t");
  }
  void tabLeavesTheNote() {
    QFETCH(int, modifiers);
    QFETCH(bool, leaves);
    Library library;
    Reader reader(library);
    QVERIFY(reader.OpenNote());
    reader.Move(QStringLiteral("john 3"));
    reader.CaretOnLine(QStringLiteral("16 "));
    reader.Press(Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), reader.Note());
    QTest::keyClicks(reader.Note(), QStringLiteral("Word"));
    reader.Press(Qt::Key_Tab, Qt::KeyboardModifiers(modifiers));
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus != reader.Note(), leaves);
    QTEST(reader.Note()->toPlainText(), "kept");
    reader.ToggleNote();
    QTEST(QString::fromStdString(reader.Store().NoteAt({kJohn, 3, 16})->text), "kept");
  }

  // A note emptied of all but blanks is deleted, its mark with it.
  void aNoteOfBlanksIsDeleted_data() {
    QTest::addColumn<QString>("typed");  // '\t' is typed by Ctrl+Tab, '\n' by Enter
    QTest::newRow("spaces") << QStringLiteral("   ");
    QTest::newRow("line breaks") << QStringLiteral("\n\n");
    QTest::newRow("a tab") << QStringLiteral("\t");
    QTest::newRow("all of them") << QStringLiteral(" \t\n \n");
    QTest::newRow("nothing") << QString();
  }
  void aNoteOfBlanksIsDeleted() {
    QFETCH(QString, typed);
    Library library;
    Reader reader(library);
    QVERIFY(reader.OpenNote());
    reader.Move(QStringLiteral("john 3"));
    // Written as an import writes it: the view marks it at once.
    reader.window.State().Notes().Apply(UserNotes::kNotes, [](NotesStore& store) {
      store.SaveNote(VerseRange::Single({kJohn, 3, 16}), "A note");
    });
    const auto marked = [&] { return reader.View()->MarkLayerSpans(PassageView::kNoteMarks).size(); };
    QCOMPARE(marked(), std::size_t{1});
    reader.CaretOnLine(QStringLiteral("16 "));
    reader.Press(Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), reader.Note());
    QCOMPARE(reader.Note()->toPlainText(), QStringLiteral("A note"));
    reader.Press(Qt::Key_A, Qt::ControlModifier);
    reader.Press(Qt::Key_Delete);
    for (const QChar blank : typed) {
      if (blank == u'\t') reader.Press(Qt::Key_Tab, Qt::ControlModifier);
      else if (blank == u'\n') reader.Press(Qt::Key_Return);
      else reader.Press(Qt::Key_Space);
    }
    QCOMPARE(reader.Note()->toPlainText(), typed);
    // The caret goes to another verse: the page turns, saved first.
    reader.CaretOnLine(QStringLiteral("2 "));
    QCOMPARE(reader.NoteReference(), QStringLiteral("John 3:2"));
    QCOMPARE(reader.Store().Notes().size(), std::size_t{0});
    QCOMPARE(marked(), std::size_t{0});
  }
};

QTEST_MAIN(NotePaneTest)
#include "note_pane_test.moc"

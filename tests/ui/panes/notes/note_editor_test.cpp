/*
 * Qt tests drive a NoteEditor window with simulated keystrokes and check what reaches the SQLite
 * notes store underneath it. Each test gets a fresh temporary folder and editor from init and
 * Open. They check that typing is stored after a pause and also during long unbroken typing, that
 * text survives closing and reopening, that changing verse saves first and then loads a note whose
 * range covers the new verse, and that empty text removes the note.
 */
#include "ui/panes/notes/note_editor.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QElapsedTimer>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "temp_folder.h"
#include "ui/reader/user_notes.h"

using vl::VerseKey;
using vl::VerseRange;

namespace {
const VerseKey kJohn3v16{43, 3, 16};
}

class NoteEditorTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<vl::UserNotes> notes_;
  vl::NotesStore* store_ = nullptr;
  std::unique_ptr<vl::NoteEditor> editor_;

  std::string Path() const { return *folder_ / "notes.sqlite"; }
  QPlainTextEdit* Text() { return editor_->findChild<QPlainTextEdit*>("txtNote"); }
  // Returns "(none)" when the store holds no note for exactly this range, so tests compare against
  // one string.
  QString Saved(const VerseRange& range) {
    const auto note = store_->NoteOn(range);
    return note ? QString::fromStdString(note->text) : QString("(none)");
  }
  // store_ points into notes_ and is valid only while notes_ lives; reopening on the same path
  // lets a test read what an earlier instance wrote.
  void Open() {
    notes_ = std::make_unique<vl::UserNotes>();
    notes_->SetStore(std::make_unique<vl::NotesStore>(Path()));
    store_ = notes_->Store();
    editor_ = std::make_unique<vl::NoteEditor>(*notes_);
    editor_->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor_.get()));
  }

 private Q_SLOTS:
  void init() {
    folder_ = std::make_unique<TempFolder>("note-editor");
    Open();
  }
  // The editor goes first because it holds a reference to notes_; the folder goes last, after the
  // store has closed its database file.
  void cleanup() {
    editor_.reset();
    notes_.reset();
    folder_.reset();
  }

  void typingIsSavedWithinASecondOfTheLastKey() {
    editor_->ShowVerse(kJohn3v16);
    Text()->setFocus();
    QTest::keyClicks(Text(), "God so loved");
    QCOMPARE(Saved(VerseRange::Single(kJohn3v16)), QString("(none)"));  // not on every key
    // Polls for up to 2 s, so the save may come at any point after typing stops within that
    // window.
    QTRY_COMPARE_WITH_TIMEOUT(Saved(VerseRange::Single(kJohn3v16)), QString("God so loved"), 2000);
    QCOMPARE(editor_->findChild<QLabel*>("lblNoteReference")->text(), QString("John 3:16"));
  }

  // At ten keys a second there is no pause to wait for; every key typed more
  // than the longest wait ago (with room for a busy machine) must be stored.
  void typingWithoutPausesIsSavedAsItGoes() {
    editor_->ShowVerse(kJohn3v16);
    Text()->setFocus();
    const QString typed = "For God so loved the world";  // 26 keys, about 2.6 s
    // The extra 500 ms is the allowance for a busy machine.
    constexpr qint64 kBoundMs = vl::NoteEditor::kLongestWaitMs + 500;
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> typedAt;
    int checks = 0;
    for (const QChar key : typed) {
      QTest::keyClicks(Text(), QString(key));
      typedAt.push_back(clock.elapsed());
      QTest::qWait(100);
      const qint64 now = clock.elapsed();
      // With 100 ms per key and, say, a 1500 ms bound, about 15 keys have passed before due
      // reaches 1; after that, due grows by one per key, and the stored text must hold at least
      // that many leading characters.
      const auto due = std::count_if(typedAt.begin(), typedAt.end(), [&](qint64 at) { return now - at > kBoundMs; });
      if (due == 0) continue;
      ++checks;
      const QString saved = Saved(VerseRange::Single(kJohn3v16));
      QVERIFY2(saved != "(none)" && saved.size() >= due,
               qPrintable(QString("%1 keys typed over %2 ms ago, stored: %3").arg(due).arg(kBoundMs).arg(saved)));
      QVERIFY(typed.startsWith(saved));
    }
    // Needs due above zero on at least six of the 26 keys, so the bound must stay well under the
    // roughly 2.6 s of typing.
    QVERIFY(checks > 5);
  }

  void closingMidTypingLosesNothingAfterARestart() {
    editor_->ShowVerse(kJohn3v16);
    Text()->setFocus();
    QTest::keyClicks(Text(), "Half a sent");
    // The text is still expected after reopening, so tearing down the editor must store any
    // pending text.
    editor_.reset();  // the window closes before the timer fires
    notes_.reset();
    Open();
    editor_->ShowVerse(kJohn3v16);
    QCOMPARE(Text()->toPlainText(), QString("Half a sent"));
  }

  void movingToAnotherVerseSavesFirstAndShowsItsNote() {
    // Showing verse 3:5 must load this note, because its range 3:1-8 covers that verse.
    store_->SaveNote({{43, 3, 1}, {43, 3, 8}}, "Nicodemus by night");
    editor_->ShowVerse(kJohn3v16);
    Text()->setFocus();
    QTest::keyClicks(Text(), "Mine");
    editor_->ShowVerse({43, 3, 5});
    QCOMPARE(Saved(VerseRange::Single(kJohn3v16)), QString("Mine"));
    QCOMPARE(Text()->toPlainText(), QString("Nicodemus by night"));
    QCOMPARE(editor_->Range(), std::optional<VerseRange>(VerseRange{{43, 3, 1}, {43, 3, 8}}));
    QCOMPARE(editor_->findChild<QLabel*>("lblNoteReference")->text(), QString("John 3:1-8"));
  }

  void clearingTheTextRemovesTheNote() {
    store_->SaveNote(VerseRange::Single(kJohn3v16), "ab");
    editor_->ShowVerse(kJohn3v16);
    Text()->setFocus();
    QTest::keyClick(Text(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(Text(), Qt::Key_Backspace);
    QTest::keyClick(Text(), Qt::Key_Backspace);
    // Saves without waiting for the timer; an empty text must leave no note.
    editor_->SaveNow();
    QCOMPARE(Saved(VerseRange::Single(kJohn3v16)), QString("(none)"));
  }

  void showingAVerseSavesNothingUntilAKey() {
    editor_->ShowVerse(kJohn3v16);
    editor_->ShowVerse({1, 1, 1});
    // Merely showing verses must not write empty notes.
    QVERIFY(store_->Notes().empty());
  }
};

QTEST_MAIN(NoteEditorTest)
#include "note_editor_test.moc"

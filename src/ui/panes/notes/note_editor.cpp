/*
 * Edits the reader's own note on the caret's verse and writes it to UserNotes without a save
 * command. Each text change marks the page unsaved and restarts a short timer, while a longer one
 * runs from the first unsaved change; whichever fires first calls SaveNow. SaveNow also runs on
 * hiding, on destruction, and before ShowVerse or ShowNoVerse replace the page. loading_ keeps the
 * text those two set from counting as typing.
 */
#include "ui/panes/notes/note_editor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/canon/reference_text.h"
#include "ui/kit/key_notes.h"
#include "ui/reader/user_notes.h"

namespace vl {

NoteEditor::NoteEditor(UserNotes& notes, QWidget* parent) : QWidget(parent), notes_(notes) {
  reference_ = new QLabel(this);
  reference_->setObjectName("lblNoteReference");
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("txtNote");
  text_->setTabChangesFocus(true);
  text_->installEventFilter(this);
  NoteKeys(*text_, {{QKeySequence(Qt::CTRL | Qt::Key_Tab), tr("Type a tab")}});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(reference_);
  layout->addWidget(text_);
  setFocusProxy(text_);
  ShowNoVerse();

  saveTimer_.setSingleShot(true);
  saveTimer_.setInterval(kSaveDelayMs);
  longestWait_.setSingleShot(true);
  longestWait_.setInterval(kLongestWaitMs);
  connect(&saveTimer_, &QTimer::timeout, this, [this] { SaveNow(); });
  connect(&longestWait_, &QTimer::timeout, this, [this] { SaveNow(); });
  // With 500 and 1000 ms, keys every 300 ms keep restarting saveTimer_, so longestWait_ saves one
  // second after the first key.
  connect(text_, &QPlainTextEdit::textChanged, this, [this] {
    if (loading_) return;
    unsaved_ = true;
    saveTimer_.start();
    // A reader who never pauses still has what they type kept.
    if (!longestWait_.isActive()) longestWait_.start();
  });
}

NoteEditor::~NoteEditor() { SaveNow(); }

void NoteEditor::hideEvent(QHideEvent* event) {
  SaveNow();
  QWidget::hideEvent(event);
}

void NoteEditor::ShowVerse(const VerseKey& verse) {
  SaveNow();
  std::optional<Note> note;
  notes_.Read([&](const NotesStore& store) { note = store.NoteAt(verse); });
  // With no note here the page is about the verse alone, and the first save creates a note on that
  // verse.
  range_ = note ? note->range : VerseRange::Single(verse);
  reference_->setText(QString::fromStdString(ReferenceText(*range_)));
  // Without loading_, the textChanged from setPlainText would mark the loaded note unsaved and
  // start the timers.
  loading_ = true;
  text_->setPlainText(note ? QString::fromStdString(note->text) : QString());
  loading_ = false;
  // Without a notes file nothing typed could be kept.
  text_->setEnabled(notes_.Store() != nullptr);
  text_->setPlaceholderText(notes_.Store() ? tr("Type a note on these verses; it is kept as you type.")
                                           : notes_.Unavailable());
  // This also clears an unsaved state left by a SaveNow the store refused above, so that text is
  // not tried again on the new verse.
  unsaved_ = false;
}

void NoteEditor::ShowNoVerse() {
  SaveNow();
  range_.reset();
  reference_->setText(tr("Put the caret on a verse"));
  loading_ = true;
  text_->clear();
  loading_ = false;
  text_->setEnabled(false);
  text_->setPlaceholderText(tr("A note is written on the verse at the caret of the passage."));
  unsaved_ = false;
}

// Tab goes on to the next control, as in every other pane; Ctrl+Tab is how
// a tab is typed.
bool NoteEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only Ctrl alone with Tab types a tab; Ctrl+Shift+Tab and plain Tab pass on.
    if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
      text_->insertPlainText(QStringLiteral("\t"));
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void NoteEditor::SaveNow() {
  // The timers stop first, so a pending timeout does not save a second time after this call.
  saveTimer_.stop();
  longestWait_.stop();
  // Nothing is written when nothing new was typed or no verse is shown.
  if (!unsaved_ || !range_) return;
  const VerseRange range = *range_;
  // A note of blanks alone says nothing: it goes, and its mark with it.
  const QString typed = text_->toPlainText();
  // Text with any non-blank character is kept as typed, its leading and trailing blanks included.
  const std::string text = typed.trimmed().isEmpty() ? std::string() : typed.toStdString();
  // When Apply refuses, unsaved_ stays true, so the next key's timers or a later SaveNow try
  // again.
  if (!notes_.Apply(UserNotes::kNotes, [&](NotesStore& store) { store.SaveNote(range, text); })) return;
  unsaved_ = false;
  Q_EMIT noteSaved(range);
}

QString NoteEditor::Text() const { return text_->toPlainText(); }

}  // namespace vl

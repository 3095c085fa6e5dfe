#include "ui/panes/notes/note_editor.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/canon/reference_text.h"
#include "ui/reader/user_notes.h"

namespace vl {

NoteEditor::NoteEditor(UserNotes& notes, QWidget* parent) : QWidget(parent), notes_(notes) {
  reference_ = new QLabel(this);
  reference_->setObjectName("lblNoteReference");
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("txtNote");
  text_->setEnabled(false);
  text_->setPlaceholderText(tr("Put the caret on a verse to write a note on it."));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(reference_);
  layout->addWidget(text_);
  setFocusProxy(text_);

  saveTimer_.setSingleShot(true);
  saveTimer_.setInterval(kSaveDelayMs);
  longestWait_.setSingleShot(true);
  longestWait_.setInterval(kLongestWaitMs);
  connect(&saveTimer_, &QTimer::timeout, this, [this] { SaveNow(); });
  connect(&longestWait_, &QTimer::timeout, this, [this] { SaveNow(); });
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
  range_ = note ? note->range : VerseRange::Single(verse);
  reference_->setText(QString::fromStdString(ReferenceText(*range_)));
  loading_ = true;
  text_->setPlainText(note ? QString::fromStdString(note->text) : QString());
  loading_ = false;
  // Without a notes file nothing typed could be kept.
  text_->setEnabled(notes_.Store() != nullptr);
  text_->setPlaceholderText(notes_.Store() ? tr("Type a note on these verses; it is kept as you type.")
                                           : notes_.Unavailable());
  unsaved_ = false;
}

void NoteEditor::SaveNow() {
  saveTimer_.stop();
  longestWait_.stop();
  if (!unsaved_ || !range_) return;
  const VerseRange range = *range_;
  const std::string text = text_->toPlainText().toStdString();
  if (!notes_.Apply(UserNotes::kNotes, [&](NotesStore& store) { store.SaveNote(range, text); })) return;
  unsaved_ = false;
  Q_EMIT noteSaved(range);
}

QString NoteEditor::Text() const { return text_->toPlainText(); }

}  // namespace vl

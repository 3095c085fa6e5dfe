#include "ui/panes/notes/note_editor.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/canon/reference_text.h"
#include "ui/kit/event_guard.h"

namespace vl {

NoteEditor::NoteEditor(NotesStore& store, QWidget* parent) : QWidget(parent), store_(store) {
  reference_ = new QLabel(this);
  reference_->setObjectName("lblNoteReference");
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("txtNote");
  text_->setEnabled(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(reference_);
  layout->addWidget(text_);
  setFocusProxy(text_);

  saveTimer_.setSingleShot(true);
  saveTimer_.setInterval(kSaveDelayMs);
  connect(&saveTimer_, &QTimer::timeout, this, [this] { SaveNow(); });
  connect(text_, &QPlainTextEdit::textChanged, this, [this] {
    if (loading_) return;
    unsaved_ = true;
    saveTimer_.start();  // from the last key
  });
}

NoteEditor::~NoteEditor() { SaveNow(); }

void NoteEditor::ShowVerse(const VerseKey& verse) {
  SaveNow();
  std::optional<Note> note;
  try {
    note = store_.NoteAt(verse);
  } catch (const AppError& e) {
    Q_EMIT storeFailed(ErrorMessage(e));
  }
  range_ = note ? note->range : VerseRange::Single(verse);
  reference_->setText(QString::fromStdString(ReferenceText(*range_)));
  loading_ = true;
  text_->setPlainText(note ? QString::fromStdString(note->text) : QString());
  loading_ = false;
  text_->setEnabled(true);
  unsaved_ = false;
}

void NoteEditor::SaveNow() {
  saveTimer_.stop();
  if (!unsaved_ || !range_) return;
  try {
    store_.SaveNote(*range_, text_->toPlainText().toStdString());
    unsaved_ = false;
    Q_EMIT noteSaved(*range_);
  } catch (const AppError& e) {
    Q_EMIT storeFailed(ErrorMessage(e));
  }
}

}  // namespace vl

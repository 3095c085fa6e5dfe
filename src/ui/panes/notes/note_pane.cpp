#include "ui/panes/notes/note_pane.h"

#include "core/canon/reference_text.h"
#include "ui/kit/app_services.h"
#include "ui/panes/notes/note_editor.h"
#include "ui/reader/reader_state.h"

namespace vl {

NotePane::NotePane(PaneContext context, QWidget* parent) : Pane(tr("Note"), context, parent) {
  editor_ = new NoteEditor(context.state.Notes(), this);
  setWidget(editor_);
  setFocusProxy(editor_);
  FollowZoom(PassagePoints());
  connect(&context.state, &ReaderState::caretVerseChanged, this, &NotePane::FollowCaret);
  // Shown again with the note the caret is on, typed meanwhile or not.
  connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    if (visible) FollowCaret();
  });
  // A note brought in by an import shows at once.
  connect(&context.state.Notes(), &UserNotes::changed, this, [this](int changes) {
    if (changes == UserNotes::kEverything) FollowCaret();
  });
}

void NotePane::FollowCaret() {
  // A closed pane does not read the store at every caret move.
  if (!isVisible()) return;
  // What waits to be saved is saved before the page turns. Off a verse the
  // page is blank: a note typed there would land on a verse not in sight.
  if (const std::optional<VerseKey> verse = Context().state.CaretVerse()) {
    editor_->ShowVerse(*verse);
  } else {
    editor_->ShowNoVerse();
  }
}

void NotePane::CopyShown() {
  if (!editor_->Range()) return;
  Context().services.SetClipboardText(QString::fromStdString(ReferenceText(*editor_->Range())) +
                                      QStringLiteral("\r\n") + editor_->Text());
}

bool NotePane::ReadyToClose() {
  editor_->SaveNow();
  if (!editor_->HasUnsaved() || !editor_->Range()) return true;
  const QString reference = QString::fromStdString(ReferenceText(*editor_->Range()));
  const int choice = Context().services.Choose(
      this,
      tr("The note on %1 could not be saved, and closing now would lose it.\n\n"
         "Copy it to the clipboard and close, close without it, or keep the window open to try again.")
          .arg(reference),
      {tr("&Copy and Close"), tr("Close &Without It"), tr("&Keep Open")});
  if (choice == 2) return false;
  if (choice == 0) CopyShown();
  editor_->LetGo();
  return true;
}

void NotePane::FollowZoom(double points) {
  QFont font = editor_->font();
  font.setPointSizeF(points);
  editor_->setFont(font);
}

}  // namespace vl

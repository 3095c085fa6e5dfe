/*
 * Shows the notes of a chosen commentary for the passage the reader is showing. FillChoices fills
 * the combo from the library and picks the folder kept in the user's settings. Choose opens a
 * reader for the chosen folder, and Follow reads the passage's notes and shows them as HTML, or
 * shows a message. Follow runs when the pane is shown, when the Bible or passage changes, and when
 * the caret moves in a search. shownFor_ skips reading again when nothing it depends on changed,
 * and filling_ keeps Choose quiet while the combo is rebuilt.
 */
#include "ui/panes/commentary/commentary_pane.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocumentFragment>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include "core/canon/english_books.h"
#include "core/library/bible_library.h"
#include "ui/kit/app_services.h"
#include "ui/kit/event_guard.h"
#include "ui/kit/pane_body.h"
#include "ui/kit/pane_browser.h"
#include "ui/kit/qt_text.h"
#include "ui/panes/commentary/commentary_choice.h"
#include "ui/panes/commentary/notes_document.h"
#include "ui/panes/commentary/notes_find_bar.h"
#include "ui/panes/commentary/passage_notes.h"
#include "ui/print/rich_print_text.h"
#include "ui/reader/reader_state.h"

namespace vl {
namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// Text for every outcome but Notes; NoPassage gives an empty message.
QString OutcomeMessage(const CommentaryFound& found, const QString& title) {
  switch (found.outcome) {
    case CommentaryFound::Outcome::NotCovered:
      // The book is named by EnglishBookName.
      return CommentaryPane::tr("%1 does not cover %2.").arg(title, Utf8(std::string(EnglishBookName(found.book))));
    case CommentaryFound::Outcome::NoNote:
      return CommentaryPane::tr("%1 has no note on %2.").arg(title, Utf8(found.place));
    case CommentaryFound::Outcome::OffVerse:
      return CommentaryPane::tr("Put the caret on a verse of the result to see its notes.");
    case CommentaryFound::Outcome::NoPassage:
    case CommentaryFound::Outcome::Notes:
      break;
  }
  return {};
}

}  // namespace

CommentaryPane::CommentaryPane(PaneContext context, QWidget* parent) : Pane(tr("Commentary"), context, parent) {
  auto* body = new PaneBody(this);
  auto* choiceLabel = new QLabel(tr("Comment&ary:"), body);
  choices_ = new QComboBox(body);
  choices_->setObjectName(QStringLiteral("cmbCommentary"));
  choices_->setAccessibleName(tr("Commentary"));
  choiceLabel->setBuddy(choices_);
  notes_ = new QTextBrowser(body);
  notes_->setObjectName(QStringLiteral("txtCommentary"));
  notes_->setAccessibleName(tr("Notes"));
  // The browser follows no link itself; anchorClicked goes to OpenLink, which turns the link into
  // a reference.
  notes_->setOpenLinks(false);
  ReadLikeText(*notes_);
  // Notes read as prose, not as the wide-spaced paragraphs of a web page.
  notes_->document()->setDefaultStyleSheet(QStringLiteral("p { margin-top: 0px; margin-bottom: 6px; }"));
  find_ = new NotesFindBar(*notes_, body);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* choiceRow = new QHBoxLayout;
  choiceRow->addWidget(choiceLabel);
  choiceRow->addWidget(choices_, 1);
  layout->addLayout(choiceRow);
  layout->addWidget(notes_, 1);
  layout->addWidget(find_);
  // Notes need room for a line of words beside the passage.
  body->setMinimumWidth(260);
  setWidget(body);
  body->SetMainControl(notes_);
  setFocusProxy(body);
  // Tab goes from the combo to the notes, then to the find bar's box.
  setTabOrder(choices_, notes_);
  setTabOrder(notes_, find_->Box());

  // Only while the pane has the focus: elsewhere the key is the window's.
  auto* findAction = new QAction(tr("Find in the Notes"), body);
  findAction->setObjectName(QStringLiteral("mnuCommentaryFind"));
  findAction->setShortcut(QKeySequence::Find);
  findAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(findAction, &QAction::triggered, find_, &NotesFindBar::Start);
  body->addAction(findAction);

  notes_->installEventFilter(this);
  FollowZoom(PassagePoints());
  // currentIndexChanged also fires while FillChoices clears and refills the combo. Choose ignores
  // those calls while filling_ is set, and FillChoices calls it once at the end.
  connect(choices_, &QComboBox::currentIndexChanged, this, &CommentaryPane::Choose);
  // Only a choice the user made is kept, not the first one offered.
  connect(choices_, &QComboBox::activated, this, [this](int index) {
    // activated fires only for a user's choice, so only that choice is written to the settings
    // file.
    if (index < 0 || static_cast<std::size_t>(index) >= choiceFolders_.size()) return;
    CommentaryChoice(Context().services.UserSettingsFile()).SetFolder(choiceFolders_[static_cast<std::size_t>(index)]);
  });
  connect(notes_, &QTextBrowser::anchorClicked, this, &CommentaryPane::OpenLink);
  ReaderState& state = Context().state;
  connect(&state, &ReaderState::bibleChanged, this, &CommentaryPane::Follow);
  connect(&state, &ReaderState::passageShown, this, &CommentaryPane::Follow);
  // In a search each caret verse has notes of its own, so they are read again; otherwise the notes
  // already cover the passage and only scroll.
  connect(&state, &ReaderState::caretVerseChanged, this, [this] {
    if (Context().state.Passage().kind == ShownPassage::Kind::Search) {
      Follow();
    } else {
      BringCaretVerseIntoView();
    }
  });
}

void CommentaryPane::FillChoices() {
  const std::vector<CommentaryEntry>& entries = Context().state.Library().commentaries;
  std::vector<std::string> folders;
  for (const CommentaryEntry& entry : entries) folders.push_back(entry.folder);
  choices_->setEnabled(!entries.empty());
  // When the folders are unchanged and the combo still matches them, nothing is rebuilt, so the
  // current choice and its open reader stay. The enabled state is still updated first.
  if (folders == choiceFolders_ && choices_->count() == static_cast<int>(folders.size())) return;
  filling_ = true;
  choiceFolders_ = std::move(folders);
  choices_->clear();
  const std::string kept = CommentaryChoice(Context().services.UserSettingsFile()).Folder();
  int chosen = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    choices_->addItem(Utf8(entries[i].title));
    // SameFolder matches the kept folder; when it is empty or absent the first entry is chosen,
    // and if several match, the last one wins.
    if (!kept.empty() && SameFolder(entries[i].folder, kept)) chosen = static_cast<int>(i);
  }
  // -1 leaves an empty combo with nothing chosen.
  choices_->setCurrentIndex(entries.empty() ? -1 : chosen);
  filling_ = false;
  // Choose runs once with the final index and opens its reader.
  Choose(choices_->currentIndex());
}

void CommentaryPane::Choose(int index) {
  if (filling_) return;
  reader_.reset();
  readerError_.clear();
  // shownFor_ is reset, so Follow reads anew even for the same passage.
  shownFor_.reset();
  // An index out of range, such as -1 for an empty combo, leaves no reader, and Follow then shows
  // readerError_.
  if (index < 0 || static_cast<std::size_t>(index) >= choiceFolders_.size()) return Follow();
  const std::string& folder = choiceFolders_[static_cast<std::size_t>(index)];
  try {
    reader_.emplace(folder);
  } catch (const AppError& e) {
    // A folder that cannot be opened leaves reader_ empty and keeps the error for Follow to show.
    readerError_ = tr("This commentary could not be read.\n%1").arg(ErrorMessage(e));
  }
  Follow();
}

void CommentaryPane::Follow() {
  // A closed pane reads nothing; it catches up when it opens.
  if (!isVisible()) return;
  // A changed library rebuilds the combo here, and Choose then runs Follow again from inside this
  // call.
  FillChoices();
  const ReaderState& state = Context().state;
  const ShownPassage& passage = state.Passage();
  if (choiceFolders_.empty()) {
    shownFor_.reset();
    shownPlace_.clear();
    return ShowMessage(tr("No commentary is in your library. Add one with Bibles \u203a Add a Bible or Commentary."));
  }
  if (!reader_) {
    shownFor_.reset();
    shownPlace_.clear();
    return ShowMessage(readerError_);
  }
  // The key of what is shown: the commentary folder and the passage's kind and range, plus the
  // caret verse for a search, whose notes are that verse's alone.
  ShownFor wanted{reader_->Folder(), passage.kind, passage.range, std::nullopt};
  if (passage.kind == ShownPassage::Kind::Search) wanted.caret = state.CaretVerse();
  // The same key means these notes are already shown, so they only scroll.
  if (shownFor_ == wanted) return BringCaretVerseIntoView();
  // The key is set before reading, so a failed read is not tried again until something in the key
  // changes.
  shownFor_ = wanted;
  shownPlace_.clear();
  CommentaryFound found;
  try {
    found = NotesOfPassage(*reader_, passage, state.CaretVerse());
  } catch (const AppError& e) {
    return ShowMessage(tr("The notes could not be read.\n%1").arg(ErrorMessage(e)));
  }
  // shownPlace_ is kept for PrintTitle even when a message is shown in place of notes.
  shownPlace_ = Utf8(found.place);
  if (found.outcome != CommentaryFound::Outcome::Notes) {
    return ShowMessage(OutcomeMessage(found, Utf8(reader_->Catalogue().title)));
  }
  shownNotes_ = std::move(found.notes);
  NotesDocument document = NotesHtml(shownNotes_);
  // The link targets are indexed by the number OpenLink gets from LinkNumber.
  linkTargets_ = std::move(document.linkTargets);
  notes_->setHtml(document.html);
  BringCaretVerseIntoView();
}

void CommentaryPane::ShowMessage(const QString& message) {
  // With the notes and links cleared, copying takes the message text and BringCaretVerseIntoView
  // does nothing.
  shownNotes_.clear();
  linkTargets_.clear();
  // Plain text takes the format at the caret, which may stand in a link
  // or a reference of the notes before: a message is drawn as plain text.
  notes_->setCurrentCharFormat(QTextCharFormat());
  notes_->setPlainText(message);
}

void CommentaryPane::BringCaretVerseIntoView() {
  // A chapter chosen from the lists or typed, or verses looked up; a search's
  // notes are the caret verse's alone.
  const ShownPassage::Kind kind = Context().state.Passage().kind;
  // Only Chapter and Lookup passages scroll; a hidden pane or a message does nothing.
  if (!isVisible() || shownNotes_.empty() || (kind != ShownPassage::Kind::Chapter && kind != ShownPassage::Kind::Lookup)) return;
  const std::optional<VerseKey> caret = Context().state.CaretVerse();
  if (!caret) return;
  // When no note covers the caret verse, the view stays where it is.
  if (const std::optional<std::size_t> note = NoteForVerse(shownNotes_, *caret)) {
    notes_->scrollToAnchor(NoteAnchor(*note));
  }
}

void CommentaryPane::OpenLink(const QUrl& address) {
  const int number = LinkNumber(address.toString());
  // A number outside this document's targets is ignored.
  if (number < 0 || number >= linkTargets_.size()) return;
  Context().state.RequestReference(linkTargets_[number]);
}

QString CommentaryPane::ShownText(bool selectionOnly) const {
  const QTextCursor cursor = notes_->textCursor();
  // With selectionOnly and a selection, the selected text is returned; otherwise the plain text of
  // all notes, or the message shown.
  if (selectionOnly && cursor.hasSelection()) return cursor.selection().toPlainText();
  if (!shownNotes_.empty()) return NotesPlainText(shownNotes_);
  return notes_->toPlainText();
}

void CommentaryPane::CopyShown() {
  const QString text = ShownText(true);
  if (!text.isEmpty()) Context().services.SetClipboardText(text);
}

QString CommentaryPane::PrintTitle() const {
  const QString title = choices_->currentText();
  // "Title: place", or the title alone when no place was found.
  return shownPlace_.isEmpty() ? title : tr("%1: %2").arg(title, shownPlace_);
}

QFont CommentaryPane::PrintFont() const { return notes_->font(); }

bool CommentaryPane::HasSelection() const { return notes_->textCursor().hasSelection(); }

// The notes as the pane shows them: their Greek and Hebrew, bold and
// italics, each note apart from the one before.
std::vector<PrintSection> CommentaryPane::PrintSections(bool selectionOnly) const {
  const QTextCursor cursor = notes_->textCursor();
  PrintSection section;
  // One section with one column: the selection's rich text, or the whole document's.
  section.columns.push_back(selectionOnly && cursor.hasSelection()
                                ? RichPrintText(*notes_->document(), cursor.selectionStart(), cursor.selectionEnd())
                                : RichPrintText(*notes_->document()));
  return {std::move(section)};
}

void CommentaryPane::FollowZoom(double points) {
  QFont font = notes_->font();
  font.setPointSizeF(points);
  notes_->setFont(font);
}

bool CommentaryPane::eventFilter(QObject* watched, QEvent* event) {
  // Ctrl+C in the notes is the window's Copy, which asks the pane.
  if (watched == notes_ && event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    // Ignoring the override lets Ctrl+C reach the window's Copy action, and returning true keeps
    // the browser from acting on it as its own copy.
    event->ignore();
    return true;
  }
  return Pane::eventFilter(watched, event);
}

void CommentaryPane::showEvent(QShowEvent* event) {
  Pane::showEvent(event);
  // Follow runs after the base showEvent because it does nothing while the pane is hidden; this
  // catches up on all that changed while the pane was closed.
  Follow();
}

}  // namespace vl

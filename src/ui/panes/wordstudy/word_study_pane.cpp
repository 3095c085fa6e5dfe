/*
 * Shows the Strong's entries of the word at the caret, or of the word under the mouse while that
 * box is checked, and lists every verse with the current number in a concordance tree. The tags
 * and lexicon are opened once per Bible, when first needed, and shared with the background listing
 * job through a shared pointer. shown_ skips redrawing an unchanged word, entryVerse_ keeps an
 * entry while the caret moves between words of its verse, and current_ with listed_ keeps the
 * button and the tree tied to the number shown. Opening a verse from the tree moves the caret
 * while following is suspended, then follows once.
 */
#include "ui/panes/wordstudy/word_study_pane.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextBrowser>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "core/canon/reference_text.h"
#include "core/text/app_error.h"
#include "core/wordstudy/copy_text.h"
#include "ui/kit/app_services.h"
#include "ui/kit/event_guard.h"
#include "ui/kit/key_notes.h"
#include "ui/kit/pane_body.h"
#include "ui/kit/pane_browser.h"
#include "ui/kit/passage_surface.h"
#include "ui/kit/qt_text.h"
#include "ui/panes/wordstudy/concordance_model.h"
#include "ui/panes/wordstudy/entry_html.h"
#include "ui/panes/wordstudy/marked_text_delegate.h"
#include "ui/reader/reader_state.h"

namespace vl {

// Built once per Bible and const afterwards, so the pane and a listing job can share it.
struct WordStudyPane::Study {
  WordTags tags;
  std::optional<Lexicon> lexicon;
};

namespace {

const QColor kMarkColour(255, 214, 102);

bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

const QString kPutCaret = QStringLiteral("Put the caret on a word of a verse to see the word it translates.");

// The ampersand makes Alt+T the button's key; with a number the caption reads like "Every verse
// with H433".
QString ListCaption(const std::optional<StrongsNumber>& number) {
  return QStringLiteral("Every verse wi&th %1")
      .arg(number ? QString::fromStdString(number->ToString()) : QStringLiteral("this word"));
}

}  // namespace

WordStudyPane::WordStudyPane(PaneContext context, QWidget* parent) : Pane(QStringLiteral("Word Study"), context, parent) {
  BuildControls();
  FollowZoom(PassagePoints());
  ReaderState& state = Context().state;
  connect(&state, &ReaderState::bibleChanged, this, [this] { BibleChanged(); });
  connect(&state, &ReaderState::passageShown, this, [this] { PassageShown(); });
  connect(&Context().passage, &PassageSurface::caretMoved, this, [this] { FollowCaret(); });
  connect(&Context().passage, &PassageSurface::mouseMoved, this, [this](std::size_t offset) {
    // Mouse moves count only while the pane is shown and the box is checked; FollowCaret returns
    // early while it is checked, so only one of the two drives the entry at a time.
    if (isVisible() && mouse_->isChecked()) ShowWordAt(offset);
  });
  connect(&listing_, &QFutureWatcher<ConcordanceListing>::finished, this, [this] { ConcordanceListed(); });
  ShowNote(kPutCaret);
}

WordStudyPane::~WordStudyPane() {
  // The listing holds its own share of the tags; only its result is waited for.
  listing_.waitForFinished();
}

void WordStudyPane::BuildControls() {
  auto* body = new PaneBody(this);
  mouse_ = new QCheckBox(QStringLiteral("F&ollow the mouse"), body);
  mouse_->setObjectName(QStringLiteral("chkWordStudyMouse"));
  mouse_->setToolTip(QStringLiteral("Show the word under the mouse instead of the word at the caret"));
  entry_ = new QTextBrowser(body);
  entry_->setObjectName(QStringLiteral("txtWordStudyEntry"));
  // Links come through anchorClicked instead of the browser trying to open a "strong:" address.
  entry_->setOpenLinks(false);
  ReadLikeText(*entry_);
  listVerses_ = new QPushButton(ListCaption(std::nullopt), body);
  listVerses_->setObjectName(QStringLiteral("cmdWordStudyVerses"));
  // The button stays disabled until a number is current.
  listVerses_->setEnabled(false);
  concordanceNote_ = new QLabel(body);
  concordanceNote_->setObjectName(QStringLiteral("lblWordStudyVerses"));
  concordanceNote_->setWordWrap(true);
  model_ = new ConcordanceModel(this);
  concordance_ = new QTreeView(body);
  concordance_->setObjectName(QStringLiteral("lstWordStudyVerses"));
  concordance_->setModel(model_);
  concordance_->setUniformRowHeights(true);  // thousands of verses
  concordance_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  concordance_->setAllColumnsShowFocus(true);
  NoteKeys(*concordance_, {{QKeySequence(Qt::Key_Return), tr("Show the verse, the word marked")},
                           {QKeySequence(QKeySequence::SelectAll), tr("Select every verse")}});
  concordance_->setItemDelegateForColumn(ConcordanceModel::kText,
                                         new MarkedTextDelegate(ConcordanceModel::kMarksRole, kMarkColour, concordance_));
  concordance_->header()->setSectionResizeMode(ConcordanceModel::kReference, QHeaderView::ResizeToContents);
  // A double click opens the verse; on a book's row it does nothing instead of folding the book.
  concordance_->setExpandsOnDoubleClick(false);

  auto* layout = new QVBoxLayout(body);
  layout->addWidget(mouse_);
  layout->addWidget(entry_, 3);
  layout->addWidget(listVerses_);
  layout->addWidget(concordanceNote_);
  layout->addWidget(concordance_, 2);
  // Room for a definition's lines and a verse's reference beside its text.
  body->setMinimumWidth(320);
  setWidget(body);
  body->SetMainControl(entry_);
  setFocusProxy(body);

  connect(mouse_, &QCheckBox::toggled, this, [this](bool pinned) { SetPinnedToMouse(pinned); });
  connect(entry_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    if (const std::optional<StrongsNumber> number = ParseStrongsNumber(link.toString().toStdString())) ShowNumber(*number);
  });
  connect(listVerses_, &QPushButton::clicked, this, [this] { ListConcordance(); });
  connect(concordance_, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) { OpenVerseAt(index); });
  // The filter takes Enter on the tree to open the current verse.
  concordance_->installEventFilter(this);
}

// The entry and the tree follow the passage's point size; the constructor applies it once at the
// start.
void WordStudyPane::FollowZoom(double points) {
  QFont font = entry_->font();
  font.setPointSizeF(points);
  entry_->setFont(font);
  concordance_->setFont(font);
}

void WordStudyPane::showEvent(QShowEvent* event) {
  Pane::showEvent(event);
  // While the pane is hidden FollowCaret does nothing, so the pane catches up here.
  FollowCaret();
}

void WordStudyPane::BibleChanged() {
  // Clearing the study and studyOpened_ makes HaveStudy open the new Bible's files when next
  // needed; clearing shown_ lets the same offset show again.
  study_.reset();
  studyOpened_ = false;
  studyError_.clear();
  shown_.reset();
  // Nothing of the Bible left stays, though the pane is closed or the caret
  // comes to no word of the new one.
  ShowNote(kPutCaret);
  ClearConcordance();
  if (isVisible()) FollowCaret();
}

void WordStudyPane::PassageShown() {
  // The same word found at the same offset may come from other text now, so the next lookup always
  // redraws.
  shown_.reset();
  FollowCaret();
}

bool WordStudyPane::HaveStudy() {
  if (!studyOpened_ && Context().state.HasBible()) {
    // Marked opened before trying, so a Bible without tags, or one whose files failed, is not
    // tried again until the Bible changes.
    studyOpened_ = true;
    const std::string& folder = Context().state.Folder().path;
    try {
      if (std::optional<WordTags> tags = WordTags::Open(folder)) {
        study_ = std::make_shared<const Study>(Study{std::move(*tags), Lexicon::Open(folder)});
      }
    } catch (const AppError& e) {
      // WordTags::Open giving no tags leaves both study_ and studyError_ empty; that case gets the
      // note about missing Strong's numbers.
      studyError_ = ErrorMessage(e);
    }
  }
  if (study_) return true;
  // With no Bible at all nothing was tried, and no note is shown.
  if (!studyOpened_) return false;
  ShowNote(studyError_.isEmpty() ? QStringLiteral("No word study for this Bible: its words carry no Strong's numbers.")
                                 : studyError_);
  return false;
}

void WordStudyPane::FollowCaret() {
  // openingVerse_ holds following off while a verse from the tree is being shown.
  if (openingVerse_ || !isVisible() || mouse_->isChecked()) return;
  ShowWordAt(Context().passage.Caret());
}

void WordStudyPane::ShowWordAt(std::size_t offset) {
  if (!HaveStudy()) return;
  const WordAtCaret word = FindWordAtCaret(Context().state.Passage(), Context().passage.Text(), study_->tags, offset);
  // The defaulted comparison checks every field, so only a change of kind, verse, word or numbers
  // redraws.
  if (shown_ == word) return;
  shown_ = word;
  ShowWord(word);
}

void WordStudyPane::ShowWord(const WordAtCaret& word) {
  const QString reference = QString::fromStdString(ReferenceText(word.key));
  switch (word.kind) {
    case WordAtCaret::Kind::NoVerse:
      ShowNote(kPutCaret);
      return;
    case WordAtCaret::Kind::UntaggedVerse:
      ShowNote(QStringLiteral("No word study for %1: the Bible gives no Strong's numbers in this verse.").arg(reference));
      return;
    case WordAtCaret::Kind::NoWord:
      // Between words of its verse the entry shown stays; an entry of another
      // verse, or of a passage no longer shown, does not.
      if (entryVerse_ != word.key) {
        ShowNote(QStringLiteral("Put the caret on a word of %1 to see the word it translates.").arg(reference));
      }
      return;
    case WordAtCaret::Kind::Word:
      break;
  }
  // ShowNote clears entryVerse_, so it is set again after the note; moving between words of this
  // verse then keeps the note.
  if (word.numbers.empty()) {
    ShowNote(QStringLiteral("\u201C%1\u201D in %2 has no Strong's number.")
                 .arg(Context().passage.ToDisplay(word.word), reference));
    entryVerse_ = word.key;
    return;
  }
  shownNumbers_ = word.numbers;
  entry_->setHtml(WordEntriesHtml(Context().passage.ToDisplay(word.word), word.numbers, study_->lexicon ? &*study_->lexicon : nullptr));
  // With several numbers, the first becomes the one the button lists.
  SetCurrentNumber(word.numbers.front());
  entryVerse_ = word.key;
}

void WordStudyPane::ShowNumber(const StrongsNumber& number) {
  if (!study_) return;
  shownNumbers_ = {number};
  // A number opened from a link keeps entryVerse_, so moving between words of the same verse
  // leaves it shown.
  entry_->setHtml(EntryHtml(number, study_->lexicon ? study_->lexicon->Find(number) : nullptr));
  SetCurrentNumber(number);
}

void WordStudyPane::ShowNote(const QString& note) {
  // Clearing shownNumbers_ leaves nothing to copy, and clearing the current number disables the
  // button.
  shownNumbers_.clear();
  entryVerse_.reset();
  entry_->setHtml(NoteHtml(note));
  SetCurrentNumber(std::nullopt);
}

void WordStudyPane::SetCurrentNumber(std::optional<StrongsNumber> number) {
  current_ = number;
  listVerses_->setText(ListCaption(number));
  listVerses_->setEnabled(number.has_value());
  // The verses listed are those of the entry shown, or none.
  if (listed_ != number) ClearConcordance();
}

void WordStudyPane::ClearConcordance() {
  listed_.reset();
  // The watcher gets an empty future in place of any running job's, and ConcordanceListed then
  // returns on the invalid future.
  listing_.setFuture({});
  model_->Clear();
  concordanceNote_->clear();
}

void WordStudyPane::ListConcordance() {
  if (!study_ || !current_) return;
  // Set before the job starts, so SetCurrentNumber with the same number keeps it.
  listed_ = current_;
  concordanceNote_->setText(QStringLiteral("Finding every verse with %1\u2026").arg(QString::fromStdString(current_->ToString())));
  model_->Clear();
  // The worker keeps the tags alive even if another Bible is shown meanwhile.
  std::shared_ptr<const Study> study = study_;
  // The catalogue is copied, and the job uses nothing of the pane, only its own copies and share
  // of the study.
  const Catalogue bible = Context().state.BibleCatalogue();
  const StrongsNumber number = *current_;
  listing_.setFuture(QtConcurrent::run([study, bible, number] { return vl::ListConcordance(study->tags, bible, number); }));
}

void WordStudyPane::ConcordanceListed() {
  // Nothing is shown for a cancelled job, an empty watcher or a job without a result.
  if (listing_.isCanceled() || !listing_.future().isValid() || listing_.future().resultCount() == 0) return;
  ConcordanceListing listing = listing_.result();
  const Concordance& found = listing.concordance;
  QString note = QStringLiteral("%1: %2 verses in %3 books, %4 times")
                     .arg(QString::fromStdString(found.number.ToString()))
                     .arg(found.verses.size())
                     .arg(found.books.size())
                     .arg(found.occurrences);
  if (!listing.error.empty()) note += QStringLiteral(" (the verses' text cannot be read: %1)").arg(QString::fromStdString(listing.error));
  concordanceNote_->setText(note);
  // Focus goes into the tree only if it was already inside the pane, so a listing that ends late
  // takes focus from nowhere else.
  const bool focusHere = isAncestorOf(QApplication::focusWidget());
  model_->SetListing(std::move(listing));
  concordance_->expandAll();
  if (model_->Listing().concordance.verses.empty()) return;
  // The first verse becomes current, so Enter opens it at once.
  concordance_->setCurrentIndex(model_->IndexOfVerse(0));
  if (focusHere) concordance_->setFocus(Qt::OtherFocusReason);
}

void WordStudyPane::OpenVerseAt(const QModelIndex& index) {
  const std::optional<std::size_t> verse = model_->VerseOf(index);
  // A book's row opens nothing.
  if (!verse) return;
  {
    // The entry follows the caret once it stands on the word, not on the
    // way there.
    const QScopedValueRollback<bool> opening(openingVerse_, true);
    ShowVerseMarked(model_->Listing().concordance.verses[*verse]);
  }
  // Cleared so that the single FollowCaret after the caret has moved always redraws the entry.
  shown_.reset();
  FollowCaret();
}

void WordStudyPane::ShowVerseMarked(const ConcordanceVerse& found) {
  Context().state.RequestVerse(found.key);
  const ShownVerse* shown = Context().state.Passage().Find(found.key);
  if (!shown) return;
  // Word spans count from the verse's numbered line, or from its text after the chapter in a
  // search entry, so the marks are placed from that line's start; a verse not shown, or without
  // that line, gets none.
  const std::optional<std::size_t> line = VerseLineStart(Context().passage.Text(), *shown);
  if (!line) return;
  std::vector<TextSpan> marks;
  for (const WordSpan& word : found.words) {
    if (!word.inTitle) marks.push_back({*line + word.start, word.length});
  }
  Context().passage.SetMarkLayer(kWordMarks, marks, kMarkColour);
  // The caret on the word, so that the entry stays the number's.
  if (!marks.empty()) Context().passage.SetCaret(marks.front().start);
}

void WordStudyPane::SetPinnedToMouse(bool pinned) {
  // Mouse moves are reported only while pinned; unpinning returns the entry to the caret's word.
  Context().passage.ReportMouseMoves(pinned);
  if (!pinned) FollowCaret();
}

void WordStudyPane::CopyShown() {
  if (concordance_->hasFocus()) {
    std::vector<ConcordanceRow> rows;
    std::vector<bool> taken(model_->Listing().concordance.verses.size(), false);
    QModelIndexList selected = concordance_->selectionModel()->selectedRows();
    // Rows are copied in verse order, not the order they were selected in.
    std::sort(selected.begin(), selected.end(), [this](const QModelIndex& a, const QModelIndex& b) {
      return model_->VersesOf(a).front() < model_->VersesOf(b).front();
    });
    for (const QModelIndex& index : selected) {
      for (std::size_t verse : model_->VersesOf(index)) {
        // A book and one of its own verses may both be selected; each verse is copied once.
        if (taken[verse]) continue;
        taken[verse] = true;
        rows.push_back({ReferenceText(model_->Listing().concordance.verses[verse].key),
                        ToUtf8(model_->Listing().texts[verse], model_->Listing().encoding)});
      }
    }
    if (!rows.empty()) Context().services.SetClipboardText(QString::fromStdString(RowsAsPlainText(rows)));
    return;
  }
  if (!study_ || shownNumbers_.empty()) return;
  std::string text;
  for (const StrongsNumber& number : shownNumbers_) {
    const LexiconEntry* entry = study_->lexicon ? study_->lexicon->Find(number) : nullptr;
    // A number the lexicon lacks is copied as the number alone on its line.
    text += entry ? EntryAsPlainText(*entry) : number.ToString() + '\n';
  }
  Context().services.SetClipboardText(QString::fromStdString(text));
}

bool WordStudyPane::eventFilter(QObject* watched, QEvent* event) {
  if (watched == concordance_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
      IsEnter(static_cast<QKeyEvent*>(event))) {
    // Taken here before any window-wide shortcut on Enter.
    event->accept();
    // Accepting the ShortcutOverride keeps a window shortcut on Enter from firing; only the
    // KeyPress opens the verse, so one Enter opens it once.
    if (event->type() == QEvent::KeyPress) OpenVerseAt(concordance_->currentIndex());
    return true;
  }
  return Pane::eventFilter(watched, event);
}

}  // namespace vl

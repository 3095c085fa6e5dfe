/*
 * Builds the Bookmarks pane: a BookmarksList above, and below it a find box for notes with its
 * results list, all inside content_. The list gets each verse's first words from FirstWordsOf.
 * That reads the Bible shown through a BibleByKey made on first use and dropped when the Bible
 * changes. Opening a bookmark or a found note asks ReaderState for the first verse of its range.
 * Toggle Bookmark is added to the Edit menu and to the passage's context menu, and both go through
 * ToggleBookmark.
 */
#include "ui/panes/bookmarks/bookmarks_pane.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

#include "core/canon/reference_text.h"
#include "core/parallel/bible_by_key.h"
#include "core/text/app_error.h"
#include "ui/kit/app_services.h"
#include "ui/kit/pane_menus.h"
#include "ui/kit/passage_surface.h"
#include "ui/panes/bookmarks/bookmark_toggle.h"
#include "ui/reader/chosen_verses.h"
#include "ui/kit/qt_text.h"
#include "ui/panes/bookmarks/bookmarks_list.h"
#include "ui/reader/reader_state.h"

namespace vl {
namespace {

// How many words a bookmark row shows, and how many a found note shows, before the "...".
constexpr int kFirstWords = 8;
constexpr int kNoteWords = 12;

// The first words of a text, at most count of them, with "..." when cut.
std::string FirstWords(const std::string& text, int count) {
  // Each pass steps past one more space. For "a b c" with count 2, the spaces at 1 and 3 leave at
  // as 4, giving "a b...". A text with no more than count words, such as "a b" with count 2, runs
  // out of spaces and comes back whole.
  std::size_t at = 0;
  for (int word = 0; word < count; ++word) {
    at = text.find(' ', at);
    if (at == std::string::npos) return text;
    ++at;
  }
  return text.substr(0, at - 1) + "...";
}

bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

}  // namespace

BookmarksPane::BookmarksPane(PaneContext context, QWidget* parent) : Pane(tr("Bookmarks"), context, parent) {
  content_ = new QWidget(this);
  bookmarks_ = new BookmarksList(
      context.state.Notes(), [this](const VerseRange& range) { return FirstWordsOf(range); }, content_);
  auto* findLabel = new QLabel(tr("Find in notes:"), content_);
  find_ = new QLineEdit(content_);
  find_->setObjectName(QStringLiteral("txtFindInNotes"));
  find_->setPlaceholderText(tr("Words of a note"));
  find_->setClearButtonEnabled(true);
  findLabel->setBuddy(find_);
  found_ = new QListWidget(content_);
  found_->setObjectName(QStringLiteral("lstNotesFound"));
  found_->setUniformItemSizes(true);
  auto* layout = new QVBoxLayout(content_);
  layout->setContentsMargins(2, 2, 2, 2);
  // Stretch 3 to 1 gives the bookmarks three quarters of the spare height.
  layout->addWidget(bookmarks_, 3);
  layout->addWidget(findLabel);
  layout->addWidget(find_);
  layout->addWidget(found_, 1);
  setWidget(content_);
  // No focus proxy: Tab goes through the filter, the list and the notes'
  // box in order, where a proxy would send it past the filter.
  FollowZoom(PassagePoints());

  ReaderState& state = context.state;
  connect(bookmarks_, &BookmarksList::openRequested, this,
          [&state](const VerseRange& range) { state.RequestVerse(range.first); });
  connect(&state, &ReaderState::bibleChanged, this, [this] {
    // The verse reader is made anew for the new Bible on the next request for words.
    verses_.reset();
    bookmarks_->BibleChanged();
  });
  connect(&state.Notes(), &UserNotes::changed, this, [this](int changes) {
    // The search runs again only when notes changed and something is typed, so an empty box stays
    // empty.
    if ((changes & UserNotes::kNotes) && !find_->text().trimmed().isEmpty()) FindInNotes();
  });
  connect(find_, &QLineEdit::textChanged, this, [this] { FindInNotes(); });
  connect(found_, &QListWidget::itemActivated, this, [this] { OpenFoundNote(); });
  find_->installEventFilter(this);
}

BookmarksPane::~BookmarksPane() = default;

QWidget* BookmarksPane::KeyboardTarget() { return bookmarks_->KeyboardTarget(); }

QString BookmarksPane::FirstWordsOf(const VerseRange& range) {
  ReaderState& state = Context().state;
  if (!state.HasBible()) return {};
  // A damaged or vanished book lists its bookmarks without words.
  try {
    if (!verses_) verses_ = std::make_unique<BibleByKey>(state.BibleCatalogue());
    const ChapterVerses& chapter = verses_->Chapter(range.first.book, range.first.chapter);
    // Only the range's first verse is read; a verse missing from its chapter gives no words.
    const auto verse = chapter.verses.find(range.first.verse);
    return verse == chapter.verses.end() ? QString() : ToQString(FirstWords(verse->second, kFirstWords), verses_->Encoding());
  } catch (const AppError&) {
    return {};
  }
}

void BookmarksPane::FindInNotes() {
  // Both are cleared and filled together, so found_'s rows and foundRanges_ stay index for index.
  found_->clear();
  foundRanges_.clear();
  const std::string words = find_->text().trimmed().toStdString();
  if (words.empty()) return;
  std::vector<Note> notes;
  Context().state.Notes().Read([&](const NotesStore& store) { notes = store.FindInNotes(words); });
  for (const Note& note : notes) {
    // simplified folds line breaks and runs of spaces so each note fits one row; a tab separates
    // the reference from the text.
    QString text = QString::fromStdString(FirstWords(note.text, kNoteWords)).simplified();
    found_->addItem(QString::fromStdString(ReferenceText(note.range)) + QStringLiteral("\t") + text);
    foundRanges_.push_back(note.range);
  }
  // The first result becomes current, so Enter in the find box opens it.
  if (found_->count() > 0) found_->setCurrentRow(0);
}

void BookmarksPane::OpenFoundNote() {
  const int row = found_->currentRow();
  // currentRow is -1 when the list is empty or has no current row.
  if (row >= 0) Context().state.RequestVerse(foundRanges_[static_cast<std::size_t>(row)].first);
}

void BookmarksPane::AddCommands(PaneMenus& menus) {
  QAction& toggle =
      menus.AddEditItem("mnuEditBookmark", QStringLiteral("Toggle Boo&kmark"), QKeySequence(Qt::CTRL | Qt::Key_D), this);
  connect(&toggle, &QAction::triggered, this, [this] {
    ToggleBookmark(Context().state, Context().services, HostWindow(),
                   ChosenVerses(Context().state.Passage(), Context().passage));
  });
}

void BookmarksPane::AddContextItems(QMenu& menu, const std::vector<VerseKey>& verses) {
  QAction* toggle = menu.addAction(QStringLiteral("Toggle Boo&kmark"));
  toggle->setObjectName(QStringLiteral("mnuContextBookmark"));
  // Disabled when no verse is under the menu; the verses are copied into the handler.
  toggle->setEnabled(!verses.empty());
  connect(toggle, &QAction::triggered, this,
          [this, verses] { ToggleBookmark(Context().state, Context().services, HostWindow(), verses); });
}

void BookmarksPane::CopyShown() {
  QStringList lines;
  // With the focus in the find box or its results, Copy takes the found notes; otherwise it takes
  // the bookmarks listed. Lines are joined with CR LF, and nothing is copied when there are none.
  if (found_->hasFocus() || find_->hasFocus()) {
    for (int row = 0; row < found_->count(); ++row) lines << found_->item(row)->text();
  } else {
    lines = bookmarks_->ListedAsText();
  }
  if (!lines.isEmpty()) Context().services.SetClipboardText(lines.join(QStringLiteral("\r\n")));
}

void BookmarksPane::FollowZoom(double points) {
  QFont font = content_->font();
  // The size is set on content_, so every control in it takes the new size.
  font.setPointSizeF(points);
  content_->setFont(font);
}

bool BookmarksPane::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the find box opens the first note found.
  if (watched == find_ && event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event))) {
    // The current result is opened, which FindInNotes made the first one; the key goes no further.
    OpenFoundNote();
    return true;
  }
  return Pane::eventFilter(watched, event);
}

}  // namespace vl

/*
 * A dock pane that shows, beside the reader's passage, the same verses from the other Bibles the
 * user ticks in a list, up to kMostColumns of them. It keeps the table's scroll position and caret
 * row in step with the passage view. Reader signals mark the rows stale_, and mark the columns
 * stale when the choice or the Bible changes. ShowRows rebuilds them at once only while the pane
 * is visible; otherwise showEvent does. Row heights are measured lazily as rows come into sight.
 * syncing_ stops the table's and the view's scroll handlers from driving each other in a loop.
 */
#include "ui/panes/parallel/parallel_pane.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <set>

#include "core/library/bible_library.h"
#include "core/library/edition_title.h"
#include "core/parallel/parallel_text.h"
#include "core/text/app_error.h"
#include "ui/kit/app_services.h"
#include "ui/kit/key_notes.h"
#include "ui/kit/pane_body.h"
#include "ui/kit/passage_surface.h"
#include "ui/kit/qt_text.h"
#include "ui/panes/parallel/marks_delegate.h"
#include "ui/panes/parallel/parallel_model.h"
#include "ui/reader/reader_state.h"

namespace vl {
namespace {

// The item data role holding each list entry's folder path.
constexpr int kFolderRole = Qt::UserRole;
// The Bible list shows this many rows; more scroll.
constexpr int kListRows = 4;
// The pane's narrowest width, in average characters.
constexpr int kNarrowestColumns = 48;

// Returns the first library Bible whose folder SameFolder matches, or nullptr when none does.
const BibleEntry* EntryOf(const BibleLibrary& library, const std::string& folder) {
  for (const BibleEntry& entry : library.bibles) {
    if (SameFolder(entry.folder, folder)) return &entry;
  }
  return nullptr;
}

// Explains why a chosen folder has no library entry: its damage record when one matches, otherwise
// that it left the library.
QString DamageOf(const BibleLibrary& library, const std::string& folder) {
  for (const DamagedBible& damaged : library.damaged) {
    if (SameFolder(damaged.folder, folder)) {
      return QStringLiteral("Error %1: %2").arg(damaged.errorNumber).arg(ToQString(damaged.description));
    }
  }
  return QStringLiteral("It is no longer in the library.");
}

}  // namespace

ParallelPane::ParallelPane(PaneContext context, QWidget* parent)
    : Pane(QStringLiteral("Parallel Bibles"), context, parent), choice_(context.services.UserSettingsFile()) {
  // A kept choice, even an empty one, sets choiceKept_, so FillBibleList never replaces it with
  // default picks.
  if (std::optional<std::vector<std::string>> kept = choice_.Folders()) {
    chosen_ = std::move(*kept);
    choiceKept_ = true;
  }
  BuildControls();
  FollowZoom(PassagePoints());
  ReaderState& state = Context().state;
  // A new shown Bible drops the opened copy of the old one. The columns are reopened, because the
  // newly shown Bible gets no column and the old one may now get one.
  connect(&state, &ReaderState::bibleChanged, this, [this] {
    shownBible_.reset();
    columnsStale_ = true;
    stale_ = true;
    FillBibleList();
  });
  // Rows are rebuilt now only while visible; a hidden pane rebuilds in showEvent.
  connect(&state, &ReaderState::passageShown, this, [this] {
    stale_ = true;
    if (isVisible()) ShowRows();
  });
  connect(&state, &ReaderState::caretVerseChanged, this, [this] {
    // A search's rows are the verse of the result line at the caret.
    if (Context().state.Passage().kind == ShownPassage::Kind::Search) {
      stale_ = true;
      if (isVisible()) ShowRows();
      return;
    }
    FollowCaret();
  });
  connect(&Context().passage, &PassageSurface::sightChanged, this, [this] { FollowViewScroll(); });
  // Only highlight changes matter here; other note changes leave the rows alone.
  connect(&state.Notes(), &UserNotes::changed, this, [this](int changes) {
    if (changes & UserNotes::kHighlights) ShowHighlights();
  });
}

// The reader's highlights, on the rows of every column as in the view.
void ParallelPane::ShowHighlights() {
  // Gathers the highlights of every chapter the rows touch in one store read. Each verse key maps
  // to its colour.
  std::map<VerseKey, int> colours;
  std::set<std::pair<int, int>> chapters;
  for (const ParallelRow& row : model_->Rows()) chapters.insert({row.key.book, row.key.chapter});
  Context().state.Notes().Read([&](const NotesStore& store) {
    for (const auto& [book, chapter] : chapters) {
      for (const Highlight& h : store.HighlightsInChapter(book, chapter)) colours[h.verse] = h.colour;
    }
  });
  model_->SetHighlights(std::move(colours));
}

ParallelPane::~ParallelPane() = default;

void ParallelPane::BuildControls() {
  body_ = new PaneBody(this);
  QWidget* body = body_;
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(4, 4, 4, 4);
  compareLabel_ = new QLabel(QStringLiteral("Co&mpare with:"), body);
  lstBibles_ = new QListWidget(body);
  lstBibles_->setObjectName(QStringLiteral("lstParallelBibles"));
  compareLabel_->setBuddy(lstBibles_);
  lstBibles_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lstBibles_->setTextElideMode(Qt::ElideRight);
  // Tall enough for kListRows lines plus both frame edges and a small pad; the rest of the list
  // scrolls.
  lstBibles_->setMaximumHeight(lstBibles_->fontMetrics().height() * kListRows + 2 * lstBibles_->frameWidth() + 4);
  connect(lstBibles_, &QListWidget::itemChanged, this, &ParallelPane::BibleChecked);

  table_ = new QTableView(body);
  table_->setObjectName(QStringLiteral("tblParallel"));
  model_ = new ParallelModel(table_);
  table_->setModel(model_);
  table_->setItemDelegate(new MarksDelegate(table_));
  table_->setWordWrap(true);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  NoteKeys(*table_, {{QKeySequence(QKeySequence::SelectAll), tr("Select every row")},
                     {QKeySequence(Qt::Key_Return), tr("Put the caret on the row's verse")}});
  table_->setSelectionBehavior(QAbstractItemView::SelectItems);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab goes on to the next control; the arrows walk the cells.
  table_->setTabKeyNavigation(false);
  table_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // A click and an activation (for example Return) both send the reader to that row's verse.
  connect(table_, &QTableView::clicked, this, [this](const QModelIndex& index) { RowChosen(index.row()); });
  connect(table_, &QTableView::activated, this, [this](const QModelIndex& index) { RowChosen(index.row()); });
  // Scrolling the table moves the passage view, through FollowTableScroll.
  connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { FollowTableScroll(); });
  // A wider or narrower column wraps its verses anew.
  connect(table_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { RemeasureRows(); });
  // Viewport resizes reach eventFilter, which measures rows that newly come into sight.
  table_->viewport()->installEventFilter(this);

  nothingToCompare_ = new QLabel(
      QStringLiteral("Add another Bible with Bibles \u203a Add a Bible or Commentary\u2026 to compare"), body);
  nothingToCompare_->setObjectName(QStringLiteral("lblParallelNone"));
  nothingToCompare_->setWordWrap(true);
  nothingToCompare_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // Read by the keyboard as the pane's one control while it stands alone.
  nothingToCompare_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // A plain label takes no focus by default; StrongFocus lets the keyboard reach it.
  nothingToCompare_->setFocusPolicy(Qt::StrongFocus);
  nothingToCompare_->hide();

  layout->addWidget(compareLabel_);
  layout->addWidget(lstBibles_);
  layout->addWidget(table_, 1);
  layout->addWidget(nothingToCompare_, 1);
  // Two or three columns of wrapped verses need room beside the passage.
  body->setMinimumWidth(body->fontMetrics().averageCharWidth() * kNarrowestColumns);
  setWidget(body);
  body_->SetMainControl(table_);
  setFocusProxy(body);
}

void ParallelPane::FillBibleList() {
  const BibleLibrary& library = Context().state.Library();
  const std::string& shown = Context().state.Folder().path;
  // Defaults apply only when the user never chose and nothing has been picked yet: the first
  // kMostColumns Bibles in library order, skipping the one shown.
  if (!choiceKept_ && chosen_.empty()) {
    // Until the user chooses: the other Bibles of the library, up to three.
    for (const BibleEntry& entry : library.bibles) {
      if (chosen_.size() < kMostColumns && !SameFolder(entry.folder, shown)) chosen_.push_back(entry.folder);
    }
  }
  // Blocks itemChanged so that setting check states does not call BibleChecked.
  const QSignalBlocker quiet(lstBibles_);
  lstBibles_->clear();
  for (const BibleEntry& entry : library.bibles) {
    // The shown Bible is never listed, though it may stay in chosen_ and come back when another
    // Bible is shown.
    if (SameFolder(entry.folder, shown)) continue;
    auto* item = new QListWidgetItem(ToQString(MenuTitle(entry), entry.catalogue.encoding), lstBibles_);
    item->setData(kFolderRole, PathToQString(entry.folder));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    const bool checked = std::any_of(chosen_.begin(), chosen_.end(),
                                     [&](const std::string& folder) { return SameFolder(folder, entry.folder); });
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  }
  // Giving the list a current row lets the keyboard start on its first entry.
  if (lstBibles_->count() > 0) lstBibles_->setCurrentRow(0);
  ShowWhetherAnyToCompare();
}

// With no other Bible in the library the pane says how to add one, instead
// of an empty list over rows of the Bible shown alone.
void ParallelPane::ShowWhetherAnyToCompare() {
  const bool any = lstBibles_->count() > 0;
  // Whether focus was inside the pane is read before anything is hidden, so focus can move to
  // whichever control becomes the main one.
  const bool focusHere = isAncestorOf(QApplication::focusWidget());
  compareLabel_->setVisible(any);
  lstBibles_->setVisible(any);
  table_->setVisible(any);
  nothingToCompare_->setVisible(!any);
  QWidget* main = any ? static_cast<QWidget*>(table_) : nothingToCompare_;
  body_->SetMainControl(main);
  if (focusHere) main->setFocus(Qt::OtherFocusReason);
}

void ParallelPane::BibleChecked(QListWidgetItem* item) {
  // A duplicate check of a folder already chosen, or an uncheck of one not chosen, returns with no
  // change.
  const std::string folder = PathFromQString(item->data(kFolderRole).toString());
  const auto at = std::find_if(chosen_.begin(), chosen_.end(),
                               [&](const std::string& kept) { return SameFolder(kept, folder); });
  if (item->checkState() == Qt::Checked) {
    if (at != chosen_.end()) return;
    // The shown Bible aside, at most three columns fit beside the passage.
    std::size_t others = 0;
    // The shown Bible may remain in chosen_, so it is left out of the count. At the limit the new
    // tick is undone quietly and a beep is sounded.
    for (const std::string& kept : chosen_) others += SameFolder(kept, Context().state.Folder().path) ? 0 : 1;
    if (others >= kMostColumns) {
      const QSignalBlocker quiet(lstBibles_);
      item->setCheckState(Qt::Unchecked);
      QApplication::beep();
      return;
    }
    chosen_.push_back(folder);
  } else {
    if (at == chosen_.end()) return;
    chosen_.erase(at);
  }
  // The choice is saved first, then both the columns and the rows are marked stale, so the next
  // ShowRows reopens them.
  SaveChoice();
  columnsStale_ = true;
  stale_ = true;
  if (isVisible()) ShowRows();
}

void ParallelPane::SaveChoice() {
  choice_.SetFolders(chosen_);
  choiceKept_ = true;
}

// Opens a column for each chosen folder other than the shown Bible. A folder with no library
// entry, or one whose Bible throws AppError on opening, is dropped. Only when something was
// dropped is chosen_ rewritten, saved and relisted, and one message names every dropped Bible.
void ParallelPane::OpenColumns() {
  columnsStale_ = false;
  columns_.clear();
  const ReaderState& state = Context().state;
  const BibleLibrary& library = state.Library();
  QStringList dropped;
  std::vector<std::string> kept;
  for (const std::string& folder : chosen_) {
    const BibleEntry* entry = EntryOf(library, folder);
    if (!entry) {
      dropped.push_back(QStringLiteral("%1\n    %2").arg(PathToQString(folder), DamageOf(library, folder)));
      continue;
    }
    kept.push_back(folder);
    // The Bible shown is in the view already; it comes back when another is shown.
    if (SameFolder(folder, state.Folder().path)) continue;
    try {
      columns_.push_back({folder, ToUtf8(MenuTitle(*entry), entry->catalogue.encoding),
                          std::make_unique<BibleByKey>(entry->catalogue), entry->catalogue.rightToLeft});
    } catch (const AppError& e) {
      // Removes the folder that was pushed just before the failed open.
      kept.pop_back();
      dropped.push_back(QStringLiteral("%1\n    Error %2: %3")
                            .arg(PathToQString(folder))
                            .arg(e.Number())
                            .arg(ToQString(e.Description())));
    }
  }
  if (dropped.isEmpty()) return;
  chosen_ = std::move(kept);
  SaveChoice();
  FillBibleList();
  Context().services.ShowMessage(
      this, (dropped.size() == 1 ? QStringLiteral("This Bible could not be read and is no longer shown side by side:\n")
                                 : QStringLiteral("These Bibles could not be read and are no longer shown side by side:\n")) +
                dropped.join(QLatin1Char('\n')));
}

// Returns a chapter reader for AlignVerses. A null Bible or a failed chapter yields an empty
// static ChapterVerses. Failures are told once per title for the pane's life, through reported_.
ChapterReader ParallelPane::ReaderOf(BibleByKey* bible, std::string title) {
  return [this, bible, title = std::move(title)](int book, int chapter) -> const ChapterVerses& {
    static const ChapterVerses kUnread;
    if (!bible) return kUnread;
    try {
      return bible->Chapter(book, chapter);
    } catch (const AppError& e) {
      // Told once: the next chapter would fail the same way.
      if (reported_.insert(title).second) {
        Context().services.ShowMessage(this, QStringLiteral("%1 could not be read here.\nError %2: %3")
                                                 .arg(QString::fromStdString(title))
                                                 .arg(e.Number())
                                                 .arg(ToQString(e.Description())));
      }
      return kUnread;
    }
  };
}

std::vector<VerseKey> ParallelPane::KeysShown() {
  const ShownPassage& passage = Context().state.Passage();
  std::vector<VerseKey> keys;
  // A search shows only the caret's verse, or no rows when there is no caret verse.
  if (passage.kind == ShownPassage::Kind::Search) {
    if (const std::optional<VerseKey> caret = Context().state.CaretVerse()) keys.push_back(*caret);
    return keys;
  }
  keys.reserve(passage.verses.size());
  for (const ShownVerse& verse : passage.verses) {
    // Keys keep passage order, and a verse shown twice gives one row.
    if (std::find(keys.begin(), keys.end(), verse.key) == keys.end()) keys.push_back(verse.key);
  }
  return keys;
}

// Order matters here: reopen the columns, open the shown Bible once per Bible, build the titles,
// forms and readers with the shown Bible first, align the rows, then apply highlights and the
// query. After that come the view offsets, the scroll and caret sync, and row measurement.
void ParallelPane::ShowRows() {
  ReaderState& state = Context().state;
  if (columnsStale_) OpenColumns();
  if (!shownBible_ && state.HasBible()) {
    try {
      shownBible_ = std::make_unique<BibleByKey>(state.BibleCatalogue());
    } catch (const AppError&) {
      // The view has told of its own Bible's failure; its cells stay empty.
    }
    const BibleEntry* entry = EntryOf(state.Library(), state.Folder().path);
    shownTitle_ = ToUtf8(entry ? MenuTitle(*entry) : ShownTitle(state.BibleCatalogue().title), state.Encoding());
  }
  stale_ = false;
  std::vector<std::string> titles{shownTitle_};
  std::vector<ColumnForm> forms{{state.Encoding(), state.BibleCatalogue().rightToLeft}};
  const ShownPassage& passage = state.Passage();
  // For a search, the shown Bible's cells are read from its file; other passages take them from
  // the view's own text.
  std::vector<ChapterReader> readers{passage.kind == ShownPassage::Kind::Search ? ReaderOf(shownBible_.get(), shownTitle_)
                                                                                : ShownVersesReader()};
  for (Column& column : columns_) {
    titles.push_back(column.title);
    // A column without an open Bible falls back to Windows-1252.
    forms.push_back({column.bible ? column.bible->Encoding() : TextEncoding::kWindows1252, column.rightToLeft});
    readers.push_back(ReaderOf(column.bible.get(), column.title));
  }
  const std::vector<VerseKey> keys = KeysShown();
  // syncing_ is held through the model reset so the scroll signals it causes do not move the
  // passage view.
  syncing_ = true;
  model_->SetRows(std::move(titles), std::move(forms), AlignVerses(keys, readers),
                  passage.kind == ShownPassage::Kind::Search);
  ShowHighlights();
  if (const auto* search = std::get_if<SearchSource>(&passage.source); search && passage.kind == ShownPassage::Kind::Search) {
    model_->SetQuery(ToUtf8(search->query, state.Encoding()), search->wordSearch, search->ignoreAccents);
  } else {
    model_->SetQuery(std::nullopt, true);
  }
  // The verse column fits its labels, and the Bible columns stretch across the remaining width.
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  measured_.assign(keys.size(), false);
  syncing_ = false;

  // Where each row's verse begins in the view's text.
  viewOffsets_.assign(keys.size(), std::nullopt);
  if (passage.kind != ShownPassage::Kind::Search) {
    const std::size_t shown = Context().passage.Text().size();
    for (std::size_t row = 0; row < keys.size(); ++row) {
      const ShownVerse* verse = passage.Find(keys[row]);
      if (verse && verse->start <= shown) viewOffsets_[row] = verse->start;
    }
  }
  FollowViewScroll();
  FollowCaret();
  MeasureRowsInSight();
}

// Builds a per-chapter map from the view's text spans. try_emplace keeps the first span of a verse
// that appears twice. The returned reader reads shownVerses_, so it holds only until the next call
// rebuilds the map.
ChapterReader ParallelPane::ShownVersesReader() {
  shownVerses_.clear();
  const std::string& text = Context().passage.Text();
  for (const ShownVerse& verse : Context().state.Passage().verses) {
    if (verse.start > text.size()) continue;
    shownVerses_[{verse.key.book, verse.key.chapter}].verses.try_emplace(
        verse.key.verse, VerseBody(std::string_view(text).substr(verse.start, verse.length)));
  }
  return [this](int book, int chapter) -> const ChapterVerses& {
    static const ChapterVerses kNone;
    const auto found = shownVerses_.find({book, chapter});
    return found == shownVerses_.end() ? kNone : found->second;
  };
}

void ParallelPane::MeasureRowsInSight() {
  const int rows = model_->rowCount();
  // Before ShowRows has sized measured_ for the current rows, nothing is measured.
  if (rows == 0 || static_cast<int>(measured_.size()) != rows) return;
  // Resizing rows may emit scroll signals. The previous syncing_ value is restored afterwards, so
  // a caller that set it keeps it.
  const bool wasSyncing = std::exchange(syncing_, true);
  const int bottom = table_->viewport()->height();
  // Starts at the top visible row and stops after the first row whose top lies below the viewport.
  // Each row is resized to its contents only once until RemeasureRows clears the flags.
  for (int row = std::max(table_->rowAt(0), 0); row < rows; ++row) {
    if (!measured_[static_cast<std::size_t>(row)]) {
      table_->resizeRowToContents(row);
      measured_[static_cast<std::size_t>(row)] = true;
    }
    if (table_->rowViewportPosition(row) > bottom) break;
  }
  syncing_ = wasSyncing;
}

void ParallelPane::RemeasureRows() {
  std::fill(measured_.begin(), measured_.end(), false);
  // Every column of a stretched table is resized in turn: measured once,
  // when all have their widths.
  if (remeasureQueued_) return;
  remeasureQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    remeasureQueued_ = false;
    MeasureRowsInSight();
  });
}

void ParallelPane::ScrollToRow(int row, QAbstractItemView::ScrollHint hint) {
  const QModelIndex index = model_->index(row, 0);
  // The second scroll and measure correct the position after rows grown by the first measurement
  // have pushed the target.
  table_->scrollTo(index, hint);
  // Rows measured on the way may have grown: once more, with their heights.
  MeasureRowsInSight();
  table_->scrollTo(index, hint);
  MeasureRowsInSight();
}

bool ParallelPane::eventFilter(QObject* watched, QEvent* event) {
  if (table_ && watched == table_->viewport() && event->type() == QEvent::Resize) MeasureRowsInSight();
  return Pane::eventFilter(watched, event);
}

void ParallelPane::FollowCaret() {
  // While stale, the rows belong to the old passage and row numbers would be wrong.
  if (stale_) return;
  const std::optional<VerseKey> caret = Context().state.CaretVerse();
  const int row = caret ? model_->RowOf(*caret) : -1;
  model_->SetCaretRow(row);
  if (row < 0) return;
  syncing_ = true;
  const QModelIndex index = model_->index(row, 0);
  // NoUpdate moves the current cell to the caret's row without changing the selection.
  table_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  ScrollToRow(row, QAbstractItemView::EnsureVisible);
  syncing_ = false;
}

void ParallelPane::FollowViewScroll() {
  // Skipped during a sync, before a rebuild, while hidden, and with no rows. Search results have
  // no offsets in the view's text to match.
  if (syncing_ || stale_ || !isVisible() || model_->rowCount() == 0) return;
  const ShownPassage& passage = Context().state.Passage();
  if (passage.kind == ShownPassage::Kind::Search) return;
  const PassageSurface::Sight sight = Context().passage.InSight();
  // The first verse whose lines reach the view's top line.
  const ShownVerse* first = nullptr;
  for (const ShownVerse& verse : passage.verses) {
    if (verse.start + verse.length > sight.top) {
      first = &verse;
      break;
    }
  }
  if (!first) return;
  const int row = model_->RowOf(first->key);
  if (row < 0) return;
  syncing_ = true;
  ScrollToRow(row, QAbstractItemView::PositionAtTop);
  // The caret's row stays in sight while the view shows the caret.
  const std::optional<VerseKey> caret = Context().state.CaretVerse();
  const ShownVerse* caretVerse = caret ? passage.Find(*caret) : nullptr;
  // When the caret's verse lies between the first verse in sight and the view's bottom, the table
  // also brings the caret's row into sight.
  if (caretVerse && caretVerse->start >= first->start && caretVerse->start <= sight.bottom) {
    const int caretRow = model_->RowOf(*caret);
    if (caretRow >= 0) ScrollToRow(caretRow, QAbstractItemView::EnsureVisible);
  }
  syncing_ = false;
}

std::optional<std::size_t> ParallelPane::ViewOffsetOf(int row) const {
  // Also covers rowAt's -1 when no row is at the top.
  if (row < 0 || static_cast<std::size_t>(row) >= viewOffsets_.size()) return std::nullopt;
  return viewOffsets_[static_cast<std::size_t>(row)];
}

void ParallelPane::FollowTableScroll() {
  if (syncing_ || stale_) return;
  MeasureRowsInSight();
  // The table's topmost visible row decides where the passage view scrolls to.
  const int row = table_->rowAt(0);
  const std::optional<std::size_t> offset = ViewOffsetOf(row);
  if (!offset) return;
  syncing_ = true;
  Context().passage.ScrollToTop(*offset);
  syncing_ = false;
}

void ParallelPane::RowChosen(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  Context().state.RequestVerse(model_->Rows()[static_cast<std::size_t>(row)].key);
}

// Copies a single Bible cell as its displayed text. Otherwise every selected row, each once and in
// order, is copied with all its columns, the shown Bible's included, in UTF-8. With nothing
// selected, the current cell is used.
void ParallelPane::CopyShown() {
  QModelIndexList selected = table_->selectionModel()->selectedIndexes();
  if (selected.isEmpty() && table_->currentIndex().isValid()) selected.push_back(table_->currentIndex());
  if (selected.isEmpty()) return;
  if (selected.size() == 1 && selected.front().column() > 0) {
    Context().services.SetClipboardText(selected.front().data(Qt::DisplayRole).toString());
    return;
  }
  std::vector<int> rows;
  for (const QModelIndex& index : selected) rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  Context().services.SetClipboardText(
      QString::fromStdString(ParallelRowsText(model_->Titles(), model_->RowsInUtf8(rows))));
}

// Uses the passage's font at the zoomed size. Unmeasured rows default to two lines plus 4 pixels
// until RemeasureRows measures those in sight.
void ParallelPane::FollowZoom(double points) {
  QFont font = Context().passage.Font();
  font.setPointSizeF(points);
  model_->SetFont(font);
  table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).lineSpacing() * 2 + 4);
  RemeasureRows();
}

void ParallelPane::showEvent(QShowEvent* event) {
  Pane::showEvent(event);
  // The list is filled on the first show, and the rows are rebuilt if anything went stale while
  // hidden.
  if (lstBibles_->count() == 0) FillBibleList();
  if (stale_ || columnsStale_) ShowRows();
}

}  // namespace vl

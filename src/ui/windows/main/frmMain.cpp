#include "ui/windows/main/frmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QToolTip>

#include "ui/windows/main/bibles_menu.h"
#include "ui/kit/pane.h"
#include "core/canon/verse_key.h"
#include "ui/windows/frmOptions.h"
#include "ui/kit/key_notes.h"
#include "ui/kit/passage_view.h"
#include "ui/kit/passage_view_surface.h"
#include "ui/kit/passage_surface.h"
#include "core/files/paths.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/controls.h"
#include "ui/kit/after_paint.h"
#include "ui/kit/app_services.h"
#include "ui/kit/choice_box.h"
#include "ui/kit/list_rows.h"
#include "ui/kit/window_keyboard.h"
#include "ui/platform/CShell.h"
#include "core/files/data_files.h"
#include "core/session/catalogue_location.h"
#include "core/session/session_location.h"
#include "ui/platform/user_settings.h"
#include "ui/platform/window_geometry.h"
#include "ui/platform/app_icons.h"
#include "ui/windows/frmAbout.h"
#include "ui/platform/help_file.h"
#include "ui/windows/frmBibleNames.h"
#include "ui/windows/frmDictionary.h"
#include "core/lookup/reference_lookup.h"
#include "ui/windows/frmSearchResults.h"
#include "ui/windows/main/notes_commands.h"
#include "ui/windows/main/notes_store_opening.h"
#include "ui/windows/main/pane_column.h"
#include "ui/windows/main/verse_marks_painter.h"
#include "ui/windows/main/view_menu.h"
#include "ui/keys/desktop_keys.h"
#include "ui/keys/shortcuts_window.h"
#include "ui/print/passage_printable.h"
#include "ui/print/print_commands.h"
#include "ui/windows/main/printable_panes.h"
#include "core/search/keyword_search.h"
#include "core/store/map_file.h"
#include "core/text/app_error.h"
#include "core/text/numbers.h"
#include "core/text/strings.h"

namespace vl {
namespace {

constexpr int kClientWidth = 9075, kClientHeight = 6195;
constexpr int kNonClientHeight = 400 + 285;  // what the layout leaves below the frame
// The window's outer size is taken as its client area and the borders, title
// bar and menu bar it was designed with, whatever the window manager draws:
// the frame then meets the bottom of the window and clears its right edge
// with or without one.
constexpr int kDesignBorderWidth = 90;
constexpr int kMinimumWidth = 4080, kWidthMargin = 500;
constexpr int kAltBit = 4;
constexpr int kKeyP = 80;

const char* const kTooManyResults = "There were too many results to List!!!  Try to modify your search query";

int ShiftBits(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? kAltBit : 0);
}

int HeightTwips(const QWidget* w) { return PixelsToTwips(w->height()); }
int WidthTwips(const QWidget* w) { return PixelsToTwips(w->width()); }
int LeftTwips(const QWidget* w) { return PixelsToTwips(w->x()); }

void SetHeightTwips(QWidget* w, int twips) { w->resize(w->width(), std::max(0, TwipsToPixels(twips))); }
void SetWidthTwips(QWidget* w, int twips) { w->resize(std::max(0, TwipsToPixels(twips)), w->height()); }

std::string SelectedText(const QListWidget* list, TextEncoding encoding) {
  const QListWidgetItem* item = list->currentItem();
  return item ? FromQString(item->text(), encoding) : std::string();
}

}  // namespace

frmMain::frmMain(AppServices& services, const std::vector<PaneEntry>& panes, QWidget* parent)
    : QMainWindow(parent), services_(services), guard_(services, this), state_(new ReaderState(this)) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowIcon(ProgramIcon());
  BuildControls();
  BuildMenus();
  ConnectHandlers();
  BuildPaneKeys();
  viewMenu_ = new ViewMenu(
      MainControls{this, RTFPassage, lblBook, {cmbTestaments, lstBooks, lstChapters}, menuBar(),
                   mnuReferences_},
      services_, *state_);
  viewMenu_->SetContextItems([this](QMenu& menu, std::size_t offset) { AddContextItems(menu, offset); });
  new VerseMarksPainter(*state_, *RTFPassage);
  column_ = std::make_unique<PaneColumn>(*this, panes_, services_.UserSettingsFile());
  for (const PaneEntry& entry : panes) AddPane(entry);
  viewMenu_->RestoreLayout();
  column_->Fit();
  panesPlaced_ = true;
  // Zoomed, the panes need more room: once they have laid out their text
  // anew, those that no longer fit share their place.
  connect(passageSurface_, &PassageSurface::fontChanged, this, [this] { column_->Fit(); }, Qt::QueuedConnection);
}

frmMain::~frmMain() {
  // A dictionary opened from the passage view has no owner to delete it.
  if (dictionary_ && !dictionary_->parent()) delete dictionary_;
  // The panes go before the reader state they keep to: a note still being
  // typed is saved to it on the way out.
  for (Pane* pane : panes_) delete pane;
}

void frmMain::BuildControls() {
  setFont(ControlFont());
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);


  cmbTestaments = new ChoiceBox(client);
  FillTestaments(cmbTestaments, BibleBooks());
  PlaceControl(cmbTestaments, "cmbTestaments", TwipsRect(30, 0, 2595, 315));

  lstBooks = new QListWidget(client);
  PlaceControl(lstBooks, "lstBooks", TwipsRect(30, 330, 1635, 4935));
  lstChapters = new QListWidget(client);
  PlaceControl(lstChapters, "lstChapters", TwipsRect(1680, 330, 945, 4935));
  for (QListWidget* list : {lstBooks, lstChapters}) list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  lblBook = new QLabel(client);
  lblBook->setTextFormat(Qt::PlainText);
  lblBook->setAlignment(Qt::AlignCenter);
  lblBook->setAutoFillBackground(true);
  QPalette headingColours = lblBook->palette();
  headingColours.setColor(QPalette::Window, Qt::black);
  headingColours.setColor(QPalette::WindowText, Qt::white);
  lblBook->setPalette(headingColours);
  lblBook->setFont(MakeFont(QStringLiteral("Verdana"), 9.75, true));
  PlaceControl(lblBook, "lblBook", TwipsRect(2640, 30, 6405, 255));

  RTFPassage = new PassageView(client);
  RTFPassage->setFont(MakeFont(QStringLiteral("Arial"), 9.75));
  PlaceControl(RTFPassage, "RTFPassage", TwipsRect(2655, 315, 6405, 4965));
  // The state hears of the caret before the surface tells the panes, which
  // read the state. The state goes before the view when the window closes.
  connect(RTFPassage, &QPlainTextEdit::cursorPositionChanged, state_,
          [this] { state_->MoveCaret(static_cast<std::size_t>(RTFPassage->SelStart())); });
  connect(RTFPassage, &PassageView::TextAboutToBeReplaced, state_, [this] { state_->ReplacingPassage(); });
  passageSurface_ = new PassageViewSurface(*RTFPassage);

  Frame1 = new QFrame(client);
  Frame1->setFrameShape(QFrame::StyledPanel);
  PlaceControl(Frame1, "Frame1", TwipsRect(30, 5310, 9015, 765));

  txtQuery = new QLineEdit(Frame1);
  PlaceControl(txtQuery, "txtQuery", TwipsRect(840, 180, 1995, 285));
  Label1 = new QLabel(QStringLiteral("&KeyWord:"), Frame1);
  Label1->setBuddy(txtQuery);
  PlaceControl(Label1, "Label1", TwipsRect(90, 210, 705, 195));
  cmdSearch = new QPushButton(QStringLiteral("&Search"), Frame1);
  PlaceControl(cmdSearch, "cmdSearch", TwipsRect(2880, 180, 1065, 285));
  chkWordSearch = new QCheckBox(QStringLiteral("&Word Search"), Frame1);
  chkWordSearch->setChecked(true);
  PlaceControl(chkWordSearch, "chkWordSearch", TwipsRect(840, 510, 1485, 195));

  txtReference = new QLineEdit(Frame1);
  PlaceControl(txtReference, "txtReference", TwipsRect(5040, 180, 1905, 285));
  Label2 = new QLabel(QStringLiteral("&Reference:"), Frame1);
  Label2->setBuddy(txtReference);
  PlaceControl(Label2, "Label2", TwipsRect(4200, 210, 795, 195));
  cmdGet = new QPushButton(QStringLiteral("Get it"), Frame1);
  PlaceControl(cmdGet, "cmdGet", TwipsRect(6990, 180, 945, 285));
  cmdCopy = new QPushButton(QStringLiteral("&Copy"), Frame1);
  PlaceControl(cmdCopy, "cmdCopy", TwipsRect(7950, 180, 1005, 285));
  chkUpdateList = new QCheckBox(QStringLiteral("&Update Books List"), Frame1);
  PlaceControl(chkUpdateList, "chkUpdateList", TwipsRect(5040, 510, 2235, 195));

  SetTabChain({cmbTestaments, lstBooks, lstChapters, RTFPassage, txtQuery, cmdSearch, chkWordSearch, txtReference,
               cmdGet, cmdCopy, chkUpdateList});
  // Where the lists and the view reach into the frame, they lie over its line.
  Frame1->lower();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(false);

  client->setMinimumSize(0, 0);
  // The controls follow the central area, which panes docked beside it
  // narrow without the window changing size.
  client->installEventFilter(this);
  lblBook->installEventFilter(this);
  resize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
}

void frmMain::BuildMenus() {
  auto addItem = [this](QMenu* menu, const char* name, const QString& caption, void (frmMain::*handler)(),
                        QKeySequence shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    if (!shortcut.isEmpty()) {
      action->setShortcut(shortcut);
      action->setShortcutContext(Qt::WindowShortcut);
    }
    connect(action, &QAction::triggered, this, [this, handler] { Guarded(handler); });
    return action;
  };
  auto addMenu = [this](const char* name, const QString& caption) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
  };

  QMenu* file = addMenu("mnuFile", QStringLiteral("&File"));
  addItem(file, "mnuFileOptions", QStringLiteral("&Options"), &frmMain::mnuFileOptions_Click);
  file->addSeparator();
  addItem(file, "mnuFilePrint", QStringLiteral("&Print\u2026"), &frmMain::mnuFilePrint_Click,
          QKeySequence(Qt::CTRL | Qt::Key_P));
  addItem(file, "mnuFilePrintPreview", QStringLiteral("Print Pre&view\u2026"), &frmMain::mnuFilePrintPreview_Click);
  addItem(file, "mnuFileExportPdf", QStringLiteral("&Export as PDF\u2026"), &frmMain::mnuFileExportPdf_Click,
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  notes_ = new NotesCommands(*this, services_, *state_, *passageSurface_);
  notes_->AddFileItems(*file);
  file->addSeparator();
  QAction* exit = addItem(file, "mnuFileExit", QStringLiteral("E&xit"), &frmMain::mnuFileExit_Click);
  printing_ = new PrintCommands(*this, services_, std::make_unique<PassagePrintable>(*RTFPassage, *lblBook));
  printing_->SetFollowing([this] { return OpenPrintables(panes_); });

  QMenu* edit = addMenu("mnuEdit", QStringLiteral("&Edit"));
  mnuEdit_ = edit;
  addItem(edit, "mnuEditCopy", QStringLiteral("&Copy Selection"), &frmMain::mnuEditCopy_Click,
          QKeySequence(Qt::CTRL | Qt::Key_C));
  addItem(edit, "mnuEditCopyPassage", QStringLiteral("Copy &Passage"), &frmMain::mnuEditCopyPassage_Click);
  addItem(edit, "mnuEditCopyBookName", QStringLiteral("Copy &Book Name"), &frmMain::mnuEditCopyBookName_Click,
          QKeySequence(Qt::CTRL | Qt::Key_B));
  edit->addSeparator()->setObjectName(QStringLiteral("line1"));
  addItem(edit, "mnuEditSearchResults", QStringLiteral("&Seach within Results"), &frmMain::mnuEditSearchResults_Click);
  paneCommandsBefore_ = notes_->AddEditItems(*edit);

  QMenu* references = addMenu("mnuReferences", QStringLiteral("Refere&nces"));
  mnuReferences_ = references;
  addItem(references, "mnuReferencesDictionary", QStringLiteral("&Dictionary"), &frmMain::mnuReferencesDictionary_Click);
  addItem(references, "mnuReferencesNamesDictionary", QStringLiteral("&Names Dictionary"),
          &frmMain::mnuReferencesNamesDictionary_Click);
  addItem(references, "mnuReferencesUnits", QStringLiteral("&Units Table"), &frmMain::mnuReferencesUnits_Click);

  QMenu* bibles = addMenu("mnuBibles", QStringLiteral("&Bibles"));
  bibles_ = new BiblesMenu(
      *bibles, [this](const std::string& folder) { guard_.Run([this, &folder] { SwitchBible(folder); }); },
      {[this] { Guarded(&frmMain::mnuBiblesNewWindow_Click); }, [this] { Guarded(&frmMain::mnuBiblesAdd_Click); },
       [this] { Guarded(&frmMain::mnuBiblesRemove_Click); }});
  // A Bible imported meanwhile from the command line shows up too.
  connect(bibles, &QMenu::aboutToShow, this, [this] { Guarded(&frmMain::ListLibrary); });

  QMenu* help = addMenu("mnuHelp", QStringLiteral("&Help"));
  addItem(help, "mnuHelpContents", QStringLiteral("&Contents"), &frmMain::mnuHelpContents_Click);
  addItem(help, "mnuHelpWebSite", QStringLiteral("Author's &Web Site"), &frmMain::mnuHelpWebSite_Click);
  addItem(help, "mnuHelpAbout", QStringLiteral("&About"), &frmMain::mnuHelpAbout_Click);
  addItem(help, "mnuHelpShortcuts", QStringLiteral("&Keyboard Shortcuts"), &frmMain::mnuHelpShortcuts_Click);
  new DesktopKeys(*this, services_, *exit);
}

void frmMain::ConnectHandlers() {
  // A selection set from code runs its handler at once, nested, and only when
  // it changes; Qt's change signals behave exactly so. Clearing a list
  // reports row -1, which selects nothing and runs nothing.
  connect(cmbTestaments, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) Guarded(&frmMain::cmbTestaments_Click);
  });
  // The user choosing the testament already shown starts again from its books.
  connect(cmbTestaments, &ChoiceBox::SameEntryChosen, this, [this] { Guarded(&frmMain::cmbTestaments_Click); });
  connect(lstBooks, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) Guarded(&frmMain::lstBooks_Click);
  });
  connect(lstChapters, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) Guarded(&frmMain::lstChapters_Click);
  });
  connect(cmdGet, &QPushButton::clicked, this, [this] { Guarded(&frmMain::cmdGet_Click); });
  connect(cmdSearch, &QPushButton::clicked, this, [this] { Guarded(&frmMain::cmdSearch_Click); });
  connect(cmdCopy, &QPushButton::clicked, this, [this] { Guarded(&frmMain::cmdCopy_Click); });
  // Enter runs the command and is consumed: nothing typed, no beep.
  connect(txtReference, &QLineEdit::returnPressed, this, [this] { Guarded(&frmMain::cmdGet_Click); });
  connect(txtQuery, &QLineEdit::returnPressed, this, [this] { Guarded(&frmMain::cmdSearch_Click); });
  connect(RTFPassage, &PassageView::DoubleClicked, this, [this] { Guarded(&frmMain::RTFPassage_DblClick); });
  connect(Timer1, &QTimer::timeout, this, [this] { Guarded(&frmMain::Timer1_Timer); });
  // The chapter paints first; the dictionaries, which take longer to read,
  // follow it. At start-up none is open yet.
  connect(state_, &ReaderState::bibleChanged, this,
          [this] { RunAfterNextPaint(*RTFPassage->viewport(), [this] { ReloadDictionaries(); }); });
  connect(state_, &ReaderState::verseRequested, this,
          [this](const VerseKey& key) { guard_.Run([this, &key] { ShowVerse(key); }); });
  connect(state_, &ReaderState::referenceRequested, this,
          [this](const QString& reference) { guard_.Run([this, &reference] { OpenReference(reference); }); });
  keyboard_ = new WindowKeyboard(this);
  keyboard_->OnGotFocus(txtQuery, [this] { Guarded(&frmMain::txtQuery_GotFocus); });
  keyboard_->OnGotFocus(txtReference, [this] { Guarded(&frmMain::txtReference_GotFocus); });
  NoteKeys(*this, {{QKeySequence(Qt::ALT | Qt::Key_P), QStringLiteral("Passage view")}});
  keyboard_->SetKeyPreview([this](const QKeyEvent& key) {
    bool acted = false;
    guard_.Run([this, &key, &acted] { acted = Form_KeyDown(key.key(), ShiftBits(key.modifiers())); });
    return acted;
  });
}

void frmMain::Guarded(void (frmMain::*handler)()) {
  guard_.Run([this, handler] { (this->*handler)(); });
}

void frmMain::ShowMessage(const QString& text) { services_.ShowMessage(this, text); }

// ---- Start-up and session --------------------------------------------------

bool frmMain::Form_Load() {
  // Only looked for here, not read: a refused second copy touches nothing.
  const std::string programFolder = PathFromQString(services_.ApplicationFolder());
  std::optional<AppError> noCatalogue;
  try {
    ownCatalogue_ = LocateCatalogue(programFolder);
  } catch (const AppError& e) {
    noCatalogue = e;
  }
  ListLibrary();
  const BibleEntry* start = StartingEntry();
  const std::optional<CatalogueFolder> data = start ? std::optional(PlaceOf(start->folder)) : ownCatalogue_;
  // One copy per user and Bible.
  if (services_.AnotherInstanceRunning(PathToQString(data ? data->path : programFolder))) {
    ShowMessage(QStringLiteral("The Bible is already open"));
    startupExitStatus_ = 0;
    return false;
  }
  // Without a readable catalogue there is nothing to show: the program
  // ends, having written nothing, and the error says why. A Bible of the
  // library was read when it was listed.
  Catalogue catalogue;
  const bool catalogueRead = guard_.Run([&] {
    if (!data) throw *noCatalogue;
    catalogue = start ? start->catalogue : LoadCatalogue(data->path);
  });
  if (!catalogueRead) {
    startupExitStatus_ = 1;
    return false;
  }
  // Before the first passage, which shows the reader's marks.
  OpenedNotes notes = OpenNotesStore(services_, this);
  state_->Notes().SetStore(std::move(notes.store), notes.whyNone);
  ShowBible(*data, std::move(catalogue));
  ReportDamagedBibles(state_->Library().damaged);
  // A damaged book or session file is reported, and the window still opens
  // so that the user can choose another passage.
  Guarded(&frmMain::InitiateSession);
  return true;
}

void frmMain::InitiateSession() {
  try {
    session_ = ReadUserSession(sessionFile_);
  } catch (const AppError&) {
    // The reader still opens at the first chapter; the one message says why
    // the position was not read, and closing does not say it again.
    sessionFileReported_ = true;
    RestorePosition(ReadingPosition{});
    throw;
  }
  const bool restored = session_.savePosition == 1 && RestorePosition(session_.position);
  if (!restored) RestorePosition(ReadingPosition{});
}

// Selects testament, book and chapter in that order, each selection running
// its handler. A stored -1 leaves its list (and those after it) without a
// selection; false when a list has no entry for an index.
bool frmMain::RestorePosition(const ReadingPosition& position) {
  const auto restore = [](int index, int count, auto select) {
    if (index == -1) return true;
    if (index < 0 || index >= count) return false;
    select(index);
    return true;
  };
  // A testament the Bible lacks (a New Testament alone) opens the one it has.
  int testamentEntry = EntryOfTestament(cmbTestaments, position.testament);
  if (testamentEntry < 0 && position.testament >= 0 && cmbTestaments->count() > 0) testamentEntry = 0;
  if (position.testament < 0) testamentEntry = position.testament;
  if (!restore(testamentEntry, cmbTestaments->count(), [this](int i) { cmbTestaments->setCurrentIndex(i); }) ||
      !restore(position.book, lstBooks->count(), [this](int i) { lstBooks->setCurrentRow(i); }) ||
      !restore(position.chapter, lstChapters->count(), [this](int i) { lstChapters->setCurrentRow(i); }))
    return false;
  RTFPassage->SetSelStart(position.caret);
  return true;
}

ReadingPosition frmMain::ShownPosition() const {
  ReadingPosition position;
  position.testament = static_cast<std::int16_t>(ShownTestament(cmbTestaments));
  position.book = static_cast<std::int16_t>(lstBooks->currentRow());
  position.chapter = static_cast<std::int16_t>(lstChapters->currentRow());
  position.caret = RTFPassage->SelStart();
  return position;
}

void frmMain::SaveSession() {
  session_.position = ShownPosition();
  WriteSessionFile(sessionFile_, session_);
}

// The reader leaves a Bible (closing, or showing another) even when the
// session cannot be written; the message says why, unless the user was
// told about that file when it was read.
void frmMain::SaveSessionOnLeaving() {
  if (!state_->HasBible()) return;
  if (!sessionFileReported_) {
    Guarded(&frmMain::SaveSession);
    return;
  }
  try {
    SaveSession();
  } catch (const AppError&) {
    // Still unusable: the user heard of it already.
  }
}

void frmMain::closeEvent(QCloseEvent* event) {
  for (Pane* pane : findChildren<Pane*>()) {
    if (!pane->ReadyToClose()) {
      event->ignore();
      return;
    }
  }
  SaveSessionOnLeaving();
  viewMenu_->WindowClosing();
  // Every other window closes with the main window.
  if (searchResults_) searchResults_->close();
  for (QWidget* window : std::initializer_list<QWidget*>{dictionary_, namesDictionary_}) {
    if (window) window->hide();
  }
  event->accept();
}

void frmMain::mnuFileExit_Click() { close(); }

void frmMain::mnuFilePrint_Click() { printing_->Print(); }
void frmMain::mnuFilePrintPreview_Click() { printing_->Preview(); }
void frmMain::mnuFileExportPdf_Click() { printing_->ExportPdf(); }

void frmMain::mnuFileOptions_Click() {
  if (!options_) options_ = new frmOptions(services_, session_, this);
  options_->Display(1, this);
}

// ---- Book navigation -------------------------------------------------------

void frmMain::cmbTestaments_Click() {
  ++runs_.testaments;
  lstBooks->clear();
  lstChapters->clear();
  const int testament = ShownTestament(cmbTestaments);
  const TextEncoding encoding = CatalogueValues().encoding;
  for (const BookRecord& record :
       ReadMapFile(CatalogueValues().prefixes.at(static_cast<std::size_t>(testament)), encoding)) {
    lstBooks->addItem(ToQString(ListedName(record), encoding));
  }
}

void frmMain::lstBooks_Click() {
  ++runs_.books;
  lstChapters->clear();
  const int row = lstBooks->currentRow();
  if (row < 0) return;
  const auto testament = static_cast<std::size_t>(ShownTestament(cmbTestaments));
  const std::vector<BookRecord> records = ReadMapFile(CatalogueValues().prefixes.at(testament), CatalogueValues().encoding);
  if (static_cast<std::size_t>(row) >= records.size()) throw AppError(err::SubscriptOutOfRange);
  QStringList chapters;
  for (int c = 1; c <= records[static_cast<std::size_t>(row)].chapters; ++c) chapters << QString::number(c);
  lstChapters->addItems(chapters);
}

void frmMain::lstChapters_Click() {
  ++runs_.chapters;
  if (!lstChapters->currentItem() || !lstBooks->currentItem()) return;
  const TextEncoding encoding = CatalogueValues().encoding;
  const std::string chapterEntry = SelectedText(lstChapters, encoding);
  lblBook->setText(ToQString(SelectedText(lstBooks, encoding) + " " + chapterEntry, encoding));
  std::string book = SelectedText(lstBooks, encoding);
  const std::int16_t chapter = ToInteger16(LeadingNumber(chapterEntry));
  FoundPassage found;
  try {
    found = state_->Store().FindPassage(book, chapter);
  } catch (const AppError&) {
    ShowChapterUnread();
    throw;
  }
  RTFPassage->SetText(std::move(found.text), ToQString(NothingFoundNote(found, book, chapter), encoding));
  ReportPassage(ShownPassage::Kind::Chapter, ChapterSource{SelectedText(lstBooks, encoding), chapterEntry},
                state_->Store().Books().CanonicalBook({ShownTestament(cmbTestaments), lstBooks->currentRow()}), chapter);
}

void frmMain::ReportPassage(ShownPassage::Kind kind, PassageSource source, std::optional<int> book,
                            std::int16_t chapter) {
  state_->ShowPassage(VersesPassage(kind, std::move(source), book, chapter, RTFPassage->Text()),
                      static_cast<std::size_t>(RTFPassage->SelStart()));
}

// The heading names the chapter chosen, so the view must not go on showing
// the one before it.
void frmMain::ShowChapterUnread() {
  RTFPassage->SetText({}, lblBook->text() + QStringLiteral(" could not be read"));
  state_->ShowPassage({}, 0);
}

void frmMain::SelectInLists(int testament, const std::string& book, std::int16_t chapter) {
  if (!chkUpdateList->isChecked()) return;
  cmbTestaments->setCurrentIndex(EntryOfTestament(cmbTestaments, testament));
  const QString wanted = ToQString(book, CatalogueValues().encoding).toUpper();
  for (int i = 0; i < lstBooks->count(); ++i) {
    if (lstBooks->item(i)->text().toUpper() == wanted) {
      lstBooks->setCurrentRow(i);
      break;
    }
  }
  // A chapter the list has no row for leaves it without a selection.
  const int row = chapter - 1;
  lstChapters->setCurrentRow(row >= 0 && row < lstChapters->count() ? row : -1);
}

// ---- Lookup and search -----------------------------------------------------

void frmMain::cmdGet_Click() {
  const auto onePassage = state_->HoldAnnouncements();  // the chapter the lists may show first is passed over
  const TextEncoding encoding = CatalogueValues().encoding;
  const std::string reference = FromQString(txtReference->text(), encoding);
  LookupResult result = LookupReference(reference, state_->Store());
  lblBook->setText(ToQString(result.heading, encoding));
  const bool found = !result.passage.empty();
  RTFPassage->SetText(std::move(result.passage), ToQString(result.notFound, encoding));
  // A form that several books share took the first of them: said at the
  // box, as the heading and the view keep their own words.
  if (found && !result.ambiguity.empty()) {
    QToolTip::showText(txtReference->mapToGlobal(QPoint(0, txtReference->height())),
                       ToQString(result.ambiguity, encoding) + QStringLiteral(": ") + lblBook->text() + QStringLiteral(" is shown"),
                       txtReference);
  }
  ReportPassage(ShownPassage::Kind::Lookup, LookupSource{reference}, result.book, result.chapter);
}

void frmMain::cmdSearch_Click() {
  const TextEncoding encoding = CatalogueValues().encoding;
  const std::string query = FromQString(txtQuery->text(), encoding);
  if (TrimBlanks(query).empty()) return;
  lblBook->clear();
  txtQuery->setFocus(Qt::OtherFocusReason);
  // The entries replace the view's text at once, so the view's whole
  // capacity is theirs; nothing repaints in between.
  const MatchRules rules = state_->SearchRules(chkWordSearch->isChecked());
  KeywordSearchResult result = KeywordSearch(CatalogueValues().prefixes, query, rules, RTFPassage->Capacity());
  RTFPassage->SetText(std::move(result.text));
  const QString count = QString::number(result.hitCount);
  switch (result.outcome) {
    case KeywordSearchResult::Outcome::Completed:
      lblBook->setText(count + QStringLiteral(" matches were found"));
      RTFPassage->SetSelStart(0);
      break;
    case KeywordSearchResult::Outcome::TooManyResults:
      RTFPassage->SetSelStart(static_cast<std::int64_t>(RTFPassage->Text().size()));
      lblBook->setText(count + QStringLiteral("+ matches were found"));
      ShowMessage(QString::fromLatin1(kTooManyResults));
      break;
    case KeywordSearchResult::Outcome::Failed:
      RTFPassage->SetSelStart(static_cast<std::int64_t>(RTFPassage->Text().size()));
      ShowMessage(QStringLiteral("Err #%1 ocurred(%2)").arg(result.errorNumber).arg(ToQString(result.errorDescription)));
      break;
  }
  state_->ShowPassage(SearchPassage(SearchSource{query, rules.wordSearch, rules.ignoreAccents}, std::move(result.hits),
                                    RTFPassage->Text().size(), state_->Store().Books()),
                      static_cast<std::size_t>(RTFPassage->SelStart()));
}

// ---- Passage view commands -------------------------------------------------

void frmMain::mnuEditCopy_Click() {
  // A pane with the focus copies what it shows.
  for (Pane* pane : panes_) {
    if (pane->isAncestorOf(QApplication::focusWidget())) {
      pane->CopyShown();
      return;
    }
  }
  const std::string selected = RTFPassage->SelText();
  if (selected.empty()) return;
  services_.SetClipboardText(RTFPassage->ToDisplay(selected));
}

void frmMain::mnuEditCopyPassage_Click() {
  std::string_view passage = RTFPassage->Text();
  if (passage.empty()) return;
  // Only a closing line break is dropped; a text without one is kept whole.
  if (passage.ends_with(kLineBreak)) passage.remove_suffix(kLineBreak.size());
  services_.SetClipboardText(RTFPassage->ToDisplay(passage) + QStringLiteral(" -- ") + lblBook->text());
  txtReference->setFocus(Qt::OtherFocusReason);
}

void frmMain::cmdCopy_Click() { mnuEditCopyPassage_Click(); }

void frmMain::mnuEditCopyBookName_Click() {
  const QListWidgetItem* item = lstBooks->currentItem();
  if (!item || item->text().isEmpty()) return;
  services_.SetClipboardText(item->text());
}

void frmMain::mnuEditSearchResults_Click() {
  if (!searchResults_) searchResults_ = new frmSearchResults(services_, *RTFPassage, *state_, this);
  searchResults_->Display(this);
}

void frmMain::mnuReferencesUnits_Click() {
  RTFPassage->SetSelRTF(ReadDataFile(CatalogueValues().unitsTable));
  // The verses shown moved: what follows them starts afresh.
  state_->ShowPassage({}, static_cast<std::size_t>(RTFPassage->SelStart()));
}

void frmMain::lblBook_Click() { ShowMessage(QString::number(RTFPassage->Text().size())); }

// ---- Dictionaries ------------------------------------------------------------

void frmMain::OpenReference(const QString& reference) {
  txtReference->setText(reference);
  cmdGet_Click();
}

// The word dictionary, loaded on first use; its owner is the window that
// first asks for it (none when a double-click in the passage view does).
frmDictionary& frmMain::Dictionary(QWidget* owner) {
  if (!dictionary_) {
    dictionary_ =
        new frmDictionary(services_, CatalogueValues().wordDictionaryPath, *this, owner, CatalogueValues().encoding);
  }
  return *dictionary_;
}

void frmMain::mnuReferencesDictionary_Click() { ShowModeless(&Dictionary(this)); }

void frmMain::mnuReferencesNamesDictionary_Click() {
  if (!namesDictionary_) {
    namesDictionary_ = new frmBibleNames(services_, CatalogueValues().namesDictionaryPath, this, CatalogueValues().encoding);
  }
  ShowModeless(namesDictionary_);
}

// A double-click only starts the timer, so that the word is read once the
// double-click has made its selection.
void frmMain::RTFPassage_DblClick() {
  Timer1->setInterval(1);
  Timer1->start();
}

void frmMain::Timer1_Timer() {
  Timer1->stop();
  const QString selected = RTFPassage->ToDisplay(RTFPassage->SelText());
  frmDictionary& dictionary = Dictionary(nullptr);
  dictionary.SetWord(selected);
  ShowModeless(&dictionary);
  dictionary.cmdFind_Click();
}

// ---- Help --------------------------------------------------------------------

void frmMain::mnuHelpContents_Click() { services_.ShowHelpContents(this, HelpFilePath(services_)); }

void frmMain::mnuHelpWebSite_Click() {
  CShell launcher(services_);
  launcher.Execute(QString::fromLatin1(author::kWebAddress));
}

void frmMain::mnuHelpShortcuts_Click() { ShowShortcuts(*this, services_); }

void frmMain::mnuHelpAbout_Click() {
  frmAbout box(services_, aboutLauncher_, this);
  box.exec();
}

// ---- Layout and keys -------------------------------------------------------

int frmMain::OuterWidthTwips() const {
  return requestedWidthTwips_ ? *requestedWidthTwips_ : PixelsToTwips(centralWidget()->width()) + kDesignBorderWidth;
}

int frmMain::OuterHeightTwips() const { return PixelsToTwips(centralWidget()->height()) + kNonClientHeight; }

void frmMain::SetOuterWidthTwips(int twips) {
  // The window system may apply the new size later; until it reports it,
  // the layout works with the width asked for. Panes keep their width.
  requestedWidthTwips_ = twips;
  const int panesWidth = width() - centralWidget()->width();
  resize(TwipsToPixels(twips - kDesignBorderWidth) + panesWidth, height());
}

void frmMain::CentralResized() {
  if (requestedWidthTwips_ && PixelsToTwips(centralWidget()->width()) + kDesignBorderWidth >= *requestedWidthTwips_) {
    requestedWidthTwips_.reset();
  }
  Guarded(&frmMain::Form_Resize);
}

void frmMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) Guarded(&frmMain::Form_Resize);
  // Another copy of the program may have marked verses while this one was
  // behind it.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) state_->Notes().LookForChangesElsewhere();
}

bool frmMain::event(QEvent* event) {
  // The column's edge is dragged on the window itself, between its children.
  if (event->type() == QEvent::MouseButtonPress && column_) column_->EdgePressed();
  const bool handled = QMainWindow::event(event);
  switch (event->type()) {
    case QEvent::MouseButtonRelease:
      if (column_) column_->EdgeReleased();
      break;
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:
      KeepWithinScreen(*this);
      break;
    default:
      break;
  }
  return handled;
}

void frmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The window manager's frame is known by now.
  KeepWithinScreen(*this);
  if (column_) column_->WindowResized(event->oldSize(), event->size());
}

void frmMain::Form_Resize() {
  if (isMinimized()) return;
  if (LeftTwips(lstChapters) + WidthTwips(lstChapters) + kWidthMargin > OuterWidthTwips()) {
    SetOuterWidthTwips(kMinimumWidth);
    Form_Resize();
  }
  Frame1->move(Frame1->x(), TwipsToPixels(OuterHeightTwips() - HeightTwips(Frame1) - kNonClientHeight));
  // A list shows whole rows only: its height is rounded down to them.
  lstBooks->resize(lstBooks->width(), WholeRowsHeight(lstBooks, TwipsToPixels(PixelsToTwips(Frame1->y()) - 220)));
  SetHeightTwips(lstChapters, HeightTwips(lstBooks));
  // The caret's line in view stays in view as the text wraps anew.
  const bool caretShown = RTFPassage->viewport()->rect().intersects(RTFPassage->cursorRect());
  SetHeightTwips(RTFPassage, HeightTwips(lstBooks));
  SetWidthTwips(RTFPassage, OuterWidthTwips() - LeftTwips(RTFPassage) - 150);
  if (caretShown) RTFPassage->ensureCursorVisible();
  SetWidthTwips(lblBook, WidthTwips(RTFPassage));
  SetWidthTwips(Frame1, WidthTwips(RTFPassage) + LeftTwips(RTFPassage));
}

bool frmMain::Form_KeyDown(int keyCode, int shift) {
  if (!(shift & kAltBit) || keyCode != kKeyP) return false;
  RTFPassage->SetFocus();
  return true;
}

void frmMain::txtQuery_GotFocus() { txtQuery->selectAll(); }
void frmMain::txtReference_GotFocus() { txtReference->selectAll(); }

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && watched == lblBook) Guarded(&frmMain::lblBook_Click);
  if (event->type() == QEvent::Resize && watched == centralWidget()) CentralResized();
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace vl

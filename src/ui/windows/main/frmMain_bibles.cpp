// The main window's Bibles: which ones the library holds, showing one, and
// switching to another or adding one.
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>

#include "core/files/path_utilities.h"
#include "core/files/paths.h"
#include "core/canon/verse_key.h"
#include "core/library/edition_title.h"
#include "core/library/named_bible.h"
#include "core/library/starting_bible.h"
#include "core/library/position_mapping.h"
#include "core/session/session_location.h"
#include "ui/kit/after_paint.h"
#include "ui/kit/app_services.h"
#include "ui/kit/choice_box.h"
#include "ui/kit/passage_view.h"
#include "ui/kit/qt_text.h"
#include "ui/platform/user_settings.h"
#include "ui/windows/main/bibles_menu.h"
#include "ui/windows/frmAddBible.h"
#include "ui/windows/frmBibleNames.h"
#include "ui/windows/frmRemoveFromLibrary.h"
#include "ui/windows/frmDictionary.h"
#include "ui/windows/frmOpenInNewWindow.h"
#include "ui/windows/main/frmMain.h"
#include "ui/windows/main/view_menu.h"

namespace vl {

// The program's own Bible first, then those installed and the user's.
void frmMain::ListLibrary() {
  std::vector<std::string> roots = services_.BibleLibraryRoots();
  if (ownCatalogue_) roots.insert(roots.begin(), ownCatalogue_->path);
  state_->SetLibrary(ListBibles(roots));
  bibles_->Fill(state_->Library().bibles, BibleFolder());
}

// The Bible the command line names, else the one shown last (or the
// program's own). A name no Bible answers to is said with the names there
// are, and the reader goes on with its usual Bible.
const BibleEntry* frmMain::StartingEntry() {
  const BibleLibrary& library = state_->Library();
  if (requestedBible_) {
    if (const BibleEntry* named = BibleNamed(library, *requestedBible_)) return named;
    ShowMessage(QStringLiteral("No Bible, or more than one, is named \"%1\". Name one by its folder, its title or its "
                               "path:\n%2\nThe reader opens on its usual Bible.")
                    .arg(QString::fromStdString(*requestedBible_), QString::fromStdString(BibleNamesList(library))));
  }
  return StartingBible(library, UserSettings(services_.UserSettingsFile()).LastBible(),
                       ownCatalogue_ ? std::optional(ownCatalogue_->path) : std::nullopt);
}

// Only the program's own folder may keep the session file beside the
// catalogue; every other Bible's lives in the user's state folder.
CatalogueFolder frmMain::PlaceOf(const std::string& folder) const {
  if (ownCatalogue_ && SameFolder(ownCatalogue_->path, folder)) return {folder, ownCatalogue_->place};
  return {folder, FolderPlace::Installed};
}

// The names dictionary's path is relative to the data folder, which is
// therefore the current folder while its Bible is shown.
void frmMain::ShowBible(const CatalogueFolder& data, Catalogue catalogue) {
  services_.SetCurrentDirectory(PathToQString(data.path));
  sessionFile_ = PrepareSessionFile(data);
  setWindowTitle(ToQString(ShownTitle(catalogue.title) + "V:" + VersionText(), catalogue.encoding));
  // The lists and the view take the new Bible's books and encoding before
  // anything of it is shown.
  FillTestaments(cmbTestaments, catalogue.books);
  RTFPassage->SetEncoding(catalogue.encoding);
  RTFPassage->SetRightToLeft(catalogue.rightToLeft);
  state_->ShowBible(data, std::move(catalogue), this);
  bibles_->MarkShown(data.path);
}

void frmMain::ReportDamagedBibles(const std::vector<DamagedBible>& damaged) {
  if (damaged.empty()) return;
  QString text = damaged.size() == 1 ? QStringLiteral("This Bible could not be read and is not in the Bibles menu:")
                                     : QStringLiteral("These Bibles could not be read and are not in the Bibles menu:");
  for (const DamagedBible& bible : damaged) {
    text += QStringLiteral("\n%1\n    Error %2: %3")
                .arg(PathToQString(bible.folder))
                .arg(bible.errorNumber)
                .arg(ToQString(bible.description));
  }
  ShowMessage(text);
}

bool frmMain::SwitchBible(const std::string& folder) {
  if (SameFolder(folder, BibleFolder())) return true;
  Catalogue next;
  try {
    next = LoadCatalogue(folder);
  } catch (const AppError& e) {
    // A Bible deleted since the menu was filled leaves the menu.
    if (e.Number() == err::FileNotFound || e.Number() == err::PathNotFound) ListLibrary();
    bibles_->MarkShown(BibleFolder());
    ReportDamagedBibles({{folder, e.Number(), e.Description()}});
    return false;
  }
  if (services_.AnotherInstanceRunning(PathToQString(folder))) {
    bibles_->MarkShown(BibleFolder());
    ShowMessage(QStringLiteral("The Bible is already open"));
    return false;
  }
  const ReadingPosition shown = ShownPosition();
  const std::string shownText(RTFPassage->Text());
  const ShownPlace place{state_->CaretVerse(), state_->Passage().range};
  const BibleBooks shownBooks = CatalogueValues().books;
  SaveSessionOnLeaving();
  ShowBible(PlaceOf(folder), std::move(next));
  UserSettings(services_.UserSettingsFile()).SetLastBible(folder);
  ShowInNewBible(shown, shownText, place, shownBooks);
  // A Bible read before has options of its own (an unusable file is
  // reported once, as at start-up); one opened for the first time takes
  // those of the Bible left.
  sessionFileReported_ = false;
  if (FileExists(sessionFile_)) {
    sessionFileReported_ = !guard_.Run([this] { session_ = ReadUserSession(sessionFile_); });
    if (sessionFileReported_) session_ = SessionRecord{};
  }
  return true;
}

// The lists start again from the new catalogue and select the chapter of
// the passage shown (a lookup's too), as start-up selects a stored
// position, the caret on the verse it was on. Where no verse of the canon
// was shown, the lists' chapter and the caret's line are kept.
void frmMain::ShowInNewBible(const ReadingPosition& shown, const std::string& shownText, const ShownPlace& place,
                             const BibleBooks& shownBooks) {
  cmbTestaments->setCurrentIndex(-1);
  lstBooks->clear();
  lstChapters->clear();
  lblBook->clear();
  RTFPassage->SetText({});
  guard_.Run([&] {
    const std::optional<VerseKey> chapterKey = place.caretVerse ? place.caretVerse
                                               : place.range    ? std::optional(place.range->first)
                                                                : std::nullopt;
    ReadingPosition wanted = shown;
    std::string_view wantedText = shownText;
    const std::optional<BookPlace> book = chapterKey ? shownBooks.PlaceOf(chapterKey->book) : std::nullopt;
    if (book) {
      wanted = {static_cast<std::int16_t>(book->testament), static_cast<std::int16_t>(book->row),
                static_cast<std::int16_t>(chapterKey->chapter - 1), 0};
      wantedText = {};
    }
    const std::optional<ReadingPosition> position = PositionInBible(wanted, wantedText, shownBooks, CatalogueValues());
    if (!position || !RestorePosition(*position)) {
      RestorePosition(ReadingPosition{});
      return;
    }
    const bool landed = chapterKey &&
                        CatalogueValues().books.CanonicalBook({position->testament, position->book}) ==
                            chapterKey->book &&
                        position->chapter == wanted.chapter;
    if (!landed || !place.caretVerse) return;
    if (const ShownVerse* verse = state_->Passage().Find(*place.caretVerse)) {
      RTFPassage->SetSelStart(static_cast<std::int64_t>(verse->start));
    }
  });
}

// An open dictionary shows the new Bible's at once; a closed one is read
// again when it is next opened.
void frmMain::ReloadDictionaries() {
  const auto reload = [this](auto& window, const std::string& path) {
    const TextEncoding encoding = CatalogueValues().encoding;
    if (!window) return;
    if (!window->isVisible()) {
      delete window.data();
      return;
    }
    guard_.Run([&] { window->Reload(path, encoding); });
  };
  reload(dictionary_, CatalogueValues().wordDictionaryPath);
  reload(namesDictionary_, CatalogueValues().namesDictionaryPath);
}

// A Bible just added is what the user wants to read next.
void frmMain::mnuBiblesAdd_Click() {
  frmAddBible dialog(services_, state_->Library(), this);
  const int answer = dialog.exec();
  // Its progress window may have been the last one active, so the window
  // manager would leave the keyboard nowhere.
  activateWindow();
  if (answer != QDialog::Accepted || dialog.ImportedFolder().empty()) return;
  ListLibrary();
  if (!dialog.ImportedCommentary()) SwitchBible(dialog.ImportedFolder());
}

// Another copy of the program, on the Bible chosen; it keeps the rule of
// one copy per Bible itself.
void frmMain::mnuBiblesNewWindow_Click() {
  ListLibrary();
  frmOpenInNewWindow dialog(state_->Library(), BibleFolder(), this);
  if (!dialog.HasChoice()) {
    ShowMessage(QStringLiteral("The library holds no other Bible to open in a new window. Bibles > Add a Bible adds one."));
    return;
  }
  const int answer = dialog.exec();
  activateWindow();
  const std::string folder = dialog.ChosenFolder();
  if (answer != QDialog::Accepted || folder.empty()) return;
  if (!services_.StartProgramCopy({QStringLiteral("--bible"), PathToQString(folder)})) {
    ShowMessage(QStringLiteral("A new window could not be opened: the program %1 could not be started.")
                    .arg(QCoreApplication::applicationFilePath()));
  }
}

// The menu lists the library afresh when it next opens.
void frmMain::mnuBiblesRemove_Click() {
  frmRemoveFromLibrary dialog(services_, state_->Library(), BibleFolder(), this);
  dialog.exec();
  activateWindow();
  if (dialog.RemovedAny()) ListLibrary();
}

}  // namespace vl

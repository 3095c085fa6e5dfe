// The main window's Bibles: which ones the library holds, showing one, and
// switching to another or adding one.
#include <QDialog>
#include <QLabel>
#include <QListWidget>

#include "core/files/path_utilities.h"
#include "core/files/paths.h"
#include "core/library/position_mapping.h"
#include "core/session/session_location.h"
#include "ui/kit/after_paint.h"
#include "ui/kit/app_services.h"
#include "ui/kit/choice_box.h"
#include "ui/kit/passage_view.h"
#include "ui/kit/qt_text.h"
#include "ui/platform/user_settings.h"
#include "ui/windows/bibles_menu.h"
#include "ui/windows/frmAddBible.h"
#include "ui/windows/frmBibleNames.h"
#include "ui/windows/frmRemoveFromLibrary.h"
#include "ui/windows/frmDictionary.h"
#include "ui/windows/frmMain.h"
#include "ui/windows/reading_comforts.h"

namespace vl {

// The program's own Bible first, then those installed and the user's.
void frmMain::ListLibrary() {
  std::vector<std::string> roots = services_.BibleLibraryRoots();
  if (ownCatalogue_) roots.insert(roots.begin(), ownCatalogue_->path);
  library_ = ListBibles(roots);
  bibles_->Fill(library_.bibles, bible_.path);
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
  catalogue_ = std::move(catalogue);
  bible_ = data;
  sessionFile_ = PrepareSessionFile(data);
  setWindowTitle(ToQString(catalogue_.title + "V:" + VersionText()));
  store_.emplace(catalogue_.prefixes, this);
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
  if (SameFolder(folder, bible_.path)) return true;
  Catalogue next;
  try {
    next = LoadCatalogue(folder);
  } catch (const AppError& e) {
    bibles_->MarkShown(bible_.path);
    ReportDamagedBibles({{folder, e.Number(), e.Description()}});
    return false;
  }
  if (services_.AnotherInstanceRunning(PathToQString(folder))) {
    bibles_->MarkShown(bible_.path);
    ShowMessage(QStringLiteral("The Bible is already open"));
    return false;
  }
  const ReadingPosition shown = ShownPosition();
  const std::string shownText(RTFPassage->Text());
  SaveSessionOnLeaving();
  ShowBible(PlaceOf(folder), std::move(next));
  UserSettings(services_.UserSettingsFile()).SetLastBible(folder);
  comforts_->BibleChanged();
  ShowInNewBible(shown, shownText);
  // The chapter paints first; the dictionaries, which take longer to read,
  // follow it.
  RunAfterNextPaint(*RTFPassage->viewport(), [this] { ReloadDictionaries(); });
  // A Bible read before has options of its own (an unusable file is
  // reported once, as at start-up); one opened for the first time takes
  // those of the Bible left.
  sessionFileReported_ = false;
  if (FileExists(sessionFile_)) {
    sessionFileReported_ = !guard_.Run([this] { session_ = ReadSessionFile(sessionFile_); });
    if (sessionFileReported_) session_ = SessionRecord{};
  }
  return true;
}

// The lists start again from the new catalogue and select what the old
// Bible showed, as start-up selects a stored position.
void frmMain::ShowInNewBible(const ReadingPosition& shown, const std::string& shownText) {
  cmbTestaments->setCurrentIndex(-1);
  lstBooks->clear();
  lstChapters->clear();
  lblBook->clear();
  RTFPassage->SetText({});
  guard_.Run([&] {
    const std::optional<ReadingPosition> position = PositionInBible(shown, shownText, catalogue_.prefixes);
    if (!position || !RestorePosition(*position)) RestorePosition(ReadingPosition{});
  });
}

// An open dictionary shows the new Bible's at once; a closed one is read
// again when it is next opened.
void frmMain::ReloadDictionaries() {
  const auto reload = [this](auto& window, const std::string& path) {
    if (!window) return;
    if (!window->isVisible()) {
      delete window.data();
      return;
    }
    guard_.Run([&] { window->Reload(path); });
  };
  reload(dictionary_, catalogue_.wordDictionaryPath);
  reload(namesDictionary_, catalogue_.namesDictionaryPath);
}

// A Bible just added is what the user wants to read next.
void frmMain::mnuBiblesAdd_Click() {
  frmAddBible dialog(services_, library_, this);
  const int answer = dialog.exec();
  // Its progress window may have been the last one active, so the window
  // manager would leave the keyboard nowhere.
  activateWindow();
  if (answer != QDialog::Accepted || dialog.ImportedFolder().empty()) return;
  ListLibrary();
  if (!dialog.ImportedCommentary()) SwitchBible(dialog.ImportedFolder());
}

// The menu lists the library afresh when it next opens.
void frmMain::mnuBiblesRemove_Click() {
  frmRemoveFromLibrary dialog(services_, library_, bible_.path, this);
  dialog.exec();
  activateWindow();
  if (dialog.RemovedAny()) ListLibrary();
}

}  // namespace vl

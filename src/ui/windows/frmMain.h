#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/library/bible_library.h"
#include "core/session/catalogue.h"
#include "core/session/catalogue_location.h"
#include "ui/kit/event_guard.h"
#include "core/session/session_record.h"
#include "ui/windows/reference_opener.h"
#include "core/store/scripture_store.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace vl {

class AppServices;
class BiblesMenu;
class ChoiceBox;
class CShell;
class PassageView;
class WindowKeyboard;
class frmBibleNames;
class frmDictionary;
class frmOptions;
class frmSearchResults;
class ReadingComforts;

// The reader's main window: the testament box, book and chapter lists down
// the left, the heading and the passage view to their right, the keyword
// search and reference lookup along the bottom.
class frmMain : public QMainWindow, public ListSelector, public ReferenceOpener {
  Q_OBJECT

 public:
  explicit frmMain(AppServices& services, QWidget* parent = nullptr);
  ~frmMain() override;

  // Start-up. False when the program must end: another copy runs (status 0)
  // or the catalogue cannot be read (the message was shown; status 1).
  bool Form_Load();
  int StartupExitStatus() const { return startupExitStatus_; }

  void InitiateSession();
  void SaveSession();

  // Event handlers, named after their control and event.
  void cmbTestaments_Click();
  void lstBooks_Click();
  void lstChapters_Click();
  void cmdGet_Click();
  void cmdSearch_Click();
  void cmdCopy_Click();
  void lblBook_Click();
  void RTFPassage_DblClick();
  void Timer1_Timer();
  void txtQuery_GotFocus();
  void txtReference_GotFocus();
  void Form_Resize();
  // True when it acted on the key.
  bool Form_KeyDown(int keyCode, int shift);
  void mnuFileOptions_Click();
  void mnuFileExit_Click();
  void mnuEditCopy_Click();
  void mnuEditCopyPassage_Click();
  void mnuEditCopyBookName_Click();
  void mnuEditSearchResults_Click();
  void mnuReferencesDictionary_Click();
  void mnuReferencesNamesDictionary_Click();
  void mnuReferencesUnits_Click();
  void mnuHelpContents_Click();
  void mnuHelpWebSite_Click();
  void mnuHelpAbout_Click();
  void mnuBiblesAdd_Click();
  void mnuBiblesRemove_Click();

  // Shows another Bible of the library at the book, chapter and caret line
  // shown now, where it has them. False, with a message, when its catalogue
  // cannot be read or another copy has it open: the Bible shown stays.
  bool SwitchBible(const std::string& folder);
  // The folder of the Bible shown, and every Bible the Bibles menu offers.
  const std::string& BibleFolder() const { return bible_.path; }
  const BibleLibrary& Library() const { return library_; }

  void SelectInLists(int testament, const std::string& book, std::int16_t chapter) override;
  void OpenReference(const QString& reference) override;

  PassageView* Passage() const { return RTFPassage; }
  SessionRecord& Session() { return session_; }
  // Where this run reads and writes the session record.
  const std::string& SessionFile() const { return sessionFile_; }
  const Catalogue& CatalogueValues() const { return catalogue_; }

  // How often each list handler has run; the selection rule keeps these low.
  struct HandlerRuns {
    int testaments = 0, books = 0, chapters = 0;
  };
  const HandlerRuns& Runs() const { return runs_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void ConnectHandlers();
  void Guarded(void (frmMain::*handler)());
  bool RestorePosition(const ReadingPosition& position);
  ReadingPosition ShownPosition() const;
  void ListLibrary();
  CatalogueFolder PlaceOf(const std::string& folder) const;
  void ShowBible(const CatalogueFolder& data, Catalogue catalogue);
  void ShowInNewBible(const ReadingPosition& shown, const std::string& shownText);
  void ReloadDictionaries();
  void ReportDamagedBibles(const std::vector<DamagedBible>& damaged);
  void SaveSessionOnLeaving();
  void ShowChapterUnread();
  int OuterWidthTwips() const;
  int OuterHeightTwips() const;
  void SetOuterWidthTwips(int twips);
  void ShowMessage(const QString& text);
  frmDictionary& Dictionary(QWidget* owner);

  AppServices& services_;
  EventGuard guard_;
  Catalogue catalogue_;
  std::optional<CatalogueFolder> ownCatalogue_;  // the one beside or installed with the program
  CatalogueFolder bible_;                         // the Bible shown
  BibleLibrary library_;
  std::optional<ScriptureStore> store_;
  SessionRecord session_;
  std::string sessionFile_;
  HandlerRuns runs_;
  int startupExitStatus_ = 0;
  bool sessionFileReported_ = false;  // unusable at start-up, and the user was told
  std::optional<int> requestedWidthTwips_;

  WindowKeyboard* keyboard_ = nullptr;
  ChoiceBox* cmbTestaments = nullptr;
  QListWidget* lstBooks = nullptr;
  QListWidget* lstChapters = nullptr;
  QLabel* lblBook = nullptr;
  PassageView* RTFPassage = nullptr;
  QFrame* Frame1 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* txtQuery = nullptr;
  QPushButton* cmdSearch = nullptr;
  QCheckBox* chkWordSearch = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* txtReference = nullptr;
  QPushButton* cmdGet = nullptr;
  QPushButton* cmdCopy = nullptr;
  QCheckBox* chkUpdateList = nullptr;
  QTimer* Timer1 = nullptr;

  QPointer<frmOptions> options_;
  QPointer<frmSearchResults> searchResults_;
  QPointer<frmDictionary> dictionary_;
  QPointer<frmBibleNames> namesDictionary_;
  std::unique_ptr<CShell> aboutLauncher_;  // the About box's links, kept for the run
  ReadingComforts* comforts_ = nullptr;     // the View menu, history, zoom and marks
  BiblesMenu* bibles_ = nullptr;
};

}  // namespace vl

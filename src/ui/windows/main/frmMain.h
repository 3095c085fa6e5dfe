#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/library/bible_library.h"
#include "core/session/catalogue.h"
#include "core/session/catalogue_location.h"
#include "ui/kit/event_guard.h"
#include "core/session/session_record.h"
#include "ui/windows/reference_opener.h"
#include "core/store/scripture_store.h"
#include "ui/reader/reader_state.h"

class QAction;
class QCheckBox;
class QDockWidget;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;

namespace vl {

class AppServices;
class NotesCommands;
class PrintCommands;
class BiblesMenu;
class ChoiceBox;
class CShell;
class PassageSurface;
class PassageView;
class WindowKeyboard;
class frmBibleNames;
class frmDictionary;
class frmOptions;
class frmSearchResults;
class ViewMenu;
class Pane;
class PaneColumn;
struct PaneEntry;

// The reader's main window: the testament box, book and chapter lists down
// the left, the heading and the passage view to their right, the keyword
// search and reference lookup along the bottom.
class frmMain : public QMainWindow, public ListSelector, public ReferenceOpener {
  Q_OBJECT

 public:
  // The panes docked beside the passage, in the order F6 visits them.
  frmMain(AppServices& services, const std::vector<PaneEntry>& panes, QWidget* parent = nullptr);
  ~frmMain() override;

  // The Bible to start on instead of the one shown last, by a name the
  // command line gave (BibleNamed); an unknown one is said at start-up.
  void OpenOnBible(std::string name) { requestedBible_ = std::move(name); }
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
  void mnuFilePrint_Click();
  void mnuFilePrintPreview_Click();
  void mnuFileExportPdf_Click();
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
  void mnuHelpShortcuts_Click();
  void mnuBiblesAdd_Click();
  void mnuBiblesRemove_Click();
  void mnuBiblesNewWindow_Click();

  // Shows another Bible of the library at the book, chapter and caret line
  // shown now, where it has them. False, with a message, when its catalogue
  // cannot be read or another copy has it open: the Bible shown stays.
  bool SwitchBible(const std::string& folder);
  // The folder of the Bible shown, and every Bible the Bibles menu offers.
  const std::string& BibleFolder() const { return state_->Folder().path; }
  const BibleLibrary& Library() const { return state_->Library(); }
  // What is shown, for everything beside the passage.
  ReaderState& State() const { return *state_; }

  // Docks a pane beside the passage, its item in the View menu; hidden
  // until the user opens it or the layout remembered shows it.
  Pane& AddPane(const PaneEntry& entry);
  // F6 and Shift+F6: the focus goes round the passage view and the open
  // panes.
  void FocusNextPane(int step);
  // A pane opened narrower than it reads well: the window grows for it
  // where the screen has room, the passage gives up the rest.
  void GiveRoomTo(Pane& pane);

  void SelectInLists(int testament, const std::string& book, std::int16_t chapter) override;
  void OpenReference(const QString& reference) override;

  PassageView* Passage() const { return RTFPassage; }
  PrintCommands& Printing() const { return *printing_; }
  SessionRecord& Session() { return session_; }
  // Where this run reads and writes the session record.
  const std::string& SessionFile() const { return sessionFile_; }
  const Catalogue& CatalogueValues() const { return state_->BibleCatalogue(); }

 protected:
  // How often each list handler has run; the selection rule keeps these
  // low. For tests, which look through a window of their own.
  struct HandlerRuns {
    int testaments = 0, books = 0, chapters = 0;
  };
  const HandlerRuns& Runs() const { return runs_; }

  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPaneKeys();
  void ShowPane(Pane& pane);
  // The passage's context menu: the panes' items and the highlights for
  // the verses clicked.
  void AddContextItems(QMenu& menu, std::size_t offset);
  void ReportPassage(ShownPassage::Kind kind, PassageSource source, std::optional<int> book, std::int16_t chapter);
  void ShowVerse(const VerseKey& key);
  void CentralResized();
  void BuildControls();
  void BuildMenus();
  void ConnectHandlers();
  void Guarded(void (frmMain::*handler)());
  bool RestorePosition(const ReadingPosition& position);
  ReadingPosition ShownPosition() const;
  void ListLibrary();
  const BibleEntry* StartingEntry();
  CatalogueFolder PlaceOf(const std::string& folder) const;
  void ShowBible(const CatalogueFolder& data, Catalogue catalogue);
  // Where the reader was in the Bible left, in verse keys.
  struct ShownPlace {
    std::optional<VerseKey> caretVerse;
    std::optional<VerseRange> range;
  };
  void ShowInNewBible(const ReadingPosition& shown, const std::string& shownText, const ShownPlace& place,
                      const BibleBooks& shownBooks);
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
  ReaderState* state_;
  std::optional<CatalogueFolder> ownCatalogue_;  // the one beside or installed with the program
  std::optional<std::string> requestedBible_;    // by the command line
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
  QMenu* mnuEdit_ = nullptr;
  QMenu* mnuReferences_ = nullptr;

  QPointer<frmOptions> options_;
  QPointer<frmSearchResults> searchResults_;
  QPointer<frmDictionary> dictionary_;
  QPointer<frmBibleNames> namesDictionary_;
  std::unique_ptr<CShell> aboutLauncher_;  // the About box's links, kept for the run
  ViewMenu* viewMenu_ = nullptr;     // the View menu, history, zoom and marks
  BiblesMenu* bibles_ = nullptr;
  PassageSurface* passageSurface_ = nullptr;  // the passage as the panes see it
  std::vector<Pane*> panes_;  // in the order F6 visits them
  std::unique_ptr<PaneColumn> column_;  // where they dock beside the passage
  bool panesPlaced_ = false;  // the remembered layout was applied
  PrintCommands* printing_ = nullptr;  // File › Print, Print Preview, Export as PDF
  NotesCommands* notes_ = nullptr;     // highlights, the notes file
  QAction* paneCommandsBefore_ = nullptr;  // the panes' Edit items go before it
};

}  // namespace vl

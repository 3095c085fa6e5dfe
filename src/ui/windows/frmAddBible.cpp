/*
 * Lists the installed SWORD Bibles and commentaries that the library lacks, and imports the chosen
 * one through a BibleImport owned by the dialog. Add, a double-click or Enter starts an import and
 * opens a window-modal progress dialog. The importer's Progressed, Succeeded and Failed signals
 * then update that dialog, accept this one with the new folder, or report the failure. Cancel,
 * Esc, the progress dialog's Cancel and destruction all cancel the import, and each signal handler
 * runs under the event guard.
 */
#include "ui/windows/frmAddBible.h"

#include <QDir>
#include <algorithm>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>

#include "ui/kit/app_services.h"
#include "ui/kit/controls.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/window_keyboard.h"
#include "ui/platform/bible_import.h"

namespace vl {
namespace {

QString StageText(ImportStage stage) {
  switch (stage) {
    case ImportStage::Books: return QStringLiteral("Reading the books…");
    case ImportStage::Dictionary: return QStringLiteral("Converting the dictionary…");
    case ImportStage::Names: return QStringLiteral("Collecting the names…");
    case ImportStage::Writing: return QStringLiteral("Writing the files…");
    case ImportStage::Done: break;
  }
  // Done, and any value outside the enum, falls through to the closing text.
  return QStringLiteral("Finishing…");
}

QString ProgressText(const QString& bible, ImportStage stage) {
  // For example, a module described as Example in the Writing stage shows "Importing Example…"
  // above "Writing the files…".
  return QStringLiteral("Importing %1…\n%2").arg(bible, StageText(stage));
}

}  // namespace

frmAddBible::frmAddBible(AppServices& services, const BibleLibrary& library, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services),
      guard_(services, this) {
  setObjectName(QStringLiteral("frmAddBible"));
  setWindowTitle(QStringLiteral("Add a Bible or Commentary"));
  setFont(ControlFont());
  setFixedSize(TwipsToPixels(6600), TwipsToPixels(4020));

  lblModules = new QLabel(QStringLiteral("&Bibles and commentaries installed on this computer:"), this);
  PlaceControl(lblModules, "lblModules", TwipsRect(120, 120, 6360, 255));
  lstModules = new QListWidget(this);
  PlaceControl(lstModules, "lstModules", TwipsRect(120, 390, 6360, 2400));
  lblModules->setBuddy(lstModules);
  lblStatus = new QLabel(this);
  PlaceControl(lblStatus, "lblStatus", TwipsRect(120, 2850, 6360, 570));
  lblStatus->setWordWrap(true);
  lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
  cmdAdd = new QPushButton(QStringLiteral("&Add"), this);
  PlaceControl(cmdAdd, "cmdAdd", TwipsRect(4260, 3525, 1050, 345));
  cmdAdd->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  PlaceControl(cmdCancel, "cmdCancel", TwipsRect(5430, 3525, 1050, 345));
  SetTabChain({lstModules, cmdAdd, cmdCancel});

  new WindowKeyboard(this);

  // The importer is a child of the dialog and writes into the user's Bible library folder.
  import_ = new BibleImport(services.ImporterProgram(), PathToQString(services.UserBibleLibrary()), this);
  connect(import_, &BibleImport::Progressed, this,
          [this](const ImportProgress& progress) { guard_.Run([&] { ShowProgress(progress); }); });
  connect(import_, &BibleImport::Succeeded, this,
          [this](const QString& folder) { guard_.Run([&] { ImportSucceeded(folder); }); });
  connect(import_, &BibleImport::Failed, this,
          [this](const QString& message) { guard_.Run([&] { ImportFailed(message); }); });

  // Runs unguarded; it only enables or disables Add.
  connect(lstModules, &QListWidget::itemSelectionChanged, this, [this] { UpdateAddButton(); });
  // Enter reaches the default button, Add; only the double-click needs wiring.
  connect(lstModules, &QListWidget::itemDoubleClicked, this, [this] { guard_.Run([this] { lstModules_DblClick(); }); });
  connect(cmdAdd, &QPushButton::clicked, this, [this] { guard_.Run([this] { cmdAdd_Click(); }); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { guard_.Run([this] { cmdCancel_Click(); }); });

  ListModules(library);
  UpdateAddButton();
  lstModules->setFocus();
}

// The importer must not outlive the dialog, nor leave a half-made Bible.
frmAddBible::~frmAddBible() { import_->Cancel(); }

void frmAddBible::ListModules(const BibleLibrary& library) {
  const ModuleListing listing = ListInstalledModules(services_.ImporterProgram());
  offered_ = ModulesToAdd(listing.modules, library);
  // Rows are added in offered_ order, so a list row indexes offered_ directly, which cmdAdd_Click
  // relies on.
  for (const SwordModule& module : offered_) {
    lstModules->addItem(QString::fromStdString(ModuleLabel(module)));
  }
  // The first is chosen, so Enter adds it and the arrows move from it.
  if (!offered_.empty()) lstModules->setCurrentRow(0);
  // A listing error takes precedence over the other two messages. With nothing offered, the
  // wording separates the case where every module is already in the library from the case where no
  // Bible or commentary module is installed.
  if (!listing.error.isEmpty()) {
    lblStatus->setText(listing.error);
  } else if (offered_.empty()) {
    const bool any = std::any_of(listing.modules.begin(), listing.modules.end(), [](const SwordModule& m) {
      return m.type == kBibleModuleType || m.type == kCommentaryModuleType;
    });
    lblStatus->setText(any ? QStringLiteral("Every installed SWORD Bible and commentary is in your library already.")
                           : QStringLiteral("No SWORD Bible or commentary modules are installed."));
  } else {
    lblStatus->setText(QStringLiteral("The Bible or commentary chosen is imported into your library, %1.")
                           .arg(QDir::toNativeSeparators(PathToQString(services_.UserBibleLibrary()))));
  }
}

void frmAddBible::UpdateAddButton() {
  // Add is usable only with a selection and no import running, so only one import runs at a time.
  cmdAdd->setEnabled(!import_->Running() && !lstModules->selectedItems().isEmpty());
}

void frmAddBible::cmdAdd_Click() {
  const int row = lstModules->currentRow();
  // The current row alone is not enough: it must also be selected, and no import may be running;
  // otherwise the click does nothing.
  if (row < 0 || !lstModules->item(row)->isSelected() || import_->Running()) return;
  StartImport(offered_[static_cast<std::size_t>(row)]);
}

void frmAddBible::lstModules_DblClick() { cmdAdd_Click(); }

void frmAddBible::cmdCancel_Click() { reject(); }

void frmAddBible::reject() {
  CancelImport();
  QDialog::reject();
}

void frmAddBible::StartImport(const SwordModule& module) {
  importing_ = QString::fromStdString(module.description);
  importingCommentary_ = module.type == kCommentaryModuleType;
  // When the importer cannot start, the failure is shown, no progress dialog is made, and Add
  // stays as it was.
  if (!import_->Start(QString::fromStdString(module.name))) {
    services_.ShowMessage(this, QStringLiteral("%1 could not be added:\n%2").arg(importing_, import_->StartError()));
    return;
  }
  UpdateAddButton();
  progress_ = new QProgressDialog(this);
  progress_->setObjectName(QStringLiteral("prgImport"));
  progress_->setWindowTitle(windowTitle());
  progress_->setFont(font());  // a window of its own does not take its owner's font
  progress_->setLabelText(ProgressText(importing_, ImportStage::Books));
  progress_->setCancelButtonText(QStringLiteral("Cancel"));
  progress_->setRange(0, 0);  // busy until the importer tells how much there is
  // Without these two settings the dialog would hide or reset itself when its value reaches the
  // maximum; instead it stays until CloseProgress.
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  // It is shown at once and blocks only this dialog and its owners, not the whole application.
  progress_->setMinimumDuration(0);
  progress_->setWindowModality(Qt::WindowModal);
  connect(progress_, &QProgressDialog::canceled, this, [this] { guard_.Run([this] { CancelImport(); }); });
  ShowModeless(progress_);
}

void frmAddBible::ShowProgress(const ImportProgress& progress) {
  // Signals that arrive after CloseProgress find no dialog and are ignored.
  if (!progress_) return;
  progress_->setLabelText(ProgressText(importing_, progress.stage));
  // The maximum is set before the value so the value stays in range: a report of 10 of 66 turns
  // the busy bar into 10 of 66.
  progress_->setMaximum(progress.total);
  progress_->setValue(progress.done);
}

void frmAddBible::ImportSucceeded(const QString& folder) {
  CloseProgress();
  // The folder and kind are recorded before accept(), so they are ready when exec() returns to the
  // owner.
  importedFolder_ = PathFromQString(folder);
  importedCommentary_ = importingCommentary_;
  accept();
}

void frmAddBible::ImportFailed(const QString& message) {
  CloseProgress();
  UpdateAddButton();
  services_.ShowMessage(this, QStringLiteral("%1 could not be added:\n%2").arg(importing_, message));
}

void frmAddBible::CancelImport() {
  // Called from reject(), the progress dialog's Cancel and the destructor, so it may run with no
  // import in progress.
  import_->Cancel();
  CloseProgress();
  UpdateAddButton();
}

// Deleted later, not now: the progress dialog may be the one whose signal
// runs this. The list gets the keyboard back for the next choice.
void frmAddBible::CloseProgress() {
  if (!progress_) return;
  // Cutting its connections first keeps any later signal from the closing dialog from reaching
  // CancelImport.
  progress_->disconnect(this);
  progress_->hide();
  progress_->deleteLater();
  // Cleared at once, so ShowProgress and a second CloseProgress find no dialog.
  progress_ = nullptr;
  activateWindow();
  lstModules->setFocus();
}

}  // namespace vl

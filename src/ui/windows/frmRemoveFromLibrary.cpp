/*
 * Lists the Bibles and commentaries found in the user's library and deletes the chosen one's
 * folder once the user confirms. folders_ is computed once in the constructor, and the list rows
 * stay parallel to it. A successful removal erases the entry from folders_ and rebuilds the list,
 * so the two stay matched. removedAny_ tells the caller whether to list the library again. Button
 * handlers run through guard_.
 */
#include "ui/windows/frmRemoveFromLibrary.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/text/app_error.h"
#include "ui/kit/app_services.h"
#include "ui/kit/controls.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/window_keyboard.h"

namespace vl {
namespace {

// For example "KJV (commentary)", or "(Bible)" for a Bible.
QString RowText(const RemovableFolder& folder) {
  return QStringLiteral("%1 (%2)").arg(QString::fromStdString(folder.title),
                                       folder.commentary ? QStringLiteral("commentary") : QStringLiteral("Bible"));
}

}  // namespace

frmRemoveFromLibrary::frmRemoveFromLibrary(AppServices& services, const BibleLibrary& library, std::string shownBible,
                                           QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services),
      guard_(services, this),
      userLibrary_(services.UserBibleLibrary()),
      shownBible_(std::move(shownBible)),
      folders_(RemovableFolders(library, userLibrary_)) {
  setObjectName(QStringLiteral("frmRemoveFromLibrary"));
  setWindowTitle(QStringLiteral("Remove from the Library"));
  setFont(ControlFont());
  setFixedSize(TwipsToPixels(6600), TwipsToPixels(4020));

  lblFolders = new QLabel(QStringLiteral("&Bibles and commentaries you added:"), this);
  PlaceControl(lblFolders, "lblFolders", TwipsRect(120, 120, 6360, 255));
  lstFolders = new QListWidget(this);
  PlaceControl(lstFolders, "lstFolders", TwipsRect(120, 390, 6360, 2400));
  lblFolders->setBuddy(lstFolders);
  lblStatus = new QLabel(this);
  PlaceControl(lblStatus, "lblStatus", TwipsRect(120, 2850, 6360, 570));
  lblStatus->setWordWrap(true);
  lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  cmdRemove = new QPushButton(QStringLiteral("&Remove"), this);
  PlaceControl(cmdRemove, "cmdRemove", TwipsRect(4260, 3525, 1050, 345));
  cmdRemove->setDefault(true);
  cmdClose = new QPushButton(QStringLiteral("Close"), this);
  PlaceControl(cmdClose, "cmdClose", TwipsRect(5430, 3525, 1050, 345));
  SetTabChain({lstFolders, cmdRemove, cmdClose});

  new WindowKeyboard(this);

  // A change of selection only enables or disables Remove.
  connect(lstFolders, &QListWidget::itemSelectionChanged, this, [this] { UpdateRemoveButton(); });
  connect(cmdRemove, &QPushButton::clicked, this, [this] { guard_.Run([this] { cmdRemove_Click(); }); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { guard_.Run([this] { cmdClose_Click(); }); });

  ListFolders();
  lstFolders->setFocus();
}

void frmRemoveFromLibrary::ListFolders() {
  lstFolders->clear();
  for (const RemovableFolder& folder : folders_) lstFolders->addItem(RowText(folder));
  // After every rebuild, including one after a removal, the first row is current again.
  if (!folders_.empty()) lstFolders->setCurrentRow(0);
  lblStatus->setText(folders_.empty()
                         ? QStringLiteral("Your library, %1, holds no Bible or commentary that you added.")
                               .arg(QDir::toNativeSeparators(PathToQString(userLibrary_)))
                         : QStringLiteral("Only what you added to your library, %1, can be removed.")
                               .arg(QDir::toNativeSeparators(PathToQString(userLibrary_))));
  UpdateRemoveButton();
}

void frmRemoveFromLibrary::UpdateRemoveButton() { cmdRemove->setEnabled(!lstFolders->selectedItems().isEmpty()); }

void frmRemoveFromLibrary::cmdRemove_Click() {
  const int row = lstFolders->currentRow();
  // A row can stay current with nothing selected, so Remove acts only when that row is also
  // selected.
  if (row < 0 || !lstFolders->item(row)->isSelected()) return;
  const RemovableFolder chosen = folders_[static_cast<std::size_t>(row)];
  const QString title = QString::fromStdString(chosen.title);
  const QString folder = QDir::toNativeSeparators(PathToQString(chosen.folder));
  // Only a Bible can be the one shown, so a commentary is never refused here.
  if (!chosen.commentary && SameFolder(chosen.folder, shownBible_)) {
    services_.ShowMessage(this, QStringLiteral("%1 is the Bible shown, so it cannot be removed. Switch to another "
                                               "Bible first.")
                                    .arg(title));
    return;
  }
  // Declining the question leaves the folder, the list and removedAny_ as they were.
  if (!services_.Ask(this, QStringLiteral("Remove %1 from your library?\nThe folder %2 and everything in it are "
                                          "deleted.")
                               .arg(title, folder))) {
    return;
  }
  try {
    // If removal fails, the message is shown and the list, folders_ and removedAny_ keep their old
    // state.
    RemoveFromLibrary(chosen.folder, userLibrary_);
  } catch (const AppError& e) {
    services_.ShowMessage(this, QStringLiteral("%1 could not be removed:\n%2").arg(title, QString::fromStdString(e.Description())));
    return;
  }
  removedAny_ = true;
  // The entry is erased at the same row before relisting, which keeps rows matched to folders_.
  folders_.erase(folders_.begin() + row);
  ListFolders();
  lstFolders->setFocus();
}

// Closing reports through RemovedAny whatever was removed before.
void frmRemoveFromLibrary::cmdClose_Click() { reject(); }

}  // namespace vl

/*
 * Lists every Bible of the library except the one shown and hands back the folder of the row
 * accepted. folders_ is filled in step with the list rows, so a row number indexes it directly.
 * ChosenFolder reads the result only after the dialog has closed.
 */
#include "ui/windows/frmOpenInNewWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/library/edition_title.h"
#include "ui/kit/controls.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/window_keyboard.h"

namespace vl {

frmOpenInNewWindow::frmOpenInNewWindow(const BibleLibrary& library, const std::string& shownBible, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmOpenInNewWindow"));
  setWindowTitle(QStringLiteral("Open in New Window"));
  setFont(ControlFont());
  setFixedSize(TwipsToPixels(5400), TwipsToPixels(3300));

  auto* lblBibles = new QLabel(QStringLiteral("&Bible to read in a new window:"), this);
  PlaceControl(lblBibles, "lblBibles", TwipsRect(120, 120, 5160, 255));
  lstBibles = new QListWidget(this);
  PlaceControl(lstBibles, "lstBibles", TwipsRect(120, 390, 5160, 2250));
  lblBibles->setBuddy(lstBibles);
  cmdOpen = new QPushButton(QStringLiteral("&Open"), this);
  PlaceControl(cmdOpen, "cmdOpen", TwipsRect(3060, 2805, 1050, 345));
  cmdOpen->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  PlaceControl(cmdCancel, "cmdCancel", TwipsRect(4230, 2805, 1050, 345));
  SetTabChain({lstBibles, cmdOpen, cmdCancel});
  new WindowKeyboard(this);

  // The shown Bible is skipped for both the row and folders_, which keeps row i matched to
  // folders_[i].
  for (const BibleEntry& bible : library.bibles) {
    if (SameFolder(bible.folder, shownBible)) continue;
    const TextEncoding encoding = bible.catalogue.encoding;
    lstBibles->addItem(ToQString(ShownTitle(MenuTitle(bible), kLongestShownTitle, encoding), encoding));
    folders_.push_back(bible.folder);
  }
  // With no other Bible, no row is current and Open is disabled, so the dialog can only be
  // cancelled.
  if (!folders_.empty()) lstBibles->setCurrentRow(0);
  cmdOpen->setEnabled(!folders_.empty());
  connect(lstBibles, &QListWidget::itemActivated, this, [this] { accept(); });
  connect(cmdOpen, &QPushButton::clicked, this, [this] { accept(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  lstBibles->setFocus();
}

std::string frmOpenInNewWindow::ChosenFolder() const {
  const int row = lstBibles->currentRow();
  // Empty when the dialog was cancelled or closed, or when no row is current.
  if (result() != Accepted || row < 0 || row >= static_cast<int>(folders_.size())) return {};
  return folders_[static_cast<std::size_t>(row)];
}

}  // namespace vl

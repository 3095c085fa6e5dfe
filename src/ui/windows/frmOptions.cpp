#include "ui/windows/frmOptions.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>

#include "ui/kit/controls.h"
#include "ui/kit/window_keyboard.h"

namespace vl {

frmOptions::frmOptions(AppServices& services, SessionRecord& programRecord, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      guard_(services, this),
      programRecord_(programRecord) {
  setObjectName(QStringLiteral("frmOptions"));
  setWindowTitle(QStringLiteral("Bible Options"));
  setFont(ControlFont());
  setFixedSize(TwipsToPixels(2415), TwipsToPixels(3195));
  // Closing from the caption unloads it; the next opening starts afresh.
  setAttribute(Qt::WA_DeleteOnClose);

  Frame1 = new QGroupBox(QStringLiteral("Settings:"), this);
  PlaceControl(Frame1, "Frame1", TwipsRect(30, 0, 2355, 2715));
  chkSavePosition = new QCheckBox(QStringLiteral("&Save Position on Exit"), Frame1);
  PlaceControl(chkSavePosition, "chkSavePosition", TwipsRect(150, 270, 1875, 195 + 60));
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  PlaceControl(cmdOK, "cmdOK", TwipsRect(180, 2850, 945, 345));
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  PlaceControl(cmdCancel, "cmdCancel", TwipsRect(1290, 2850, 945, 345));

  new WindowKeyboard(this);

  connect(chkSavePosition, &QCheckBox::toggled, this, [this] { guard_.Run([this] { chkSavePosition_Click(); }); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { guard_.Run([this] { cmdOK_Click(); }); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { guard_.Run([this] { cmdCancel_Click(); }); });
}

void frmOptions::Display(int Modal, QWidget* Frm) {
  // A stored flag other than 0 or 1 shows the box unchecked.
  chkSavePosition->setChecked(programRecord_.savePosition == 1);
  if (Frm && parentWidget() != Frm) setParent(Frm, windowFlags());
  setWindowModality(Modal == 1 ? Qt::ApplicationModal : Qt::NonModal);
  // Centred on the owner when it first opens; afterwards it stays where the
  // user left it.
  if (Frm && !placed_) move(Frm->geometry().center() - rect().center());
  placed_ = true;
  ShowModeless(this);
}

void frmOptions::chkSavePosition_Click() { record_.savePosition = chkSavePosition->isChecked() ? 1 : 0; }

void frmOptions::cmdOK_Click() {
  programRecord_ = record_;
  hide();
}

void frmOptions::cmdCancel_Click() { hide(); }

// Esc hides the dialog as Cancel does; only the close box unloads it.
void frmOptions::reject() { guard_.Run([this] { cmdCancel_Click(); }); }

}  // namespace vl

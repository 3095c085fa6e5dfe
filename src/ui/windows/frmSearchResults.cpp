#include "ui/windows/frmSearchResults.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/kit/passage_view.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/controls.h"
#include "ui/kit/app_services.h"
#include "ui/kit/window_keyboard.h"
#include "core/search/find_text.h"

namespace vl {

frmSearchResults::frmSearchResults(AppServices& services, PassageView& view, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services),
      guard_(services, this),
      view_(view) {
  setObjectName(QStringLiteral("frmSearchResults"));
  setWindowTitle(QStringLiteral("Find within results"));
  setFont(ControlFont());
  setFixedSize(TwipsToPixels(4650), TwipsToPixels(645));
  // Closing from the caption unloads it; the next Display starts afresh.
  setAttribute(Qt::WA_DeleteOnClose);

  txtSearch = new QLineEdit(this);
  PlaceControl(txtSearch, "txtSearch", TwipsRect(930, 30, 2745, 285));
  Label1 = new QLabel(QStringLiteral("&Search for:"), this);
  Label1->setBuddy(txtSearch);
  PlaceControl(Label1, "Label1", TwipsRect(30, 60, 825, 255));
  chkWordSearch = new QCheckBox(QStringLiteral("&Word Search"), this);
  PlaceControl(chkWordSearch, "chkWordSearch", TwipsRect(930, 390, 1335, 195 + 30));
  cmdFind = new QPushButton(QStringLiteral("&Find"), this);
  cmdFind->setDefault(true);
  PlaceControl(cmdFind, "cmdFind", TwipsRect(3700, 30, 890, 315));
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  PlaceControl(cmdCancel, "cmdCancel", TwipsRect(3700, 360, 890, 285));
  SetTabChain({txtSearch, chkWordSearch, cmdFind, cmdCancel});
  new WindowKeyboard(this);

  connect(cmdFind, &QPushButton::clicked, this, [this] { guard_.Run([this] { cmdFind_Click(); }); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { guard_.Run([this] { cmdCancel_Click(); }); });
}

void frmSearchResults::Display(QWidget* owner) {
  move(owner->frameGeometry().topLeft());
  ShowModeless(this);
}

void frmSearchResults::cmdFind_Click() {
  const std::string searchText = FindSearchText(FromQString(txtSearch->text()), chkWordSearch->isChecked());
  if (searchText.empty()) {
    services_.ShowMessage(this, QStringLiteral("No (more) results were found"));
    return;
  }
  view_.SetSelStart(view_.SelStart() + view_.SelLength());
  const auto found = FindFrom(view_.UpperText(), searchText, static_cast<std::size_t>(view_.SelStart()));
  if (!found) {
    services_.ShowMessage(this, QStringLiteral("No (more) results were found"));
    view_.SetSelStart(0);
    return;
  }
  view_.SetSelStart(static_cast<std::int64_t>(*found));
  view_.SetSelLength(static_cast<std::int64_t>(searchText.size()));
}

void frmSearchResults::cmdCancel_Click() { hide(); }

// Esc hides the dialog as Cancel does.
void frmSearchResults::reject() { guard_.Run([this] { cmdCancel_Click(); }); }

}  // namespace vl

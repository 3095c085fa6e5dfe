/*
 * Sets up the shared dictionary window for the names dictionary: its layout, object name and icon.
 * It then loads the headword list during construction.
 */
#include "ui/windows/frmBibleNames.h"

#include <QLabel>

#include "ui/kit/frames_3d_surface.h"
#include "ui/platform/app_icons.h"

namespace vl {
namespace {

// Captions and rectangles in twips, in the order Layout declares: label, word box, Find button,
// definition, list, status.
const DictionaryWindow::Layout kLayout{
    "Tallowick's Bible Names Dictionary",
    5655,
    2445,
    "Enter &Name",
    QRect(30, 30, 1815, 195),
    QRect(30, 240, 3375, 285),
    QRect(3450, 240, 735, 315),
    QRect(30, 570, 4125, 1605),
    "lstNames",
    QRect(4200, 30, 1425, 2400),
    QRect(30, 2190, 4125, 255),
    "Not Found!",
    "names",
};

}  // namespace

frmBibleNames::frmBibleNames(AppServices& services, std::string namesDictionaryPath, QWidget* owner,
                             TextEncoding encoding)
    : DictionaryWindow(services, std::move(namesDictionaryPath), InEncoding(kNamesDictionaryFormat, encoding), kLayout, owner) {
  setObjectName(QStringLiteral("frmBibleNames"));
  setWindowIcon(NamesDictionaryIcon());
  Form_Load();
}

void frmBibleNames::Form_Load() {
  SunkenFrame(lblStatus);
  // LoadHeadwords is not guarded here, so an AppError raised while reading the file leaves the
  // constructor.
  LoadHeadwords();
}

void frmBibleNames::lstNames_DblClick() { LookUpSelectedHeadword(); }

}  // namespace vl

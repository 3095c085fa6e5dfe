/*
 * Maps each main-window preference to a fixed key in the settings file and checks what it reads
 * back. Numbers must parse, a geometry must be stored as a rectangle, and a pane share must lie
 * strictly between 0 and 1. A value that fails its check counts as absent or gives way to a
 * default.
 */
#include "ui/platform/user_settings.h"

#include "core/reading/zoom_steps.h"

namespace vl {
namespace {

const QString kPassagePoints = QStringLiteral("PassageView/PointSize");
const QString kWindowNormalGeometry = QStringLiteral("MainWindow/NormalGeometry");
const QString kWindowMaximised = QStringLiteral("MainWindow/Maximised");
// Kept by earlier versions as one block with the state mixed in.
const QString kOldWindowGeometry = QStringLiteral("MainWindow/Geometry");
const QString kPaneLayout = QStringLiteral("MainWindow/Panes");
const QString kPaneShare = QStringLiteral("MainWindow/PaneShare");
const QString kLastBible = QStringLiteral("Library/LastBible");
const QString kIgnoreAccents = QStringLiteral("Search/IgnoreAccents");

}  // namespace

double UserSettings::PassagePoints() const {
  bool ok = false;
  const double points = file_.Value(kPassagePoints).toDouble(&ok);
  // A kept size that parses is passed through ValidZoom. One that does not parse, a missing key
  // included, gives kDefaultPassagePoints.
  return ok ? ValidZoom(points) : kDefaultPassagePoints;
}

void UserSettings::SetPassagePoints(double points) { file_.SetValue(kPassagePoints, points); }

std::optional<QRect> UserSettings::WindowNormalGeometry() const {
  const QVariant kept = file_.Value(kWindowNormalGeometry);
  if (kept.typeId() != QMetaType::QRect) return std::nullopt;
  return kept.toRect();
}

bool UserSettings::WindowMaximised() const { return file_.Value(kWindowMaximised).toBool(); }

void UserSettings::SetWindowGeometry(const QRect& normal, bool maximised) {
  file_.SetValue(kWindowNormalGeometry, normal);
  file_.SetValue(kWindowMaximised, maximised);
  // Writing the split pair removes the old single-block key, so later starts read only the new
  // form.
  file_.Remove(kOldWindowGeometry);
}

QByteArray UserSettings::PaneLayout() const { return file_.Value(kPaneLayout).toByteArray(); }

void UserSettings::SetPaneLayout(const QByteArray& layout) { file_.SetValue(kPaneLayout, layout); }

std::optional<double> UserSettings::PaneShare() const {
  bool isNumber = false;
  const double share = file_.Value(kPaneShare).toDouble(&isNumber);
  // The negated range test also rejects NaN: 0.5 passes, while 0, 1 and NaN give nullopt.
  if (!isNumber || !(share > 0.0 && share < 1.0)) return std::nullopt;
  return share;
}

void UserSettings::SetPaneShare(double share) { file_.SetValue(kPaneShare, share); }

std::optional<bool> UserSettings::IgnoreAccents() const {
  const QVariant kept = file_.Value(kIgnoreAccents);
  // An invalid value means the key was never written, so a kept false stays distinct from no
  // choice yet.
  if (!kept.isValid()) return std::nullopt;
  return kept.toBool();
}

void UserSettings::SetIgnoreAccents(bool ignore) { file_.SetValue(kIgnoreAccents, ignore); }

std::string UserSettings::LastBible() const { return file_.Folder(kLastBible); }
void UserSettings::SetLastBible(const std::string& folder) { file_.SetFolder(kLastBible, folder); }

}  // namespace vl

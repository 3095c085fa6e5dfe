#include "ui/platform/user_settings.h"

#include <QSettings>

#include "core/reading/zoom_steps.h"
#include "ui/kit/qt_text.h"

namespace vl {
namespace {

const QString kPassagePoints = QStringLiteral("PassageView/PointSize");
const QString kWindowGeometry = QStringLiteral("MainWindow/Geometry");
const QString kLastBible = QStringLiteral("Library/LastBible");

}  // namespace

double UserSettings::PassagePoints() const {
  bool ok = false;
  const double points = QSettings(file_, QSettings::IniFormat).value(kPassagePoints).toDouble(&ok);
  return ok ? ValidZoom(points) : kDefaultPassagePoints;
}

void UserSettings::SetPassagePoints(double points) {
  QSettings settings(file_, QSettings::IniFormat);
  settings.setValue(kPassagePoints, points);
}

QByteArray UserSettings::WindowGeometry() const {
  return QSettings(file_, QSettings::IniFormat).value(kWindowGeometry).toByteArray();
}

void UserSettings::SetWindowGeometry(const QByteArray& geometry) {
  QSettings settings(file_, QSettings::IniFormat);
  settings.setValue(kWindowGeometry, geometry);
}

std::string UserSettings::LastBible() const {
  return PathFromQString(QSettings(file_, QSettings::IniFormat).value(kLastBible).toString());
}

void UserSettings::SetLastBible(const std::string& folder) {
  QSettings settings(file_, QSettings::IniFormat);
  settings.setValue(kLastBible, PathToQString(folder));
}

}  // namespace vl

#include "ui/platform/user_settings.h"

#include <QSettings>

#include "core/reading/zoom_steps.h"
#include "ui/kit/qt_text.h"

namespace vl {
namespace {

const QString kPassagePoints = QStringLiteral("PassageView/PointSize");
const QString kWindowNormalGeometry = QStringLiteral("MainWindow/NormalGeometry");
const QString kWindowMaximised = QStringLiteral("MainWindow/Maximised");
// Kept by earlier versions as one block with the state mixed in.
const QString kOldWindowGeometry = QStringLiteral("MainWindow/Geometry");
const QString kPaneLayout = QStringLiteral("MainWindow/Panes");
const QString kLastBible = QStringLiteral("Library/LastBible");
const QString kLastCommentary = QStringLiteral("Library/LastCommentary");
const QString kIgnoreAccents = QStringLiteral("Search/IgnoreAccents");

std::string ReadFolder(const QString& file, const QString& key) {
  return PathFromQString(QSettings(file, QSettings::IniFormat).value(key).toString());
}

void WriteFolder(const QString& file, const QString& key, const std::string& folder) {
  QSettings settings(file, QSettings::IniFormat);
  settings.setValue(key, PathToQString(folder));
}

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

std::optional<QRect> UserSettings::WindowNormalGeometry() const {
  const QVariant kept = QSettings(file_, QSettings::IniFormat).value(kWindowNormalGeometry);
  if (kept.typeId() != QMetaType::QRect) return std::nullopt;
  return kept.toRect();
}

bool UserSettings::WindowMaximised() const {
  return QSettings(file_, QSettings::IniFormat).value(kWindowMaximised).toBool();
}

void UserSettings::SetWindowGeometry(const QRect& normal, bool maximised) {
  QSettings settings(file_, QSettings::IniFormat);
  settings.setValue(kWindowNormalGeometry, normal);
  settings.setValue(kWindowMaximised, maximised);
  settings.remove(kOldWindowGeometry);
}

QByteArray UserSettings::PaneLayout() const {
  return QSettings(file_, QSettings::IniFormat).value(kPaneLayout).toByteArray();
}

void UserSettings::SetPaneLayout(const QByteArray& layout) {
  QSettings settings(file_, QSettings::IniFormat);
  settings.setValue(kPaneLayout, layout);
}

std::optional<bool> UserSettings::IgnoreAccents() const {
  const QVariant kept = QSettings(file_, QSettings::IniFormat).value(kIgnoreAccents);
  if (!kept.isValid()) return std::nullopt;
  return kept.toBool();
}

void UserSettings::SetIgnoreAccents(bool ignore) {
  QSettings settings(file_, QSettings::IniFormat);
  settings.setValue(kIgnoreAccents, ignore);
}

std::string UserSettings::LastBible() const { return ReadFolder(file_, kLastBible); }
void UserSettings::SetLastBible(const std::string& folder) { WriteFolder(file_, kLastBible, folder); }

std::string UserSettings::LastCommentary() const { return ReadFolder(file_, kLastCommentary); }
void UserSettings::SetLastCommentary(const std::string& folder) { WriteFolder(file_, kLastCommentary, folder); }

}  // namespace vl

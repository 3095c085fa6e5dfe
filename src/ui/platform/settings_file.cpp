/*
 * Each call opens the INI file afresh through a new QSettings and lets it go when the call ends,
 * so nothing is held between calls. The folder helpers go through Value and SetValue, converting
 * paths with PathFromQString and PathToQString.
 */
#include "ui/platform/settings_file.h"

#include <QSettings>
#include <QStringList>

#include "ui/kit/qt_text.h"

namespace vl {

QVariant SettingsFile::Value(const QString& key) const { return QSettings(file_, QSettings::IniFormat).value(key); }

void SettingsFile::SetValue(const QString& key, const QVariant& value) {
  QSettings settings(file_, QSettings::IniFormat);
  settings.setValue(key, value);
}

void SettingsFile::Remove(const QString& key) {
  QSettings settings(file_, QSettings::IniFormat);
  settings.remove(key);
}

std::string SettingsFile::Folder(const QString& key) const { return PathFromQString(Value(key).toString()); }

void SettingsFile::SetFolder(const QString& key, const std::string& folder) { SetValue(key, PathToQString(folder)); }

std::optional<std::vector<std::string>> SettingsFile::Folders(const QString& key) const {
  const QVariant kept = Value(key);
  // An invalid value means the key was never written. A kept list of one empty name, as SetFolders
  // writes for an empty list, yields an empty vector because empty entries are dropped.
  if (!kept.isValid()) return std::nullopt;
  std::vector<std::string> folders;
  for (const QString& folder : kept.toStringList()) {
    if (!folder.isEmpty()) folders.push_back(PathFromQString(folder));
  }
  return folders;
}

void SettingsFile::SetFolders(const QString& key, const std::vector<std::string>& folders) {
  QStringList list;
  for (const std::string& folder : folders) list.push_back(PathToQString(folder));
  // The file keeps an empty list as no value; one empty name keeps the choice.
  SetValue(key, list.isEmpty() ? QVariant(QStringList{QString()}) : QVariant(list));
}

}  // namespace vl

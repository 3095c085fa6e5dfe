#pragma once

#include <QString>
#include <QVariant>
#include <optional>
#include <string>
#include <vector>

namespace vl {

// This user's settings file, read and written one value at a time; every
// value is written at once, so a crash loses none. The program's settings
// and each pane's own are typed classes over it.
class SettingsFile {
 public:
  explicit SettingsFile(QString file) : file_(std::move(file)) {}

  // Invalid when none is kept.
  QVariant Value(const QString& key) const;
  void SetValue(const QString& key, const QVariant& value);
  void Remove(const QString& key);

  // A folder (native path); empty if none is kept.
  std::string Folder(const QString& key) const;
  void SetFolder(const QString& key, const std::string& folder);
  // Folders in their order; nullopt when none was ever kept, while an
  // empty list is kept as one.
  std::optional<std::vector<std::string>> Folders(const QString& key) const;
  void SetFolders(const QString& key, const std::vector<std::string>& folders);

 private:
  QString file_;
};

}  // namespace vl

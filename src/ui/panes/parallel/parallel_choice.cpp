#include "ui/panes/parallel/parallel_choice.h"

#include <QSettings>
#include <QStringList>

#include "ui/kit/qt_text.h"

namespace vl {
namespace {

const QString kFolders = QStringLiteral("ParallelBibles/Folders");

}  // namespace

std::optional<std::vector<std::string>> ParallelChoice::Folders() const {
  const QSettings settings(file_, QSettings::IniFormat);
  if (!settings.contains(kFolders)) return std::nullopt;
  std::vector<std::string> folders;
  for (const QString& folder : settings.value(kFolders).toStringList()) {
    if (!folder.isEmpty()) folders.push_back(PathFromQString(folder));
  }
  return folders;
}

void ParallelChoice::SetFolders(const std::vector<std::string>& folders) {
  QStringList list;
  for (const std::string& folder : folders) list.push_back(PathToQString(folder));
  QSettings settings(file_, QSettings::IniFormat);
  // An empty list is kept as one, not as no choice at all.
  settings.setValue(kFolders, list.isEmpty() ? QVariant(QStringList{QString()}) : QVariant(list));
}

}  // namespace vl

/*
 * Completes a save dialog's name with the type's extension when the name has none, asking first
 * when a file under the completed name exists; it returns empty when the reader declines.
 */
#include "ui/kit/save_name.h"

#include <QDir>
#include <QFileInfo>

#include "ui/kit/app_services.h"

namespace vl {

QString CompletedSaveName(AppServices& services, QWidget* owner, const QString& chosen, const QString& suffix) {
  // An empty choice, or a name with any extension such as "notes.txt", comes back unchanged;
  // "notes" with suffix "rtf" becomes "notes.rtf".
  if (chosen.isEmpty() || !QFileInfo(chosen).suffix().isEmpty()) return chosen;
  const QString completed = chosen + QLatin1Char('.') + suffix;
  if (!QFileInfo::exists(completed)) return completed;
  const QString question = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                               .arg(QDir::toNativeSeparators(completed));
  return services.Ask(owner, question) ? completed : QString();
}

}  // namespace vl

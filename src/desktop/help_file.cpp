/*
 * Builds the help file's path: BIBLE.HLP in the application folder, joined with the platform's
 * native separator.
 */
#include "desktop/help_file.h"

#include <QDir>

#include "app/paths.h"
#include "app/qt_text.h"
#include "desktop/app_services.h"

namespace vl {

QString HelpFilePath(const AppServices& services) {
  const std::string separator = PathFromQString(QString(QDir::separator()));
  return PathToQString(JoinPath(PathFromQString(services.ApplicationFolder()), "BIBLE.HLP", separator));
}

}  // namespace vl

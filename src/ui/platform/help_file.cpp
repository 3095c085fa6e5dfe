#include "ui/platform/help_file.h"

#include <QDir>

#include "core/files/paths.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/app_services.h"

namespace vl {

QString HelpFilePath(const AppServices& services) {
  const std::string separator = PathFromQString(QString(QDir::separator()));
  return PathToQString(JoinPath(PathFromQString(services.ApplicationFolder()), "BIBLE.HLP", separator));
}

}  // namespace vl

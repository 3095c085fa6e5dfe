/*
 * Looks for BIBLE.HLP as a regular file in each catalogue folder found from the program's folder,
 * in order, and returns the first hit. Otherwise it returns the path beside the program.
 */
#include "ui/platform/help_file.h"

#include <QDir>
#include <filesystem>
#include <system_error>

#include "core/files/data_files.h"
#include "core/files/paths.h"
#include "core/session/catalogue_location.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/app_services.h"

namespace vl {

QString HelpFilePath(const AppServices& services) {
  const std::string separator = PathFromQString(QString(QDir::separator()));
  const std::string programFolder = PathFromQString(services.ApplicationFolder());
  for (const CatalogueFolder& folder : CatalogueFolders(programFolder)) {
    const std::string path = JoinPath(folder.path, "BIBLE.HLP", separator);
    std::error_code ec;
    // The error_code form makes an unreadable folder count as no file, and the search moves on.
    if (std::filesystem::is_regular_file(ResolveDataPath(path), ec)) return PathToQString(path);
  }
  // Where the build puts it; the help viewer says so when it is missing.
  return PathToQString(JoinPath(programFolder, "BIBLE.HLP", separator));
}

}  // namespace vl

#include "ui/kit/app_services.h"

#include <QDir>
#include <QSettings>

#include "core/library/bible_library.h"
#include "ui/kit/qt_text.h"

namespace vl {

QString AppServices::UserSettingsFile() const {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(kApplicationTitle),
                   QString::fromLatin1(kApplicationTitle))
      .fileName();
}

void AppServices::ShowHelpTopic(QWidget* owner, const QString& helpFile, const QString&) {
  ShowHelpContents(owner, helpFile);
}

std::vector<std::string> AppServices::BibleLibraryRoots() const {
  return LibraryRoots(PathFromQString(ApplicationFolder()));
}

std::string AppServices::UserBibleLibrary() const { return UserBibleFolder(); }

// Installed beside the program, in the build folder as in bin/.
QString AppServices::ImporterProgram() const {
  return QDir(ApplicationFolder()).filePath(QStringLiteral("versalume-import"));
}

}  // namespace vl

#include "ui/kit/app_services.h"

#include <QSettings>

namespace vl {

QString AppServices::UserSettingsFile() const {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(kApplicationTitle),
                   QString::fromLatin1(kApplicationTitle))
      .fileName();
}

}  // namespace vl

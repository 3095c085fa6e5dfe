#include "ui/platform/app_icons.h"

#include <QString>

namespace vl {
namespace {

// Each size was drawn from the same picture, so no size is scaled at run time.
QIcon IconSizes(const char* name) {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(QLatin1String(name)),
                 QSize(size, size));
  }
  return icon;
}

}  // namespace

QIcon ProgramIcon() { return IconSizes("org.versalume.Versalume"); }
QIcon WordDictionaryIcon() { return IconSizes("versalume-dictionary"); }
QIcon NamesDictionaryIcon() { return IconSizes("versalume-names"); }

}  // namespace vl

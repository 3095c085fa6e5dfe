#include <QApplication>

#include "ui/windows/frmMain.h"
#include "ui/platform/qt_app_services.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Versalume"));
  vl::QtAppServices services;
  vl::frmMain window(services);
  if (!window.Form_Load()) return window.StartupExitStatus();
  window.show();
  return QApplication::exec();
}

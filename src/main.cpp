#include <QApplication>
#include <iostream>

#include "core/files/paths.h"
#include "ui/windows/registered_panes.h"
#include "ui/platform/app_icons.h"
#include "ui/platform/command_line.h"
#include "ui/platform/qt_app_services.h"
#include "ui/windows/main/frmMain.h"

int main(int argc, char* argv[]) {
  // --help and --version need no display.
  vl::StartOptions options;
  if (const auto status = vl::HandleCommandLine(argc, argv, std::cout, std::cerr, options)) return *status;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Versalume"));
  QApplication::setApplicationVersion(QString::fromStdString(vl::VersionText()));
  // The desktop matches the windows to the menu entry and its icon by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.versalume.Versalume"));
  QApplication::setWindowIcon(vl::ProgramIcon());
  // What the reader is made of: the desktop's services and every pane.
  vl::QtAppServices services;
  vl::frmMain window(services, vl::RegisteredPanes());
  if (options.bible) window.OpenOnBible(*options.bible);
  if (!window.Form_Load()) return window.StartupExitStatus();
  window.show();
  return QApplication::exec();
}

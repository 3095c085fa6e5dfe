/*
 * Default bodies for the AppServices members that are not pure: the settings and library paths,
 * the desktop's file dialogs, a choice among buttons, and the help-topic call. Each is virtual, so
 * a test or platform class can replace it.
 */
#include "ui/kit/app_services.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QSettings>

#include "core/library/bible_library.h"
#include "ui/kit/qt_text.h"

namespace vl {

QString AppServices::UserSettingsFile() const {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(kApplicationTitle),
                   QString::fromLatin1(kApplicationTitle))
      .fileName();
}

// The topic is ignored here, so the help opens at its contents unless a subclass overrides this.
void AppServices::ShowHelpTopic(QWidget* owner, const QString& helpFile, const QString&) {
  ShowHelpContents(owner, helpFile);
}

std::vector<std::string> AppServices::BibleLibraryRoots() const {
  return LibraryRoots(PathFromQString(ApplicationFolder()));
}

std::string AppServices::UserBibleLibrary() const { return UserBibleFolder(); }

std::string AppServices::UserNotesFile() const { return vl::UserNotesFile(); }

QString AppServices::AskFileToSave(QWidget* owner, const QString& title, const QString& suggested,
                                   const QString& filter) {
  return QFileDialog::getSaveFileName(owner, title, suggested, filter);
}

int AppServices::Choose(QWidget* owner, const QString& text, const QStringList& buttons) {
  QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle), text, QMessageBox::NoButton, owner);
  QList<QPushButton*> pushed;
  for (const QString& caption : buttons) pushed << box.addButton(caption, QMessageBox::AcceptRole);
  if (!pushed.isEmpty()) {
    box.setDefaultButton(pushed.last());
    box.setEscapeButton(pushed.last());
  }
  box.exec();
  const auto chosen = pushed.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
  // When none of the listed buttons was clicked, the last index is returned, as for Escape. With
  // no buttons that index is -1.
  return chosen < 0 ? static_cast<int>(buttons.size()) - 1 : static_cast<int>(chosen);
}

QString AppServices::AskFileToOpen(QWidget* owner, const QString& title, const QString& filter) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Falls back to the home folder when the platform gives no documents folder or that folder does
  // not exist.
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QFileDialog::getOpenFileName(owner, title, folder, filter);
}

// Installed beside the program, in the build folder as in bin/.
QString AppServices::ImporterProgram() const {
  // A bare name with no extension, joined to the program's folder.
  return QDir(ApplicationFolder()).filePath(QStringLiteral("versalume-import"));
}

}  // namespace vl

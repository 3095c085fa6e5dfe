/*
 * Records what the program asks of the desktop instead of doing it, except the current directory,
 * which really changes, and message boxes when realMessageBoxes is set.
 */
#include "fake_app_services.h"

#include <QDir>

#include "ui/kit/qt_text.h"
#include "ui/platform/message_box.h"

namespace vl::test {

void FakeAppServices::SetCurrentDirectory(const QString& folder) { QDir::setCurrent(folder); }

QString FakeAppServices::CurrentDirectory() const { return QDir::currentPath(); }

void FakeAppServices::ShowMessage(QWidget* owner, const QString& text) {
  messages << text;
  if (realMessageBoxes) ShowMessageBox(owner, text);
}

int FakeAppServices::OpenDocument(const QString& operation, const QString& file, const QString& parameters,
                                  const QString& directory, int showCommand) {
  // Each call is kept as one string of its five arguments joined by '|', e.g. "open|a.pdf|||1"
  // when parameters and directory are empty.
  documentsOpened << QStringList{operation, file, parameters, directory, QString::number(showCommand)}.join(u'|');
  return 33;
}

std::vector<std::string> FakeAppServices::BibleLibraryRoots() const {
  // The application folder comes first, then the user library.
  return {PathFromQString(folder_), UserBibleLibrary()};
}

std::string FakeAppServices::UserBibleLibrary() const { return PathFromQString(userLibrary); }

std::string FakeAppServices::UserNotesFile() const { return PathFromQString(notesFile); }

}  // namespace vl::test

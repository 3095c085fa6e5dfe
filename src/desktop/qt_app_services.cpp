#include "desktop/qt_app_services.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

namespace vl {

QtAppServices::QtAppServices() = default;
QtAppServices::~QtAppServices() = default;

QString QtAppServices::ApplicationFolder() const {
  // Native form without a trailing separator, except for a root folder.
  return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

void QtAppServices::SetCurrentDirectory(const QString& folder) { QDir::setCurrent(folder); }

QString QtAppServices::CurrentDirectory() const { return QDir::toNativeSeparators(QDir::currentPath()); }

bool QtAppServices::AnotherInstanceRunning() {
  if (instanceLock_) return false;
  // The lock lives outside the data folder, so a refused start writes
  // nothing there; a crashed first copy leaves a stale lock that is taken over.
  const QByteArray folderHash =
      QCryptographicHash::hash(ApplicationFolder().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  const QString lockPath = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                               .filePath(QStringLiteral("versalume-%1.lock").arg(QString::fromLatin1(folderHash)));
  auto lock = std::make_unique<QLockFile>(lockPath);
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return lock->error() == QLockFile::LockFailedError;
  instanceLock_ = std::move(lock);
  return false;
}

void QtAppServices::EndProgram(int exitStatus) { QCoreApplication::exit(exitStatus); }

void QtAppServices::ShowMessage(QWidget* owner, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), text, QMessageBox::Ok, owner);
  box.exec();
}

void QtAppServices::SetClipboardText(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(text);
}

int QtAppServices::OpenDocument(const QString& /*operation*/, const QString& file, const QString& /*parameters*/,
                                const QString& /*directory*/, int /*showCommand*/) {
  // The desktop opens the document or address with its registered program;
  // 33 and 2 are the classic shell's success and "file not found" results.
  const QUrl url = QUrl::fromUserInput(file, QDir::currentPath(), QUrl::AssumeLocalFile);
  return QDesktopServices::openUrl(url) ? 33 : 2;
}

void QtAppServices::ShowHelpContents(QWidget* /*owner*/, const QString& helpFile) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(helpFile));
}

}  // namespace vl

#include "ui/platform/qt_app_services.h"

#include <QMessageBox>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "core/session/session_location.h"
#include "ui/kit/controls.h"
#include "ui/kit/qt_text.h"
#include "ui/platform/help_viewer.h"
#include "ui/platform/message_box.h"

namespace vl {

QtAppServices::QtAppServices() = default;
QtAppServices::~QtAppServices() = default;

QString QtAppServices::ApplicationFolder() const {
  // Native form without a trailing separator, except for a root folder.
  return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

void QtAppServices::SetCurrentDirectory(const QString& folder) { QDir::setCurrent(folder); }

QString QtAppServices::CurrentDirectory() const { return QDir::toNativeSeparators(QDir::currentPath()); }

bool QtAppServices::AnotherInstanceRunning(const QString& dataFolder) {
  if (!instanceLocks_.empty() && lockedFolder_ == dataFolder) return false;
  // The locks live in a folder of this user's own, so that each user runs
  // one copy per Bible and a refused start writes nothing in the data
  // folder; a crashed first copy leaves stale locks that are taken over.
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  const QString lockFolder = !runtime.isEmpty() && QDir::isAbsolutePath(QString::fromLocal8Bit(runtime))
                                 ? QString::fromLocal8Bit(runtime) + QStringLiteral("/versalume")
                                 : PathToQString(UserStateFolder());
  QDir().mkpath(lockFolder);
  std::vector<std::unique_ptr<QLockFile>> locks;
  for (const std::string& name : InstanceLockNames(PathFromQString(dataFolder))) {
    auto lock = std::make_unique<QLockFile>(QDir(lockFolder).filePath(PathToQString(name)));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
      if (lock->error() == QLockFile::LockFailedError) return true;
      continue;  // a lock that cannot be made does not keep the reader from running
    }
    locks.push_back(std::move(lock));
  }
  // Switching Bibles moves the locks: the Bible left is free for another copy.
  instanceLocks_ = std::move(locks);
  lockedFolder_ = dataFolder;
  return false;
}

bool QtAppServices::StartProgramCopy(const QStringList& arguments) {
  return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
}

void QtAppServices::EndProgram(int exitStatus) { QCoreApplication::exit(exitStatus); }

void QtAppServices::ShowMessage(QWidget* owner, const QString& text) { ShowMessageBox(owner, text); }

bool QtAppServices::Ask(QWidget* owner, const QString& question) {
  QMessageBox box(QMessageBox::Question, QString::fromLatin1(kApplicationTitle), question,
                  QMessageBox::Yes | QMessageBox::No, owner);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void QtAppServices::SetClipboardText(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(text);
}

namespace {

// The classic shell's results: success, file not found, access denied, and
// no program registered for this kind of address.
constexpr int kOpened = 33;
constexpr int kFileNotFound = 2;
constexpr int kAccessDenied = 5;
constexpr int kNoAssociation = 31;

// Web and mail addresses are handed on as addresses; anything else must be an
// existing local file that is not a program, so no name can make the desktop
// run something. Nothing here goes through a shell.
int OpenSafely(const QString& file, const QString& directory) {
  const QString trimmed = file.trimmed();
  const int colon = trimmed.indexOf(u':');
  const QString scheme = colon > 1 ? trimmed.left(colon).toLower() : QString();
  if (scheme == u"http" || scheme == u"https" || scheme == u"mailto") {
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != scheme) return kFileNotFound;
    if (scheme != u"mailto" && url.host().isEmpty()) return kFileNotFound;
    return QDesktopServices::openUrl(url) ? kOpened : kNoAssociation;
  }
  if (trimmed.isEmpty()) return kFileNotFound;
  QFileInfo info(QDir::fromNativeSeparators(trimmed));
  if (info.isRelative()) {
    const QFileInfo folder(QDir::fromNativeSeparators(directory));
    info.setFile(QDir(folder.isDir() ? folder.absoluteFilePath() : QDir::currentPath()), info.filePath());
  }
  if (!info.isFile()) return kFileNotFound;
  if (info.isExecutable()) return kAccessDenied;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())) ? kOpened : kNoAssociation;
}

}  // namespace

int QtAppServices::OpenDocument(const QString& /*operation*/, const QString& file, const QString& /*parameters*/,
                                const QString& directory, int /*showCommand*/) {
  // The desktop opens with its registered program; parameters and a show
  // command have no meaning for it.
  return OpenSafely(file, directory);
}

void QtAppServices::ShowHelpContents(QWidget* owner, const QString& helpFile) {
  ShowHelpTopic(owner, helpFile, {});
}

void QtAppServices::ShowHelpTopic(QWidget* owner, const QString& helpFile, const QString& topic) {
  if (!helpViewer_) {
    helpViewer_ = new HelpViewer(owner);
    helpViewer_->setAttribute(Qt::WA_DeleteOnClose);
  }
  helpViewer_->OpenContents(helpFile);
  ShowModeless(helpViewer_);
  // Once shown, so that the page is laid out at the viewer's width.
  if (!topic.isEmpty()) helpViewer_->scrollToAnchor(topic);
}

}  // namespace vl

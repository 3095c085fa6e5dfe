#include "ui/platform/staging_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace vl {
namespace {

const QLatin1String kPrefix(".import-");
const QLatin1String kLockName(".lock");
// A folder younger than this may be one that another program has just made
// and not locked yet.
constexpr qint64 kSettlingSeconds = 60;

std::unique_ptr<QLockFile> LockOf(const QString& folder) {
  auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(kLockName));
  // Held for as long as the import runs, however long: only a lock whose
  // program has gone is stale.
  lock->setStaleLockTime(0);
  return lock;
}

}  // namespace

StagingFolder::StagingFolder(const QString& library) : folder_(QDir(library).filePath(kPrefix + QStringLiteral("XXXXXX"))) {
  if (!folder_.isValid()) {
    error_ = folder_.errorString();
    return;
  }
  auto lock = LockOf(folder_.path());
  if (!lock->tryLock(0)) {
    error_ = QStringLiteral("%1 cannot be locked").arg(QDir::toNativeSeparators(folder_.path()));
    return;
  }
  lock_ = std::move(lock);
}

StagingFolder::~StagingFolder() = default;

void StagingFolder::RemoveAbandoned(const QString& library) {
  const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-kSettlingSeconds);
  const QFileInfoList folders =
      QDir(library).entryInfoList({kPrefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
  for (const QFileInfo& folder : folders) {
    if (folder.lastModified().toUTC() > settled) continue;
    const auto lock = LockOf(folder.filePath());
    if (!lock->tryLock(0)) continue;  // another import runs in it
    lock->unlock();
    QDir(folder.filePath()).removeRecursively();
  }
}

}  // namespace vl

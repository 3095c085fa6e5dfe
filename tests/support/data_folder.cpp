#include "data_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace vl::test {

DataFolder::DataFolder(const QString& fixture) {
  QDirIterator it(fixture, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString source = it.next();
    const QString target = dir_.filePath(QDir(fixture).relativeFilePath(source));
    QDir().mkpath(QFileInfo(target).path());
    QFile::copy(source, target);
  }
}

void DataFolder::Write(const QString& relative, const QByteArray& bytes) const {
  QFile file(File(relative));
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

QByteArray DataFolder::Read(const QString& relative) const {
  QFile file(File(relative));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void DataFolder::Remove(const QString& relative) const { QFile::remove(File(relative)); }

}  // namespace vl::test

/*
 * Keeps a private copy of a fixture folder: the constructor copies the whole tree, recursively,
 * into a temporary folder, and the other methods resolve paths relative to that copy.
 */
#include "data_folder.h"

#include <filesystem>

#include "ui/kit/qt_text.h"

namespace vl::test {

DataFolder::DataFolder(const QString& fixture) {
  std::filesystem::copy(PathFromQString(fixture), folder_.Path(), std::filesystem::copy_options::recursive);
}

QString DataFolder::Path() const { return PathToQString(folder_.Path().string()); }

QString DataFolder::File(const QString& relative) const { return PathToQString(folder_ / PathFromQString(relative)); }

void DataFolder::Write(const QString& relative, const QByteArray& bytes) const {
  folder_.Write(PathFromQString(relative), bytes.toStdString());
}

QByteArray DataFolder::Read(const QString& relative) const {
  return QByteArray::fromStdString(folder_.Read(PathFromQString(relative)));
}

void DataFolder::Remove(const QString& relative) const {
  // Any error, such as the file being gone already, lands in ec and is dropped rather than thrown.
  std::error_code ec;
  std::filesystem::remove(folder_.Path() / PathFromQString(relative), ec);
}

}  // namespace vl::test

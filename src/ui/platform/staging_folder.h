#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

class QLockFile;

namespace vl {

// A hidden folder (".import-XXXXXX") inside the Bible library where one
// import writes, locked while this program uses it and removed with
// everything in it when it goes. A program that ended in the middle of an
// import leaves its folder unlocked, and the next import clears it away.
class StagingFolder {
 public:
  explicit StagingFolder(const QString& library);
  ~StagingFolder();
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;

  bool IsValid() const { return lock_ != nullptr; }
  QString ErrorString() const { return error_; }
  QString FilePath(const QString& name) const { return folder_.filePath(name); }

  // Removes the staging folders in the library that no running program holds.
  static void RemoveAbandoned(const QString& library);

 private:
  QTemporaryDir folder_;
  std::unique_ptr<QLockFile> lock_;  // goes before the folder does
  QString error_;
};

}  // namespace vl

#pragma once

#include <QByteArray>
#include <QString>

#include "temp_folder.h"

namespace vl::test {

// A private copy of a fixture data folder, so a test may write the session
// file or damage a data file without touching the fixture.
class DataFolder {
 public:
  explicit DataFolder(const QString& fixture = QStringLiteral(VERSALUME_FIXTURES "/data"));
  QString Path() const;
  QString File(const QString& relative) const;
  void Write(const QString& relative, const QByteArray& bytes) const;
  QByteArray Read(const QString& relative) const;
  void Remove(const QString& relative) const;

 private:
  TempFolder folder_{"versalume-data"};
};

}  // namespace vl::test

#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "core/library/import_progress.h"
#include "core/library/sword_modules.h"

class QProcess;

// Runs the importer (versalume-import) as a process of its own: to list the
// installed SWORD modules, and to import one into the user's Bible library.
namespace vl {

class StagingFolder;

// What "--list" gave: the modules, or why there are none to know of.
struct ModuleListing {
  std::vector<SwordModule> modules;
  QString error;  // the importer missing, failing or not answering; empty when listed
};

// Waits for the list, which takes well under a second, up to timeoutMs.
ModuleListing ListInstalledModules(const QString& importer, int timeoutMs = 10000);

// One import at a time, into a hidden staging folder inside the library,
// moved into place as <library>/<module> only once the
// importer has succeeded. A cancelled or failed import, or one still running
// when this object goes, leaves neither folder behind.
class BibleImport : public QObject {
  Q_OBJECT

 public:
  BibleImport(QString importer, QString library, QObject* parent = nullptr);
  ~BibleImport() override;

  // Starts importing the module and returns at once; false when it cannot
  // begin (the library cannot be made), with StartError() saying why.
  bool Start(const QString& module);
  // Stops the importer and removes everything written so far. No signal
  // follows.
  void Cancel();

  bool Running() const { return process_ != nullptr; }
  const QString& StartError() const { return startError_; }

 Q_SIGNALS:
  void Progressed(const vl::ImportProgress& progress);
  // The new Bible's folder (native path).
  void Succeeded(const QString& folder);
  // The importer's own message, or why it could not run or be moved into place.
  void Failed(const QString& message);

 private:
  void ReadProgress();
  void ProcessFinished(int exitCode, bool crashed);
  void ProcessFailedToStart();
  QString MoveIntoPlace(QString& folder) const;
  void Stop();

  QString importer_;
  QString library_;
  QString module_;
  QString startError_;
  QProcess* process_ = nullptr;
  std::unique_ptr<StagingFolder> staging_;
  QByteArray pendingOutput_;
};

}  // namespace vl

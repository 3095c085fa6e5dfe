#pragma once

#include <QLockFile>
#include <QPointer>
#include <memory>
#include <vector>

#include "ui/kit/app_services.h"

namespace vl {

class HelpViewer;

// The real desktop: Qt message boxes, the system clipboard, the desktop's
// handler for documents and addresses, and a lock file per user and data
// folder.
class QtAppServices : public AppServices {
 public:
  QtAppServices();
  ~QtAppServices() override;

  QString ApplicationFolder() const override;
  void SetCurrentDirectory(const QString& folder) override;
  QString CurrentDirectory() const override;
  bool AnotherInstanceRunning(const QString& dataFolder) override;
  bool StartProgramCopy(const QStringList& arguments) override;
  void EndProgram(int exitStatus) override;
  void ShowMessage(QWidget* owner, const QString& text) override;
  bool Ask(QWidget* owner, const QString& question) override;
  void SetClipboardText(const QString& text) override;
  int OpenDocument(const QString& operation, const QString& file, const QString& parameters,
                   const QString& directory, int showCommand) override;
  void ShowHelpContents(QWidget* owner, const QString& helpFile) override;
  void ShowHelpTopic(QWidget* owner, const QString& helpFile, const QString& topic) override;

 private:
  std::vector<std::unique_ptr<QLockFile>> instanceLocks_;
  QString lockedFolder_;
  // One help window, reused while it is open.
  QPointer<HelpViewer> helpViewer_;
};

}  // namespace vl

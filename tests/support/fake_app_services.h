#pragma once

#include <QString>
#include <QStringList>

#include "ui/kit/app_services.h"

namespace vl::test {

// Where a test keeps the user's own files; what is left empty stays in the
// data folder.
struct UserFiles {
  QString library;
  QString settingsFile;
  QString notesFile;
};

// Records what the program would have shown or done; never blocks or exits.
class FakeAppServices : public AppServices {
 public:
  explicit FakeAppServices(QString applicationFolder)
      : settingsFile(applicationFolder + QStringLiteral("/user-config/Versalume.ini")),
        userLibrary(applicationFolder + QStringLiteral("/user-bibles")),
        notesFile(applicationFolder + QStringLiteral("/user-data/notes.sqlite")),
        folder_(std::move(applicationFolder)) {}
  FakeAppServices(QString applicationFolder, const UserFiles& user) : FakeAppServices(std::move(applicationFolder)) {
    if (!user.library.isEmpty()) userLibrary = user.library;
    if (!user.settingsFile.isEmpty()) settingsFile = user.settingsFile;
    if (!user.notesFile.isEmpty()) notesFile = user.notesFile;
  }

  QString ApplicationFolder() const override { return folder_; }
  void SetCurrentDirectory(const QString& folder) override;
  QString CurrentDirectory() const override;
  bool AnotherInstanceRunning(const QString& dataFolder) override {
    instanceFolder = dataFolder;
    return anotherInstance;
  }
  bool StartProgramCopy(const QStringList& arguments) override {
    copiesStarted << arguments;
    return copyStarts;
  }
  void EndProgram(int exitStatus) override { endedWith = exitStatus; }
  // Recorded; shown as the program shows it, and waited for, when
  // realMessageBoxes is set.
  void ShowMessage(QWidget* owner, const QString& text) override;
  bool Ask(QWidget*, const QString& question) override {
    questions << question;
    return answerYes;
  }
  void SetClipboardText(const QString& text) override {
    clipboard = text;
    ++clipboardWrites;
  }
  int OpenDocument(const QString& operation, const QString& file, const QString& parameters,
                   const QString& directory, int showCommand) override;
  void ShowHelpContents(QWidget*, const QString& helpFile) override { ShowHelpTopic(nullptr, helpFile, {}); }
  void ShowHelpTopic(QWidget* owner, const QString& helpFile, const QString& topic) override {
    helpOpened << helpFile;
    helpTopics << topic;
    helpOwners << owner;
  }
  // Beside the test's own data, never the user's real preferences.
  QString UserSettingsFile() const override { return settingsFile; }
  // The program's folder and a user library of the test's own: never the
  // Bibles installed on the machine.
  std::vector<std::string> BibleLibraryRoots() const override;
  std::string UserBibleLibrary() const override;
  QString ImporterProgram() const override { return importer; }
  std::string UserNotesFile() const override;
  // Answered with the name set below, as if the user had picked it.
  // Recorded, and answered with choiceAnswer (the default button when -1).
  int Choose(QWidget*, const QString& text, const QStringList& buttons) override {
    choices << text;
    return choiceAnswer < 0 ? static_cast<int>(buttons.size()) - 1 : choiceAnswer;
  }
  QString AskFileToSave(QWidget*, const QString& title, const QString& suggested, const QString&) override {
    fileDialogs << title;
    namesSuggested << suggested;
    return fileChosen;
  }
  QString AskFileToOpen(QWidget*, const QString& title, const QString&) override {
    fileDialogs << title;
    return fileChosen;
  }

  bool anotherInstance = false;
  bool realMessageBoxes = false;
  QString instanceFolder;  // the data folder the last instance check was for
  int endedWith = -1;
  QList<QStringList> copiesStarted;  // the arguments of each copy of the program started
  bool copyStarts = true;
  QStringList messages;
  QStringList questions;
  bool answerYes = false;  // what every question is answered
  QStringList choices;
  int choiceAnswer = -1;
  QString clipboard;
  int clipboardWrites = 0;
  QStringList documentsOpened;
  QStringList helpOpened;
  QStringList helpTopics;        // beside each help opened; empty for the contents
  QList<QWidget*> helpOwners;    // the window the help was asked from, where known
  QString settingsFile;
  QString userLibrary;
  QString importer;
  QString notesFile;     // the user's notes store
  QString fileChosen;    // what every file dialog answers
  QStringList fileDialogs;
  QStringList namesSuggested;  // beside each save dialog, the name it offered

 private:
  QString folder_;
};

}  // namespace vl::test

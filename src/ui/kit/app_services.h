#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class QWidget;

namespace vl {

// Everything the windows ask of the desktop goes through here, so that tests
// can run every window offscreen, read the messages that would have been
// shown, and never block or exit.
class AppServices {
 public:
  virtual ~AppServices() = default;

  // The folder that holds the program (native path).
  virtual QString ApplicationFolder() const = 0;
  virtual void SetCurrentDirectory(const QString& folder) = 0;
  virtual QString CurrentDirectory() const = 0;

  // True when another copy of the program runs for this user on the same
  // data folder. Otherwise this copy takes the lock for that folder, and lets
  // go of the one it held for another.
  virtual bool AnotherInstanceRunning(const QString& dataFolder) = 0;

  // Starts another copy of this program with these arguments, apart from
  // this one (no shell reads them); false when it could not be started.
  virtual bool StartProgramCopy(const QStringList& arguments) = 0;

  // Ends the program with this exit status once control returns to the
  // event loop.
  virtual void EndProgram(int exitStatus) = 0;

  // A message box with an OK button only, no icon, titled "Versalume".
  virtual void ShowMessage(QWidget* owner, const QString& text) = 0;

  // A question with Yes and No buttons, No the default, titled "Versalume";
  // true for Yes.
  virtual bool Ask(QWidget* owner, const QString& question) = 0;

  // A choice among buttons, titled "Versalume", the last button the default
  // and what Escape gives; the index of the button chosen.
  virtual int Choose(QWidget* owner, const QString& text, const QStringList& buttons);

  // Clears the clipboard and puts one plain text on it.
  virtual void SetClipboardText(const QString& text) = 0;

  // Asks the desktop to open a document or address; returns a value above 32
  // on success, as the classic shell call does.
  virtual int OpenDocument(const QString& operation, const QString& file, const QString& parameters,
                           const QString& directory, int showCommand) = 0;

  // Shows the help file at its contents page.
  virtual void ShowHelpContents(QWidget* owner, const QString& helpFile) = 0;
  // Shows the help file at a topic (an anchor of it); an empty topic, or a
  // desktop without topics, shows the contents page.
  virtual void ShowHelpTopic(QWidget* owner, const QString& helpFile, const QString& topic);

  // The one file of this user's preferences (zoom, window place), in the
  // user's configuration folder.
  virtual QString UserSettingsFile() const;

  // Where Bibles besides the program's own are looked for, in order: the
  // installed data folders, then the user's library.
  virtual std::vector<std::string> BibleLibraryRoots() const;
  // The user's library, where an added Bible is imported to.
  virtual std::string UserBibleLibrary() const;
  // The importer that turns an installed SWORD module into a Bible.
  virtual QString ImporterProgram() const;
  // The user's bookmarks, highlights and notes.
  virtual std::string UserNotesFile() const;

  // The desktop's file dialogs; an empty name when the user cancels.
  virtual QString AskFileToSave(QWidget* owner, const QString& title, const QString& suggested,
                                const QString& filter);
  virtual QString AskFileToOpen(QWidget* owner, const QString& title, const QString& filter);
};

inline constexpr const char* kApplicationTitle = "Versalume";

}  // namespace vl

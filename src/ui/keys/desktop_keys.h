#pragma once

#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace vl {

class AppServices;

// The keys every desktop program answers to: F1 opens the help from any
// window of the program, at the topic of that window or of the pane the
// keyboard is in, where the help has one; Ctrl+Q is the main window's Exit
// command's key. Both are actions of the windows, so that the list of keys
// finds them.
class DesktopKeys : public QObject {
  Q_OBJECT

 public:
  DesktopKeys(QWidget& mainWindow, AppServices& services, QAction& exit);
  ~DesktopKeys() override;

  // Opens the help at the topic of a window of the program.
  void OpenHelp(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AppServices& services_;
  QAction* help_;
};

// The help file's anchor for a window of the program, by the window's name;
// empty for its contents.
QString HelpTopicOf(const QWidget* window);
// The anchor for where the keyboard is: the pane that holds the focus (or
// is the window, floating), else the window's own.
QString HelpTopicAt(const QWidget* window, const QWidget* focus);

}  // namespace vl

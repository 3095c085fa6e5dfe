// One copy of the reader for two_windows_test: the real main window on the
// Bible its command line names, with the notes file and the one-copy-per-
// Bible locks of the real program, driven by lines on standard input, each
// answered by one line on standard output.
//
//   two_windows_peer OWN-FOLDER LIBRARY SETTINGS NOTES BIBLE-NAME
//   look REFERENCE   shows a passage, as typed into Reference
//   toggle V...      Ctrl+D on each verse of the chapter shown, in turn
//   focus            another window comes to the front, then this one again
//   marks            the verse numbers the view marks as bookmarked
//   quit
#include <QApplication>
#include <QtTest>
#include <iostream>
#include <string>

#include "main_window_harness.h"
#include "ui/platform/qt_app_services.h"

using namespace vl;
using namespace vl::test;

namespace {

// The fake desktop (messages recorded, never shown), with the real check
// for another copy on the same Bible.
class PeerServices : public FakeAppServices {
 public:
  using FakeAppServices::FakeAppServices;
  bool AnotherInstanceRunning(const QString& dataFolder) override { return real_.AnotherInstanceRunning(dataFolder); }

 private:
  QtAppServices real_;
};

// The caret at the start of a verse's line, the view focused.
bool CaretOnVerse(PassageView& view, int verse) {
  const std::string text = view.Text();
  const std::size_t at = text.find("\r\n" + std::to_string(verse) + " ");
  if (at == std::string::npos) return false;
  view.setFocus(Qt::OtherFocusReason);
  view.SetSelStart(static_cast<std::int64_t>(at + 2));
  return true;
}

QString MarkedNumbers(const PassageView& view) {
  QStringList numbers;
  for (const auto& span : view.MarkLayerSpans(PassageView::kBookmarkMarks)) {
    numbers << QString::fromStdString(view.Text().substr(span.start, span.length)).section(' ', 0, 0).trimmed();
  }
  return numbers.join(u' ');
}

// One line, whatever the messages in it hold.
void Answer(QString line) { std::cout << line.replace(u'\n', QStringLiteral(" | ")).toStdString() << std::endl; }

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 6) {
    std::cerr << "usage: two_windows_peer OWN-FOLDER LIBRARY SETTINGS NOTES BIBLE-NAME\n";
    return 2;
  }
  const QStringList args = QApplication::arguments();
  MainWindowOn<PeerServices> reader(args[1], UserFiles{args[2], args[3], args[4]});
  reader.window.OpenOnBible(args[5].toStdString());
  if (!reader.Load()) {
    Answer(QStringLiteral("refused ") + reader.services.messages.join(u' '));
    return reader.window.StartupExitStatus();
  }
  if (!reader.ShowActive()) {
    Answer(QStringLiteral("not active"));
    return 1;
  }
  Answer(QStringLiteral("ready ") + reader.window.windowTitle() + u' ' + reader.services.messages.join(u' '));
  reader.services.messages.clear();
  QWidget other;
  for (std::string line; std::getline(std::cin, line);) {
    const QStringList words = QString::fromStdString(line).split(u' ', Qt::SkipEmptyParts);
    const QString command = words.value(0);
    if (command == u"look") {
      reader.Lookup(words.mid(1).join(u' '));
      Answer(QStringLiteral("ok ") + reader.Heading());
    } else if (command == u"toggle") {
      bool found = true;
      for (const QString& verse : words.mid(1)) {
        found = found && CaretOnVerse(*reader.View(), verse.toInt());
        QTest::keyClick(reader.View(), Qt::Key_D, Qt::ControlModifier);
      }
      // What the window said: nothing, when every change was saved.
      Answer((found ? QStringLiteral("ok ") : QStringLiteral("no such verse ")) + reader.services.messages.join(u' '));
      reader.services.messages.clear();
    } else if (command == u"focus") {
      const bool away = ShowActive(other);
      const bool back = reader.ShowActive();
      QCoreApplication::processEvents();
      Answer(away && back ? QStringLiteral("ok") : QStringLiteral("not active"));
    } else if (command == u"marks") {
      Answer(QStringLiteral("marks ") + MarkedNumbers(*reader.View()));
    } else if (command == u"quit") {
      break;
    } else {
      Answer(QStringLiteral("unknown ") + command);
    }
  }
  reader.window.close();
  return 0;
}

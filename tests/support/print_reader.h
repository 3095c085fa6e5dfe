#pragma once

#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "fake_app_services.h"
#include "main_window_harness.h"
#include "mini_bible.h"
#include "temp_folder.h"
#include "ui/kit/passage_view.h"
#include "ui/kit/qt_text.h"
#include "ui/windows/main/frmMain.h"

namespace vl::test {

// The verses the print tests look for: each fits one printed line.
inline std::string JohnVerse(int verse) {
  return std::to_string(verse) + " Verse " + std::to_string(verse) + " of John three, printed for the study group.";
}
inline std::string PsalmVerse(int verse) {
  return std::to_string(verse) + " Blessed are they, verse " + std::to_string(verse) + " of the psalm.";
}

// A Bible with John 3 of 36 verses and Psalm 119 of 176.
inline void WritePrintBible(const TempFolder& root) {
  const auto verses = [](int count, std::string (*verse)(int)) {
    std::vector<std::string> lines;
    for (int v = 1; v <= count; ++v) lines.push_back(verse(v));
    return lines;
  };
  std::vector<std::vector<std::string>> psalms(119, std::vector<std::string>{"1 A psalm."});
  psalms.back() = verses(176, PsalmVerse);
  WriteMiniBible(root, "", "Print Edition", {{"Psalms", psalms}},
                 {{"John", {{"1 In the beginning."}, {"1 A marriage in Cana."}, verses(36, JohnVerse)}}});
}

// The main window over a data folder, driven by its keys.
using KeyedReader = MainWindowOn<FakeAppServices>;

// Runs act on the modal window of class W once it has shown (looked for every
// 10 ms, for at most 20 s), from inside the event loop of whoever opened it.
template <class W>
void WhenModal(std::function<void(W*)> act) {
  auto* timer = new QTimer;
  auto waited = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, act, waited] {
    auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
    if (!window && ++*waited < 2000) return;
    timer->stop();
    timer->deleteLater();
    if (window) act(window);
  });
  timer->start(10);
}

}  // namespace vl::test

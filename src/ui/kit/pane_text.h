#pragma once

#include <QString>
#include <string_view>

namespace vl {

// Text from a data file made ready for a pane's rich text: HTML-escaped,
// with every run that offers no place to break a line cut short. Qt lays
// out such a run in time that grows with the square of its length (100,000
// characters take seconds, 2 MB minutes), so a run longer than kLongestRun
// keeps its start and says how much was left out. A run goes on from one
// piece to the next, as the spans of one paragraph do, until EndParagraph.
class PaneText {
 public:
  static constexpr qsizetype kLongestRun = 2000;

  QString Escaped(std::string_view utf8);
  QString Escaped(const QString& text);
  void EndParagraph() { run_ = 0; }

 private:
  qsizetype run_ = 0;  // characters since the last place a line may break
};

}  // namespace vl

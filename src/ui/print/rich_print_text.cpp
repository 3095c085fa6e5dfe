#include "ui/print/rich_print_text.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace vl {
namespace {

// Room between paragraphs, in the document's pixels, from which on the
// printout shows it as an empty line: more than prose's usual few pixels.
constexpr double kRoomOfAnEmptyLine = 8;

// Adds the bytes from start to end to the runs, joined to the last run
// when they follow it.
void AddRun(std::vector<TextSpan>& runs, std::size_t start, std::size_t end) {
  if (end <= start) return;
  if (!runs.empty() && runs.back().start + runs.back().length == start) {
    runs.back().length += end - start;
  } else {
    runs.push_back({start, end - start});
  }
}

}  // namespace

PrintText RichPrintText(const QTextDocument& document, int from, int to) {
  PrintText printed;
  printed.encoding = TextEncoding::kUtf8;
  if (to < 0) to = document.characterCount();
  QTextBlock previous;
  for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to; block = block.next()) {
    if (previous.isValid()) {
      printed.text += "\r\n";
      const double room = std::max(previous.blockFormat().bottomMargin(), block.blockFormat().topMargin());
      if (room >= kRoomOfAnEmptyLine) printed.text += "\r\n";
    }
    previous = block;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const int start = std::max(fragment.position(), from);
      const int end = std::min(fragment.position() + fragment.length(), to);
      if (end <= start) continue;
      const std::size_t at = printed.text.size();
      printed.text += fragment.text().mid(start - fragment.position(), end - start).toStdString();
      const QTextCharFormat format = fragment.charFormat();
      if (format.fontWeight() >= QFont::DemiBold) AddRun(printed.bold, at, printed.text.size());
      if (format.fontItalic()) AddRun(printed.italic, at, printed.text.size());
    }
  }
  return printed;
}

}  // namespace vl

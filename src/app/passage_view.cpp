/*
 * Shows a byte text in a read-only QPlainTextEdit while text_ keeps the bytes, so selections and
 * edits are given as byte offsets into text_. The widget holds each CR LF as one character, so
 * IndexBreaks records where every CR LF starts, and ToWidget and FromWidget shift positions by the
 * number of pairs before them. SetText and Replace change text_ and then rerun IndexBreaks.
 * Replace patches the widget in place unless an edge falls between a CR and its LF.
 */
#include "app/passage_view.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <algorithm>

#include "app/qt_text.h"
#include "search/rtf_reader.h"
#include "text/app_error.h"
#include "text/code_page.h"

namespace vl {
namespace {

// The widget's form of a text: each CR LF, lone CR or lone LF becomes one
// paragraph break, so only CR LF changes length.
QString ToWidgetText(std::string_view text) {
  QString out = ToQString(text);
  qsizetype write = 0;
  for (qsizetype read = 0; read < out.size(); ++read) {
    const QChar c = out[read];
    // A CR becomes LF and swallows an LF right after it, and a lone LF is copied as it is. The
    // write index never passes the read index, so compacting in one buffer only overwrites
    // characters already read.
    if (c == u'\r') {
      out[write++] = u'\n';
      if (read + 1 < out.size() && out[read + 1] == u'\n') ++read;
    } else {
      out[write++] = c;
    }
  }
  out.truncate(write);
  return out;
}

// True when offset falls between the CR and the LF of one pair, where the widget has no position
// of its own.
bool SplitsLineBreak(std::string_view text, std::int64_t offset) {
  return offset > 0 && offset < static_cast<std::int64_t>(text.size()) && text[offset - 1] == '\r' &&
         text[offset] == '\n';
}

}  // namespace

PassageView::PassageView(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setUndoRedoEnabled(false);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void PassageView::IndexBreaks() {
  crlfOffsets_.clear();
  std::size_t longestLine = 0, lineStart = 0;
  for (std::size_t at = text_.find_first_of("\r\n"); at != std::string::npos; at = text_.find_first_of("\r\n", at + 1)) {
    longestLine = std::max(longestLine, at - lineStart);
    // Only the CR of a CR LF is recorded, in ascending order, and the LF is skipped so the pair
    // ends just one line; for "ab\r\ncd\ne" the list is {2} and the lines are 2, 2 and 1 bytes
    // long.
    if (text_[at] == '\r' && at + 1 < text_.size() && text_[at + 1] == '\n') {
      crlfOffsets_.push_back(static_cast<std::int64_t>(at));
      ++at;
    }
    lineStart = at + 1;
  }
  longestLine = std::max(longestLine, text_.size() - std::min(lineStart, text_.size()));
  // Wrapping a line of many thousand characters costs the widget time that
  // grows with the square of its length (a damaged file can hold one); such
  // a text is shown unwrapped.
  constexpr std::size_t kLongestWrappedLine = 20000;
  setLineWrapMode(longestLine > kLongestWrappedLine ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  // Every change of text_ passes here, so this is what makes UpperText build its copy again.
  upperValid_ = false;
}

std::int64_t PassageView::ToWidget(std::int64_t offset) const {
  offset = std::clamp<std::int64_t>(offset, 0, static_cast<std::int64_t>(text_.size()));
  // Every CR LF wholly before the offset, or split by it, counts once less.
  const auto before = std::lower_bound(crlfOffsets_.begin(), crlfOffsets_.end(), offset - 1);
  // For "ab\r\ncd" the list is {2}: offset 2 gives 2, offset 3 (between CR and LF) gives 3, and
  // offset 4 at "c" gives 4 - 1 = 3, the widget's "c".
  return offset - (before - crlfOffsets_.begin());
}

std::int64_t PassageView::FromWidget(std::int64_t position) const {
  // Break i stands at widget position crlfOffsets_[i] - i.
  std::int64_t lo = 0, hi = static_cast<std::int64_t>(crlfOffsets_.size());
  // Binary search for how many breaks stand before position; in "ab\r\ncd", position 3 passes
  // break 0 at 2 and gives byte 4, while position 2 does not and gives the CR at 2.
  while (lo < hi) {
    const std::int64_t mid = (lo + hi) / 2;
    if (crlfOffsets_[mid] - mid < position) lo = mid + 1;
    else hi = mid;
  }
  return position + lo;
}

void PassageView::SetText(std::string text) {
  text_ = std::move(text);
  // Indexing first means the wrap mode is already chosen when the widget receives the text.
  IndexBreaks();
  setPlainText(ToWidgetText(text_));
}

std::int32_t PassageView::SelStart() const {
  const QTextCursor c = textCursor();
  return static_cast<std::int32_t>(FromWidget(c.selectionStart()));
}

std::int32_t PassageView::SelLength() const {
  const QTextCursor c = textCursor();
  // Both ends are mapped, so a CR LF inside the selection counts as two bytes.
  return static_cast<std::int32_t>(FromWidget(c.selectionEnd()) - FromWidget(c.selectionStart()));
}

void PassageView::SetSelStart(std::int64_t offset) {
  QTextCursor c = textCursor();
  c.setPosition(static_cast<int>(ToWidget(offset)));
  setTextCursor(c);
}

void PassageView::SetSelLength(std::int64_t length) {
  const std::int64_t start = SelStart();
  QTextCursor c = textCursor();
  c.setPosition(static_cast<int>(ToWidget(start)));
  // A negative length selects nothing, and an end past the text is clamped by ToWidget.
  c.setPosition(static_cast<int>(ToWidget(start + std::max<std::int64_t>(length, 0))), QTextCursor::KeepAnchor);
  setTextCursor(c);
}

std::string PassageView::SelText() const {
  return text_.substr(static_cast<std::size_t>(SelStart()), static_cast<std::size_t>(SelLength()));
}

void PassageView::SetSelText(std::string_view text) { Replace(SelStart(), SelLength(), text, {}); }

void PassageView::SetSelRTF(std::string_view rtf) {
  const RichText rich = LooksLikeRtf(rtf) ? ReadRtf(rtf) : PlainRichText(rtf);
  Replace(SelStart(), SelLength(), rich.text, rich.runs);
}

void PassageView::Replace(std::int64_t from, std::int64_t length, std::string_view text,
                          const std::vector<TextRun>& runs) {
  // Thrown before anything changes, so a refused edit leaves text_ and the widget as they were.
  if (text_.size() - static_cast<std::size_t>(length) + text.size() > capacity_) throw AppError(err::OutOfMemory);
  const bool rerender = SplitsLineBreak(text_, from) || SplitsLineBreak(text_, from + length);
  // Widget ends come from the old break index and must be taken before text_ changes.
  const std::int64_t widgetFrom = ToWidget(from), widgetTo = ToWidget(from + length);
  text_.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(length), text);
  // The new index must be built before the runs are placed, since their offsets count from from in
  // the new text.
  IndexBreaks();
  const std::int64_t caret = from + static_cast<std::int64_t>(text.size());
  if (rerender) {
    // A selection edge between CR and LF changes how the text breaks into
    // lines; show it afresh rather than patch the widget.
    setPlainText(ToWidgetText(text_));
  } else {
    QTextCursor c(document());
    c.setPosition(static_cast<int>(widgetFrom));
    c.setPosition(static_cast<int>(widgetTo), QTextCursor::KeepAnchor);
    const QTextCharFormat plain = currentCharFormat();
    c.insertText(ToWidgetText(text), plain);
    // Each run's start and length are relative to the inserted text and build on the format the
    // insertion used.
    for (const TextRun& run : runs) {
      QTextCharFormat format = plain;
      format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
      format.setFontItalic(run.italic);
      format.setFontUnderline(run.underline);
      if (run.pointSize > 0) format.setFontPointSize(run.pointSize);
      QTextCursor r(document());
      r.setPosition(static_cast<int>(ToWidget(from + static_cast<std::int64_t>(run.start))));
      r.setPosition(static_cast<int>(ToWidget(from + static_cast<std::int64_t>(run.start + run.length))),
                    QTextCursor::KeepAnchor);
      r.setCharFormat(format);
    }
  }
  SetSelStart(caret);
}

const std::string& PassageView::UpperText() const {
  if (!upperValid_) {
    // Built on the first call after a change and kept until IndexBreaks clears upperValid_.
    upper_ = cp1252::Upper(text_);
    upperValid_ = true;
  }
  return upper_;
}

void PassageView::mouseDoubleClickEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);
  // Emitted after the base handling, so receivers see the selection the double click made.
  Q_EMIT DoubleClicked();
}

}  // namespace vl

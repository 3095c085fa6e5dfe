#include "ui/kit/passage_view.h"

#include <QFont>
#include <QPlainTextDocumentLayout>
#include <QTextDocument>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <algorithm>

#include "ui/kit/highlight_colours.h"
#include "ui/kit/controls.h"
#include "ui/kit/qt_text.h"
#include "core/text/rtf_reader.h"
#include "core/text/app_error.h"
#include "core/text/code_page.h"

namespace vl {
namespace {

// The widget's form of a piece of text: each CR LF, lone CR or lone LF
// becomes one paragraph break.
QString ToWidgetText(std::string_view text, TextEncoding encoding) {
  QString out = ToQString(text, encoding);
  qsizetype write = 0;
  for (qsizetype read = 0; read < out.size(); ++read) {
    const QChar c = out[read];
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

bool SplitsLineBreak(std::string_view text, std::int64_t offset) {
  return offset > 0 && offset < static_cast<std::int64_t>(text.size()) && text[offset - 1] == '\r' &&
         text[offset] == '\n';
}

}  // namespace

namespace {

std::unique_ptr<QTextDocument> NewDocument(const QFont& font) {
  auto document = std::make_unique<QTextDocument>();
  document->setDocumentLayout(new QPlainTextDocumentLayout(document.get()));
  document->setDefaultFont(font);
  document->setUndoRedoEnabled(false);
  return document;
}

}  // namespace

PassageView::PassageView(QWidget* parent) : QPlainTextEdit(parent), document_(NewDocument(font())) {
  setDocument(document_.get());
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setUndoRedoEnabled(false);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

// The widget shows each CR LF, lone CR or lone LF as one paragraph break.
// A line longer than kDisplayLineLength (only a damaged file has one) is
// shown in pieces, since the widget's layout time grows with the square of a
// paragraph's length; the pieces' breaks are in the widget only.
QString PassageView::IndexText() {
  constexpr std::int64_t kDisplayLineLength = 4096;
  breaks_.clear();
  softBreaks_ = false;
  upperValid_ = false;
  matchableAccents_ = -1;
  if (encoding_ == TextEncoding::kUtf8) {
    // NULs were made blanks: the widget's text has no character a QString ends at.
    const std::u16string widget = utf16_.Index(text_, kDisplayLineLength);
    softBreaks_ = utf16_.HasPieces();
    return QString::fromUtf16(widget.data(), static_cast<qsizetype>(widget.size()));
  }
  QString widget;
  widget.reserve(static_cast<qsizetype>(text_.size()));
  std::int64_t shift = 0, lineLength = 0;
  const auto size = static_cast<std::int64_t>(text_.size());
  for (std::int64_t at = 0; at < size; ++at) {
    const char c = text_[static_cast<std::size_t>(at)];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && at + 1 < size && text_[static_cast<std::size_t>(at) + 1] == '\n') {
        breaks_.push_back({at, at + shift, --shift, true});
        ++at;
      }
      widget += u'\n';
      lineLength = 0;
      continue;
    }
    if (lineLength == kDisplayLineLength) {
      breaks_.push_back({at, at + shift, ++shift, false});
      widget += u'\n';
      softBreaks_ = true;
      lineLength = 0;
    }
    widget += QChar(static_cast<char16_t>(cp1252::ToUnicode(static_cast<unsigned char>(c))));
    ++lineLength;
  }
  upperValid_ = false;
  return widget;
}

std::int64_t PassageView::ToWidget(std::int64_t offset) const {
  if (encoding_ == TextEncoding::kUtf8) return utf16_.ToWidget(text_, offset);
  offset = std::clamp<std::int64_t>(offset, 0, static_cast<std::int64_t>(text_.size()));
  // A CR LF counts once it lies wholly before the offset or is split by it;
  // a piece break counts from its own offset on.
  const auto after = std::partition_point(breaks_.begin(), breaks_.end(), [offset](const WidgetBreak& b) {
    return b.crlf ? b.offset + 1 < offset : b.offset <= offset;
  });
  return offset + (after == breaks_.begin() ? 0 : std::prev(after)->shiftAfter);
}

std::int64_t PassageView::FromWidget(std::int64_t position) const {
  if (encoding_ == TextEncoding::kUtf8) return utf16_.FromWidget(text_, position);
  const auto after = std::partition_point(breaks_.begin(), breaks_.end(),
                                          [position](const WidgetBreak& b) { return b.widgetPosition < position; });
  return position - (after == breaks_.begin() ? 0 : std::prev(after)->shiftAfter);
}

void PassageView::SetText(std::string text, const QString& emptyNote) {
  Q_EMIT TextAboutToBeReplaced();
  marks_.clear();
  text_ = std::move(text);
  // A NUL (only a damaged file has one) would end the text wherever it is
  // copied to; a blank keeps every offset.
  std::replace(text_.begin(), text_.end(), '\0', ' ');
  setPlaceholderText(emptyNote);
  if (!document()->defaultTextOption().tabs().isEmpty()) SetTabStops({});
  setPlainText(IndexText());
}

// The widget lays out every line with the document's one text option: the
// stops serve every line with tabs, and only a units table has those.
void PassageView::SetTabStops(const std::vector<long>& twips) {
  QList<QTextOption::Tab> tabs;
  for (const long at : twips) tabs.append(QTextOption::Tab(static_cast<qreal>(at) / kTwipsPerPixel, QTextOption::LeftTab));
  QTextOption option = document()->defaultTextOption();
  option.setTabs(tabs);
  document()->setDefaultTextOption(option);
}

std::int32_t PassageView::SelStart() const {
  const QTextCursor c = textCursor();
  return static_cast<std::int32_t>(FromWidget(c.selectionStart()));
}

std::int32_t PassageView::SelLength() const {
  const QTextCursor c = textCursor();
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
  c.setPosition(static_cast<int>(ToWidget(start + std::max<std::int64_t>(length, 0))), QTextCursor::KeepAnchor);
  setTextCursor(c);
}

std::string PassageView::SelText() const {
  return text_.substr(static_cast<std::size_t>(SelStart()), static_cast<std::size_t>(SelLength()));
}

void PassageView::SetSelText(std::string_view text) { Replace(SelStart(), SelLength(), text, {}); }

void PassageView::SetSelRTF(std::string_view rtf) {
  RichText rich = LooksLikeRtf(rtf) ? ReadRtf(rtf) : PlainRichText(rtf);
  if (encoding_ == TextEncoding::kUtf8) rich = RichTextInUtf8(rich);
  Replace(SelStart(), SelLength(), rich.text, rich.runs);
  if (!rich.cellStops.empty()) SetTabStops(rich.cellStops);
}

void PassageView::Replace(std::int64_t from, std::int64_t length, std::string_view text,
                          const std::vector<TextRun>& runs) {
  if (text_.size() - static_cast<std::size_t>(length) + text.size() > capacity_) throw AppError(err::OutOfMemory);
  // A selection edge between CR and LF changes how the text breaks into
  // lines, and pieces of a long line move with any edit before them: such
  // texts are shown afresh rather than patched.
  bool rerender = softBreaks_ || SplitsLineBreak(text_, from) || SplitsLineBreak(text_, from + length);
  const std::int64_t widgetFrom = ToWidget(from), widgetTo = ToWidget(from + length);
  text_.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(length), text);
  marks_.clear();  // they were found in the text as it was
  const QString widgetText = IndexText();
  rerender = rerender || softBreaks_;
  const std::int64_t caret = from + static_cast<std::int64_t>(text.size());
  if (rerender) {
    setPlainText(widgetText);
  } else {
    QTextCursor c(document());
    c.setPosition(static_cast<int>(widgetFrom));
    c.setPosition(static_cast<int>(widgetTo), QTextCursor::KeepAnchor);
    const QTextCharFormat plain = currentCharFormat();
    c.insertText(ToWidgetText(text, encoding_), plain);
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

QString PassageView::ToDisplay(std::string_view text) const { return ToQString(text, encoding_); }

void PassageView::SetRightToLeft(bool rightToLeft) {
  rightToLeft_ = rightToLeft;
  ApplyAlignment();
}

// The plain text layout aligns by the document's option alone, never
// mirroring it for a line that runs right to left: the side is chosen here.
void PassageView::ApplyAlignment() {
  QTextOption option = document()->defaultTextOption();
  option.setAlignment((rightToLeft_ ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
  option.setTextDirection(Qt::LayoutDirectionAuto);
  document()->setDefaultTextOption(option);
}

const MatchableText& PassageView::Matchable(bool ignoreAccents) const {
  if (matchableAccents_ != static_cast<int>(ignoreAccents)) {
    matchable_.Assign(text_, MatchRules{.encoding = encoding_, .ignoreAccents = ignoreAccents});
    matchableAccents_ = static_cast<int>(ignoreAccents);
  }
  return matchable_;
}

const std::string& PassageView::UpperText() const {
  if (!upperValid_) {
    upper_ = cp1252::Upper(text_);
    upperValid_ = true;
  }
  return upper_;
}

PassageView::~PassageView() {
  // The widget must let go of the document before it is deleted.
  setDocument(nullptr);
}

std::unique_ptr<PassageView::ParkedContent> PassageView::Park() {
  auto parked = std::make_unique<ParkedContent>(ParkedContent{std::move(document_), std::move(text_), encoding_,
                                                              std::move(utf16_), std::move(breaks_), softBreaks_,
                                                              std::move(marks_)});
  document_ = NewDocument(font());
  setDocument(document_.get());
  ApplyAlignment();
  text_.clear();
  utf16_ = {};
  breaks_.clear();
  softBreaks_ = false;
  marks_.clear();
  upperValid_ = false;
  matchableAccents_ = -1;
  return parked;
}

void PassageView::Unpark(std::unique_ptr<ParkedContent> content) {
  Q_EMIT TextAboutToBeReplaced();
  // The text size may have changed while the content was parked.
  if (content->document->defaultFont() != font()) content->document->setDefaultFont(font());
  std::unique_ptr<QTextDocument> shown = std::move(document_);
  document_ = std::move(content->document);
  setDocument(document_.get());
  text_ = std::move(content->text);
  encoding_ = content->encoding;
  utf16_ = std::move(content->utf16);
  breaks_ = std::move(content->breaks);
  softBreaks_ = content->softBreaks;
  marks_ = std::move(content->marks);
  upperValid_ = false;
  matchableAccents_ = -1;
  SetSelStart(0);
}

void PassageView::SetMarkLayer(int layer, std::vector<TextSpan> spans, const QColor& colour, MarkStyle style) {
  if (spans.empty()) {
    if (marks_.erase(layer) == 0) return;
  } else {
    marks_[layer] = MarkSet{std::move(spans), colour, style};
  }
  viewport()->update();
}

const std::vector<TextSpan>& PassageView::MarkLayerSpans(int layer) const {
  static const std::vector<TextSpan> kNone;
  const auto found = marks_.find(layer);
  return found == marks_.end() ? kNone : found->second.spans;
}

void PassageView::SetMarks(std::vector<TextSpan> marks) {
  SetMarkLayer(kSearchHits, std::move(marks), HasDarkBackground(*this) ? QColor(120, 90, 0) : QColor(255, 226, 80));
}

std::int32_t PassageView::OffsetAt(const QPoint& viewportPoint) const {
  return static_cast<std::int32_t>(FromWidget(cursorForPosition(viewportPoint).position()));
}

void PassageView::paintEvent(QPaintEvent* event) {
  for (const auto& [layer, marks] : marks_) PaintMarks(event->rect(), marks);
  QPlainTextEdit::paintEvent(event);
}

// Only the visible blocks' marks are drawn, so a result with hundreds of
// thousands of marks paints as fast as one with none.
void PassageView::PaintMarks(const QRect& area, const MarkSet& marks) {
  QPainter painter(viewport());
  const std::vector<TextSpan>& spans = marks.spans;
  const QPointF offset = contentOffset();
  for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
    const QRectF bounds = blockBoundingGeometry(block).translated(offset);
    if (bounds.top() > area.bottom()) break;
    if (bounds.bottom() < area.top() || !block.isVisible()) continue;
    const std::int64_t blockStart = block.position();
    const std::int64_t blockEnd = blockStart + block.length() - 1;
    const auto first = std::partition_point(spans.begin(), spans.end(), [&](const TextSpan& m) {
      return ToWidget(static_cast<std::int64_t>(m.start + m.length)) <= blockStart;
    });
    const QTextLayout* layout = block.layout();
    for (auto mark = first; mark != spans.end(); ++mark) {
      const std::int64_t markStart = ToWidget(static_cast<std::int64_t>(mark->start));
      if (markStart >= blockEnd) break;
      const std::int64_t from = std::max(markStart, blockStart) - blockStart;
      const std::int64_t to =
          std::min(ToWidget(static_cast<std::int64_t>(mark->start + mark->length)), blockEnd) - blockStart;
      if (to <= from) continue;
      for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const int lineFrom = std::max<int>(static_cast<int>(from), line.textStart());
        const int lineTo = std::min<int>(static_cast<int>(to), line.textStart() + line.textLength());
        if (lineTo <= lineFrom) continue;
        const qreal left = line.cursorToX(lineFrom), right = line.cursorToX(lineTo);
        QRectF box(bounds.left() + std::min(left, right), bounds.top() + line.y(), std::abs(right - left), line.height());
        if (marks.style == MarkStyle::kUnderline) box.setTop(box.bottom() - std::max<qreal>(2.0, line.height() / 8));
        painter.fillRect(box, marks.colour);
      }
    }
  }
}

void PassageView::mouseDoubleClickEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);
  Q_EMIT DoubleClicked();
}

}  // namespace vl

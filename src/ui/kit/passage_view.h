#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/search/occurrences.h"
#include "core/search/text_matcher.h"
#include "core/text/text_encoding.h"
#include "core/text/utf16_positions.h"
#include "ui/kit/passage_surface.h"

namespace vl {

struct TextRun;

// The passage view: a read-only QPlainTextEdit that keeps the text it shows
// as the Bible's bytes (code-page bytes, or UTF-8 in a UTF-8 folder) with
// CR LF line breaks. Every offset and length here counts those bytes, a line
// break as two characters, whatever the widget stores.
class PassageView : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit PassageView(QWidget* parent = nullptr);
  ~PassageView() override;

  // The whole content; setting it replaces everything and puts the caret at 0.
  // The note, shown in grey while the view is empty and never part of its
  // text, says why it is empty; each new text replaces it.
  const std::string& Text() const { return text_; }
  void SetText(std::string text, const QString& emptyNote = {});

  // How the texts set from now on are written; Windows-1252 until set.
  void SetEncoding(TextEncoding encoding) { encoding_ = encoding; }
  TextEncoding Encoding() const { return encoding_; }
  // A Hebrew or Arabic Bible's lines are set against the right edge; each
  // line's own direction comes from its text, by the bidirectional algorithm.
  void SetRightToLeft(bool rightToLeft);
  bool RightToLeft() const { return rightToLeft_; }
  // Text of the view (or a piece of it) for the window and the clipboard.
  QString ToDisplay(std::string_view text) const;

  std::int32_t SelStart() const;
  // Moves the caret there with nothing selected; past the end means the end.
  void SetSelStart(std::int64_t offset);
  std::int32_t SelLength() const;
  void SetSelLength(std::int64_t length);

  std::string SelText() const;
  // Replaces the selection (or inserts at the caret); the caret then stands
  // after the text. Error 7 when the view would pass its capacity.
  void SetSelText(std::string_view text);
  // Replaces the selection with rich text (RTF, or plain text when the
  // content is not RTF). Error 7 past the capacity. A table's cells, which
  // the text separates by tabs, line up at the table's cell positions
  // until a new text replaces everything.
  void SetSelRTF(std::string_view rtf);

  void SetFocus() { setFocus(Qt::OtherFocusReason); }

  // Characters the view can hold before a write fails with error 7.
  std::size_t Capacity() const { return capacity_; }
  void SetCapacity(std::size_t characters) { capacity_ = characters; }
  static constexpr std::size_t kDefaultCapacity = 16 * 1024 * 1024;

  // The text upper-cased by the code page, computed once per content.
  const std::string& UpperText() const;
  // The text made ready for matching by its encoding's rules, computed once
  // per content and accent choice.
  const MatchableText& Matchable(bool ignoreAccents) const;

  // Layers of marks drawn under the text, each set and cleared on its own,
  // lower layers first: spans of Text(), sorted and apart, in one colour.
  // The text itself is not touched; a new text drops every layer. The
  // reader's highlights take one layer a colour from kHighlights on.
  enum MarkLayer : int { kSearchHits = 0, kHighlights = 10, kBookmarkMarks = 15, kNoteMarks = 16, kFollowedVerse = 20 };
  using MarkStyle = vl::MarkStyle;
  void SetMarkLayer(int layer, std::vector<TextSpan> spans, const QColor& colour, MarkStyle style = MarkStyle::kFill);
  void ClearMarkLayer(int layer) { SetMarkLayer(layer, {}, {}); }
  const std::vector<TextSpan>& MarkLayerSpans(int layer) const;
  // The search hits' layer.
  void SetMarks(std::vector<TextSpan> marks);
  const std::vector<TextSpan>& Marks() const { return MarkLayerSpans(kSearchHits); }

  // The whole content (text, marks and the laid-out document), set aside so
  // that it can be shown again without building it anew; a large search
  // result takes far longer to build than to keep.
  struct ParkedContent;
  // Takes the content away, leaving the view empty.
  std::unique_ptr<ParkedContent> Park();
  // Shows parked content again, the caret at 0.
  void Unpark(std::unique_ptr<ParkedContent> content);

  // The offset in Text() of the character at a point of the viewport.
  std::int32_t OffsetAt(const QPoint& viewportPoint) const;
  // The position in the widget's document of an offset in Text().
  std::int64_t WidgetPosition(std::int64_t offset) const { return ToWidget(offset); }

 Q_SIGNALS:
  void DoubleClicked();
  // Sent before SetText replaces the whole content.
  void TextAboutToBeReplaced();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Offsets in Text() versus positions in the widget's document.
  std::int64_t ToWidget(std::int64_t offset) const;
  std::int64_t FromWidget(std::int64_t position) const;
  struct MarkSet {
    std::vector<TextSpan> spans;
    QColor colour;
    MarkStyle style = MarkStyle::kFill;
  };
  void PaintMarks(const QRect& area, const MarkSet& marks);
  void PaintMarks(const QRect& area);
  // Tab stops at these positions (twips), for every line of the view.
  void SetTabStops(const std::vector<long>& twips);
  void Replace(std::int64_t from, std::int64_t length, std::string_view text, const std::vector<TextRun>& runs);
  // Rebuilds the breaks from text_ and returns the widget's form of it.
  QString IndexText();

  // A place where the widget's text and text_ differ in length: a CR LF
  // (two characters, one in the widget) or a break the widget alone has.
  struct WidgetBreak {
    std::int64_t offset;          // in text_
    std::int64_t widgetPosition;  // of the widget's break character
    std::int64_t shiftAfter;      // widget position minus offset after it
    bool crlf;
  };

  std::string text_;
  TextEncoding encoding_ = TextEncoding::kWindows1252;
  bool rightToLeft_ = false;
  void ApplyAlignment();
  Utf16Positions utf16_;  // the offsets of a UTF-8 text
  std::vector<WidgetBreak> breaks_;
  bool softBreaks_ = false;
  std::size_t capacity_ = kDefaultCapacity;
  mutable std::string upper_;
  mutable bool upperValid_ = false;
  mutable MatchableText matchable_;
  mutable int matchableAccents_ = -1;  // the accent choice matchable_ holds; -1: none
  std::map<int, MarkSet> marks_;  // by layer
  std::unique_ptr<QTextDocument> document_;  // the one shown; the view does not own it otherwise
};

struct PassageView::ParkedContent {
  std::unique_ptr<QTextDocument> document;
  std::string text;
  TextEncoding encoding;
  Utf16Positions utf16;
  std::vector<WidgetBreak> breaks;
  bool softBreaks = false;
  std::map<int, MarkSet> marks;
};

}  // namespace vl

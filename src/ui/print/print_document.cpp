/*
 * Lays a PrintContent out on a QPrinter's pages and paints them, in two passes that must run in
 * order: Paginate, then Paint. The constructor turns the content into a flat list of blocks
 * (title, gap, heading, column titles, one row per paragraph index) and splits each column's bytes
 * into paragraph spans. Paginate lays out each block, keeps for each of its lines the tallest
 * height among its cells, and hands those heights to BreakIntoPages. Paint lays out again the
 * blocks of each page in the printer's range and draws their lines under a header with the title
 * and above a footer with the page count. Both passes report through one Progress, counted over
 * twice the number of blocks.
 */
#include "ui/print/print_document.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "core/printing/print_text.h"
#include "ui/kit/qt_text.h"
#include "core/text/utf8.h"

namespace vl {
namespace {

// As the passage view does: a longer line (only a damaged file has one) is laid
// out in pieces, since layout time grows with the square of its length.
constexpr std::size_t kLongestParagraph = 4096;
// How many blocks pass between two progress reports.
constexpr long long kReportEvery = 256;

// The background of marked runs, then the pen of the header and footer lines.
const QColor kMarkColour(255, 226, 80);
const QColor kMarginColour(90, 90, 90);

QFont Scaled(const QFont& font, double factor, bool bold) {
  QFont scaled = font;
  scaled.setPointSizeF(std::max(4.0, font.pointSizeF() * factor));
  scaled.setBold(bold || font.bold());
  return scaled;
}

}  // namespace

// One unit that pagination measures and painting draws. Section indexes both content_.sections and
// paragraphs_. Row is the paragraph index within each column and is used only by Row blocks.
struct PrintDocument::Block {
  enum class Kind { Title, Gap, Heading, ColumnTitles, Row } kind;
  std::size_t section = 0;
  std::size_t row = 0;
};

// The runs of a paragraph drawn otherwise than in its font's plain face,
// counted in the layout's UTF-16 units.
struct PrintDocument::Runs {
  std::vector<TextSpan> marks, bold, italic;
};

// One laid-out text of a block and its left edge within the printable area; a row has one cell for
// each column that has a paragraph at that row.
struct PrintDocument::Cell {
  std::unique_ptr<QTextLayout> layout;
  double x = 0;
};

PrintDocument::PrintDocument(const PrintContent& content, QPrinter& printer)
    : content_(content),
      printer_(printer),
      text_(content.font, &printer),
      title_(Scaled(text_, 1.4, true)),
      heading_(Scaled(text_, 1.0, true)),
      margin_(Scaled(text_, 0.8, false)) {
  // Sizes are taken in the printer's device pixels, the units that layouts made on the printer
  // measure in.
  const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
  width_ = area.width();
  height_ = area.height();
  const double marginLine = QFontMetricsF(margin_, &printer).lineSpacing();
  // Two margin-font lines are kept at the top and two at the bottom, the header and footer each
  // drawn in the outer one; the body height is kept at least 1.
  bodyTop_ = 2 * marginLine;
  bodyHeight_ = std::max(1.0, height_ - 4 * marginLine);
  CollectBlocks();
}

PrintDocument::~PrintDocument() = default;

void PrintDocument::CollectBlocks() {
  // An empty title adds no block.
  if (!content_.title.isEmpty()) blocks_.push_back({Block::Kind::Title});
  for (std::size_t s = 0; s < content_.sections.size(); ++s) {
    const PrintSection& section = content_.sections[s];
    // A section without a heading runs on from the one before with no gap.
    if (!section.heading.isEmpty()) {
      // A heading after text stands apart from it by an empty line.
      if (!blocks_.empty() && blocks_.back().kind != Block::Kind::Title) blocks_.push_back({Block::Kind::Gap, s});
      blocks_.push_back({Block::Kind::Heading, s});
    }
    // Column titles print only over two or more columns.
    if (section.columns.size() > 1 && !section.columnTitles.isEmpty()) blocks_.push_back({Block::Kind::ColumnTitles, s});
    // Added for every section, even one with no rows, so that paragraphs_[s] stays matched to
    // content_.sections[s].
    std::vector<std::vector<TextSpan>>& columns = paragraphs_.emplace_back();
    std::size_t rows = 0;
    for (const PrintText& column : section.columns) {
      columns.push_back(SplitParagraphs(column.text, kLongestParagraph));
      // A section has as many rows as its longest column has paragraphs: columns of 30 and 31
      // paragraphs give 31 rows, and the shorter column leaves its last row empty.
      rows = std::max(rows, columns.back().size());
    }
    for (std::size_t r = 0; r < rows; ++r) blocks_.push_back({Block::Kind::Row, s, r});
  }
}

// Builds a layout on the printer device, puts the runs' formats on it, and stacks its lines from y
// 0 at the given width; callers place each line by its own y.
std::unique_ptr<QTextLayout> PrintDocument::LayOutText(const QString& text, const QFont& font, double width,
                                                       Qt::Alignment align, const Runs& runs,
                                                       Qt::LayoutDirection direction) const {
  auto layout = std::make_unique<QTextLayout>(text, font, &printer_);
  QTextOption option(align);
  option.setTextDirection(direction);
  // A word wider than the column breaks anywhere rather than running past it.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout->setTextOption(option);
  QList<QTextLayout::FormatRange> formats;
  const auto add = [&formats](const std::vector<TextSpan>& spans, const auto& style) {
    for (const TextSpan& span : spans) {
      QTextLayout::FormatRange range;
      range.start = static_cast<int>(span.start);
      range.length = static_cast<int>(span.length);
      style(range.format);
      formats.push_back(range);
    }
  };
  // Overlapping ranges combine: a bold italic mark keeps all three.
  add(runs.marks, [](QTextCharFormat& format) { format.setBackground(kMarkColour); });
  add(runs.bold, [](QTextCharFormat& format) { format.setFontWeight(QFont::Bold); });
  add(runs.italic, [](QTextCharFormat& format) { format.setFontItalic(true); });
  if (!formats.isEmpty()) layout->setFormats(formats);
  layout->beginLayout();
  double y = 0;
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    // Each line's height, and so the step to the next line, includes the font's leading.
    line.setLeadingIncluded(true);
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout->endLayout();
  return layout;
}

// Lays a block out anew on each call. Paginate and PaintBody both call it, so they see the same
// lines only while fonts, widths and content stay as they were.
std::vector<PrintDocument::Cell> PrintDocument::LayOut(const Block& block) const {
  std::vector<Cell> cells;
  if (block.kind == Block::Kind::Gap) return cells;
  if (block.kind == Block::Kind::Title) {
    cells.push_back({LayOutText(content_.title, title_, width_, Qt::AlignHCenter, {})});
    return cells;
  }
  const PrintSection& section = content_.sections[block.section];
  if (block.kind == Block::Kind::Heading) {
    cells.push_back({LayOutText(section.heading, heading_, width_, Qt::AlignLeft, {})});
    return cells;
  }
  // Columns share the width less a gap of three average character widths between each two. For a
  // width of 4000, two columns and a gap of 60, each column is 1970 wide and the second starts at
  // 2030. A section with no columns counts as one, so the division stays by at least 1, and yields
  // no cells.
  const std::size_t columns = std::max<std::size_t>(section.columns.size(), 1);
  const double gap = QFontMetricsF(text_, &printer_).averageCharWidth() * 3;
  const double columnWidth = (width_ - gap * static_cast<double>(columns - 1)) / static_cast<double>(columns);
  for (std::size_t c = 0; c < section.columns.size(); ++c) {
    const double x = static_cast<double>(c) * (columnWidth + gap);
    if (block.kind == Block::Kind::ColumnTitles) {
      // A column without a title of its own gets an empty cell.
      const QString title = c < static_cast<std::size_t>(section.columnTitles.size())
                                ? section.columnTitles[static_cast<qsizetype>(c)]
                                : QString();
      cells.push_back({LayOutText(title, heading_, columnWidth, Qt::AlignLeft, {}), x});
      continue;
    }
    const std::vector<TextSpan>& paragraphs = paragraphs_[block.section][c];
    // A column shorter than the others has no cell in its later rows.
    if (block.row >= paragraphs.size()) continue;
    const TextSpan paragraph = paragraphs[block.row];
    const PrintText& column = section.columns[c];
    // The paragraph span counts bytes in the column's text, so the bytes are cut out before they
    // are decoded.
    const std::string_view bytes = std::string_view(column.text).substr(paragraph.start, paragraph.length);
    const QString text = ToQString(bytes, column.encoding);
    const auto within = [&](const std::vector<TextSpan>& spans) {
      // The kept spans are read as offsets into the paragraph's bytes. For UTF-8 they are
      // converted: in the bytes of é and a space (3 bytes), a span starting at byte 3 starts at
      // UTF-16 unit 2. Other encodings keep their byte offsets as UTF-16 units.
      std::vector<TextSpan> inside = MarksWithin(spans, paragraph);
      if (column.encoding == TextEncoding::kUtf8) {
        // The spans count the text's bytes; the layout counts UTF-16 units.
        for (TextSpan& span : inside) {
          const std::size_t start = utf8::Utf16Length(bytes.substr(0, span.start));
          span.length = utf8::Utf16Length(bytes.substr(0, span.start + span.length)) - start;
          span.start = start;
        }
      }
      return inside;
    };
    const Runs runs{within(column.marks), within(column.bold), within(column.italic)};
    // A right-to-left line starts at the right margin, its verse number first, as in the view.
    if (column.rightToLeft) {
      cells.push_back({LayOutText(text, text_, columnWidth, Qt::AlignRight, runs, Qt::RightToLeft), x});
    } else {
      cells.push_back({LayOutText(text, text_, columnWidth, Qt::AlignLeft, runs), x});
    }
  }
  return cells;
}

// Paginate counts one step per block and Paint goes on from the block count, so twice the blocks
// covers both.
long long PrintDocument::TotalWork() const { return 2 * static_cast<long long>(blocks_.size()); }

bool PrintDocument::Report(const Progress& progress, long long done) const {
  // Asks the callback only at every 256th step, from step 0 on (0, 256, 512…); the other steps
  // pass, and with no callback nothing stops the work.
  return !progress || done % kReportEvery != 0 || progress(done, TotalWork());
}

bool PrintDocument::Paginate(const Progress& progress) {
  // Starts from nothing, so a second call measures everything again.
  lineHeights_.clear();
  lineHeights_.reserve(blocks_.size());
  const double emptyLine = QFontMetricsF(text_, &printer_).lineSpacing();
  for (std::size_t b = 0; b < blocks_.size(); ++b) {
    if (!Report(progress, static_cast<long long>(b))) return false;
    std::vector<double>& heights = lineHeights_.emplace_back();
    // Each line index keeps the tallest line among the block's cells, so side-by-side columns stay
    // level: cells wrapping to 2 and 3 lines make a row of 3 lines.
    for (const Cell& cell : LayOut(blocks_[b])) {
      const int lines = cell.layout->lineCount();
      if (static_cast<std::size_t>(lines) > heights.size()) heights.resize(static_cast<std::size_t>(lines), 0.0);
      for (int l = 0; l < lines; ++l) {
        const auto i = static_cast<std::size_t>(l);
        heights[i] = std::max(heights[i], cell.layout->lineAt(l).height());
      }
    }
    // An empty line of the text keeps its place, as in the view; a gap is one.
    if (heights.empty()) heights.push_back(emptyLine);
    // Room under the title and a heading, taken as a line of their block.
    if (blocks_[b].kind == Block::Kind::Title || blocks_[b].kind == Block::Kind::Heading)
      heights.push_back(emptyLine * 0.75);
  }
  // Each page start is a block and a line within it.
  pages_ = BreakIntoPages(lineHeights_, bodyHeight_);
  return true;
}

void PrintDocument::PaintMargins(QPainter& painter, std::size_t page) const {
  painter.setFont(margin_);
  painter.setPen(kMarginColour);
  const QFontMetricsF metrics(margin_, &printer_);
  // The title is cut at the right with an ellipsis to fit the width.
  const QString header = metrics.elidedText(content_.title, Qt::ElideRight, width_);
  painter.drawText(QRectF(0, 0, width_, metrics.lineSpacing()), Qt::AlignLeft | Qt::AlignTop, header);
  // The footer numbers pages from 1.
  const QString footer = QString::fromStdString(PageFooter(page + 1, pages_.size()));
  painter.drawText(QRectF(0, height_ - metrics.lineSpacing(), width_, metrics.lineSpacing()),
                   Qt::AlignHCenter | Qt::AlignBottom, footer);
}

void PrintDocument::PaintBody(QPainter& painter, std::size_t page) const {
  painter.setPen(Qt::black);
  const PageStart start = pages_[page];
  // A page ends where the next one begins; the last one ends past the last block.
  const PageStart end = page + 1 < pages_.size() ? pages_[page + 1] : PageStart{blocks_.size(), 0};
  double y = bodyTop_;
  // The end block is entered only when the page ends partway into it, with its first end.line
  // lines on this page.
  for (std::size_t b = start.block; b < blocks_.size() && (b < end.block || (b == end.block && end.line > 0)); ++b) {
    const std::size_t from = b == start.block ? start.line : 0;
    const std::size_t to = b == end.block ? end.line : lineHeights_[b].size();
    const std::vector<Cell> cells = LayOut(blocks_[b]);
    for (std::size_t l = from; l < to; ++l) {
      for (const Cell& cell : cells) {
        if (static_cast<int>(l) >= cell.layout->lineCount()) continue;
        const QTextLine line = cell.layout->lineAt(static_cast<int>(l));
        // Each layout stacks its lines from 0, so shifting by line.y() puts the top of line l at y
        // in every column.
        line.draw(&painter, QPointF(cell.x, y - line.y()));
      }
      // The row advances by the tallest line Paginate measured for it, not by this cell's own
      // height.
      y += lineHeights_[b][l];
    }
  }
}

bool PrintDocument::Paint(const Progress& progress) {
  QPainter painter;
  // When the painter cannot begin on the printer, no page is painted.
  if (!painter.begin(&printer_)) return false;
  // The printer's range counts pages from 1; 0 means every page.
  const std::size_t first = printer_.fromPage() > 0 ? static_cast<std::size_t>(printer_.fromPage() - 1) : 0;
  // A range of 2 to 3 paints pages at indexes 1 and 2; a to-page past the page count stops at the
  // last page.
  const std::size_t last = printer_.toPage() > 0 ? std::min(static_cast<std::size_t>(printer_.toPage()), pages_.size())
                                                 : pages_.size();
  const auto done = static_cast<long long>(blocks_.size());
  for (std::size_t page = first; page < last; ++page) {
    // Each page but the first painted is opened with newPage; the first uses the page the painter
    // began on.
    if (page > first && !printer_.newPage()) return false;
    // Progress goes on from Paginate's count, at the first block of the page.
    const long long at = done + static_cast<long long>(pages_[page].block);
    if (progress && !progress(at, TotalWork())) {
      // When cancelled, the printer is aborted rather than ended.
      printer_.abort();
      return false;
    }
    PaintMargins(painter, page);
    PaintBody(painter, page);
  }
  return painter.end();
}

bool PrintOut(const PrintContent& content, QPrinter& printer, const PrintDocument::Progress& progress) {
  // Paint runs only when Paginate was not stopped.
  PrintDocument document(content, printer);
  return document.Paginate(progress) && document.Paint(progress);
}

}  // namespace vl

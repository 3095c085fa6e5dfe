#pragma once

#include <QFont>
#include <functional>
#include <memory>
#include <vector>

#include "core/printing/page_breaks.h"
#include "ui/print/printable.h"

class QPainter;
class QPrinter;
class QTextLayout;

namespace vl {

// A printout laid out on a printer's pages: the title on the first page, the
// reference at the head of every page and "Page x of y" at its foot, the text
// in its font with its marks, columns side by side.
class PrintDocument {
 public:
  // Told now and then how much of the work is done; false stops it.
  using Progress = std::function<bool(long long done, long long total)>;

  // The content must outlive the document; the printer's page and resolution
  // are read now.
  PrintDocument(const PrintContent& content, QPrinter& printer);
  ~PrintDocument();

  // Measures every line and breaks the pages; false when stopped.
  bool Paginate(const Progress& progress = {});
  std::size_t PageCount() const { return pages_.size(); }
  // Paints the pages the printer's range asks for (every page by default)
  // after Paginate; false when stopped or the printer could not be written.
  bool Paint(const Progress& progress = {});

  // The steps that the two reports count, together.
  long long TotalWork() const;

 private:
  struct Block;
  struct Cell;
  struct Runs;
  void CollectBlocks();
  std::vector<Cell> LayOut(const Block& block) const;
  std::unique_ptr<QTextLayout> LayOutText(const QString& text, const QFont& font, double width, Qt::Alignment align,
                                          const Runs& runs, Qt::LayoutDirection direction = Qt::LeftToRight) const;
  void PaintMargins(QPainter& painter, std::size_t page) const;
  void PaintBody(QPainter& painter, std::size_t page) const;
  bool Report(const Progress& progress, long long done) const;

  const PrintContent& content_;
  QPrinter& printer_;
  QFont text_, title_, heading_, margin_;
  double width_ = 0, height_ = 0;           // of the printable area, in device pixels
  double bodyTop_ = 0, bodyHeight_ = 0;     // between the page's head and foot
  std::vector<std::vector<std::vector<TextSpan>>> paragraphs_;  // of each column of each section
  std::vector<Block> blocks_;
  std::vector<std::vector<double>> lineHeights_;  // of each block
  std::vector<PageStart> pages_;
};

// Lays out and paints in one go; false when stopped or the printer failed.
bool PrintOut(const PrintContent& content, QPrinter& printer, const PrintDocument::Progress& progress = {});

}  // namespace vl

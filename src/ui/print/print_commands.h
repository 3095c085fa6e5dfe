#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "ui/print/print_document.h"
#include "ui/print/printable.h"

class QPrinter;
class QWidget;

namespace vl {

class AppServices;

// File › Print…, Print Preview… and Export as PDF… for what the window shows:
// the passage, or the selection when there is one. The printer's settings
// (page size, margins, A4 or Letter) and the print size are kept for the run.
class PrintCommands : public QObject {
  Q_OBJECT

 public:
  PrintCommands(QWidget& window, AppServices& services, std::unique_ptr<Printable> passage);
  ~PrintCommands() override;

  void Print();
  void Preview();
  // Asks where, then writes the PDF.
  void ExportPdf();
  // Writes the PDF, showing progress that can be cancelled. A file already
  // there is replaced only once the new one is complete. False when
  // cancelled or not written (the user is told why).
  bool ExportPdfTo(const QString& file);

  // The size of the printed text, in points.
  double PrintPoints() const { return points_; }
  void SetPrintPoints(double points);
  static constexpr double kDefaultPrintPoints = 11;

  // The printer's settings, kept for the run and chosen in the print dialogs.
  QPrinter& Printer();

  // What prints after the passage (the open panes that print), asked at
  // each printout.
  using Following = std::function<std::vector<const Printable*>()>;
  void SetFollowing(Following following) { following_ = std::move(following); }

 private:
  PrintContent Content(bool selectionOnly) const;
  QWidget* NewSizeBox(QWidget* parent);
  // Runs a printout under a progress dialog; false when cancelled or failed.
  bool WithProgress(const QString& label, const std::function<bool(const PrintDocument::Progress&)>& work);
  QString SuggestedPdfName() const;

  QWidget& window_;
  AppServices& services_;
  std::unique_ptr<Printable> passage_;
  std::unique_ptr<QPrinter> printer_;
  double points_ = kDefaultPrintPoints;
  Following following_;
};

}  // namespace vl

/*
 * Runs the print, preview and PDF export commands for one passage Printable plus any following
 * ones. One lazily made QPrinter carries the user's page setup across commands, and the PDF export
 * copies its layout. Each command composes content through Content at points_, then runs PrintOut
 * inside WithProgress, whose callback drives a window-modal progress dialog and reports Cancel.
 * The size box writes points_ through SetPrintPoints, so the next composition uses it.
 */
#include "ui/print/print_commands.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QToolBar>
#include <algorithm>
#include <optional>

#include "core/files/write_problem.h"
#include "core/reading/zoom_steps.h"
#include "ui/kit/app_services.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/save_name.h"

namespace vl {
namespace {

// Shown only when a printout takes longer than this.
constexpr int kProgressDelayMs = 300;

void UsePrintDefaults(QPrinter& printer) {
  printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  printer.setCreator(QString::fromLatin1(kApplicationTitle));
}

// Whether a PDF was written to its end: the writer says nothing of a write
// that failed (a full disk), and half a file must never replace a whole one.
bool EndsAsAPdf(const QString& file) {
  QFile pdf(file);
  // Fewer than 16 bytes cannot be a whole PDF. Only the last 64 bytes are read, where the end
  // marker sits, and trailing whitespace is trimmed.
  if (!pdf.open(QIODevice::ReadOnly) || pdf.size() < 16) return false;
  pdf.seek(std::max<qint64>(0, pdf.size() - 64));
  return pdf.readAll().trimmed().endsWith("%%EOF");
}

}  // namespace

// Parented to the window, so Qt deletes it with the window. window_ and services_ are references
// that must outlive it.
PrintCommands::PrintCommands(QWidget& window, AppServices& services, std::unique_ptr<Printable> passage)
    : QObject(&window), window_(window), services_(services), passage_(std::move(passage)) {}

// Made on first use: finding the desktop's printers takes a while.
QPrinter& PrintCommands::Printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    UsePrintDefaults(*printer_);
  }
  return *printer_;
}

PrintCommands::~PrintCommands() = default;

void PrintCommands::SetPrintPoints(double points) {
  // Clamped to the same zoom range the spin box offers, so a size from any caller stays printable.
  points_ = std::clamp(points, kSmallestPassagePoints, kLargestPassagePoints);
}

PrintContent PrintCommands::Content(bool selectionOnly) const {
  // following_ supplies further printables when it is set. Without it, only the passage is
  // composed.
  return ComposePrintout(*passage_, following_ ? following_() : std::vector<const Printable*>{}, selectionOnly, points_);
}

// "Print size" in points, bound to the size kept for the run.
QWidget* PrintCommands::NewSizeBox(QWidget* parent) {
  auto* box = new QWidget(parent);
  box->setObjectName(QStringLiteral("printSizeBox"));
  box->setWindowTitle(QStringLiteral("Text"));
  auto* size = new QDoubleSpinBox(box);
  size->setObjectName(QStringLiteral("spnPrintSize"));
  size->setRange(kSmallestPassagePoints, kLargestPassagePoints);
  size->setDecimals(1);
  size->setSingleStep(1);
  size->setSuffix(QStringLiteral(" pt"));
  size->setValue(points_);
  // Each change writes points_ at once, so the dialog's own Print button already uses the new
  // size.
  connect(size, &QDoubleSpinBox::valueChanged, this, [this](double points) { SetPrintPoints(points); });
  auto* label = new QLabel(QStringLiteral("Print si&ze:"), box);
  label->setBuddy(size);
  auto* row = new QHBoxLayout(box);
  row->addWidget(label);
  row->addWidget(size);
  row->addStretch();
  return box;
}

bool PrintCommands::WithProgress(const QString& label,
                                 const std::function<bool(const PrintDocument::Progress&)>& work) {
  // The range is 0 to 1 until the first callback sets the real total.
  QProgressDialog progress(label, QStringLiteral("Cancel"), 0, 1, &window_);
  progress.setObjectName(QStringLiteral("printProgress"));
  progress.setWindowTitle(QString::fromLatin1(kApplicationTitle));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(kProgressDelayMs);
  // Without auto close and auto reset, reaching the maximum neither hides the dialog nor clears
  // wasCanceled, so the final check still sees a cancel.
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  // Esc cancels, as the button does.
  connect(&progress, &QDialog::rejected, &progress, &QProgressDialog::cancel);
  progress.setValue(0);
  const bool done = work([&progress](long long at, long long total) {
    if (progress.maximum() != total) progress.setMaximum(static_cast<int>(total));
    progress.setValue(static_cast<int>(at));
    // The return value tells the work whether to go on.
    return !progress.wasCanceled();
  });
  // A cancel counts as failure even when the work itself finished.
  return done && !progress.wasCanceled();
}

void PrintCommands::Print() {
  QPrintDialog dialog(&Printer(), &window_);
  dialog.setObjectName(QStringLiteral("printDialog"));
  dialog.setOptionTabs({NewSizeBox(&dialog)});
  const bool hasSelection = passage_->HasSelection();
  dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
  // Preset to Selection when there is one, so the dialog opens with that range chosen.
  Printer().setPrintRange(hasSelection ? QPrinter::Selection : QPrinter::AllPages);
  if (dialog.exec() != QDialog::Accepted) return;
  const PrintContent content = Content(Printer().printRange() == QPrinter::Selection);
  const bool printed = WithProgress(QStringLiteral("Printing..."), [&](const PrintDocument::Progress& progress) {
    return PrintOut(content, Printer(), progress);
  });
  // Back to all pages and no page span, so the shared printer does not carry this run's choice
  // into the next command.
  Printer().setPrintRange(QPrinter::AllPages);
  Printer().setFromTo(0, 0);
  // Only a printer left in its error state gets a message. A cancel ends quietly.
  if (!printed && Printer().printerState() == QPrinter::Error)
    services_.ShowMessage(&window_, QStringLiteral("The passage could not be printed."));
}

void PrintCommands::Preview() {
  QPrintPreviewDialog dialog(&Printer(), &window_);
  dialog.setObjectName(QStringLiteral("printPreview"));
  // The preview shows the selection if one exists when it opens; it offers no range choice of its
  // own.
  const bool selectionOnly = passage_->HasSelection();
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this, selectionOnly](QPrinter* printer) {
    // Content is composed inside each paint request, reading points_ as it then stands.
    const PrintContent content = Content(selectionOnly);
    WithProgress(QStringLiteral("Preparing the preview..."),
                 [&](const PrintDocument::Progress& progress) { return PrintOut(content, *printer, progress); });
  });
  // The print size beside the preview's own tools; a new size shows at once.
  if (auto* tools = dialog.findChild<QToolBar*>()) {
    tools->addSeparator();
    QWidget* sizeBox = NewSizeBox(tools);
    tools->addWidget(sizeBox);
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    auto* size = sizeBox->findChild<QDoubleSpinBox*>();
    // updatePreview raises paintRequested again. The size box's own connection to SetPrintPoints
    // was made first, so the new size is already in place by then.
    if (preview && size) connect(size, &QDoubleSpinBox::valueChanged, preview, &QPrintPreviewWidget::updatePreview);
  }
  dialog.exec();
}

QString PrintCommands::SuggestedPdfName() const {
  QString name = passage_->PrintTitle().trimmed();
  // Characters that are not allowed in file names become hyphens: "John 3:16" gives "John 3-16".
  name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("-"));
  if (name.isEmpty()) name = QString::fromLatin1(kApplicationTitle);
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

void PrintCommands::ExportPdf() {
  const QString file = CompletedSaveName(
      services_, &window_,
      services_.AskFileToSave(&window_, QStringLiteral("Export as PDF"), SuggestedPdfName(),
                              QStringLiteral("PDF files (*.pdf)")),
      QStringLiteral("pdf"));
  if (file.isEmpty()) return;
  ExportPdfTo(file);
}

bool PrintCommands::ExportPdfTo(const QString& file) {
  const QFileInfo target(file);
  // Says which file and why, as the file system tells it, else what Qt says.
  const auto notWritten = [&](const QString& otherwise) {
    // WriteProblemOf examines the target path. When it finds no problem, the Qt wording passed in
    // is used.
    const std::optional<WriteProblem> problem = WriteProblemOf(PathFromQString(file));
    return QStringLiteral("The PDF could not be written to %1: %2.")
        .arg(QDir::toNativeSeparators(file), problem ? ToQString(problem->words) : otherwise);
  };
  // Written beside the target and moved into place when complete, so that a
  // cancelled export leaves whatever file was there.
  QTemporaryFile partial(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.part").arg(target.fileName())));
  // The temporary name is hidden and sits beside the target, as ".Genesis.pdf.XXXXXX.part" with
  // the X's filled in, so the final rename stays within one folder.
  if (!partial.open()) {
    services_.ShowMessage(&window_, notWritten(partial.errorString().toLower()));
    return false;
  }
  // Closed at once because only its name is needed; QPrinter writes the file itself. The
  // QTemporaryFile still deletes the file when it goes out of scope, unless auto-remove is turned
  // off.
  partial.close();
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(partial.fileName());
  // Takes the shared printer's page layout, so the PDF gets the same paper, orientation and
  // margins as a printout.
  pdf.setPageLayout(Printer().pageLayout());
  pdf.setCreator(QString::fromLatin1(kApplicationTitle));
  const PrintContent content = Content(passage_->HasSelection());
  pdf.setDocName(content.title);
  bool cancelled = false;
  const bool written = WithProgress(QStringLiteral("Exporting as PDF..."), [&](const PrintDocument::Progress& progress) {
    return PrintOut(content, pdf, [&](long long at, long long total) {
      // Records whether the user cancelled, so a cancel shows no error while a failed write does.
      cancelled = !progress(at, total);
      return !cancelled;
    });
  });
  if (!written || !EndsAsAPdf(partial.fileName())) {
    if (!cancelled) services_.ShowMessage(&window_, notWritten(QStringLiteral("it could not be completed")));
    return false;
  }
  // A file replaced keeps its permissions; a new one gets a document's.
  const QFileDevice::Permissions permissions =
      target.exists() ? QFile::permissions(file)
                      : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  if ((target.exists() && !QFile::remove(file)) || !partial.rename(file)) {
    services_.ShowMessage(&window_, notWritten(QStringLiteral("the file there could not be replaced")));
    return false;
  }
  // Turned off only after a successful rename, so every earlier return deletes the partial file.
  partial.setAutoRemove(false);
  // Applied after the move, since the temporary file was created with its own restricted
  // permissions.
  QFile::setPermissions(file, permissions);
  return true;
}

}  // namespace vl

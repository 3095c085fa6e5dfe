#include "ui/windows/dictionary_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/kit/qt_text.h"
#include "ui/kit/controls.h"
#include "ui/kit/app_services.h"
#include "ui/kit/window_keyboard.h"

namespace vl {
namespace {

const QString kFound = QStringLiteral("Found!!!");

QRect Pixels(const QRect& twips) { return TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()); }

QFont TextFont() { return MakeFont(QStringLiteral("Verdana"), 8.25); }

}  // namespace

DictionaryWindow::DictionaryWindow(AppServices& services, std::string path, DictionaryFormat format,
                                   const Layout& layout, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services),
      guard_(services, this),
      path_(std::move(path)),
      format_(format),
      notFound_(layout.notFound),
      countNoun_(layout.countNoun) {
  setWindowTitle(QLatin1String(layout.designCaption));
  setFont(ControlFont());
  setFixedSize(TwipsToPixels(layout.clientWidth), TwipsToPixels(layout.clientHeight));

  Label1 = new QLabel(QLatin1String(layout.labelCaption), this);
  PlaceControl(Label1, "Label1", Pixels(layout.label));
  txtWord = new QLineEdit(this);
  txtWord->setFont(TextFont());
  PlaceControl(txtWord, "txtWord", Pixels(layout.word));
  Label1->setBuddy(txtWord);
  cmdFind = new QPushButton(QStringLiteral("Find"), this);
  cmdFind->setDefault(true);
  PlaceControl(cmdFind, "cmdFind", Pixels(layout.find));
  txtDefinition = new QPlainTextEdit(this);
  txtDefinition->setFont(TextFont());
  txtDefinition->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtDefinition->setTabChangesFocus(true);
  PlaceControl(txtDefinition, "txtDefinition", Pixels(layout.definition));
  headwordList_ = NewList(layout.listName, layout.list);
  lblStatus = new QLabel(this);
  lblStatus->setTextFormat(Qt::PlainText);
  lblStatus->setFrameStyle(QFrame::Box | QFrame::Plain);
  PlaceControl(lblStatus, "lblStatus", Pixels(layout.status));
  keyboard_ = new WindowKeyboard(this);

  connect(cmdFind, &QPushButton::clicked, this, [this] { Guarded([this] { cmdFind_Click(); }); });
  connect(txtWord, &QLineEdit::textChanged, this, [this] { Guarded([this] { txtWord_Change(); }); });
  connect(headwordList_, &QListWidget::itemDoubleClicked, this,
          [this] { Guarded([this] { LookUpSelectedHeadword(); }); });
}

void DictionaryWindow::Guarded(const std::function<void()>& handler) { guard_.Run(handler); }

void DictionaryWindow::LoadHeadwords() {
  DictionaryContents contents = ReadDictionaryList(path_, format_);
  // A file without even a caption line keeps the design caption.
  if (contents.caption) setWindowTitle(ToQString(*contents.caption, format_.encoding));
  headwords_ = std::move(contents.headwords);
  ShowEntries(headwordList_, headwords_);
}

void DictionaryWindow::Reload(std::string path, TextEncoding encoding) {
  path_ = std::move(path);
  format_.encoding = encoding;
  headwords_.clear();
  headwordList_->clear();
  txtWord->clear();
  txtDefinition->clear();
  lblStatus->clear();
  ShowReferences({});
  LoadHeadwords();
}

// Lists as narrow as these lose more to a horizontal scroll bar than they
// gain: an entry shows as written, cut at the right edge like any list box,
// and whole as a tooltip.
QListWidget* DictionaryWindow::NewList(const char* name, const QRect& twips) {
  auto* list = new QListWidget(this);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setTextElideMode(Qt::ElideNone);
  PlaceControl(list, name, Pixels(twips));
  return list;
}

// A list lays out the whole text of every entry: a damaged file's line of
// megabytes would freeze the window, and no list shows more than this.
static constexpr std::size_t kListEntryLength = 300;

void DictionaryWindow::ShowEntries(QListWidget* list, const std::vector<std::string>& entries) const {
  list->clear();
  for (const std::string& entry : entries) {
    // Cut by characters, so that a UTF-8 entry is never cut inside one.
    const std::string_view head = std::string_view(entry).substr(0, kListEntryLength * 4);
    auto* item = new QListWidgetItem(ToQString(head, format_.encoding).left(kListEntryLength), list);
    item->setToolTip(item->text());
  }
}

void DictionaryWindow::SetWord(const QString& word) { txtWord->setText(word); }

void DictionaryWindow::cmdFind_Click() {
  txtDefinition->clear();
  ShowReferences({});
  const auto entry = LookUpDictionaryEntry(path_, format_, FromQString(txtWord->text(), format_.encoding), [this] {
    lblStatus->setText(QStringLiteral("Searching..."));
    QCoreApplication::processEvents();
  });
  if (entry) {
    txtDefinition->setPlainText(ToQString(entry->definition, format_.encoding));
    ShowReferences(entry->references);
    lblStatus->setText(kFound);
  }
  if (lblStatus->text() != kFound) lblStatus->setText(QLatin1String(notFound_));
  txtWord->selectAll();
}

void DictionaryWindow::txtWord_Change() {
  const int index =
      FirstEntryStartingWith(headwords_, FromQString(txtWord->text(), format_.encoding), format_.encoding);
  if (index >= 0) headwordList_->setCurrentRow(index);
}

void DictionaryWindow::LookUpSelectedHeadword() {
  // The headword as the file holds it: a list entry may have been cut.
  const int row = headwordList_->currentRow();
  SetWord(row >= 0 && static_cast<std::size_t>(row) < headwords_.size()
              ? ToQString(headwords_[static_cast<std::size_t>(row)], format_.encoding)
              : QString());
  cmdFind_Click();
}

void DictionaryWindow::ShowReferences(const std::vector<std::string>&) {}

void DictionaryWindow::Form_Click() {
  services_.ShowMessage(this, QStringLiteral("There are %1 %2 in the database")
                                  .arg(headwordList_->count())
                                  .arg(QLatin1String(countNoun_)));
}

void DictionaryWindow::Form_Unload() { hide(); }

// Closing only hides the window, so it comes back as it was left.
void DictionaryWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  Form_Unload();
}

// A click on the window itself; clicks on labels reach here too, and do not count.
void DictionaryWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
      !childAt(event->position().toPoint()))
    Guarded([this] { Form_Click(); });
  QDialog::mouseReleaseEvent(event);
}

// Esc closes the window as its close button does: it only hides.
void DictionaryWindow::reject() { Form_Unload(); }

}  // namespace vl

/*
 * Builds the word dictionary window on DictionaryWindow's fixed layout, adds a cross-reference
 * list beside the definition, and routes keys and double-clicks to the handlers. The constructor
 * wires every control first and calls Form_Load last, so the headword list fills only once the
 * filters and connections exist. Arrow keys typed in the word box move the headword list's
 * selection, and a reference chosen by double-click, Enter or Space goes to the ReferenceOpener.
 * Each handler runs inside Guarded.
 */
#include "ui/windows/frmDictionary.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/kit/controls.h"
#include "ui/platform/app_icons.h"
#include "ui/kit/window_keyboard.h"
#include "ui/windows/reference_opener.h"

namespace vl {
namespace {

// txtWord_KeyDown compares against these values, so KeyCode must return exactly them.
constexpr int kKeyUp = 38, kKeyDown = 40;

const DictionaryWindow::Layout kLayout{
    "Dictionary",
    5655,
    2460,
    "Enter &Word",
    QRect(30, 0, 1815, 195),
    QRect(30, 210, 3375, 285),
    QRect(3450, 210, 735, 315),
    QRect(30, 540, 2865, 1605),
    "lstWords",
    QRect(4200, 0, 1425, 2400),
    QRect(30, 2160, 4125, 255),
    "Not Found",
    "words",
};

// The classic key codes of the two arrow keys this window reacts to.
int KeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Down: return kKeyDown;
    // Any other key maps to 0, which eventFilter reads as nothing to pass on.
    default: return 0;
  }
}

}  // namespace

frmDictionary::frmDictionary(AppServices& services, std::string wordDictionaryPath, ReferenceOpener& opener,
                             QWidget* owner, TextEncoding encoding)
    : DictionaryWindow(services, std::move(wordDictionaryPath), InEncoding(kWordDictionaryFormat, encoding), kLayout, owner),
      opener_(opener) {
  setObjectName(QStringLiteral("frmDictionary"));
  setWindowIcon(WordDictionaryIcon());
  lstReferences = NewList("lstReferences", QRect(2940, 540, 1215, 1620));
  // The headword list comes last in the tab order, after the references.
  SetTabChain({txtWord, cmdFind, txtDefinition, lstReferences, headwordList_});

  keyboard_->OnGotFocus(txtWord, [this] { Guarded([this] { txtWord_GotFocus(); }); });
  txtWord->installEventFilter(this);
  lstReferences->installEventFilter(this);
  connect(lstReferences, &QListWidget::itemDoubleClicked, this,
          [this] { Guarded([this] { lstReferences_DblClick(); }); });
  // Runs once the controls are wired. If the headword file cannot be read, the exception leaves
  // the constructor.
  Form_Load();
}

void frmDictionary::Form_Load() { LoadHeadwords(); }

void frmDictionary::txtWord_GotFocus() { txtWord->selectAll(); }

void frmDictionary::txtWord_KeyDown(int keyCode) {
  const int index = headwordList_->currentRow();
  // The row is kept in range: at row 0 Up does nothing, and with 5 rows Down at row 4 does
  // nothing. With no current row (-1), Up does nothing and Down selects row 0.
  if (keyCode == kKeyUp && index > 0) headwordList_->setCurrentRow(index - 1);
  if (keyCode == kKeyDown && index < headwordList_->count() - 1) headwordList_->setCurrentRow(index + 1);
}

void frmDictionary::lstWords_DblClick() { LookUpSelectedHeadword(); }

void frmDictionary::lstReferences_DblClick() {
  const QListWidgetItem* item = lstReferences->currentItem();
  // With no current item the opener is given an empty string.
  opener_.OpenReference(item ? item->text() : QString());
}

void frmDictionary::ShowReferences(const std::vector<std::string>& references) {
  ShowEntries(lstReferences, references);
}

// The word box's arrow keys; the keys go on to the box as well. Enter or
// the space bar on a cross reference opens it, as a double-click does (and
// Enter does not also click Find).
bool frmDictionary::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtWord && event->type() == QEvent::KeyPress) {
    const int keyCode = KeyCode(static_cast<QKeyEvent*>(event)->key());
    if (keyCode) Guarded([this, keyCode] { txtWord_KeyDown(keyCode); });
  }
  if (watched == lstReferences && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool opens = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    // The keypad flag is ignored so keypad Enter counts, but Shift, Ctrl or Alt leave the key to
    // the list. Without a current item nothing opens.
    if (opens && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && lstReferences->currentItem()) {
      Guarded([this] { lstReferences_DblClick(); });
      // Consuming the key keeps it from reaching the list or the window's default button.
      return true;
    }
  }
  return DictionaryWindow::eventFilter(watched, event);
}

}  // namespace vl

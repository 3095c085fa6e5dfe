/*
 * A small tool window that finds text inside the passage view, one match per Find. It starts after
 * the current selection and selects each hit. When nothing more is found, the caret goes back to
 * 0, so the next Find starts again from the top. FindNext chooses between a byte search of the
 * folded code-page text and a Unicode matcher for UTF-8 text. Cancel and Esc only hide the window.
 */
#include "ui/windows/frmSearchResults.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/kit/passage_view.h"
#include "ui/reader/reader_state.h"
#include "core/text/code_page.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/controls.h"
#include "ui/kit/app_services.h"
#include "ui/kit/window_keyboard.h"
#include "core/search/find_text.h"

namespace vl {

frmSearchResults::frmSearchResults(AppServices& services, PassageView& view, const ReaderState& state,
                                   QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services),
      guard_(services, this),
      view_(view),
      state_(state) {
  setObjectName(QStringLiteral("frmSearchResults"));
  setWindowTitle(QStringLiteral("Find within results"));
  setFont(ControlFont());
  setFixedSize(TwipsToPixels(4650), TwipsToPixels(645));
  // Closing from the caption unloads it; the next Display starts afresh.
  setAttribute(Qt::WA_DeleteOnClose);

  txtSearch = new QLineEdit(this);
  PlaceControl(txtSearch, "txtSearch", TwipsRect(930, 30, 2745, 285));
  Label1 = new QLabel(QStringLiteral("&Search for:"), this);
  Label1->setBuddy(txtSearch);
  PlaceControl(Label1, "Label1", TwipsRect(30, 60, 825, 255));
  chkWordSearch = new QCheckBox(QStringLiteral("&Word Search"), this);
  PlaceControl(chkWordSearch, "chkWordSearch", TwipsRect(930, 390, 1335, 195 + 30));
  cmdFind = new QPushButton(QStringLiteral("&Find"), this);
  cmdFind->setDefault(true);
  PlaceControl(cmdFind, "cmdFind", TwipsRect(3700, 30, 890, 315));
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  PlaceControl(cmdCancel, "cmdCancel", TwipsRect(3700, 360, 890, 285));
  SetTabChain({txtSearch, chkWordSearch, cmdFind, cmdCancel});
  new WindowKeyboard(this);

  connect(cmdFind, &QPushButton::clicked, this, [this] { guard_.Run([this] { cmdFind_Click(); }); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { guard_.Run([this] { cmdCancel_Click(); }); });
}

void frmSearchResults::Display(QWidget* owner) {
  // Each Display puts the window at the owner's top-left corner again.
  move(owner->frameGeometry().topLeft());
  ShowModeless(this);
}

void frmSearchResults::cmdFind_Click() {
  // The reader state supplies the other match rules; the check box sets only word search.
  const MatchRules rules = state_.SearchRules(chkWordSearch->isChecked());
  const std::string typed = FromQString(txtSearch->text(), view_.Encoding());
  const std::string searchText = FindSearchText(typed, rules.wordSearch);
  // When FindSearchText gives nothing usable, the selection is left untouched.
  if (searchText.empty()) {
    services_.ShowMessage(this, QStringLiteral("No (more) results were found"));
    return;
  }
  // Starting past the current selection skips the match already shown. With a selection at 100 of
  // length 5, the search begins at 105.
  view_.SetSelStart(view_.SelStart() + view_.SelLength());
  const std::optional<TextSpan> found = FindNext(typed, searchText, rules);
  if (!found) {
    services_.ShowMessage(this, QStringLiteral("No (more) results were found"));
    // Resetting the caret makes the following Find wrap to the start of the text.
    view_.SetSelStart(0);
    return;
  }
  view_.SetSelStart(static_cast<std::int64_t>(found->start));
  view_.SetSelLength(static_cast<std::int64_t>(found->length));
}

// The next occurrence from the caret on. In the code page the text is looked
// for as typed (after a blank for word beginnings); in a UTF-8 text by
// Unicode's folding and word starts.
std::optional<TextSpan> frmSearchResults::FindNext(const std::string& typed, const std::string& searchText,
                                                   const MatchRules& rules) const {
  // This is the caret cmdFind_Click has just moved past the old selection.
  const auto from = static_cast<std::size_t>(view_.SelStart());
  const MatchableText& text = view_.Matchable(rules.ignoreAccents);
  if (view_.Encoding() == TextEncoding::kWindows1252) {
    // With accents ignored, the needle is folded the same way as the Folded text it is compared
    // with.
    const std::string needle = rules.ignoreAccents ? cp1252::UpperWithoutAccents(searchText) : searchText;
    const auto at = FindFrom(text.Folded(), needle, from);
    if (!at) return std::nullopt;
    // The span takes its length from searchText, not from the folded needle.
    return TextSpan{*at, searchText.size()};
  }
  // The UTF-8 matcher works from the typed text, not from searchText, and takes its encoding from
  // the view.
  const TextMatcher matcher(typed, MatchRules{view_.Encoding(), rules.wordSearch, rules.ignoreAccents});
  // The caret, an offset in the view's text, is passed through text.FromText before the search.
  // MatchAt then turns the hit into the returned span.
  const std::size_t at = matcher.FindIn(text, view_.Text(), text.FromText(from));
  if (at == std::string_view::npos) return std::nullopt;
  return matcher.MatchAt(text, at);
}

// Hiding keeps the window and what was typed for the next Display; only the close box deletes it.
void frmSearchResults::cmdCancel_Click() { hide(); }

// Esc hides the dialog as Cancel does.
void frmSearchResults::reject() { guard_.Run([this] { cmdCancel_Click(); }); }

}  // namespace vl

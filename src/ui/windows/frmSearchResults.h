#pragma once

#include <QDialog>

#include <optional>
#include <string>

#include "core/search/text_matcher.h"
#include "ui/kit/event_guard.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vl {

class AppServices;
class PassageView;
class ReaderState;

// "Find within results": steps through the occurrences of a text in whatever
// the passage view holds, selecting each in turn. All progress lives in the
// view's caret and selection.
class frmSearchResults : public QDialog {
  Q_OBJECT

 public:
  frmSearchResults(AppServices& services, PassageView& view, const ReaderState& state, QWidget* owner);

  // Shows the dialog modeless at the owner's top-left corner.
  void Display(QWidget* owner);

  // Virtual so that a test can make it fail and see the dialog go on.
  virtual void cmdFind_Click();
  void cmdCancel_Click();

 protected:
  void reject() override;

 private:
  std::optional<TextSpan> FindNext(const std::string& typed, const std::string& searchText,
                                   const MatchRules& rules) const;

  AppServices& services_;
  EventGuard guard_;
  PassageView& view_;
  const ReaderState& state_;
  QLabel* Label1 = nullptr;
  QLineEdit* txtSearch = nullptr;
  QCheckBox* chkWordSearch = nullptr;
  QPushButton* cmdFind = nullptr;
  QPushButton* cmdCancel = nullptr;
};

}  // namespace vl

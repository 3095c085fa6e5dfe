#pragma once

#include <QDialog>
#include <memory>

#include "ui/kit/event_guard.h"

class QLabel;
class QPushButton;

namespace vl {

class AppServices;
class CShell;

// The author's name and addresses, shown in the About box and opened by the
// Help menu.
namespace author {
inline constexpr const char* kName = "The Versalume developers";
inline constexpr const char* kMailAddress = "info@versalume.org";
inline constexpr const char* kWebAddress = "https://versalume.org";
}  // namespace author

// The About box: title, version, author and two links. The links open through
// a launcher that the caller keeps, so it outlives the box; the first link
// click of the run creates it.
class frmAbout : public QDialog {
  Q_OBJECT

 public:
  frmAbout(AppServices& services, std::unique_ptr<CShell>& launcher, QWidget* owner);

  void Form_Load();
  void cmdOK_Click();
  void Label3_Click();
  void Label4_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  CShell& Launcher();

  AppServices& services_;
  EventGuard guard_;
  std::unique_ptr<CShell>& launcher_;
  QLabel* Picture2 = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblTitle = nullptr;
  QLabel* label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* lblDisclaimer = nullptr;
  QPushButton* cmdOK = nullptr;
};

}  // namespace vl

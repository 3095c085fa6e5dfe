#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "core/library/bible_library.h"

class QAction;
class QActionGroup;
class QMenu;

namespace vl {

// The entries of the Bibles menu: one checkable entry per Bible of the
// library, Ctrl+1 to Ctrl+9 on the first nine, then "Open in New Window…"
// (Ctrl+Shift+N), "Add a Bible or Commentary…" and "Remove…".
class BiblesMenu : public QObject {
  Q_OBJECT

 public:
  using ChooseBible = std::function<void(const std::string& folder)>;

  struct Commands {
    std::function<void()> newWindow, add, remove;
  };
  BiblesMenu(QMenu& menu, ChooseBible choose, Commands commands);

  // Lists the library's Bibles, the one shown checked.
  void Fill(const std::vector<BibleEntry>& bibles, const std::string& shownFolder);
  void MarkShown(const std::string& folder);

 private:
  QMenu& menu_;
  QActionGroup* group_;
  QAction* line_;  // the Bibles go before it
  ChooseBible choose_;
  std::vector<QAction*> entries_;
};

}  // namespace vl

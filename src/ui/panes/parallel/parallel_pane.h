#pragma once

#include <QAbstractItemView>
#include <QPointer>
#include <map>
#include <utility>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/canon/verse_key.h"
#include "core/parallel/bible_by_key.h"
#include "core/parallel/parallel_rows.h"
#include "ui/kit/pane.h"
#include "ui/panes/parallel/parallel_choice.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QTableView;

namespace vl {

class PaneBody;
class ParallelModel;

// Other Bibles of the library beside the passage, verse by verse: one
// column for each Bible chosen (up to three, in the order chosen), a row for
// each verse the view shows, aligned by verse key. It scrolls with the view
// and marks the caret's verse; a row clicked takes the view's caret there.
class ParallelPane : public Pane {
  Q_OBJECT

 public:
  ParallelPane(PaneContext context, QWidget* parent);
  ~ParallelPane() override;

  static constexpr std::size_t kMostColumns = 3;

  // The selected rows (or the one cell selected) as plain text.
  void CopyShown() override;

 protected:
  void FollowZoom(double points) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct Column {
    std::string folder;
    std::string title;  // UTF-8
    std::unique_ptr<BibleByKey> bible;
    bool rightToLeft = false;
  };

  void BuildControls();
  // The Bibles to choose from: the library's, but the one shown.
  void FillBibleList();
  void ShowWhetherAnyToCompare();
  void BibleChecked(QListWidgetItem* item);
  void SaveChoice();
  // Opens the Bibles chosen; those that cannot be read drop out of the
  // choice, named in one message.
  void OpenColumns();
  void ShowRows();
  void ShowHighlights();
  std::vector<VerseKey> KeysShown();
  ChapterReader ReaderOf(BibleByKey* bible, std::string title);

  // Wrapped rows are measured only as they come into sight: a long chapter
  // in three Bibles would take longer to measure than the view to show.
  void MeasureRowsInSight();
  void RemeasureRows();
  void ScrollToRow(int row, QAbstractItemView::ScrollHint hint);
  // The shown Bible's verses from the view's own text, as a chapter reader.
  ChapterReader ShownVersesReader();

  void FollowCaret();
  void FollowViewScroll();
  void FollowTableScroll();
  void RowChosen(int row);
  // Where the row's verse starts in the view's text; none when not shown.
  std::optional<std::size_t> ViewOffsetOf(int row) const;

  ParallelChoice choice_;
  std::vector<std::string> chosen_;  // folders, in the order chosen
  bool choiceKept_ = false;
  std::vector<Column> columns_;
  std::unique_ptr<BibleByKey> shownBible_;
  std::string shownTitle_;
  std::set<std::string> reported_;  // Bibles whose failed reading was told once

  PaneBody* body_ = nullptr;
  QLabel* compareLabel_ = nullptr;
  QLabel* nothingToCompare_ = nullptr;
  QListWidget* lstBibles_ = nullptr;
  QTableView* table_ = nullptr;
  ParallelModel* model_ = nullptr;
  bool stale_ = true;  // the passage changed while the pane was closed
  bool columnsStale_ = true;
  bool syncing_ = false;
  bool remeasureQueued_ = false;
  std::vector<std::optional<std::size_t>> viewOffsets_;  // by row
  std::vector<bool> measured_;                            // by row
  std::map<std::pair<int, int>, ChapterVerses> shownVerses_;  // by book and chapter
};

}  // namespace vl

#include "ui/windows/main/passage_history.h"

#include <QLabel>

#include "ui/kit/passage_view.h"
#include "ui/kit/qt_text.h"

namespace vl {

PassageHistory::PassageHistory(PassageView& view, QLabel& heading, MainLists lists, EntryHandlers handlers)
    : view_(view), heading_(heading), lists_(lists), handlers_(std::move(handlers)) {
  // The caret of the passage being left is read before its text goes; the
  // first replacement of a held run of them is the one that counts.
  connect(&view_, &PassageView::TextAboutToBeReplaced, this, [this] {
    if (restoring_ || caretKept_) return;
    Leave();
    caretKept_ = true;
  });
}

void PassageHistory::Leave() {
  history_.SetCurrentCaret(view_.SelStart());
  if (const HistoryEntry* current = history_.Current()) handlers_.leaving(*current);
}

PassageHistory::Hold::~Hold() {
  if (!history_ || --history_->holds_ > 0 || !history_->pending_) return;
  HistoryEntry entry = std::move(*history_->pending_);
  history_->pending_.reset();
  history_->Commit(std::move(entry));
}

void PassageHistory::Shown(PassageSource source) {
  if (restoring_) return;
  // The heading is kept as UTF-8: it may be in any script.
  HistoryEntry entry{0, heading_.text().toStdString(), std::move(source), view_.SelStart(), lists_.Rows()};
  if (holds_ > 0) {
    pending_ = std::move(entry);
  } else {
    Commit(std::move(entry));
  }
}

void PassageHistory::Commit(HistoryEntry entry) {
  history_.Record(std::move(entry));
  caretKept_ = false;
}

bool PassageHistory::Back() {
  if (!history_.CanGoBack()) return false;
  Leave();
  Restore(*history_.Back());
  return true;
}

bool PassageHistory::Forward() {
  if (!history_.CanGoForward()) return false;
  Leave();
  Restore(*history_.Forward());
  return true;
}

void PassageHistory::Restore(const HistoryEntry& entry) {
  struct Restoring {
    bool& flag;
    explicit Restoring(bool& f) : flag(f) { flag = true; }
    ~Restoring() { flag = false; }
  } restoring(restoring_);
  lists_.MoveTo(entry.lists);
  heading_.setText(QString::fromStdString(entry.heading));
  handlers_.show(entry);
  view_.SetSelStart(entry.caret);
  caretKept_ = false;
}

}  // namespace vl

#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "core/reading/reading_history.h"
#include "ui/windows/main/main_lists.h"

class QLabel;

namespace vl {

class PassageView;

// Remembers each passage the main window shows, with its heading, source,
// caret and the lists' rows, and shows them again on the way back and
// forward.
class PassageHistory : public QObject {
  Q_OBJECT

 public:
  // What the owner does with an entry: write the passage view's text for it
  // again, and learn that the view is about to leave it.
  struct EntryHandlers {
    std::function<void(const HistoryEntry&)> show;
    std::function<void(const HistoryEntry&)> leaving;
  };
  PassageHistory(PassageView& view, QLabel& heading, MainLists lists, EntryHandlers handlers);

  // A passage has just been shown, its heading written.
  void Shown(PassageSource source);

  // While one is held, only the last passage shown is remembered: a lookup
  // whose list moves show a chapter first is one passage, not two.
  class Hold {
   public:
    explicit Hold(PassageHistory& history) : history_(&history) { ++history.holds_; }
    Hold(Hold&& other) noexcept : history_(std::exchange(other.history_, nullptr)) {}
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    Hold& operator=(Hold&&) = delete;
    ~Hold();

   private:
    PassageHistory* history_;
  };
  [[nodiscard]] Hold HoldRecording() { return Hold(*this); }

  // False at either end, where nothing moves.
  bool Back();
  bool Forward();

  const ReadingHistory& Entries() const { return history_; }

 private:
  void Commit(HistoryEntry entry);
  void Restore(const HistoryEntry& entry);

  PassageView& view_;
  QLabel& heading_;
  MainLists lists_;
  void Leave();

  EntryHandlers handlers_;
  ReadingHistory history_;
  int holds_ = 0;
  std::optional<HistoryEntry> pending_;
  bool restoring_ = false;
  bool caretKept_ = false;  // the caret of the passage being left is kept
};

}  // namespace vl

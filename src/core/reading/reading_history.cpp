/*
 * Keeps the shown passages with a cursor, current_, which Record sets to the newest entry and Back
 * and Forward move by one.
 */
#include "core/reading/reading_history.h"

namespace vl {

void ReadingHistory::Record(HistoryEntry entry) {
  // Drops every entry after the current one before appending, so recording after going back
  // discards the entries ahead.
  if (!entries_.empty()) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, entries_.end());
  entry.id = ++lastId_;
  entries_.push_back(std::move(entry));
  if (entries_.size() > kMostEntries) entries_.pop_front();
  current_ = entries_.size() - 1;
}

const HistoryEntry* ReadingHistory::Current() const { return entries_.empty() ? nullptr : &entries_[current_]; }

void ReadingHistory::SetCurrentCaret(std::int32_t caret) {
  if (!entries_.empty()) entries_[current_].caret = caret;
}

const HistoryEntry* ReadingHistory::Back() {
  if (!CanGoBack()) return nullptr;
  return &entries_[--current_];
}

const HistoryEntry* ReadingHistory::Forward() {
  if (!CanGoForward()) return nullptr;
  return &entries_[++current_];
}

}  // namespace vl

#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <variant>


namespace vl {

// Where a shown passage came from, enough to make its text again.
struct ChapterSource {
  std::string book;     // as the book list shows it
  std::string chapter;  // the chapter list's entry
  friend bool operator==(const ChapterSource&, const ChapterSource&) = default;
};
struct LookupSource {
  std::string reference;  // as typed
  friend bool operator==(const LookupSource&, const LookupSource&) = default;
};
struct SearchSource {
  std::string query;  // as typed
  bool wordSearch = true;
  bool ignoreAccents = false;
  friend bool operator==(const SearchSource&, const SearchSource&) = default;
};
using PassageSource = std::variant<ChapterSource, LookupSource, SearchSource>;

// The lists' rows when a passage was shown; -1 where a list had none.
struct ListRows {
  int testament = -1, book = -1, chapter = -1;
  friend bool operator==(const ListRows&, const ListRows&) = default;
};

struct HistoryEntry {
  std::uint64_t id = 0;  // given by Record, never reused
  std::string heading;
  PassageSource source;
  std::int32_t caret = 0;
  ListRows lists;
};

// The passages shown, oldest first, with the one shown now; going back and
// forward moves through them, and showing a new passage drops the ones
// ahead, as a web browser does.
class ReadingHistory {
 public:
  static constexpr std::size_t kMostEntries = 100;

  // Numbers entry and adds it after the current one, which it becomes; the oldest entry
  // goes when there are more than kMostEntries.
  void Record(HistoryEntry entry);

  // The entry shown now; nullptr before the first Record.
  const HistoryEntry* Current() const;
  // Keeps the caret of the entry shown now, to restore it on the way back.
  void SetCurrentCaret(std::int32_t caret);

  bool CanGoBack() const { return !entries_.empty() && current_ > 0; }
  bool CanGoForward() const { return !entries_.empty() && current_ + 1 < entries_.size(); }
  // Moves one entry and returns it; nullptr (and no move) at either end.
  const HistoryEntry* Back();
  const HistoryEntry* Forward();

  std::size_t Size() const { return entries_.size(); }

 private:
  std::deque<HistoryEntry> entries_;
  std::size_t current_ = 0;
  std::uint64_t lastId_ = 0;
};

}  // namespace vl

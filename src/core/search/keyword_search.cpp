#include "core/search/keyword_search.h"

#include "core/canon/chapter_verses.h"

#include <algorithm>
#include <new>
#include <optional>

#include "core/files/data_files.h"
#include "core/search/find_text.h"
#include "core/search/folded_books.h"
#include "core/search/text_matcher.h"
#include "core/store/map_file.h"
#include "core/store/scripture_store.h"
#include "core/text/app_error.h"
#include "core/text/code_page.h"
#include "core/files/line_reader.h"
#include "core/text/numbers.h"
#include "core/text/strings.h"

namespace vl {
namespace {

constexpr std::int32_t kMostHits = 32767;  // the count is a 16-bit number
constexpr std::string_view kEntryEnd = "\r\n\r\n";
constexpr std::size_t npos = std::string_view::npos;

// pos just follows a line end: step over the LF of a CR LF.
std::size_t AfterLineEnd(std::string_view text, std::size_t pos) {
  return pos > 0 && pos < text.size() && text[pos - 1] == '\r' && text[pos] == '\n' ? pos + 1 : pos;
}

// One search: the running count, the current chapter and the entries.
class SearchRun {
 public:
  SearchRun(const TextMatcher& matcher, std::size_t capacity, KeywordSearchResult& result, MatchableText& prepared)
      : matcher_(matcher),
        // No line holds a CR, so such a search text matches nothing.
        needleCanMatch_(matcher.Needle().find('\r') == std::string::npos),
        chapterWord_(TextMatcher(kChapterWord, MatchRules{matcher.Rules().encoding, false, false}).Needle()),
        capacity_(capacity),
        result_(result),
        prepared_(prepared) {}

  // scan: a UTF-8 book's folding, made already (null for a code-page book).
  void ScanBook(int testament, int book, std::string_view name, std::string_view content, const ScanFolding* scan) {
    testament_ = testament;
    book_ = book;
    bookChapter_.reset();
    content_ = content;
    if (scan) {
      prepared_.AssignForScan(content, matcher_.Rules(), *scan);
    } else {
      prepared_.Assign(content, matcher_.Rules());  // a code page's book, upper-cased whole
    }
    upper_ = prepared_.Folded();
    nextChapterWord_ = FindSubstring(upper_, chapterWord_);
    std::size_t pos = 0;
    std::size_t lineFloor = 0;  // no line start before it is still wanted
    while (needleCanMatch_) {
      const std::size_t at = matcher_.FindIn(prepared_, content_, pos);
      if (at == npos) break;
      if (at > 0 && upper_[at - 1] == '\r' && upper_[at] == '\n') {  // the LF of a line end
        pos = at + 1;
        continue;
      }
      const std::size_t lineStart = LineStartBefore(at, lineFloor);
      const std::size_t lineEnd = LineEnd(upper_, at);
      ApplyChapterLines(lineStart);
      CountLinesUpTo(lineStart);
      AddEntry(name, Original(lineStart, lineEnd));
      pos = lineFloor = lineEnd + 1;
      if (pos >= upper_.size()) break;
    }
    ApplyChapterLines(npos);
  }

 private:
  std::size_t LineStartBefore(std::size_t at, std::size_t floor) const {
    for (std::size_t i = at; i > floor; --i) {
      if (upper_[i - 1] == '\r') return AfterLineEnd(upper_, i);
    }
    return AfterLineEnd(upper_, floor);
  }

  // Reads every chapter line that begins at or before limit, in order, so
  // the current chapter is the one of the last heading above the hit.
  void ApplyChapterLines(std::size_t limit) {
    while (nextChapterWord_ != npos && nextChapterWord_ <= limit) {
      const std::size_t at = nextChapterWord_;
      if (StartsLine(upper_, at)) {
        const std::string_view line = Original(at, LineEnd(upper_, at));
        if (IsChapterLine(line)) {
          bookChapter_ = ChapterNumberOf(line);
          chapter_ = FormatNumber(*bookChapter_);
          linesCountedTo_ = at;
          lineInChapter_ = 0;
        }
      }
      nextChapterWord_ = FindSubstring(upper_, chapterWord_, at + 1);
    }
  }

  // The book's own text between two offsets of its folded form.
  std::string_view Original(std::size_t from, std::size_t to) const {
    const std::size_t start = prepared_.ToText(from);
    return content_.substr(start, prepared_.ToText(to) - start);
  }

  // Every line end holds one CR (CR LF or a lone CR), so the CRs between the
  // heading and the hit number the hit's line within its chapter.
  void CountLinesUpTo(std::size_t lineStart) {
    if (!bookChapter_ || lineStart <= linesCountedTo_) return;
    const auto from = upper_.begin() + static_cast<std::ptrdiff_t>(linesCountedTo_);
    lineInChapter_ += static_cast<std::int32_t>(std::count(from, upper_.begin() + static_cast<std::ptrdiff_t>(lineStart), '\r'));
    linesCountedTo_ = lineStart;
  }

  void AddEntry(std::string_view name, std::string_view line) {
    if (result_.hitCount == kMostHits) throw AppError(err::Overflow);
    ++result_.hitCount;
    std::string& text = result_.text;
    const std::size_t size = name.size() + 1 + chapter_.size() + 1 + line.size() + kEntryEnd.size();
    if (size > capacity_ || text.size() > capacity_ - size) throw AppError(err::OutOfMemory);
    result_.hits.push_back(SearchHit{text.size(), testament_, book_, bookChapter_, bookChapter_ ? lineInChapter_ : 0,
                                     bookChapter_ ? LeadingVerseNumber(line) : std::nullopt});
    text += name;
    text += ' ';
    text += chapter_;
    text += ':';
    text += line;
    text += kEntryEnd;
  }

  const TextMatcher& matcher_;
  const bool needleCanMatch_;
  const std::string chapterWord_;  // as the folded text holds it
  const std::size_t capacity_;
  KeywordSearchResult& result_;
  std::string chapter_;  // empty until the first heading of the search
  std::string_view content_;
  MatchableText& prepared_;
  std::string_view upper_;  // the book folded for matching
  std::size_t nextChapterWord_ = npos;
  int testament_ = 0, book_ = 0;
  std::optional<double> bookChapter_;  // of this book's last heading read; none before its first
  std::size_t linesCountedTo_ = 0;
  std::int32_t lineInChapter_ = 0;
};

// Memory that the searches of one thread reuse: fresh buffers for every
// book would cost more in page faults than reading and scanning it.
struct ScratchBuffers {
  std::string book;
  MatchableText prepared;
  FoldedBooks folded;
};

ScratchBuffers& Scratch() {
  thread_local ScratchBuffers buffers;
  return buffers;
}

}  // namespace

std::string KeywordSearchText(std::string_view query, bool wordSearch) {
  std::string upper = cp1252::Upper(query);
  if (!wordSearch) return upper;
  std::string text = " ";
  text += TrimBlanks(upper);
  return text;
}

KeywordSearchResult KeywordSearch(const std::array<std::string, 2>& prefixes, std::string_view query, bool wordSearch,
                                  std::size_t capacity) {
  return KeywordSearch(prefixes, query, MatchRules{.wordSearch = wordSearch}, capacity);
}

KeywordSearchResult KeywordSearch(const std::array<std::string, 2>& prefixes, std::string_view query,
                                  const MatchRules& rules, std::size_t capacity) {
  KeywordSearchResult result;
  if (TrimBlanks(query).empty()) return result;
  ScratchBuffers& scratch = Scratch();
  const TextMatcher matcher(query, rules);
  SearchRun run(matcher, capacity, result, scratch.prepared);
  try {
    for (int testament = 0; testament < 2; ++testament) {
      const std::string& prefix = prefixes[static_cast<std::size_t>(testament)];
      int book = 0;
      for (const BookRecord& record : ReadMapFile(prefix, rules.encoding)) {
        const std::string name = ListedName(record);
        const std::string path = BookFilePath(prefix, name, rules.encoding);
        if (rules.encoding == TextEncoding::kUtf8) {
          const FoldedBook& folded = scratch.folded.Book(path, FoldOptions{.ignoreAccents = rules.ignoreAccents});
          run.ScanBook(testament, book++, name, folded.text, &folded.folding);
        } else {
          run.ScanBook(testament, book++, name, ReadDataFileInto(path, scratch.book), nullptr);
        }
      }
    }
  } catch (const AppError& error) {
    if (error.Number() == err::OutOfMemory) {
      result.outcome = KeywordSearchResult::Outcome::TooManyResults;
    } else {
      result.outcome = KeywordSearchResult::Outcome::Failed;
      result.errorNumber = error.Number();
      result.errorDescription = error.Description();
    }
  } catch (const std::bad_alloc&) {
    result.outcome = KeywordSearchResult::Outcome::TooManyResults;
  }
  return result;
}

}  // namespace vl

#include "search/keyword_search.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "desktop/data_files.h"
#include "search/find_text.h"
#include "store/map_file.h"
#include "store/scripture_store.h"
#include "text/app_error.h"
#include "text/code_page.h"
#include "text/numbers.h"
#include "text/strings.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vl {
namespace {

constexpr std::int32_t kMostHits = 32767;  // the count is a 16-bit number
constexpr std::string_view kChapterWord = "CHAPTER";
constexpr std::string_view kEntryEnd = "\r\n\r\n";
constexpr std::size_t npos = std::string_view::npos;

// Upper case by the code page for whole files: the per-character helper
// would cost more than the search itself, so runs of ASCII go 16 at a time.
class BufferUpperCaser {
 public:
  BufferUpperCaser() {
    for (int c = 0; c < 256; ++c) table_[c] = cp1252::ToUpper(static_cast<char>(c));
  }

  // Writes the upper case of in at the start of buffer, which only grows:
  // resizing down and up again would clear the bytes for nothing.
  std::string_view Into(std::string_view in, std::string& buffer) const {
    if (buffer.size() < in.size()) buffer.resize(in.size());
    const char* src = in.data();
    char* dst = buffer.data();
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i beforeA = _mm_set1_epi8('a' - 1);
    const __m128i afterZ = _mm_set1_epi8('z' + 1);
    const __m128i caseBit = _mm_set1_epi8(0x20);
    for (; i + 16 <= in.size(); i += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
      if (_mm_movemask_epi8(v) != 0) {  // a byte above 0x7F: use the table
        for (std::size_t k = i; k < i + 16; ++k) dst[k] = Upper(src[k]);
        continue;
      }
      const __m128i lower = _mm_and_si128(_mm_cmpgt_epi8(v, beforeA), _mm_cmplt_epi8(v, afterZ));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_sub_epi8(v, _mm_and_si128(lower, caseBit)));
    }
#endif
    for (; i < in.size(); ++i) dst[i] = Upper(src[i]);
    return std::string_view(dst, in.size());
  }

 private:
  char Upper(char c) const { return table_[static_cast<unsigned char>(c)]; }
  std::array<char, 256> table_{};
};

const BufferUpperCaser& UpperCaser() {
  static const BufferUpperCaser caser;
  return caser;
}

// A CR LF ends a line; a CR alone ends a line; a LF alone stays in it.
std::size_t LineEnd(std::string_view text, std::size_t from) {
  const void* cr = std::memchr(text.data() + from, '\r', text.size() - from);
  return cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - text.data()) : text.size();
}

// pos just follows a line end: step over the LF of a CR LF.
std::size_t AfterLineEnd(std::string_view text, std::size_t pos) {
  return pos > 0 && pos < text.size() && text[pos - 1] == '\r' && text[pos] == '\n' ? pos + 1 : pos;
}

bool StartsLine(std::string_view text, std::size_t pos) {
  if (pos == 0 || text[pos - 1] == '\r') return true;
  return text[pos - 1] == '\n' && pos >= 2 && text[pos - 2] == '\r';
}

// One search: the running count, the current chapter and the entries.
class SearchRun {
 public:
  SearchRun(std::string searchText, std::size_t capacity, KeywordSearchResult& result, std::string& upperBuffer)
      : needle_(std::move(searchText)),
        // No line holds a CR, so such a search text matches nothing.
        needleCanMatch_(needle_.find('\r') == std::string::npos),
        capacity_(capacity),
        result_(result),
        upperBuffer_(upperBuffer) {}

  void ScanBook(std::string_view name, std::string_view content) {
    content_ = content;
    upper_ = UpperCaser().Into(content, upperBuffer_);
    nextChapterWord_ = FindSubstring(upper_, kChapterWord);
    std::size_t pos = 0;
    std::size_t lineFloor = 0;  // no line start before it is still wanted
    while (needleCanMatch_) {
      const std::size_t at = FindSubstring(upper_, needle_, pos);
      if (at == npos) break;
      if (at > 0 && upper_[at - 1] == '\r' && upper_[at] == '\n') {  // the LF of a line end
        pos = at + 1;
        continue;
      }
      const std::size_t lineStart = LineStartBefore(at, lineFloor);
      const std::size_t lineEnd = LineEnd(upper_, at);
      ApplyChapterLines(lineStart);
      AddEntry(name, content.substr(lineStart, lineEnd - lineStart));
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
        const std::string_view line = content_.substr(at, LineEnd(upper_, at) - at);
        if (IsChapterLine(line)) chapter_ = FormatNumber(ChapterNumberOf(line));
      }
      nextChapterWord_ = FindSubstring(upper_, kChapterWord, at + 1);
    }
  }

  void AddEntry(std::string_view name, std::string_view line) {
    if (result_.hitCount == kMostHits) throw AppError(err::Overflow);
    ++result_.hitCount;
    std::string& text = result_.text;
    const std::size_t size = name.size() + 1 + chapter_.size() + 1 + line.size() + kEntryEnd.size();
    if (size > capacity_ || text.size() > capacity_ - size) throw AppError(err::OutOfMemory);
    text += name;
    text += ' ';
    text += chapter_;
    text += ':';
    text += line;
    text += kEntryEnd;
  }

  const std::string needle_;
  const bool needleCanMatch_;
  const std::size_t capacity_;
  KeywordSearchResult& result_;
  std::string chapter_;  // empty until the first heading of the search
  std::string_view content_;
  std::string& upperBuffer_;
  std::string_view upper_;
  std::size_t nextChapterWord_ = npos;
};

// Memory that the searches of one thread reuse: fresh buffers for every
// book would cost more in page faults than reading and scanning it.
struct ScratchBuffers {
  std::string book;
  std::string upper;
};

ScratchBuffers& Scratch() {
  thread_local ScratchBuffers buffers;
  return buffers;
}

// The whole book file, read into buffer with as few calls as possible.
std::string_view ReadBookInto(const std::string& path, std::string& buffer) {
  constexpr std::size_t kReadAhead = 256 * 1024;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenDataFileForReading(path), &std::fclose);
  std::size_t size = 0;
  for (std::size_t got = 1; got > 0; size += got) {
    if (buffer.size() < size + kReadAhead) buffer.resize(std::max(buffer.size() * 2, size + kReadAhead));
    got = std::fread(buffer.data() + size, 1, buffer.size() - size, file.get());
  }
  if (std::ferror(file.get())) throw AppError(err::PathFileAccessError);
  return std::string_view(buffer.data(), size);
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
  KeywordSearchResult result;
  if (TrimBlanks(query).empty()) return result;
  ScratchBuffers& scratch = Scratch();
  SearchRun run(KeywordSearchText(query, wordSearch), capacity, result, scratch.upper);
  try {
    for (const std::string& prefix : prefixes) {
      for (const BookRecord& record : ReadMapFile(prefix)) {
        const std::string name = ListedName(record);
        run.ScanBook(name, ReadBookInto(BookFilePath(prefix, name), scratch.book));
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

// The two small files beside a catalogue, read from the same bytes. The
// format file: lines cut at any CR or LF, "#" lines and lines without "="
// passed over, keys and values trimmed of blanks and compared letter case
// aside; an encoding it cannot read is error 52 naming the file, and no
// encoding line leaves the folder Windows-1252. The books file: each line
// not blank or "#" is "ot" or "nt", a tab and a number; the rows of each
// testament are its own books in canon order, anything else error 52 naming
// the file. Nothing else is ever thrown.

#include <algorithm>
#include <optional>

#include "core/canon/bible_books.h"
#include "core/session/folder_format.h"
#include "core/text/app_error.h"
#include "fuzz_support.h"

namespace {

constexpr int kOldTestamentBooks = 39, kCanonBooks = 66;

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool Mentions(const vl::AppError& e, std::string_view file) {
  return e.Number() == vl::err::BadFileNameOrNumber && e.Description().find(file) != std::string::npos;
}

// nullopt: an encoding the reader cannot read.
std::optional<vl::FolderFormat> ModelFormat(std::string_view content) {
  vl::FolderFormat format;
  for (std::string_view line : Lines(content)) {
    line = Trim(line);
    const std::size_t equals = line.find('=');
    if (line.empty() || line[0] == '#' || equals == std::string_view::npos) continue;
    const std::string key = Lower(Trim(line.substr(0, equals)));
    const std::string value = Lower(Trim(line.substr(equals + 1)));
    if (key == "language") {
      format.language = std::string(Trim(line.substr(equals + 1)).substr(0, 40));
    } else if (key == "encoding") {
      if (value == "utf-8" || value == "utf8") format.encoding = vl::TextEncoding::kUtf8;
      else if (value == "windows-1252" || value == "cp1252") format.encoding = vl::TextEncoding::kWindows1252;
      else return std::nullopt;
    }
  }
  return format;
}

void CheckFormat(std::string_view content) {
  const std::optional<vl::FolderFormat> expected = ModelFormat(content);
  vl::FolderFormat format;
  try {
    format = vl::ParseFolderFormat(content);
  } catch (const vl::AppError& e) {
    FUZZ_CHECK(!expected && Mentions(e, "format.txt"));
    return;
  }
  FUZZ_CHECK(expected && format.encoding == expected->encoding && format.language == expected->language);
  // What the reader writes for a folder reads back as that folder's format
  // (a language cut at its 40th byte may end in a blank, which reads back trimmed).
  const vl::FolderFormat again = vl::ParseFolderFormat(vl::FolderFormatText(format.encoding, format.language));
  FUZZ_CHECK(again.encoding == format.encoding && again.language == Trim(format.language));
}

// A whole decimal number as from_chars takes it: an optional minus, digits.
std::optional<long long> Number(std::string_view text) {
  if (!text.empty() && text[0] == '-') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = std::min<long long>(value * 10 + (c - '0'), 1'000'000'000'000);  // far past any book
  }
  return value;
}

// nullopt: a damaged file.
std::optional<std::array<std::vector<int>, 2>> ModelBooks(std::string_view content) {
  std::array<std::vector<int>, 2> rows;
  for (std::string_view line : Lines(content)) {
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    const std::string_view testament = line.substr(0, tab);
    if (testament != "ot" && testament != "nt") return std::nullopt;
    const std::optional<long long> book = Number(line.substr(tab + 1));
    const int t = testament == "ot" ? 0 : 1;
    if (line.substr(tab + 1).starts_with('-') || !book || *book < 1 || *book > kCanonBooks) return std::nullopt;
    if ((*book > kOldTestamentBooks) != (t == 1)) return std::nullopt;
    std::vector<int>& own = rows[static_cast<std::size_t>(t)];
    if (!own.empty() && own.back() >= *book) return std::nullopt;
    own.push_back(static_cast<int>(*book));
  }
  return rows;
}

void CheckBooks(std::string_view content) {
  const auto expected = ModelBooks(content);
  std::optional<vl::BibleBooks> books;
  try {
    books = vl::ParseBooksFile(content);
  } catch (const vl::AppError& e) {
    FUZZ_CHECK(!expected && Mentions(e, "books.txt"));
    return;
  }
  FUZZ_CHECK(expected && !books->IsWholeCanon());
  std::vector<int> all = (*expected)[0];
  all.insert(all.end(), (*expected)[1].begin(), (*expected)[1].end());
  FUZZ_CHECK(books->Books() == all);
  for (int t = 0; t < 2; ++t) {
    const std::vector<int>& rows = (*expected)[static_cast<std::size_t>(t)];
    FUZZ_CHECK(books->HasTestament(t) == !rows.empty());
    for (int row = -1; row <= static_cast<int>(rows.size()); ++row) {
      const std::optional<int> book = books->CanonicalBook({t, row});
      const bool inside = row >= 0 && row < static_cast<int>(rows.size());
      FUZZ_CHECK(book.has_value() == inside);
      if (inside) FUZZ_CHECK(*book == rows[static_cast<std::size_t>(row)]);
    }
  }
  for (int book = 0; book <= kCanonBooks + 1; ++book) {
    const std::optional<vl::BookPlace> place = books->PlaceOf(book);
    FUZZ_CHECK(place.has_value() == (std::find(all.begin(), all.end(), book) != all.end()));
    if (place) FUZZ_CHECK(books->CanonicalBook(*place) == book);
  }
  FUZZ_CHECK(vl::ParseBooksFile(vl::BooksFileText(*expected)).Books() == all);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content = fuzz::AsText(data, size);
  CheckFormat(content);
  CheckBooks(content);
  return 0;
}

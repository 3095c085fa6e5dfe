#include "core/store/book_forms.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "core/files/data_files.h"
#include "core/text/app_error.h"
#include "core/text/code_page.h"

namespace vl {
namespace {

// The base letter of each Windows-1252 letter from 0xC0 on, upper-cased.
constexpr std::array<char, 64> kBaseLetters = {
    'A', 'A', 'A', 'A', 'A', 'A', '\xC6', 'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I',
    '\xD0', 'N', 'O', 'O', 'O', 'O', 'O', '\xD7', '\xD8', 'U', 'U', 'U', 'U', 'Y', '\xDE', '\xDF',
    'A', 'A', 'A', 'A', 'A', 'A', '\xC6', 'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I',
    '\xD0', 'N', 'O', 'O', 'O', 'O', 'O', '\xF7', '\xD8', 'U', 'U', 'U', 'U', 'Y', '\xDE', 'Y'};

char Folded(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 0xC0) return kBaseLetters[b - 0xC0];
  return cp1252::ToUpper(c);
}

// Folded, with runs of blanks kept as one blank (for phrases).
std::string FoldKeepingWords(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      if (!out.empty() && out.back() != ' ') out += ' ';
      continue;
    }
    out += Folded(c);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

std::string UpperWithoutAccents(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Folded(c);
  return out;
}

std::string FoldForLookup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t') out += Folded(c);
  }
  return out;
}

BookForms BookForms::Parse(std::string_view utf8) {
  BookForms forms;
  const std::string text = cp1252::FromUtf8(utf8);
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    int book = 0;
    bool digits = tab > 0 && tab <= 2;
    for (std::size_t i = 0; digits && i < tab; ++i) {
      if (line[i] < '0' || line[i] > '9') digits = false;
      else book = book * 10 + (line[i] - '0');
    }
    if (!digits || book < 1 || book > 66) continue;
    std::string_view rest = line.substr(tab + 1);
    while (!rest.empty()) {
      const std::size_t bar = rest.find('|');
      const std::string_view form = rest.substr(0, bar);
      rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
      const std::string key = FoldForLookup(form);
      if (key.empty()) continue;
      std::vector<int>& books = forms.forms_[key];
      if (std::find(books.begin(), books.end(), book) == books.end()) books.push_back(book);
      std::sort(books.begin(), books.end());
      const std::string phrase = FoldKeepingWords(form);
      // A number standing apart ('1 Co') is joined anyway; only words make a phrase.
      const std::size_t blank = phrase.find(' ');
      if (blank != std::string::npos && phrase.find_first_not_of("0123456789") < blank) {
        forms.phrases_.push_back(phrase);
      }
    }
  }
  std::sort(forms.phrases_.begin(), forms.phrases_.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  return forms;
}

BookForms BookForms::LoadFor(const std::string& oldTestamentPrefix) {
  try {
    const std::filesystem::path map = ResolveDataPath(oldTestamentPrefix + "map.txt");
    const std::filesystem::path file = map.parent_path().parent_path() / std::string(kBookFormsFileName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return {};
    return Parse(ReadDataFile(file.string()));
  } catch (const AppError&) {
    // The forms only help; the names in the map files still find every book.
    return {};
  }
}

std::vector<int> BookForms::BooksOf(std::string_view typedBook) const {
  const auto it = forms_.find(FoldForLookup(typedBook));
  return it == forms_.end() ? std::vector<int>{} : it->second;
}

std::size_t BookForms::LeadingPhraseLength(std::string_view reference) const {
  if (phrases_.empty()) return 0;
  // Folding keeps one character for each, so lengths carry over, blanks aside.
  for (const std::string& phrase : phrases_) {
    std::size_t r = 0, p = 0;
    while (r < reference.size() && p < phrase.size()) {
      if (phrase[p] == ' ') {
        if (reference[r] != ' ') break;
        while (r < reference.size() && reference[r] == ' ') ++r;
        ++p;
        continue;
      }
      if (Folded(reference[r]) != phrase[p]) break;
      ++r;
      ++p;
    }
    if (p == phrase.size() && (r == reference.size() || reference[r] == ' ')) return r;
  }
  return 0;
}

}  // namespace vl

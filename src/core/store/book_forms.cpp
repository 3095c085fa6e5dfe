#include "core/store/book_forms.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "core/files/data_files.h"
#include "core/text/app_error.h"
#include "core/text/encoded_text.h"
#include "core/text/lines.h"
#include "core/text/utf8.h"

namespace vl {
namespace {

// A folded piece of text: upper case, accents left off.
std::string Folded(std::string_view text, TextEncoding encoding) { return AccentlessKey(text, encoding); }

// Folded, with runs of blanks kept as one blank (for phrases).
std::string FoldKeepingWords(std::string_view text, TextEncoding encoding) {
  std::string words;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      if (!words.empty() && words.back() != ' ') words += ' ';
      continue;
    }
    words += c;
  }
  while (!words.empty() && words.back() == ' ') words.pop_back();
  return Folded(words, encoding);
}

// The character at r and its length: one byte in the code page.
std::size_t CharacterLength(std::string_view text, std::size_t r, TextEncoding encoding) {
  return encoding == TextEncoding::kUtf8 ? utf8::Decode(text, r).length : 1;
}

}  // namespace

std::string FoldForLookup(std::string_view text, TextEncoding encoding) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t') kept += c;
  }
  return Folded(kept, encoding);
}

BookForms BookForms::Parse(std::string_view utf8, TextEncoding encoding) {
  BookForms forms;
  forms.encoding_ = encoding;
  const std::string text = FromUtf8(utf8, encoding);
  for (const std::string_view line : SplitLines(text, LineEnds::kAnyBreak)) {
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
      const std::string key = FoldForLookup(form, encoding);
      if (key.empty()) continue;
      std::vector<int>& books = forms.forms_[key];
      if (std::find(books.begin(), books.end(), book) == books.end()) books.push_back(book);
      std::sort(books.begin(), books.end());
      const std::string phrase = FoldKeepingWords(form, encoding);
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

BookForms BookForms::LoadFor(const std::string& oldTestamentPrefix, TextEncoding encoding) {
  try {
    const std::filesystem::path map = ResolveDataPath(oldTestamentPrefix + "map.txt");
    const std::filesystem::path file = map.parent_path().parent_path() / std::string(kBookFormsFileName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return {};
    return Parse(ReadDataFile(file.string()), encoding);
  } catch (const AppError&) {
    // The forms only help; the names in the map files still find every book.
    return {};
  }
}

std::vector<int> BookForms::BooksOf(std::string_view typedBook) const {
  const auto it = forms_.find(FoldForLookup(typedBook, encoding_));
  return it == forms_.end() ? std::vector<int>{} : it->second;
}

std::size_t BookForms::LeadingPhraseLength(std::string_view reference) const {
  if (phrases_.empty()) return 0;
  // Each character of the reference is folded on its own and matched against
  // the phrase, so the length found is the reference's own.
  for (const std::string& phrase : phrases_) {
    std::size_t r = 0, p = 0;
    while (r < reference.size() && p < phrase.size()) {
      if (phrase[p] == ' ') {
        if (reference[r] != ' ') break;
        while (r < reference.size() && reference[r] == ' ') ++r;
        ++p;
        continue;
      }
      const std::size_t length = CharacterLength(reference, r, encoding_);
      const std::string piece = Folded(reference.substr(r, length), encoding_);
      if (phrase.compare(p, piece.size(), piece) != 0) break;
      r += length;
      p += piece.size();
    }
    if (p == phrase.size() && (r == reference.size() || reference[r] == ' ')) return r;
  }
  return 0;
}

}  // namespace vl

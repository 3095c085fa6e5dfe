#include "import/nave.h"

#include <algorithm>
#include <optional>

#include "import/book_names.h"
#include "import/markup.h"
#include "import/verse_index.h"

namespace vl::import {
namespace {

struct OsisPoint {
  std::string_view book;
  int chapter = 0;
  int verse = 0;  // 0: the whole chapter
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiAlnum(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A number of one to three digits, without leading zero.
std::optional<int> ParseNumber(std::string_view s) {
  if (s.empty() || s.size() > 3 || s[0] == '0') return std::nullopt;
  int n = 0;
  for (char c : s) {
    if (!IsDigit(c)) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// 'Gen.8.20' or 'Gen.8'.
std::optional<OsisPoint> ParsePoint(std::string_view s) {
  const std::size_t dot = s.find('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  OsisPoint p;
  p.book = s.substr(0, dot);
  std::string_view rest = s.substr(dot + 1);
  const std::size_t dot2 = rest.find('.');
  const auto chapter = ParseNumber(rest.substr(0, dot2));
  if (!chapter) return std::nullopt;
  p.chapter = *chapter;
  if (dot2 != std::string_view::npos) {
    const auto verse = ParseNumber(rest.substr(dot2 + 1));
    if (!verse) return std::nullopt;
    p.verse = *verse;
  }
  return p;
}

// The numbers a reference shows after its book abbreviation: 'Ex 6:16-20'
// gives 6 16 20, '25' gives 25, 'Jud  12:13-15' gives 12 13 15. Nullopt when
// the shown text is not of that form.
std::optional<std::vector<int>> ShownNumbers(std::string_view shown) {
  std::string text = CollapseSpaces(shown);
  std::string_view s = text;
  std::size_t i = 0;
  // An optional book abbreviation: an optional leading digit, then letters.
  std::size_t j = 0;
  if (j < s.size() && IsDigit(s[j]) && j + 1 < s.size() && !IsDigit(s[j + 1]) && s[j + 1] != ':' && s[j + 1] != '-') {
    ++j;
    if (j < s.size() && s[j] == ' ') ++j;
  }
  std::size_t letters = j;
  while (letters < s.size() && ((s[letters] >= 'A' && s[letters] <= 'Z') || (s[letters] >= 'a' && s[letters] <= 'z'))) {
    ++letters;
  }
  if (letters > j) {
    i = letters;
    if (i < s.size() && s[i] == '.') ++i;
    if (i < s.size() && s[i] == ' ') ++i;
  } else if (j > 0) {
    return std::nullopt;
  }
  std::vector<int> numbers;
  char expect = 0;  // separator seen before the next number
  bool sawColon = false, sawDash = false, sawEndColon = false;
  while (i < s.size()) {
    std::size_t k = i;
    while (k < s.size() && IsDigit(s[k])) ++k;
    const auto n = ParseNumber(s.substr(i, k - i));
    if (!n) return std::nullopt;
    numbers.push_back(*n);
    i = k;
    if (i == s.size()) break;
    expect = s[i];
    if (expect == ':' && !sawColon && !sawDash) sawColon = true;
    else if (expect == '-' && !sawDash) sawDash = true;
    else if (expect == ':' && sawColon && sawDash && !sawEndColon) sawEndColon = true;
    else return std::nullopt;
    ++i;
    if (i == s.size()) return std::nullopt;
  }
  if (numbers.empty() || numbers.size() > 4) return std::nullopt;
  return numbers;
}

bool IsSuffix(const std::vector<int>& shown, const std::vector<int>& full) {
  if (shown.size() > full.size()) return false;
  return std::equal(shown.begin(), shown.end(), full.end() - static_cast<std::ptrdiff_t>(shown.size()));
}

}  // namespace

ConvertedReference ConvertReference(std::string_view osisRef, std::string_view shown, std::string_view before,
                                    std::string_view after, const VerseIndex* index) {
  using Status = ConvertedReference::Status;
  const std::size_t dash = osisRef.find('-');
  const auto start = ParsePoint(osisRef.substr(0, dash));
  std::optional<OsisPoint> end;
  if (dash != std::string_view::npos) {
    end = ParsePoint(osisRef.substr(dash + 1));
    if (!end) return {Status::Garbled, {}};
  }
  if (!start) return {Status::Garbled, {}};
  // Text glued to either side of the tag: the tagger cut a reference apart.
  if (!after.empty() && IsAsciiAlnum(after.front())) return {Status::Garbled, {}};
  if (!before.empty() && IsAsciiAlnum(before.back())) return {Status::Garbled, {}};
  if (end) {
    if (end->book != start->book) return {Status::Garbled, {}};
    if ((start->verse == 0) != (end->verse == 0)) return {Status::Garbled, {}};
  }
  // What the tag shows must be what it points to.
  std::vector<int> full = {start->chapter};
  if (start->verse) full.push_back(start->verse);
  if (end) {
    if (end->chapter != start->chapter) full.push_back(end->chapter);
    if (end->verse) full.push_back(end->verse);
  }
  const auto numbers = ShownNumbers(shown);
  if (!numbers || !IsSuffix(*numbers, full)) return {Status::Garbled, {}};

  const int bookIndex = BookIndex(start->book);
  if (bookIndex < 0) return {Status::OtherCanon, {}};
  if (end && end->chapter != start->chapter) return {Status::CrossChapter, {}};
  if (end && end->verse <= start->verse) return {Status::Garbled, {}};
  if (index) {
    if (start->verse == 0 ? !index->HasChapter(bookIndex, start->chapter)
                          : !index->HasVerse(bookIndex, start->chapter, start->verse)) {
      return {Status::NotInText, {}};
    }
    if (end && !index->HasVerse(bookIndex, end->chapter, end->verse)) return {Status::NotInText, {}};
  }
  std::string text(CanonicalBooks()[static_cast<std::size_t>(bookIndex)].name);
  text += ' ';
  text += std::to_string(start->chapter);
  if (start->verse) {
    text += ':' + std::to_string(start->verse);
    if (end) text += '-' + std::to_string(end->verse);
  }
  return {Status::Ok, std::move(text)};
}

std::string CleanField(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '|') out += '/';
    else if (c == ';') out += ',';
    else out += c;
  }
  return CollapseSpaces(out);
}

namespace {

bool IsSeparatorOnly(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == ',' || c == ';' || c == ':' || c == '\t' || c == '\n' || c == '\r'; });
}

bool LooksLikeReference(std::string_view word) {
  const std::size_t colon = word.find(':');
  return colon != std::string_view::npos && colon > 0 && IsDigit(word[colon - 1]) && colon + 1 < word.size() &&
         IsDigit(word[colon + 1]);
}

bool IsShortAbbreviation(std::string_view word) {
  if (word.empty() || word.size() > 5) return false;
  std::size_t i = IsDigit(word[0]) ? 1 : 0;
  if (i >= word.size() || !(word[i] >= 'A' && word[i] <= 'Z')) return false;
  for (++i; i < word.size(); ++i) {
    if (!(word[i] >= 'a' && word[i] <= 'z') && word[i] != '.') return false;
  }
  return true;
}

// Untagged references left in the text ('Ch 34:20') go with their book.
std::string WithoutLooseReferences(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t p = 0;
  while (p < text.size()) {
    std::size_t q = text.find(' ', p);
    if (q == std::string_view::npos) q = text.size();
    const std::string_view word = text.substr(p, q - p);
    if (LooksLikeReference(word)) {
      if (!words.empty() && IsShortAbbreviation(words.back())) words.pop_back();
    } else if (!word.empty()) {
      words.push_back(word);
    }
    p = q + 1;
  }
  std::string out;
  for (std::string_view w : words) {
    if (!out.empty()) out += ' ';
    out += w;
  }
  return out;
}

// One outline item: its words without the references, tidied.
std::string TidyItem(std::string_view text) {
  std::string s = WithoutLooseReferences(CollapseSpaces(text));
  // The outline's arrow bullet (U+2192).
  for (std::size_t at; (at = s.find("\xE2\x86\x92")) != std::string::npos;) s.erase(at, 3);
  s = CollapseSpaces(s);
  while (!s.empty() && (s.back() == ',' || s.back() == ';' || s.back() == ':' || s.back() == ' ')) s.pop_back();
  std::size_t lead = 0;
  while (lead < s.size() && (s[lead] == ',' || s[lead] == ';' || s[lead] == ' ')) ++lead;
  s.erase(0, lead);
  // " ," left where a reference was cut out of the middle of a sentence.
  for (std::size_t at; (at = s.find(" ,")) != std::string::npos;) s.erase(at, 1);
  return s;
}

std::string ShortDefinition(const std::vector<std::string>& items) {
  std::string def;
  for (const std::string& item : items) {
    if (item.empty()) continue;
    if (!def.empty()) {
      const char last = def.back();
      if (last != '.' && last != '!' && last != '?') def += '.';
      def += ' ';
    }
    def += item;
    if (def.size() > kMaxDefinition) break;
  }
  def = CleanField(def);
  if (def.size() > kMaxDefinition) {
    std::size_t cut = def.rfind(' ', kMaxDefinition - 3);
    if (cut == std::string::npos || cut < kMaxDefinition / 2) cut = kMaxDefinition - 3;
    // Never cut inside a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(def[cut]) & 0xC0) == 0x80) --cut;
    def.resize(cut);
    while (!def.empty() && (def.back() == ' ' || def.back() == ',' || def.back() == '.')) def.pop_back();
    def += "...";
  }
  return def;
}

}  // namespace

NaveEntry ConvertNaveEntry(std::string_view key, std::string_view raw, const VerseIndex* index,
                           ReferenceCounts& counts) {
  NaveEntry entry;
  entry.headword = CleanField(key);
  std::vector<std::string> items(1);
  MarkupScanner scanner(raw);
  MarkupToken token;
  std::string_view previousText;  // the text run just before the current tag
  bool inScriptureRef = false;
  std::string_view refTarget, refShown, refBefore;
  bool afterRef = false;  // text since the last scripture reference of the item
  struct Found {
    std::string_view osisRef, shown, before;
  };
  std::vector<Found> found;
  std::vector<std::size_t> needsAfter;  // found entries waiting for their "after" text
  std::vector<std::string_view> afters;
  while (scanner.Next(token)) {
    using Kind = MarkupToken::Kind;
    if (token.kind == Kind::Text) {
      if (inScriptureRef) {
        refShown = token.body;
        continue;
      }
      for (std::size_t f : needsAfter) afters[f] = token.body;
      needsAfter.clear();
      if (!(afterRef && IsSeparatorOnly(token.body))) {
        std::string decoded;
        AppendDecoded(decoded, token.body);
        items.back() += decoded;
      }
      previousText = token.body;
      continue;
    }
    if (token.name == "ref") {
      if (token.kind == Kind::Open) {
        refTarget = Attribute(token.body, "osisRef");
        if (!refTarget.empty()) {
          inScriptureRef = true;
          refShown = {};
          refBefore = previousText;
        }
      } else if (token.kind == Kind::Close && inScriptureRef) {
        inScriptureRef = false;
        afterRef = true;
        found.push_back({refTarget, refShown, refBefore});
        afters.emplace_back();
        needsAfter.push_back(found.size() - 1);
        previousText = {};
      }
      continue;
    }
    // Any other tag ends the text right after a reference.
    needsAfter.clear();
    previousText = {};
    if (token.name == "lb" || token.name == "item" || token.name == "list") {
      items.emplace_back();
      afterRef = false;
    }
  }
  for (std::string& item : items) item = TidyItem(item);
  entry.definition = ShortDefinition(items);

  for (std::size_t f = 0; f < found.size(); ++f) {
    const ConvertedReference ref = ConvertReference(found[f].osisRef, found[f].shown, found[f].before, afters[f], index);
    using Status = ConvertedReference::Status;
    switch (ref.status) {
      case Status::Garbled: ++counts.garbled; continue;
      case Status::CrossChapter: ++counts.crossChapter; continue;
      case Status::OtherCanon: ++counts.otherCanon; continue;
      case Status::NotInText: ++counts.notInText; continue;
      case Status::Ok: break;
    }
    if (std::find(entry.references.begin(), entry.references.end(), ref.text) != entry.references.end()) {
      ++counts.duplicate;
      continue;
    }
    if (entry.references.size() >= kMaxReferences) {
      ++counts.overLimit;
      continue;
    }
    entry.references.push_back(ref.text);
    ++counts.written;
  }
  return entry;
}

}  // namespace vl::import

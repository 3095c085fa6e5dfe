#include "import/nave.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "import/book_names.h"
#include "import/markup.h"
#include "import/nave_recovery.h"
#include "import/utf8_book_names.h"
#include "import/verse_index.h"
#include "core/text/code_page.h"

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

const ReferenceBookNames& EnglishReferenceNames() {
  static const ReferenceBookNames names = [] {
    ReferenceBookNames n;
    for (const CanonBook& book : CanonBooks()) {
      n.forms.push_back({std::string(BookAbbreviation(book.number)), std::string(ShortestBookPrefix(book.number))});
    }
    return n;
  }();
  return names;
}

ReferenceBookNames ReferenceNamesOf(const std::vector<std::string>& bookNames, TextEncoding encoding) {
  const bool utf8 = encoding == TextEncoding::kUtf8;
  ReferenceBookNames n;
  for (std::size_t b = 0; b < bookNames.size(); ++b) {
    const int book = static_cast<int>(b);
    std::vector<std::string> forms = {bookNames[b]};
    for (const int letters : {3, 2}) {
      forms.push_back(utf8 ? ShortestUtf8PrefixOf(bookNames, book, letters) : ShortestPrefixOf(bookNames, book, letters));
    }
    if (!utf8) {
      for (std::string& form : forms) form = cp1252::ToUtf8(form);
    }
    n.forms.push_back(std::move(forms));
  }
  return n;
}

ConvertedReference ConvertReference(std::string_view osisRef, std::string_view shown, std::string_view before,
                                    std::string_view after, const VerseIndex* index,
                                    const ReferenceBookNames& names) {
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

  const std::optional<int> book = BookOfOsis(start->book);
  if (!book) return {Status::OtherCanon, {}};
  if (end && end->chapter != start->chapter) return {Status::CrossChapter, {}};
  if (end && end->verse <= start->verse) return {Status::Garbled, {}};
  if (index) {
    if (start->verse == 0 ? !index->HasChapter(*book, start->chapter)
                          : !index->HasVerse(*book, start->chapter, start->verse)) {
      return {Status::NotInText, {}};
    }
    if (end && !index->HasVerse(*book, end->chapter, end->verse)) return {Status::NotInText, {}};
  }
  std::string place = std::to_string(start->chapter);
  if (start->verse) {
    place += ':' + std::to_string(start->verse);
    if (end) place += '-' + std::to_string(end->verse);
  }
  const std::vector<std::string>& forms = names.forms.at(static_cast<std::size_t>(*book - 1));
  std::string text;
  for (const std::string& form : forms) {
    text = form + ' ' + place;
    // Measured in characters as the reader shows them, not in UTF-8 bytes.
    if (cp1252::FromUtf8(text).size() <= kMaxReferenceLength) break;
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

bool IsSeparator(char c) {
  return c == ' ' || c == ',' || c == ';' || c == ':' || c == '.' || c == '\t' || c == '\n' || c == '\r';
}

// Text between two references that only joins them ('; ', '. ', '; with ').
bool IsSeparatorOnly(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    if (IsSeparator(s[i])) {
      ++i;
      continue;
    }
    std::size_t e = i;
    while (e < s.size() && !IsSeparator(s[e])) ++e;
    const std::string_view word = s.substr(i, e - i);
    if (word != "with" && word != "and" && word != "also") return false;
    i = e;
  }
  return true;
}

// '; with ' before a reference: it is the passage the one before quotes or
// answers (Matthew 12:7 with Hosea 6:6), so it stays beside it even when the
// topic lists it already.
bool PairsWithTheOneBefore(std::string_view before) {
  std::size_t end = before.size();
  while (end > 0 && IsSeparator(before[end - 1])) --end;
  std::size_t start = end;
  while (start > 0 && !IsSeparator(before[start - 1])) --start;
  return before.substr(start, end - start) == "with";
}

// Verses the module left outside the tag of a one-chapter book's reference:
// '<ref osisRef="Jude.1.1">Jude 1</ref>:8-13' means Jude 1:8-13. Takes
// ':8-13' or ':9,10' from the start of text and gives '8-13' or '9', '10'.
std::vector<std::string_view> TakeVersesAfterTag(std::string_view& text) {
  std::vector<std::string_view> verses;
  if (text.size() < 2 || text[0] != ':' || !IsDigit(text[1])) return verses;
  std::size_t i = 1;
  while (i < text.size() && IsDigit(text[i])) {
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i + 1 < text.size() && text[i] == '-' && IsDigit(text[i + 1])) {
      ++i;
      while (i < text.size() && IsDigit(text[i])) ++i;
    }
    verses.push_back(text.substr(start, i - start));
    if (i + 1 < text.size() && text[i] == ',' && IsDigit(text[i + 1])) ++i;
    else break;
  }
  text.remove_prefix(i);
  return verses;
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
    const bool pairedChapter = !word.empty() && IsDigit(word[0]) && !words.empty() && words.back() == "with";
    if (LooksLikeReference(word) || pairedChapter) {
      if (!words.empty() && IsShortAbbreviation(words.back())) words.pop_back();
      // '...Nob; with 22:6-19': the 'with' that paired the reference goes with it.
      if (words.size() >= 2 && words.back() == "with" &&
          (words[words.size() - 2].back() == ';' || words[words.size() - 2].back() == ',')) {
        words.pop_back();
        words.back().remove_suffix(1);
      }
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

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// "Daniel' s" and "Daniel' s." are "Daniel's"; "GOD' S CARE" is "GOD'S CARE".
void JoinPossessives(std::string& s) {
  for (std::size_t at = 0; (at = s.find("' ", at)) != std::string::npos; ++at) {
    if (at + 2 >= s.size() || (s[at + 2] != 's' && s[at + 2] != 'S')) continue;
    const bool letterBefore = at > 0 && (IsLower(s[at - 1]) || IsUpper(s[at - 1]));
    const bool sameCase = s[at + 2] == 's' || (at > 0 && IsUpper(s[at - 1]));
    const bool wordEnds = at + 3 == s.size() || !(IsLower(s[at + 3]) || IsUpper(s[at + 3]));
    if (letterBefore && sameCase && wordEnds) s.erase(at + 1, 1);
  }
}

// A book abbreviation glued to the end of a capitalised word before an
// untagged reference ('REVERENCEGe 35:5'): the word without it.
void CutGluedAbbreviations(std::string& s) {
  std::size_t p = 0;
  while (p < s.size()) {
    std::size_t q = s.find(' ', p);
    if (q == std::string::npos) q = s.size();
    const std::string_view word(s.data() + p, q - p);
    std::size_t r = q + 1;
    while (r < s.size() && s[r] != ' ') ++r;
    const bool referenceNext = q < s.size() && LooksLikeReference(std::string_view(s.data() + q + 1, r - q - 1));
    std::size_t cut = word.size();
    while (cut > 0 && IsLower(word[cut - 1])) --cut;
    if (referenceNext && cut >= 3 && cut < word.size() && IsUpper(word[cut - 1]) && IsUpper(word[cut - 2]) &&
        IsUpper(word[cut - 3]) && word.size() - cut <= 3) {
      // 'REVERENCEGe': the capitals run on into the abbreviation's capital.
      s.erase(p + cut - 1, word.size() - cut + 1);
      q -= word.size() - cut + 1;
    }
    p = q + 1;
  }
}

// One outline item: its words without the references, tidied.
std::string TidyItem(std::string_view text) {
  std::string s = CollapseSpaces(text);
  CutGluedAbbreviations(s);
  s = WithoutLooseReferences(s);
  JoinPossessives(s);
  // A '=' the module left after a cross reference ('See RULERS='), and a
  // stray '&gt;' after another ('See DEATH&gt;').
  s.erase(std::remove(s.begin(), s.end(), '='), s.end());
  for (std::size_t at; (at = s.find("&gt;")) != std::string::npos;) s.erase(at, 4);
  for (std::size_t at; (at = s.find("&gt")) != std::string::npos;) s.erase(at, 3);
  // The outline's arrow bullet (U+2192).
  for (std::size_t at; (at = s.find("\xE2\x86\x92")) != std::string::npos;) s.erase(at, 3);
  s = CollapseSpaces(s);
  while (!s.empty() && (s.back() == ',' || s.back() == ';' || s.back() == ':' || s.back() == ' ')) s.pop_back();
  std::size_t lead = 0;
  while (lead < s.size() && (s[lead] == ',' || s[lead] == ';' || s[lead] == '.' || s[lead] == ' ')) ++lead;
  s.erase(0, lead);
  // " ," left where a reference was cut out of the middle of a sentence.
  for (std::size_t at; (at = s.find(" ,")) != std::string::npos;) s.erase(at, 1);
  // 'hence, : ' where a reference stood before a colon.
  for (std::size_t at; (at = s.find(" :")) != std::string::npos;) s.erase(at, 1);
  for (std::size_t at; (at = s.find(",:")) != std::string::npos;) s.erase(at, 1);
  // '. .' where a sentence's references stood between two full stops.
  for (std::size_t at; (at = s.find(". .")) != std::string::npos;) s.erase(at, 2);
  return s;
}

// Adds a sentence after a full stop (one is put in where the text lacks it).
void AppendSentence(std::string& text, std::string_view sentence) {
  if (sentence.empty()) return;
  if (!text.empty()) {
    const char last = text.back();
    if (last != '.' && last != '!' && last != '?') text += '.';
    text += ' ';
  }
  text += sentence;
}

// The outline items joined into sentences; an item that only repeats the
// headword says nothing.
std::string WholeDefinition(const std::vector<std::string>& items, std::string_view headword) {
  std::string def;
  for (const std::string& item : items) {
    if (cp1252::Upper(item) != cp1252::Upper(headword)) AppendSentence(def, item);
  }
  return CleanField(def);
}

}  // namespace

NaveEntry ConvertNaveEntry(std::string_view key, std::string_view raw, const VerseIndex* index,
                           ReferenceCounts& counts, const ReferenceBookNames& names) {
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
    std::vector<std::string_view> versesAfterTag;
    std::optional<RecoveredReferences> recovered;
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
      std::string_view body = token.body;
      if (!needsAfter.empty()) {
        Found& last = found[needsAfter.back()];
        last.recovered = RecoverNumberedBookReference(CollapseSpaces(last.shown), body);
        if (last.recovered) {
          // The name the tag took belongs to the outline ('Son of Ezra').
          items.back() += last.recovered->name;
          body.remove_prefix(last.recovered->consumed);
        } else {
          last.versesAfterTag = TakeVersesAfterTag(body);
        }
      }
      for (std::size_t f : needsAfter) afters[f] = body;
      needsAfter.clear();
      if (!(afterRef && IsSeparatorOnly(body))) {
        std::string decoded;
        AppendDecoded(decoded, body);
        items.back() += decoded;
      }
      previousText = body;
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
        found.push_back({refTarget, refShown, refBefore, {}, {}});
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
  entry.definition = WholeDefinition(items, entry.headword);

  std::unordered_set<std::string> written;
  auto add = [&](const ConvertedReference& ref, bool paired = false) {
    using Status = ConvertedReference::Status;
    switch (ref.status) {
      case Status::Garbled:
        ++counts.garbled;
        counts.garbledTopics.insert(entry.headword);
        return;
      case Status::CrossChapter: ++counts.crossChapter; return;
      case Status::OtherCanon: ++counts.otherCanon; return;
      case Status::NotInText: ++counts.notInText; return;
      case Status::Ok: break;
    }
    if (!written.insert(ref.text).second && !paired) {
      ++counts.duplicate;
      return;
    }
    entry.references.push_back(ref.text);
    ++counts.written;
  };
  for (std::size_t f = 0; f < found.size(); ++f) {
    const Found& ref = found[f];
    if (ref.recovered) {
      for (std::size_t r = 0; r < ref.recovered->osisRefs.size(); ++r) {
        const ConvertedReference converted =
            ConvertReference(ref.recovered->osisRefs[r], ref.recovered->shown[r], "", "", index, names);
        if (converted.status == ConvertedReference::Status::Ok) ++counts.recovered;
        add(converted);
      }
      continue;
    }
    const auto shown = ShownNumbers(ref.shown);
    if (ref.versesAfterTag.empty() || !shown || shown->size() != 1) {
      add(ConvertReference(ref.osisRef, ref.shown, ref.before, afters[f], index, names),
          f > 0 && PairsWithTheOneBefore(ref.before));
      continue;
    }
    // 'Jude 1' + ':8-13': the chapter shown in the tag, the verses after it.
    const std::string_view book = ref.osisRef.substr(0, ref.osisRef.find('.'));
    const std::string chapter = std::to_string(shown->front());
    for (std::string_view verses : ref.versesAfterTag) {
      const std::size_t dash = verses.find('-');
      std::string osis = std::string(book) + "." + chapter + "." + std::string(verses.substr(0, dash));
      if (dash != std::string_view::npos) {
        osis += "-" + std::string(book) + "." + chapter + "." + std::string(verses.substr(dash + 1));
      }
      add(ConvertReference(osis, chapter + ":" + std::string(verses), ref.before, afters[f], index, names));
    }
  }
  return entry;
}

void TopicList::Add(NaveEntry entry, ReferenceCounts& counts) {
  std::string key = cp1252::Upper(entry.headword);
  const auto [at, isNew] = byHeadword_.try_emplace(std::move(key), topics_.size());
  if (isNew) {
    topics_.push_back(std::move(entry));
    return;
  }
  ++merged_;
  NaveEntry& first = topics_[at->second];
  AppendSentence(first.definition, entry.definition);
  std::unordered_set<std::string> have(first.references.begin(), first.references.end());
  for (std::string& ref : entry.references) {
    if (have.insert(ref).second) {
      first.references.push_back(std::move(ref));
    } else {
      ++counts.duplicate;
      --counts.written;
    }
  }
}

}  // namespace vl::import

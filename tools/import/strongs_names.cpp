/*
 * Builds a names dictionary from Strong's Hebrew and Greek entries. NamesBuilder::AddHebrew and
 * AddGreek parse each entry's <def> markup into plain text with its italic spans and <ref> texts
 * (PlainOf). From that they take the proper names, a meaning, a first sense, the pointed-to
 * entries and any kinship, stored under keys such as 'H58' in entries_ and in arrival order in
 * order_. Build groups entries by upper-cased name, keeps only names the text spells, and picks
 * the entry the text tags most. MeaningOf then tries kinship, meaning and first sense before
 * following pointers, and CleanMeaning and IsCleanMeaning filter every candidate.
 */
#include "import/strongs_names.h"

#include <algorithm>

#include "import/markup.h"
#include "import/strongs_tags.h"
#include "core/text/code_page.h"

namespace vl::import {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// A name's key: upper-cased, without hyphens and apostrophes.
std::string Upper(std::string_view name) {
  std::string upper;
  for (char c : name) {
    // Dropping hyphens and apostrophes gives spellings that differ only by them one key: 'Beth-el'
    // and 'Bethel' both give 'BETHEL'.
    if (c != '-' && c != '\'') upper += cp1252::ToUpper(c);
  }
  return upper;
}
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

std::string_view Trim(std::string_view s, std::string_view chars = " \t\r\n") {
  const std::size_t b = s.find_first_not_of(chars);
  // A string made only of the given characters gives an empty view.
  if (b == std::string_view::npos) return {};
  const std::size_t e = s.find_last_not_of(chars);
  return s.substr(b, e - b + 1);
}

std::string WithoutBraces(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c != '{' && c != '}') out += c;
  }
  return out;
}

// The <def> element's inner markup.
std::string_view DefOf(std::string_view raw) {
  const std::size_t open = raw.find("<def>");
  if (open == std::string_view::npos) return {};
  const std::size_t close = raw.find("</def>", open);
  // 5 is the length of '<def>'. An unclosed <def> runs to the end of raw, and raw without one
  // gives an empty entry.
  return raw.substr(open + 5, (close == std::string_view::npos ? raw.size() : close) - open - 5);
}

// Plain text of markup, with the text of italic segments collected.
struct Plain {
  std::string text;
  // Text of each outermost italic run, one per entry of italicSpans.
  std::vector<std::string> italics;
  std::vector<std::pair<std::size_t, std::size_t>> italicSpans;  // [begin, end) in text
  std::vector<std::string> refs;  // shown texts of <ref>
};

Plain PlainOf(std::string_view markup) {
  Plain p;
  MarkupScanner scanner(markup);
  MarkupToken token;
  // Nesting depth of <hi> inside an italic, so that the close of a nested <hi> does not end the
  // italic.
  int italic = 0;
  bool inRef = false;
  while (scanner.Next(token)) {
    using Kind = MarkupToken::Kind;
    if (token.kind == Kind::Text) {
      std::string decoded;
      AppendDecoded(decoded, token.body);
      p.text += decoded;
      // back() exists because the outermost italic open pushed an entry.
      if (italic > 0) p.italics.back() += decoded;
      if (inRef) p.refs.back() += decoded;
    } else if (token.name == "hi") {
      if (token.kind == Kind::Open && Attribute(token.body, "rend") == "italic") {
        ++italic;
        if (italic == 1) {
          p.italics.emplace_back();
          p.italicSpans.emplace_back(p.text.size(), p.text.size());
        }
      } else if (token.kind == Kind::Open) {
        // A non-italic <hi> inside an italic raises the depth so its close is matched; outside an
        // italic it is ignored.
        if (italic > 0) ++italic;
      } else if (token.kind == Kind::Close && italic > 0) {
        // The span ends only when the outermost italic closes. An italic never closed keeps an
        // empty span, which ItalicMeaning skips.
        if (--italic == 0) p.italicSpans.back().second = p.text.size();
      }
    } else if (token.name == "ref") {
      if (token.kind == Kind::Open) {
        inRef = true;
        p.refs.emplace_back();
      } else if (token.kind == Kind::Close) {
        inRef = false;
      }
    } else if (token.kind == Kind::Empty && token.name == "lb") {
      // A line break becomes a blank so the words on either side do not run together.
      p.text += ' ';
    }
  }
  return p;
}

// 'H58', 'G435' from a reference's shown text ('H058', 'G0435').
std::string PointerOf(std::string_view shown) { return StrongsKey(Trim(shown, " {}")); }

std::vector<std::string> PointersOf(const Plain& p) {
  std::vector<std::string> out;
  for (const std::string& r : p.refs) {
    // A shown text that yields no key gives an empty pointer, which is dropped.
    std::string ptr = PointerOf(r);
    if (!ptr.empty()) out.push_back(std::move(ptr));
  }
  return out;
}

// Capitalised words of a KJV rendering list ('- {Jehoshua} Joshua.',
// ':--Timotheus, Timothy.').
void AddRenderedNames(std::string_view rendering, std::vector<std::string>& names) {
  std::string word;
  auto flush = [&] {
    // Keeps words of two or more characters that start with a capital and hold a lowercase letter,
    // so all-capital and lowercase words are dropped: '- {Jehoshua} Joshua.' gives 'Jehoshua' and
    // 'Joshua'.
    if (word.size() > 1 && IsUpper(word[0]) && std::any_of(word.begin(), word.end(), IsLower)) names.push_back(word);
    word.clear();
  };
  for (char c : rendering) {
    // A hyphen joins only inside a word, so the '- ' and ':--' markers start none. Braces are
    // skipped without ending the word, and the blank after '}' flushes it.
    if (IsUpper(c) || IsLower(c) || (c == '-' && !word.empty())) word += c;
    else if (c == '{' || c == '}') continue;
    else flush();
  }
  flush();
}

std::string FirstClause(std::string_view s) {
  s = Trim(s);
  // Parenthesis depth keeps a ';' or ':' inside parentheses from ending the clause: 'to (be; do)
  // well; good' gives 'to (be; do) well'.
  int depth = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '(') ++depth;
    else if (s[i] == ')') --depth;
    else if ((s[i] == ';' || s[i] == ':') && depth == 0) return std::string(Trim(s.substr(0, i)));
  }
  return std::string(s);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the last Strong's number of text[begin, end) ends, or begin.
std::size_t AfterLastPointer(std::string_view text, std::size_t begin, std::size_t end) {
  std::size_t after = begin;
  // Stops at end - 1 so text[i + 1] stays in range. Each 'H' or 'G' followed by a digit moves
  // after to the end of its digits.
  for (std::size_t i = begin; i + 1 < end; ++i) {
    if ((text[i] == 'H' || text[i] == 'G') && IsDigit(text[i + 1])) {
      std::size_t k = i + 1;
      while (k < end && IsDigit(text[k])) ++k;
      after = k;
    }
  }
  return after;
}

// The words of a clause that its italics mark as the meaning: from the
// first italic after any Strong's number (with the article before it) to
// the last; a parenthesis that only explains the derivation is left behind
// ('(in the sense of cutting) cleft' gives 'cleft').
std::string ItalicMeaning(const Plain& p, std::size_t begin, std::size_t end) {
  const std::size_t from = AfterLastPointer(p.text, begin, end);
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  for (const auto& span : p.italicSpans) {
    // Only non-empty italic spans lying wholly between the last pointer and end count.
    if (span.first >= from && span.second <= end && span.second > span.first) spans.push_back(span);
  }
  if (spans.empty()) return {};
  std::size_t first = 0;
  for (std::size_t k = 1; k < spans.size(); ++k) {
    const std::string_view between(p.text.data() + spans[0].second, spans[k].first - spans[0].second);
    // The meaning starts at the last italic whose gap from the first italic closes a parenthesis
    // without opening one. In '(in the sense of cutting) cleft', the gap ') ' after 'cutting'
    // moves first to 'cleft'.
    if (between.find(')') != std::string_view::npos && between.find('(') == std::string_view::npos) first = k;
  }
  std::size_t start = spans[first].first;
  const std::string_view before(p.text.data() + from, start - from);
  // Only the first matching article directly before the first italic is taken along: 'a fly'
  // rather than 'fly'.
  for (std::string_view article : {"a ", "an ", "the "}) {
    if (before.size() >= article.size() && before.substr(before.size() - article.size()) == article) {
      start -= article.size();
      break;
    }
  }
  std::size_t stop = spans.back().second;
  // '(that is sensibly felt)': the parenthesis its last italic stands in.
  const std::string_view span(p.text.data() + start, stop - start);
  // When the text from start to stop opens more parentheses than it closes, stop extends past the
  // next ')', but only when that ')' lies inside the clause.
  if (std::count(span.begin(), span.end(), '(') > std::count(span.begin(), span.end(), ')')) {
    const std::size_t close = p.text.find(')', stop);
    if (close != std::string::npos && close < end) stop = close + 1;
  }
  return p.text.substr(start, stop - start);
}

// The first italic of a word's sense with the italics joined to it by 'or'
// or a comma ('emptiness or vanity').
std::string FirstSense(const Plain& p) {
  if (p.italicSpans.empty()) return {};
  std::size_t last = 0;
  // The run grows while the gap to the next italic, with blanks and braces trimmed, is 'or', ',',
  // 'and' or nothing. In 'emptiness or vanity; worthless' the gap ';' stops it at 'emptiness or
  // vanity'.
  while (last + 1 < p.italicSpans.size()) {
    const std::string_view gap = Trim(std::string_view(p.text).substr(
        p.italicSpans[last].second, p.italicSpans[last + 1].first - p.italicSpans[last].second), " {}");
    if (gap != "or" && gap != "," && gap != "and" && !gap.empty()) break;
    ++last;
  }
  const std::size_t start = p.italicSpans.front().first;
  return p.text.substr(start, p.italicSpans[last].second - start);
}

// rfind at position 0 matches only at the start, so an empty prefix always matches.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// Whether the clause from text[from] to its ';' holds only italics, words in
// parentheses, braces and blanks.
bool OnlyItalicsUntilClauseEnd(const Plain& p, std::size_t from) {
  const std::size_t semi = p.text.find(';', from);
  // With no ';' after from, the clause never counts as italics only, so a last clause is never
  // taken for a meaning.
  if (semi == std::string::npos) return false;
  int depth = 0;
  for (std::size_t i = from; i < semi; ++i) {
    const char c = p.text[i];
    if (c == '(') ++depth;
    else if (c == ')') --depth;
    // '(' has already raised depth, so whatever is inside parentheses is passed along with blanks,
    // braces and ')'. Every other character must lie in an italic span.
    if (depth > 0 || c == ' ' || c == '{' || c == '}' || c == ')') continue;
    const bool italic = std::any_of(p.italicSpans.begin(), p.italicSpans.end(),
                                    [&](const auto& span) { return span.first <= i && i < span.second; });
    if (!italic) return false;
  }
  return true;
}


// Notes on how a word is used, not what it means.
void RemoveUsageNotes(std::string& s) {
  for (std::string_view note : {"literally or figuratively", "figuratively or literally", "literal or figurative",
                                "figurative or literal", "by implication", "by extension"}) {
    for (std::size_t at; (at = s.find(note)) != std::string::npos;) s.erase(at, note.size());
  }
  // What the notes leave behind: '(; near)', '( )', 'a chaplet ;'.
  s = CollapseSpaces(s);
  // Repeats until no pattern is found. Each replacement shortens the string, so the loop ends: '(
  // )' becomes '()', then nothing.
  for (bool again = true; again;) {
    again = false;
    for (std::string_view left : {"( ;", "(;", "( ", " )", "; )", ";)", "()", " ;", ";;"}) {
      const std::size_t at = s.find(left);
      if (at == std::string::npos) continue;
      // '( ;', '(;' and '( ' become '('; ' )', '; )' and ';)' become ')'; '()' is dropped; ' ;'
      // and ';;' become ';'.
      const std::string_view right = left == "( ;" || left == "(;" || left == "( " ? "(" :
                                     left == " )" || left == "; )" || left == ";)" ? ")" :
                                     left == "()" ? "" : left == " ;" ? ";" : ";";
      s.replace(at, left.size(), right);
      again = true;
    }
  }
}

}  // namespace

std::string CleanMeaning(std::string_view text) {
  std::string s;
  for (char c : text) {
    if (c == '{' || c == '}') continue;
    // Commas become ';' so that the clause handling that follows sees one separator and the result
    // holds no comma.
    s += (c == ',') ? ';' : c;
  }
  s = CollapseSpaces(s);
  RemoveUsageNotes(s);
  // Parenthesised pointers such as '(larger than G3037)' say nothing here.
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '(') {
      const std::size_t close = s.find(')', i);
      if (close != std::string::npos) {
        const std::string_view inner(s.data() + i, close - i);
        bool pointer = false;
        // A 'G' or 'H' followed by a digit anywhere inside marks the parenthesis as a pointer.
        // Everything through ')' is skipped: 'stone (larger than G3037)' gives 'stone'. An
        // unclosed '(' is kept.
        for (std::size_t k = 0; k + 1 < inner.size(); ++k) {
          if ((inner[k] == 'G' || inner[k] == 'H') && inner[k + 1] >= '0' && inner[k + 1] <= '9') pointer = true;
        }
        if (pointer) {
          i = close;
          continue;
        }
      }
    }
    out += s[i];
  }
  out = CollapseSpaces(out);
  std::string_view t = Trim(out, " ;:.-(\t");
  // A gloss cut off after its 'i.e.' or 'that is' says nothing more.
  for (bool cut = true; cut;) {
    cut = false;
    for (std::string_view tail : {"i.e", "that is", "or", "and"}) {
      // The tail must be a whole word, preceded by a blank or '('. 'a fly (i.e' trims to 'a fly',
      // while 'door' keeps its 'or'.
      if (t.size() > tail.size() && t.substr(t.size() - tail.size()) == tail &&
          (t[t.size() - tail.size() - 1] == ' ' || t[t.size() - tail.size() - 1] == '(')) {
        t = Trim(t.substr(0, t.size() - tail.size()), " ;:.-(\t");
        cut = true;
      }
    }
  }
  std::string result(t);
  // Unbalanced parentheses are all removed, not just the stray one.
  if (std::count(result.begin(), result.end(), '(') != std::count(result.begin(), result.end(), ')')) {
    result.erase(std::remove_if(result.begin(), result.end(), [](char c) { return c == '(' || c == ')'; }), result.end());
  }
  // A result over 80 bytes counts as more than a short phrase and comes back empty.
  if (result.size() > 80) return {};
  return result;
}

bool IsCleanMeaning(std::string_view meaning, std::string_view name, const CommonWord& commonWord) {
  if (meaning.empty()) return false;
  for (std::size_t i = 0; i + 1 < meaning.size(); ++i) {
    if ((meaning[i] == 'H' || meaning[i] == 'G') && IsDigit(meaning[i + 1])) return false;
  }
  std::string lower;
  // Lower-casing is ASCII only; it serves just the origin checks below.
  for (char c : meaning) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  // An account of where the word comes from, not what it means.
  for (std::string_view origin : {"from ", "probably ", "apparently ", "perhaps ", "the same ", "same as", "a form of",
                                  "of foreign", "of hebrew", "of latin", "of chaldee", "of egyptian", "by ", "compare",
                                  "see ", "patronymic", "patrial", "contracted", "prolonged", "feminine of"}) {
    if (StartsWith(lower, origin)) return false;
  }
  for (std::string_view origin : {"derivative", "origin", "the same", "compare", "i.e"}) {
    if (lower.find(origin) != std::string::npos) return false;
  }
  // The name itself, or one of its words.
  std::string upperName, upperMeaning;
  for (char c : name) {
    if (c != '-') upperName += cp1252::ToUpper(c);
  }
  std::string word;
  // The loop runs to meaning.size() with a blank as sentinel so the last word is also compared.
  // Words split at blanks, parentheses and ';', are upper-cased and lose their hyphens: name
  // 'Beth-el' rejects meaning 'Bethel'.
  for (std::size_t k = 0; k <= meaning.size(); ++k) {
    const char c = k < meaning.size() ? meaning[k] : ' ';
    if (c == ' ' || c == '(' || c == ')' || c == ';') {
      if (word == upperName) return false;
      word.clear();
    } else if (c != '-') {
      word += cp1252::ToUpper(c);
    }
  }
  // Only small words ('in', 'be', 'a'): a fragment.
  bool onlySmallWords = true;
  // Any run of three letters clears the flag, so 'in be a' is rejected as a fragment.
  for (std::size_t k = 0, run = 0; k <= meaning.size(); ++k) {
    const bool letter = k < meaning.size() && (IsLower(meaning[k]) || IsUpper(meaning[k]));
    run = letter ? run + 1 : 0;
    if (run == 3) onlySmallWords = false;
  }
  if (onlySmallWords) return false;
  // Names only ('Jochanan', 'Jabesh of Gilad', 'an Achaian'): another name, not a meaning.
  bool onlyNames = true;
  std::size_t i = 0;
  while (i < meaning.size() && onlyNames) {
    std::size_t e = meaning.find(' ', i);
    if (e == std::string_view::npos) e = meaning.size();
    // Words are split at blanks only, and then lose parentheses and ';'.
    const std::string_view w = Trim(meaning.substr(i, e - i), "();");
    const bool joiner = w == "of" || w == "the" || w == "and" || w == "a" || w == "an" || w.empty();
    const bool hyphenLower = [&] {
      for (std::size_t k = 0; k + 1 < w.size(); ++k) {
        if (w[k] == '-' && IsLower(w[k + 1])) return true;
      }
      return false;
    }();
    // Empty words count as joiners, so w[0] is read only from a non-empty word. A lowercase word,
    // or one with a hyphen before a lowercase letter ('Jehovah-saved'), makes the text a meaning.
    if (!joiner && (!IsUpper(w[0]) || hyphenLower)) onlyNames = false;
    // A capitalised word the text uses as a common word ('Fly') also makes it a meaning.
    if (!joiner && commonWord && commonWord(cp1252::Upper(w))) onlyNames = false;
    i = e + 1;
  }
  return !onlyNames;
}

StrongsEntry ParseHebrewEntry(std::string_view raw) {
  StrongsEntry entry;
  const std::string_view def = DefOf(raw);
  const Plain whole = PlainOf(def);
  entry.pointers = PointersOf(whole);
  entry.primary = CleanMeaning(FirstSense(whole));
  const std::string_view opening = Trim(whole.text);
  // 'Patron' and 'Partrial' are accepted as written alongside the full forms. MeaningOf pairs the
  // kinship with the first pointer's name.
  if (StartsWith(opening, "Patronymic from") || StartsWith(opening, "Patron from")) entry.kinship = "descendant of";
  if (StartsWith(opening, "Patrial from") || StartsWith(opening, "Partrial from")) entry.kinship = "native of";
  // A name entry: a clause opens with the name in italics ('{Abel}' or 'a
  // {Mitsrite}'), and the KJV renderings follow the last ' - '.
  const std::string& text = whole.text;
  for (const auto& [begin, end] : whole.italicSpans) {
    const std::string name = WithoutBraces(Trim(std::string_view(text).substr(begin, end - begin)));
    if (name.empty() || !IsUpper(name[0])) continue;
    std::string_view lead = Trim(std::string_view(text).substr(0, begin));
    // A trailing 'a' or 'an' before the italic is dropped, so 'a {Mitsrite}' still opens its
    // clause.
    if (lead.size() >= 2 && lead.substr(lead.size() - 2) == " a") lead = Trim(lead.substr(0, lead.size() - 1));
    else if (lead.size() >= 3 && lead.substr(lead.size() - 3) == " an") lead = Trim(lead.substr(0, lead.size() - 2));
    // The italic must open the text or a clause, so the lead is empty or ends in ';'.
    if (!lead.empty() && lead.back() != ';') continue;
    // A meaning in italics ends its clause ('Jehovah-saved;', 'Baal of
    // (the) Fly;'); a name goes on ('Baal Zebub a special deity').
    if (OnlyItalicsUntilClauseEnd(whole, end)) continue;
    const std::size_t dash = text.rfind(" - ");
    // The renderings after the last ' - ' must follow the name. Without such a dash, the search
    // over the remaining italics stops.
    if (dash == std::string::npos || dash < end) break;
    // The name itself goes through the same filter as the renderings, so a lowercase or one-letter
    // italic adds nothing.
    AddRenderedNames(name, entry.names);
    AddRenderedNames(std::string_view(text).substr(dash + 3), entry.names);
    // The meaning: the clause before the name, where italics mark it.
    if (lead.empty()) break;
    // lead is a view into text, so its data offset gives clauseEnd as the index of the ';' ending
    // the clause before the name. The clause begins after the ';' before that, or at 0.
    const std::size_t clauseEnd = static_cast<std::size_t>(lead.data() - text.data()) + lead.size() - 1;
    const std::size_t semi = text.rfind(';', clauseEnd - 1);
    const std::size_t clauseBegin = semi == std::string::npos || clauseEnd == 0 ? 0 : semi + 1;
    entry.meaning = CleanMeaning(ItalicMeaning(whole, clauseBegin, clauseEnd));
    // Only the first name clause found gives names and meaning.
    break;
  }
  return entry;
}

StrongsEntry ParseGreekEntry(std::string_view raw) {
  StrongsEntry entry;
  const std::string_view def = DefOf(raw);
  const Plain whole = PlainOf(def);
  entry.pointers = PointersOf(whole);
  const std::size_t origEnd = def.find("</orig>");
  // 7 is the length of '</orig>'. The sense is read from the text after the original word, while
  // pointers come from the whole definition.
  const Plain body = PlainOf(origEnd == std::string_view::npos ? def : def.substr(origEnd + 7));
  std::string_view text = Trim(body.text);
  const std::size_t renderAt = text.find(":--");
  const std::string_view sense = renderAt == std::string_view::npos ? text : Trim(text.substr(0, renderAt));
  entry.primary = CleanMeaning(FirstClause(sense));
  // Without ':--' there are no KJV renderings, so only the first sense is kept.
  if (renderAt == std::string_view::npos) return entry;
  // The name clause: 'Andreas, an Israelite', 'Joannes (i.e. Jochanan), the name of ...'.
  std::size_t nameAt = std::string_view::npos;
  int depth = 0;
  for (std::size_t i = 0; i <= sense.size(); ++i) {
    // A clause starts at 0 or after a ';' outside parentheses, with depth still reflecting the
    // text before i. The loop reaches sense.size() so a trailing ';' is handled.
    const bool clauseStart = i == 0 || (depth == 0 && sense[i - 1] == ';');
    if (i < sense.size()) {
      if (sense[i] == '(') ++depth;
      else if (sense[i] == ')') --depth;
    }
    if (!clauseStart) continue;
    std::size_t k = i;
    while (k < sense.size() && sense[k] == ' ') ++k;
    if (k < sense.size() && IsUpper(sense[k])) {
      std::size_t e = k;
      while (e < sense.size() && (IsUpper(sense[e]) || IsLower(sense[e]))) ++e;
      // A capitalised letter run followed by ',' or a blank marks the name: 'Andreas, an
      // Israelite' gives nameAt 0.
      if (e < sense.size() && (sense[e] == ',' || sense[e] == ' ')) {
        nameAt = k;
        break;
      }
    }
  }
  const bool asAName = sense.find("as a name") != std::string_view::npos;
  if (nameAt == std::string_view::npos && !asAName) return entry;
  AddRenderedNames(text.substr(renderAt + 3), entry.names);
  // A name entry whose renderings give no name yields no meaning.
  if (entry.names.empty()) return entry;
  std::string_view gloss;
  if (nameAt != std::string_view::npos && nameAt > 0) gloss = sense.substr(0, nameAt);
  else if (asAName) gloss = sense.substr(0, sense.find("as a name"));
  gloss = Trim(gloss, " ;,");
  // 'Herodians, i.e. partisans of Herod': the name first, its sense after.
  if (gloss.empty() && nameAt != std::string_view::npos) {
    const std::string_view rest = sense.substr(nameAt);
    // 'Herodians, i.e. partisans of Herod': when ', i.e. ' is the first comma after the name, the
    // 7 characters are skipped and the gloss is 'partisans of Herod'.
    const std::size_t ie = rest.find(", i.e. ");
    const std::size_t comma = rest.find(',');
    if (ie != std::string_view::npos && ie == comma) gloss = rest.substr(ie + 7);
  }
  // '(little; but remotely from ...)': the gloss is written in parentheses.
  if (gloss.size() > 2 && gloss.front() == '(' && gloss.back() == ')') gloss = gloss.substr(1, gloss.size() - 2);
  entry.meaning = CleanMeaning(FirstClause(gloss));
  return entry;
}

void NamesBuilder::AddHebrew(std::string_view number, std::string_view raw) {
  std::string key = PointerOf(std::string("H") + std::string(Trim(number)));
  if (key.empty()) return;
  // A number given twice replaces its entry and is pushed to order_ again. Build keeps each key
  // once per name.
  entries_[key] = ParseHebrewEntry(raw);
  order_.push_back(key);
}

void NamesBuilder::AddGreek(std::string_view number, std::string_view raw) {
  std::string key = PointerOf(std::string("G") + std::string(Trim(number)));
  if (key.empty()) return;
  entries_[key] = ParseGreekEntry(raw);
  order_.push_back(key);
}

std::string NamesBuilder::FirstName(const std::string& key, const Spelling& spelling) const {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return {};
  for (const std::string& name : it->second.names) {
    // The first name the text spells wins, written as the text has it.
    std::string spelled = spelling(Upper(name));
    if (!spelled.empty()) return spelled;
  }
  return {};
}

std::string NamesBuilder::MeaningOf(const std::string& key, const std::string& name, const Spelling& spelling,
                                    int depth, const CommonWord& commonWord) const {
  const auto it = entries_.find(key);
  // Depth 0 to 3 lets a pointer chain visit at most four entries, which also stops cycles.
  if (it == entries_.end() || depth > 3) return {};
  const StrongsEntry& e = it->second;
  if (!e.kinship.empty() && !e.pointers.empty()) {
    const std::string parent = FirstName(e.pointers.front(), spelling);
    // The kinship and the parent's spelling, such as 'descendant of' with the first pointer's
    // name, must pass the same check as any meaning.
    if (!parent.empty() && IsCleanMeaning(e.kinship + " " + parent, name, commonWord)) return e.kinship + " " + parent;
  }
  if (IsCleanMeaning(e.meaning, name, commonWord)) return e.meaning;
  // The first sense is used only for entries that give no names.
  if (e.names.empty() && IsCleanMeaning(e.primary, name, commonWord)) return e.primary;
  for (const std::string& p : e.pointers) {
    // Pointers are tried in order, and the first non-empty meaning wins. The original name is
    // passed on so a pointer's meaning is still checked against it.
    std::string m = MeaningOf(p, name, spelling, depth + 1, commonWord);
    if (!m.empty()) return m;
  }
  return {};
}

std::vector<NameLine> NamesBuilder::Build(
    const std::function<std::string(const std::string& upperName)>& textSpelling, const TagCount& tagCount,
    std::size_t* leftOut, const CommonWord& commonWord) const {
  // Every entry that gives each name, in the dictionaries' order.
  std::map<std::string, std::vector<std::string>> candidates;
  for (const std::string& key : order_) {
    for (const std::string& name : entries_.at(key).names) {
      std::vector<std::string>& keys = candidates[Upper(name)];
      // A key is listed once per name even when the entry renders the name twice or the key was
      // added twice.
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
  }
  std::vector<NameLine> lines;
  for (const auto& [upper, keys] : candidates) {
    if (upper.empty()) continue;
    const std::string spelled = textSpelling(upper);
    if (spelled.empty()) continue;
    const std::string* best = &keys.front();
    int bestCount = tagCount(upper, *best);
    for (const std::string& key : keys) {
      const int count = tagCount(upper, key);
      // Only a strictly higher count replaces best, so ties keep the earliest entry in order_.
      if (count > bestCount) {
        best = &key;
        bestCount = count;
      }
    }
    std::string meaning = MeaningOf(*best, spelled, textSpelling, 0, commonWord);
    if (meaning.empty()) {
      // leftOut may be null, and then nothing is counted.
      if (leftOut) ++*leftOut;
      continue;
    }
    lines.push_back({spelled, std::move(meaning)});
  }
  // The lines are sorted by the text's spelling, which can order differently from the upper-cased
  // map keys.
  std::sort(lines.begin(), lines.end(), [](const NameLine& a, const NameLine& b) { return a.name < b.name; });
  return lines;
}

}  // namespace vl::import

#include "import/strongs_names.h"

#include <algorithm>
#include <set>

#include "import/markup.h"

namespace vl::import {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

std::string_view Trim(std::string_view s, std::string_view chars = " \t\r\n") {
  const std::size_t b = s.find_first_not_of(chars);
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
  return raw.substr(open + 5, (close == std::string_view::npos ? raw.size() : close) - open - 5);
}

// Plain text of markup, with the text of italic segments collected.
struct Plain {
  std::string text;
  std::vector<std::string> italics;
  std::vector<std::string> refs;  // shown texts of <ref>
};

Plain PlainOf(std::string_view markup) {
  Plain p;
  MarkupScanner scanner(markup);
  MarkupToken token;
  int italic = 0;
  bool inRef = false;
  while (scanner.Next(token)) {
    using Kind = MarkupToken::Kind;
    if (token.kind == Kind::Text) {
      std::string decoded;
      AppendDecoded(decoded, token.body);
      p.text += decoded;
      if (italic > 0) p.italics.back() += decoded;
      if (inRef) p.refs.back() += decoded;
    } else if (token.name == "hi") {
      if (token.kind == Kind::Open && Attribute(token.body, "rend") == "italic") {
        ++italic;
        if (italic == 1) p.italics.emplace_back();
      } else if (token.kind == Kind::Open) {
        if (italic > 0) ++italic;
      } else if (token.kind == Kind::Close && italic > 0) {
        --italic;
      }
    } else if (token.name == "ref") {
      if (token.kind == Kind::Open) {
        inRef = true;
        p.refs.emplace_back();
      } else if (token.kind == Kind::Close) {
        inRef = false;
      }
    } else if (token.kind == Kind::Empty && token.name == "lb") {
      p.text += ' ';
    }
  }
  return p;
}

// 'H58', 'G435' from a reference's shown text ('H058', 'G0435').
std::string PointerOf(std::string_view shown) {
  shown = Trim(shown, " {}");
  if (shown.size() < 2 || (shown[0] != 'H' && shown[0] != 'G')) return {};
  std::string_view digits = shown.substr(1);
  while (digits.size() > 1 && digits[0] == '0') digits.remove_prefix(1);
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
  return std::string(1, shown[0]) + std::string(digits);
}

std::vector<std::string> PointersOf(const Plain& p) {
  std::vector<std::string> out;
  for (const std::string& r : p.refs) {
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
    if (word.size() > 1 && IsUpper(word[0]) && std::any_of(word.begin(), word.end(), IsLower)) names.push_back(word);
    word.clear();
  };
  for (char c : rendering) {
    if (IsUpper(c) || IsLower(c) || (c == '-' && !word.empty())) word += c;
    else if (c == '{' || c == '}') continue;
    else flush();
  }
  flush();
}

// The last ";"-clause of a text, trimmed.
std::string_view LastClause(std::string_view s) {
  s = Trim(s, " ;,.:\t\r\n");
  const std::size_t semi = s.rfind(';');
  return semi == std::string_view::npos ? s : Trim(s.substr(semi + 1));
}

std::string FirstClause(std::string_view s) {
  s = Trim(s);
  int depth = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '(') ++depth;
    else if (s[i] == ')') --depth;
    else if ((s[i] == ';' || s[i] == ':') && depth == 0) return std::string(Trim(s.substr(0, i)));
  }
  return std::string(s);
}

bool ContainsAny(std::string_view text, const std::vector<std::string>& parts) {
  return std::any_of(parts.begin(), parts.end(), [&](const std::string& p) {
    const std::string_view t = Trim(p, " {};");
    return !t.empty() && text.find(t) != std::string_view::npos;
  });
}

}  // namespace

std::string CleanMeaning(std::string_view text) {
  std::string s;
  for (char c : text) {
    if (c == '{' || c == '}') continue;
    s += (c == ',') ? ';' : c;
  }
  s = CollapseSpaces(s);
  // Parenthesised pointers such as '(larger than G3037)' say nothing here.
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '(') {
      const std::size_t close = s.find(')', i);
      if (close != std::string::npos) {
        const std::string_view inner(s.data() + i, close - i);
        bool pointer = false;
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
  std::string_view t = Trim(out, " ;:.-\t");
  std::string result(t);
  if (std::count(result.begin(), result.end(), '(') != std::count(result.begin(), result.end(), ')')) {
    result.erase(std::remove_if(result.begin(), result.end(), [](char c) { return c == '(' || c == ')'; }), result.end());
  }
  if (result.size() > 80) return {};
  return result;
}

StrongsEntry ParseHebrewEntry(std::string_view raw) {
  StrongsEntry entry;
  const std::string_view def = DefOf(raw);
  const Plain whole = PlainOf(def);
  entry.pointers = PointersOf(whole);
  if (!whole.italics.empty()) entry.primary = CleanMeaning(whole.italics.front());
  const std::size_t lastBreak = def.rfind("<lb/>");
  const std::string_view before = lastBreak == std::string_view::npos ? std::string_view{} : def.substr(0, lastBreak);
  const std::string_view after = lastBreak == std::string_view::npos ? def : def.substr(lastBreak + 5);
  const Plain tail = PlainOf(after);
  if (tail.italics.empty()) return entry;
  const std::string first = WithoutBraces(Trim(tail.italics.front()));
  // A name entry: what follows the last line break opens with the name.
  if (first.empty() || !IsUpper(first[0]) || Trim(tail.text).find(Trim(tail.italics.front())) != 0) return entry;
  AddRenderedNames(first, entry.names);
  const std::size_t dash = tail.text.rfind(" - ");
  if (dash != std::string::npos) AddRenderedNames(std::string_view(tail.text).substr(dash + 3), entry.names);
  // The meaning: the last clause before the name, when it is written in italics.
  const std::size_t prevBreak = before.rfind("<lb/>");
  const Plain head = PlainOf(prevBreak == std::string_view::npos ? before : before.substr(prevBreak + 5));
  const std::string_view clause = LastClause(head.text);
  if (!clause.empty() && ContainsAny(clause, head.italics)) entry.meaning = CleanMeaning(clause);
  return entry;
}

StrongsEntry ParseGreekEntry(std::string_view raw) {
  StrongsEntry entry;
  const std::string_view def = DefOf(raw);
  const Plain whole = PlainOf(def);
  entry.pointers = PointersOf(whole);
  const std::size_t origEnd = def.find("</orig>");
  const Plain body = PlainOf(origEnd == std::string_view::npos ? def : def.substr(origEnd + 7));
  std::string_view text = Trim(body.text);
  const std::size_t renderAt = text.find(":--");
  const std::string_view sense = renderAt == std::string_view::npos ? text : Trim(text.substr(0, renderAt));
  entry.primary = CleanMeaning(FirstClause(sense));
  if (renderAt == std::string_view::npos) return entry;
  // The name clause: 'Andreas, an Israelite', 'Joannes (i.e. Jochanan), the name of ...'.
  std::size_t nameAt = std::string_view::npos;
  int depth = 0;
  for (std::size_t i = 0; i <= sense.size(); ++i) {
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
      if (e < sense.size() && (sense[e] == ',' || sense[e] == ' ')) {
        nameAt = k;
        break;
      }
    }
  }
  const bool asAName = sense.find("as a name") != std::string_view::npos;
  if (nameAt == std::string_view::npos && !asAName) return entry;
  AddRenderedNames(text.substr(renderAt + 3), entry.names);
  if (entry.names.empty()) return entry;
  if (nameAt != std::string_view::npos && nameAt > 0) {
    entry.meaning = CleanMeaning(LastClause(sense.substr(0, nameAt)));
  } else if (asAName) {
    const std::size_t at = sense.find("as a name");
    entry.meaning = CleanMeaning(LastClause(sense.substr(0, at)));
  }
  return entry;
}

void NamesBuilder::AddHebrew(std::string_view number, std::string_view raw) {
  std::string key = PointerOf(std::string("H") + std::string(Trim(number)));
  if (key.empty()) return;
  entries_[key] = ParseHebrewEntry(raw);
  order_.push_back(key);
}

void NamesBuilder::AddGreek(std::string_view number, std::string_view raw) {
  std::string key = PointerOf(std::string("G") + std::string(Trim(number)));
  if (key.empty()) return;
  entries_[key] = ParseGreekEntry(raw);
  order_.push_back(key);
}

std::string NamesBuilder::MeaningOf(const std::string& pointer, int depth) const {
  const auto it = entries_.find(pointer);
  if (it == entries_.end() || depth > 3) return {};
  const StrongsEntry& e = it->second;
  if (!e.meaning.empty()) return e.meaning;
  if (!e.primary.empty() && e.names.empty()) return e.primary;
  for (const std::string& p : e.pointers) {
    std::string m = MeaningOf(p, depth + 1);
    if (!m.empty()) return m;
  }
  return {};
}

std::vector<NameLine> NamesBuilder::Build(
    const std::function<std::string(const std::string& upperName)>& textSpelling) const {
  std::vector<NameLine> lines;
  std::set<std::string> seen;
  for (const std::string& key : order_) {
    const StrongsEntry& e = entries_.at(key);
    if (e.names.empty()) continue;
    std::string meaning = e.meaning;
    for (std::size_t p = 0; meaning.empty() && p < e.pointers.size(); ++p) meaning = MeaningOf(e.pointers[p], 1);
    if (meaning.empty()) continue;
    for (const std::string& name : e.names) {
      std::string upper;
      for (char c : name) {
        if (c == '-' || c == '\'') continue;
        upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
      }
      if (upper.empty() || seen.count(upper)) continue;
      const std::string spelled = textSpelling(upper);
      if (spelled.empty()) continue;
      seen.insert(upper);
      lines.push_back({spelled, meaning});
    }
  }
  std::sort(lines.begin(), lines.end(), [](const NameLine& a, const NameLine& b) { return a.name < b.name; });
  return lines;
}

}  // namespace vl::import

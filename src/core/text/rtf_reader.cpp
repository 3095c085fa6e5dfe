#include "core/text/rtf_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "core/text/code_page.h"
#include "core/text/lines.h"
#include "core/text/strings.h"

namespace vl {
namespace {

constexpr std::size_t kMostNesting = 1000;  // deeper groups share one format
constexpr std::size_t kLongestWord = 32;
constexpr long kLargestParameter = 1'000'000'000;

// Groups whose content is never shown.
constexpr auto kHiddenDestinations = std::to_array<std::string_view>(
    {"fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer",
     "footerl", "footerr", "footerf", "object", "listtable", "listoverridetable", "rsidtbl", "generator",
     "xmlnstbl", "themedata", "colorschememapping", "latentstyles", "datastore", "fldinst", "filetbl", "revtbl",
     "footnote", "annotation", "nonshppict", "shpinst"});

// Control words that end a line of the text.
constexpr auto kLineBreakWords = std::to_array<std::string_view>({"par", "line", "sect", "page"});

// Control words that stand for one code-page character.
struct NamedCharacter {
  std::string_view word;
  char byte;
};
constexpr auto kNamedCharacters = std::to_array<NamedCharacter>({
    {"emdash", '\x97'}, {"endash", '\x96'}, {"bullet", '\x95'}, {"lquote", '\x91'}, {"rquote", '\x92'},
    {"ldblquote", '\x93'}, {"rdblquote", '\x94'}, {"emspace", ' '}, {"enspace", ' '}, {"qmspace", ' '},
});

struct Format {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  double pointSize = 0;
};

bool HasFormat(const TextRun& run, const Format& f) {
  return run.bold == f.bold && run.italic == f.italic && run.underline == f.underline && run.pointSize == f.pointSize;
}

struct GroupState {
  Format format;
  long unicodeFallback = 1;  // characters after \uN that stand in for it
  bool hidden = false;
};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Positions past a page's width, and more cells than a page holds, are a
// damaged file's; they are cut to these.
constexpr long kLargestPosition = 31680;  // 22 inches in twips
constexpr std::size_t kMostCellStops = 64;

class RtfParser {
 public:
  explicit RtfParser(std::string_view content) : in_(content) {}

  RichText Parse() {
    while (pos_ < in_.size()) {
      const char c = in_[pos_++];
      if (c == '{') {
        OpenGroup();
      } else if (c == '}') {
        CloseGroup();
      } else if (c == '\\') {
        ReadControl();
      } else if (c != '\r' && c != '\n') {
        if (!TakeFallback()) Emit(std::string_view(&c, 1));
      }
    }
    // cellStops_ is a set, so the stops come out sorted and each appears once.
    out_.cellStops.assign(cellStops_.begin(), cellStops_.end());
    return std::move(out_);
  }

 private:
  void OpenGroup() {
    fallbackLeft_ = 0;
    // Past kMostNesting, braces are only counted. The groups inside change state_ directly, and
    // their closing braces pop nothing.
    if (stack_.size() >= kMostNesting) {
      ++nestingOverflow_;
      return;
    }
    stack_.push_back(state_);
  }

  // A closing brace without its opening one is ignored.
  void CloseGroup() {
    fallbackLeft_ = 0;
    if (nestingOverflow_ > 0) {
      --nestingOverflow_;
    } else if (!stack_.empty()) {
      // Restores the state from when the group opened, undoing formats and the hidden flag set
      // inside it.
      state_ = stack_.back();
      stack_.pop_back();
    }
  }

  // The characters after \uN that a reader without Unicode would show.
  bool TakeFallback() {
    if (fallbackLeft_ <= 0) return false;
    --fallbackLeft_;
    return true;
  }

  void ReadControl() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (IsLetter(c)) {
      ReadControlWord();
    } else if (c == '\'') {
      ++pos_;
      ReadHexCharacter();
    } else {
      ++pos_;
      // A control symbol counts as one fallback character.
      if (!TakeFallback()) ControlSymbol(c);
    }
  }

  void ReadControlWord() {
    const std::size_t start = pos_;
    while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
    // A word longer than kLongestWord is cut only for comparison; pos_ has already moved past all
    // its letters.
    const std::string_view word = in_.substr(start, std::min(pos_ - start, kLongestWord));
    std::optional<long> parameter;
    const bool negative = pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1]);
    if (negative) ++pos_;
    if (pos_ < in_.size() && IsDigit(in_[pos_])) {
      long value = 0;
      for (; pos_ < in_.size() && IsDigit(in_[pos_]); ++pos_) {
        // Once value reaches kLargestParameter, further digits are consumed but no longer added.
        if (value < kLargestParameter) value = value * 10 + (in_[pos_] - '0');
      }
      parameter = negative ? -value : value;
    }
    // One space after a control word delimits it and is not text.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    if (word == "bin") {  // raw bytes follow, whatever they look like
      // With no parameter, or a negative one, \bin skips nothing.
      pos_ += std::min(in_.size() - pos_, static_cast<std::size_t>(std::max(parameter.value_or(0), 0L)));
      return;
    }
    if (!TakeFallback()) ControlWord(word, parameter);
  }

  void ReadHexCharacter() {
    int value = 0;
    int digits = 0;
    // \'hh takes at most two hex digits. A single digit gives its own value, and no digit emits
    // nothing.
    for (; digits < 2 && pos_ < in_.size() && HexValue(in_[pos_]) >= 0; ++digits, ++pos_) {
      value = value * 16 + HexValue(in_[pos_]);
    }
    if (digits == 0 || TakeFallback()) return;
    const char byte = static_cast<char>(value);
    Emit(std::string_view(&byte, 1));
  }

  void ControlSymbol(char c) {
    switch (c) {
      case '\\':
      case '{':
      case '}': Emit(std::string_view(&c, 1)); break;
      case '~': Emit("\xA0"); break;
      case '_': Emit("-"); break;
      // The rest of a group opened with \* is hidden.
      case '*': state_.hidden = true; break;
      case '\r':
      case '\n': Emit(kLineBreak); break;
      default: break;  // optional hyphen and the like show nothing
    }
  }

  void ControlWord(std::string_view word, std::optional<long> parameter) {
    const bool on = parameter.value_or(1) != 0;
    if (Contains(kLineBreakWords, word)) {
      Emit(kLineBreak);
    } else if (word == "tab") {
      Emit("\t");
    } else if (word == "cell") {
      // A \cell becomes tabs only when more text follows. It is counted here, written by Emit
      // before the next visible text, and dropped by \row, so a row's last cell adds no tab.
      if (!state_.hidden) ++pendingCellTabs_;
    } else if (word == "row") {
      pendingCellTabs_ = 0;
      Emit(kLineBreak);
    } else if (word == "trowd") {
      cellGap_ = 0;
    } else if (word == "trgaph") {
      // The gap is added to the \cellx stops that follow it until the next \trowd resets it.
      cellGap_ = std::clamp(parameter.value_or(0), 0L, kLargestPosition);
    } else if (word == "cellx" && parameter && *parameter > 0 && cellStops_.size() < kMostCellStops) {
      // A cell's text begins where the cell before it ends, past the gap.
      cellStops_.insert(std::min(*parameter, kLargestPosition) + cellGap_);
    } else if (word == "b") {
      state_.format.bold = on;
    } else if (word == "i") {
      state_.format.italic = on;
    } else if (word == "ul") {
      state_.format.underline = on;
    } else if (word == "ulnone") {
      state_.format.underline = false;
    } else if (word == "plain") {
      state_.format = Format{};
    } else if (word == "fs") {
      // \fs counts half points, so \fs24 is 12 points. A missing or non-positive parameter gives
      // 0.
      state_.format.pointSize = parameter.value_or(0) > 0 ? static_cast<double>(*parameter) / 2 : 0;
    } else if (word == "uc") {
      state_.unicodeFallback = std::max(parameter.value_or(1), 0L);
    } else if (word == "u" && parameter) {
      UnicodeCharacter(*parameter);
    } else if (Contains(kHiddenDestinations, word)) {
      state_.hidden = true;
    } else {
      for (const NamedCharacter& named : kNamedCharacters) {
        // A word matching no entry emits nothing, so unknown control words are ignored.
        if (word == named.word) Emit(std::string_view(&named.byte, 1));
      }
    }
  }

  // \uN writes a signed 16-bit number; the code page stands in for it.
  void UnicodeCharacter(long value) {
    if (value < 0) value += 65536;
    if (value >= 0 && value <= 0x10FFFF) {
      const char byte = cp1252::FromUnicode(static_cast<char32_t>(value));
      Emit(std::string_view(&byte, 1));
    }
    // Set after emitting, so the next unicodeFallback characters, symbols or words are swallowed.
    fallbackLeft_ = state_.unicodeFallback;
  }

  void Emit(std::string_view bytes) {
    if (state_.hidden) return;
    if (pendingCellTabs_ > 0) {
      const std::string tabs(pendingCellTabs_, '\t');
      pendingCellTabs_ = 0;
      Append(tabs);
    }
    Append(bytes);
  }

  void Append(std::string_view bytes) {
    const Format& f = state_.format;
    std::vector<TextRun>& runs = out_.runs;
    // Text in the same format extends the last run. A new format starts a run at the text's
    // current end.
    if (!runs.empty() && HasFormat(runs.back(), f)) {
      runs.back().length += bytes.size();
    } else {
      runs.push_back({out_.text.size(), bytes.size(), f.bold, f.italic, f.underline, f.pointSize});
    }
    out_.text += bytes;
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  GroupState state_;
  std::vector<GroupState> stack_;
  std::size_t nestingOverflow_ = 0;
  long fallbackLeft_ = 0;
  std::size_t pendingCellTabs_ = 0;
  long cellGap_ = 0;
  std::set<long> cellStops_;
  RichText out_;
};

}  // namespace

bool LooksLikeRtf(std::string_view content) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // A UTF-8 byte order mark and leading whitespace may come before "{\rtf".
  if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
  const std::size_t start = content.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && content.substr(start).starts_with("{\\rtf");
}

RichText ReadRtf(std::string_view content) { return RtfParser(content).Parse(); }

RichText PlainRichText(std::string_view content) {
  RichText rich;
  rich.text.reserve(content.size());
  // Any line end becomes the CR LF of the view's text.
  LineSplitter lines(content, LineEnds::kAnyBreak);
  for (std::string_view line; lines.Next(line);) {
    rich.text += line;
    // Position past the line's end means the line had a line end. A last line without one gets no
    // kLineBreak.
    if (lines.Position() > static_cast<std::size_t>(line.data() - content.data()) + line.size()) rich.text += kLineBreak;
  }
  // One run in the default format covers the whole text; empty text has no runs.
  if (!rich.text.empty()) rich.runs.push_back({0, rich.text.size()});
  return rich;
}

RichText RichTextInUtf8(const RichText& rich) {
  RichText out;
  out.cellStops = rich.cellStops;
  // UTF-8 offset of each code-page offset, one past the end included.
  std::vector<std::size_t> at;
  at.reserve(rich.text.size() + 1);
  // Each code-page byte is converted alone, so at[i] is the UTF-8 offset of byte i.
  for (const char c : rich.text) {
    at.push_back(out.text.size());
    out.text += cp1252::ToUtf8(std::string_view(&c, 1));
  }
  at.push_back(out.text.size());
  for (TextRun run : rich.runs) {
    // A run reaching past the text is clamped to its end before its offsets are mapped.
    const std::size_t end = std::min(run.start + run.length, rich.text.size());
    run.start = at[std::min(run.start, rich.text.size())];
    run.length = at[end] - run.start;
    out.runs.push_back(run);
  }
  return out;
}

}  // namespace vl

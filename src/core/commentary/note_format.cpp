/*
 * Converts notes between CommentaryNote and their line-based text form. FormatNotes writes that
 * form; ParseNotes reads it back through NoteParser, which builds notes line by line. Verse keys
 * and ranges have their own parse and format functions, shared by the "@" lines and the "{r ...}"
 * marks. When writing, each span's styles are compared with the previous span's, and only the tags
 * that change are closed and reopened. Tags nest with link outermost, then bold, then italic, so
 * the parser, which only sets and clears flags, reads back the same runs. A parse error throws
 * AppError naming the file and the line.
 */
#include "core/commentary/note_format.h"

#include <charconv>

#include "core/text/app_error.h"
#include "core/text/lines.h"

namespace vl {
namespace {

constexpr int kMostChapters = 255;
constexpr int kMostVerses = 999;

// The whole text must be a number from 0 to most: "12" passes, but "12a", "" and, with most 255,
// "300" fail.
bool ParseNumber(std::string_view text, int most, int& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && stop == end && value >= 0 && value <= most;
}

// Without a dash, substr(0, npos) is the whole text and gives a single verse. An extra dash fails
// the second key: in "43.3.16-43.3.18-x", "18-x" is no number.
std::optional<VerseRange> ParseRange(std::string_view text) {
  const std::size_t dash = text.find('-');
  const auto first = ParseVerseKeyText(text.substr(0, dash));
  if (!first) return std::nullopt;
  if (dash == std::string_view::npos) return VerseRange::Single(*first);
  const auto last = ParseVerseKeyText(text.substr(dash + 1));
  if (!last || *last < *first) return std::nullopt;
  return VerseRange{*first, *last};
}

// The styles a run has, outermost first, so that tags nest.
struct Style {
  int link = -1;
  bool bold = false;
  bool italic = false;
};

// Only '{' is doubled; a lone '}' outside a tag is plain text to the parser.
void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    out += c;
    if (c == '{') out += '{';
  }
}

// A link change also closes bold and italic, and a bold change also closes italic, so inner tags
// never straddle outer ones. From {link 0, bold} to {link 1, bold}, this writes "{/b}{/r}".
void CloseStyle(std::string& out, const Style& from, const Style& to) {
  const bool linkChanges = from.link != to.link;
  const bool boldChanges = linkChanges || from.bold != to.bold;
  if (from.italic && (boldChanges || !to.italic)) out += "{/i}";
  if (from.bold && boldChanges) out += "{/b}";
  if (from.link >= 0 && linkChanges) out += "{/r}";
}

// This mirrors CloseStyle, outermost first; in the same example it then writes "{r ...}{b}".
// span.link must index note.links.
void OpenStyle(std::string& out, const Style& from, const Style& to, const CommentaryNote& note) {
  const bool linkChanges = from.link != to.link;
  const bool boldChanges = linkChanges || from.bold != to.bold;
  if (to.link >= 0 && linkChanges) {
    out += "{r " + FormatVerseRanges(note.links[static_cast<std::size_t>(to.link)].targets) + "}";
  }
  if (to.bold && boldChanges) out += "{b}";
  if (to.italic && (boldChanges || !from.italic)) out += "{i}";
}

// The inverse of the kinds that Line accepts.
std::string KindText(const NoteParagraph& paragraph) {
  switch (paragraph.kind) {
    case ParagraphKind::Heading: return "h";
    case ParagraphKind::Item: return "l" + std::to_string(paragraph.level);
    case ParagraphKind::Text: break;
  }
  return "p";
}

class NoteParser {
 public:
  // where_ is held by reference, so the string must outlive the parser.
  explicit NoteParser(const std::string& where) : where_(where) {}

  // Empty lines are skipped but still counted, so error messages give the file's own line numbers.
  std::vector<CommentaryNote> Parse(std::string_view text) {
    LineSplitter lines(text, LineEnds::kAnyBreak);
    for (std::string_view line; lines.Next(line);) {
      ++line_;
      if (!line.empty()) Line(line);
    }
    // Moving notes_ out leaves it empty; a second call would start a new list while the line count
    // kept running.
    return std::move(notes_);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw AppError(err::BadFileNameOrNumber,
                   "The commentary file " + where_ + " is damaged: line " + std::to_string(line_) + " " + what);
  }

  void Line(std::string_view line) {
    if (line.front() == '@') {
      // A note line is "@ " followed by one range; "@" alone or "@43.3.16" fails. Each such line
      // starts a note, and later paragraphs go to the last note.
      const auto range = line.size() > 2 && line[1] == ' ' ? ParseRange(line.substr(2)) : std::nullopt;
      if (!range) Fail("names no verses");
      notes_.push_back({*range, {}, {}});
      return;
    }
    if (notes_.empty()) Fail("comes before any note");
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) Fail("has no text");
    NoteParagraph paragraph;
    const std::string_view kind = line.substr(0, blank);
    // Accepted kinds are "h", "p" and "l1" to "l9". "l0" and "l10" fall through to the
    // unknown-kind error.
    if (kind == "h") {
      paragraph.kind = ParagraphKind::Heading;
    } else if (kind.size() > 1 && kind[0] == 'l' && ParseNumber(kind.substr(1), 9, paragraph.level) &&
               paragraph.level > 0) {
      paragraph.kind = ParagraphKind::Item;
    } else if (kind != "p") {
      Fail("is of no known kind");
    }
    // "p " with nothing after it gives a paragraph with no spans.
    Spans(line.substr(blank + 1), paragraph);
    notes_.back().paragraphs.push_back(std::move(paragraph));
  }

  // Characters collect in run until a tag. Each tag first flushes run with the styles in force
  // before the tag. The style starts plain on every line, so tags left open at the end of a line
  // do not carry over.
  void Spans(std::string_view text, NoteParagraph& paragraph) {
    CommentaryNote& note = notes_.back();
    Style style;
    std::string run;
    auto flush = [&] {
      if (!run.empty()) paragraph.spans.push_back({std::move(run), style.italic, style.bold, style.link});
      run.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '{') {
        run += text[i];
        continue;
      }
      if (i + 1 < text.size() && text[i + 1] == '{') {
        run += '{';
        ++i;
        continue;
      }
      // A tag runs up to the next '}', so it cannot contain one: "{r 45.5.8}" gives the tag "r
      // 45.5.8".
      const std::size_t close = text.find('}', i);
      if (close == std::string_view::npos) Fail("has an unclosed '{'");
      const std::string_view tag = text.substr(i + 1, close - i - 1);
      i = close;
      flush();
      if (tag == "i" || tag == "/i") {
        style.italic = tag == "i";
      } else if (tag == "b" || tag == "/b") {
        style.bold = tag == "b";
      } else if (tag == "/r") {
        style.link = -1;
      } else if (tag.size() > 2 && tag.substr(0, 2) == "r ") {
        // Each "{r ...}" adds a new link, even for targets already cited. A second one before
        // "{/r}" simply replaces the current link.
        auto targets = ParseVerseRanges(tag.substr(2));
        if (!targets) Fail("cites a reference it cannot read");
        style.link = static_cast<int>(note.links.size());
        note.links.push_back({std::move(*targets)});
      } else {
        Fail("has an unknown mark {" + std::string(tag) + "}");
      }
    }
    flush();
  }

  const std::string& where_;
  int line_ = 0;
  std::vector<CommentaryNote> notes_;
};

}  // namespace

std::optional<VerseKey> ParseVerseKeyText(std::string_view text) {
  const std::size_t dot1 = text.find('.');
  const std::size_t dot2 = dot1 == std::string_view::npos ? dot1 : text.find('.', dot1 + 1);
  if (dot2 == std::string_view::npos) return std::nullopt;
  VerseKey key;
  if (!ParseNumber(text.substr(0, dot1), kCanonBooks, key.book) || key.book < 1 ||
      !ParseNumber(text.substr(dot1 + 1, dot2 - dot1 - 1), kMostChapters, key.chapter) ||
      !ParseNumber(text.substr(dot2 + 1), kMostVerses, key.verse) || (key.chapter == 0 && key.verse != 0)) {
    return std::nullopt;
  }
  return key;
}

std::string FormatVerseKey(const VerseKey& key) {
  return std::to_string(key.book) + "." + std::to_string(key.chapter) + "." + std::to_string(key.verse);
}

// Ranges are split at ';' one at a time. Any bad piece fails the whole text, including the empty
// piece after a trailing ';' in "43.3.16;".
std::optional<std::vector<VerseRange>> ParseVerseRanges(std::string_view text) {
  std::vector<VerseRange> ranges;
  while (true) {
    const std::size_t semicolon = text.find(';');
    const auto range = ParseRange(text.substr(0, semicolon));
    if (!range) return std::nullopt;
    ranges.push_back(*range);
    if (semicolon == std::string_view::npos) return ranges;
    text.remove_prefix(semicolon + 1);
  }
}

std::string FormatVerseRanges(const std::vector<VerseRange>& ranges) {
  std::string out;
  for (const VerseRange& range : ranges) {
    if (!out.empty()) out += ';';
    out += FormatVerseKey(range.first);
    // A single-verse range is written without a dash, as ParseRange reads it.
    if (!range.IsSingle()) out += "-" + FormatVerseKey(range.last);
  }
  return out;
}

std::string FormatNotes(const std::vector<CommentaryNote>& notes) {
  std::string out;
  for (const CommentaryNote& note : notes) {
    out += "@ " + FormatVerseRanges({note.range}) + "\n";
    for (const NoteParagraph& paragraph : note.paragraphs) {
      out += KindText(paragraph) + " ";
      Style shown;
      for (const NoteSpan& span : paragraph.spans) {
        const Style next{span.link, span.bold, span.italic};
        CloseStyle(out, shown, next);
        OpenStyle(out, shown, next, note);
        shown = next;
        AppendEscaped(out, span.text);
      }
      // Closing every tag at the end of the paragraph matches the parser's plain start on each
      // line.
      CloseStyle(out, shown, Style{});
      out += '\n';
    }
  }
  return out;
}

std::vector<CommentaryNote> ParseNotes(std::string_view text, const std::string& where) {
  return NoteParser(where).Parse(text);
}

std::string NotePlainText(const CommentaryNote& note) {
  std::string out;
  for (const NoteParagraph& paragraph : note.paragraphs) {
    if (!out.empty()) out += '\n';
    // Items are indented by level times two blanks: level 2 gives four.
    if (paragraph.kind == ParagraphKind::Item) out.append(static_cast<std::size_t>(paragraph.level) * 2, ' ');
    for (const NoteSpan& span : paragraph.spans) out += span.text;
  }
  return out;
}

}  // namespace vl

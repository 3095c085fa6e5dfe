/*
 * Writes the notes store out as one JSON object per line and reads such a file back in.
 * ExportNotes emits a header, every bookmark, highlight and note in that order, and an end line
 * holding their count. ImportNotes first parses and checks the whole file with ParseFile, so a
 * refusal comes before the store is touched. It then merges each record through the Merge
 * overloads inside the store's AllOrNothing, tallying the outcome in an ImportRun whose report
 * Summary turns into one sentence. Every refusal is an AppError that names the line at fault.
 */
#include "core/notes/notes_exchange.h"

#include <nlohmann/json.hpp>

#include <set>
#include <variant>
#include <vector>

#include "core/canon/reference_text.h"
#include "core/files/data_files.h"
#include "core/files/safe_write.h"
#include "core/notes/notes_store.h"
#include "core/text/app_error.h"
#include "core/text/lines.h"

namespace vl {
namespace {

// Keys stay in the order written, the reference first.
using Json = nlohmann::ordered_json;

constexpr std::string_view kFormat = "versalume-notes";
constexpr int kFormatVersion = 1;

using Record = std::variant<Bookmark, Highlight, Note>;

// An indent of -1 writes the object on one line, and newlines inside text are escaped, so each
// record is exactly one line of the file.
std::string Line(const Json& object) {
  // Replaces what is not UTF-8 rather than failing a whole export over it.
  return object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

// A refusal naming the line, counted from 1.
[[noreturn]] void Refuse(std::size_t line, const std::string& why) {
  throw AppError(err::BadFileNameOrNumber, "Line " + std::to_string(line) + " of the notes file: " + why);
}

// Refuses a missing or non-string field; an empty string is accepted here and left to the caller.
std::string TextField(const Json& object, const char* name, std::size_t line) {
  const auto it = object.find(name);
  if (it == object.end() || !it->is_string()) Refuse(line, std::string("\"") + name + "\" is missing or not text");
  return it->get<std::string>();
}

// Whether text is a time as the export writes one: 2026-12-13T09:55:12Z.
bool IsTimestamp(std::string_view text) {
  // Every 'd' must be a digit and every other character must match the shape exactly. The
  // two-digit fields are then range-checked: month 1 to 12, day 1 to 31, hour up to 23, minute up
  // to 59 and second up to 60. The day is not checked against its month, so '2026-02-31T00:00:00Z'
  // passes, while month 13 fails.
  constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:ddZ";
  if (text.size() != kShape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (kShape[i] == 'd' ? text[i] < '0' || text[i] > '9' : text[i] != kShape[i]) return false;
  }
  const auto number = [&](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
  return number(5) >= 1 && number(5) <= 12 && number(8) >= 1 && number(8) <= 31 && number(11) <= 23 &&
         number(14) <= 59 && number(17) <= 60;
}

std::string TimeField(const Json& object, const char* name, std::size_t line) {
  std::string text = TextField(object, name, line);
  if (!IsTimestamp(text)) {
    Refuse(line, std::string("\"") + name + "\" is not a time such as \"2026-12-13T09:55:12Z\"");
  }
  return text;
}

// Refuses text that ParseReferenceText cannot read as a verse or range.
VerseRange RangeField(const Json& object, const char* name, std::size_t line) {
  const std::string text = TextField(object, name, line);
  const auto range = ParseReferenceText(text);
  if (!range) Refuse(line, "'" + text + "' is not a reference such as 'John 3:16'");
  return *range;
}

// The keys are tried in the order bookmark, highlight, note, so an object holding both 'bookmark'
// and 'note' is read as a bookmark. Any other keys are ignored.
Record ParseRecord(const Json& object, std::size_t line) {
  if (object.contains("bookmark")) {
    return Bookmark{RangeField(object, "bookmark", line), TextField(object, "folder", line),
                    TimeField(object, "created", line)};
  }
  if (object.contains("highlight")) {
    const VerseRange range = RangeField(object, "highlight", line);
    const auto colour = object.find("colour");
    if (!range.IsSingle()) Refuse(line, "a highlight is on one verse");
    // Colour 0 is refused here, even though SetHighlight takes it as clearing, so an import can
    // only add or change colours.
    if (colour == object.end() || !colour->is_number_integer() || *colour < 1 || *colour > kHighlightColours) {
      Refuse(line, "\"colour\" must be a number from 1 to " + std::to_string(kHighlightColours));
    }
    return Highlight{range.first, colour->get<int>()};
  }
  if (object.contains("note")) {
    Note note{RangeField(object, "note", line), TextField(object, "text", line), TimeField(object, "created", line),
              TimeField(object, "modified", line)};
    // An empty text is refused, since SaveNote would take an empty text as deleting the note.
    if (note.text.empty()) Refuse(line, "the note has no text");
    if (note.text.size() > kMostNoteBytes) {
      Refuse(line, "the note holds " + std::to_string(note.text.size()) + " bytes, more than a note may (1 MB)");
    }
    return note;
  }
  Refuse(line, "not a bookmark, highlight or note");
}

// A record's line at most: a note of kMostNoteBytes with every character
// escaped as \uXXXX, and room for its reference and times. A longer line is
// refused unread rather than parsed into memory many times its size.
constexpr std::size_t kMostLineBytes = 6 * kMostNoteBytes + 4096;

Json ParseObject(std::string_view text, std::size_t line) {
  // The length is checked before parsing, so an oversized line never reaches the JSON parser.
  if (text.size() > kMostLineBytes) {
    Refuse(line, "the line holds " + std::to_string(text.size()) + " bytes, more than any record may (a note at most 1 MB)");
  }
  // Called with exceptions off, the parser marks bad JSON as discarded instead of throwing; valid
  // JSON that is not an object, such as an array, is refused too.
  Json object = Json::parse(text, nullptr, false);
  if (object.is_discarded() || !object.is_object()) Refuse(line, "not a complete record (the file is damaged)");
  return object;
}

// Example: a header, three records and {"end":3} make 5 lines. Records are read at i = 1 to 3, and
// at i = 4 the count 3 equals the records read and no line follows. A file with no end line is
// refused one line past its last, because it was cut short.
std::vector<Record> ParseFile(std::string_view text) {
  const std::vector<std::string_view> lines = SplitLines(text, LineEnds::kAnyBreak);
  if (lines.empty()) Refuse(1, "the file is empty");
  const Json header = ParseObject(lines[0], 1);
  const auto format = header.find("format");
  const auto version = header.find("version");
  if (format == header.end() || *format != kFormat) Refuse(1, "not a notes file of this program");
  if (version == header.end() || *version != kFormatVersion) {
    Refuse(1, "a version of the file (" + (version == header.end() ? "none" : version->dump()) +
                  ") that this program does not read");
  }

  std::vector<Record> records;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::size_t line = i + 1;
    const Json object = ParseObject(lines[i], line);
    if (!object.contains("end")) {
      records.push_back(ParseRecord(object, line));
      continue;
    }
    const auto count = object["end"];
    // A negative or fractional count is not unsigned and is refused just like a wrong one.
    if (!count.is_number_unsigned() || count.get<std::size_t>() != records.size()) {
      Refuse(line, "the file holds " + std::to_string(records.size()) + " records where its last line counts " +
                       count.dump());
    }
    if (i + 1 != lines.size()) Refuse(line + 1, "there is more after the last line");
    return records;
  }
  Refuse(lines.size() + 1, "the file ends here, before its last line: it was cut short");
}

// One import: what it has done so far, and the verses it has coloured, each
// counted once however often the file colours it.
struct ImportRun {
  // The store the records are merged into.
  NotesStore& store;
  // The tallies returned by ImportNotes.
  NotesImportReport report;
  // A verse coloured twice by one file, say first 2 and then 3, is counted once and ends with the
  // last colour.
  std::set<VerseKey> coloured;
};

void Merge(ImportRun& run, const Bookmark& bookmark) {
  // AddBookmark returns false when the same range is already bookmarked; the existing folder and
  // time are kept.
  if (run.store.AddBookmark(bookmark)) {
    ++run.report.bookmarks;
  } else {
    ++run.report.alreadyThere;
  }
}

void Merge(ImportRun& run, const Highlight& highlight) {
  // A highlight equal to one already on that verse changes nothing; any other colour replaces the
  // old one.
  for (const Highlight& there : run.store.HighlightsInChapter(highlight.verse.book, highlight.verse.chapter)) {
    if (there == highlight) {
      ++run.report.alreadyThere;
      return;
    }
  }
  run.store.SetHighlight({highlight.verse}, highlight.colour);
  if (run.coloured.insert(highlight.verse).second) ++run.report.highlights;
}

// A different note on the same verses keeps its text, the imported one
// below it, so that neither is lost.
void Merge(ImportRun& run, const Note& note) {
  const std::optional<Note> there = run.store.NoteOn(note.range);
  if (!there) {
    // PutNote keeps the imported created and modified times.
    run.store.PutNote(note);
    ++run.report.notes;
  } else if (there->text == note.text || there->text.find(note.text) != std::string::npos) {
    ++run.report.alreadyThere;
  } else {
    // SaveNote keeps the stored note's created time and sets modified to now.
    run.store.SaveNote(note.range, there->text + "\n\n" + note.text);
    ++run.report.notesMerged;
  }
}

std::string Counted(int count, const char* one, const char* many) {
  // 1 gives '1 note', and both 0 and 2 take the plural, as in '2 notes'.
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string ExportNotes(const NotesStore& store) {
  // Records are counted as they are written, so the end line always matches the lines between it
  // and the header.
  std::string out = Line({{"format", kFormat}, {"version", kFormatVersion}});
  std::size_t count = 0;
  for (const Bookmark& b : store.Bookmarks()) {
    out += Line({{"bookmark", ReferenceText(b.range)}, {"folder", b.folder}, {"created", b.created}});
    ++count;
  }
  for (const Highlight& h : store.Highlights()) {
    out += Line({{"highlight", ReferenceText(h.verse)}, {"colour", h.colour}});
    ++count;
  }
  for (const Note& n : store.Notes()) {
    out += Line({{"note", ReferenceText(n.range)}, {"text", n.text}, {"created", n.created}, {"modified", n.modified}});
    ++count;
  }
  return out + Line({{"end", count}});
}

void ExportNotesToFile(const NotesStore& store, const std::string& path) {
  // ExportNotes builds the whole text in memory before anything is written.
  WriteFileReplacing(path, ExportNotes(store));
}

NotesImportReport ImportNotes(NotesStore& store, std::string_view text) {
  const std::vector<Record> records = ParseFile(text);
  // The report starts at zero for each import.
  ImportRun run{store, {}, {}};
  // Every merge runs inside one AllOrNothing, so a failure in the store during merging leaves none
  // of the file's records added.
  store.AllOrNothing([&] {
    for (const Record& record : records) {
      std::visit([&](const auto& r) { Merge(run, r); }, record);
    }
  });
  return run.report;
}

NotesImportReport ImportNotesFromFile(NotesStore& store, const std::string& path) {
  // ReadDataFile loads the whole file, which ImportNotes then checks before any change.
  return ImportNotes(store, ReadDataFile(path));
}

std::string NotesImportReport::Summary() const {
  std::vector<std::string> added;
  // Only nonzero counts are listed. With 2 bookmarks, 0 highlights, 3 notes and 4 already there,
  // the result is 'Added 2 bookmarks and 3 notes; 4 already there.', and with all counts zero it
  // is 'Added nothing.'
  if (bookmarks) added.push_back(Counted(bookmarks, "bookmark", "bookmarks"));
  if (highlights) added.push_back(Counted(highlights, "highlight", "highlights"));
  if (notes) added.push_back(Counted(notes, "note", "notes"));
  std::string summary = "Added ";
  if (added.empty()) summary += "nothing";
  for (std::size_t i = 0; i < added.size(); ++i) {
    if (i > 0) summary += i + 1 == added.size() ? " and " : ", ";
    summary += added[i];
  }
  if (notesMerged) summary += "; " + Counted(notesMerged, "note", "notes") + " added below a different note on the same verses";
  if (alreadyThere) summary += "; " + std::to_string(alreadyThere) + " already there";
  return summary + ".";
}

}  // namespace vl

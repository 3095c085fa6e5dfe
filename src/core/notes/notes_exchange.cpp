#include "core/notes/notes_exchange.h"

#include <nlohmann/json.hpp>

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

std::string Line(const Json& object) {
  // Replaces what is not UTF-8 rather than failing a whole export over it.
  return object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

// A refusal naming the line, counted from 1.
[[noreturn]] void Refuse(std::size_t line, const std::string& why) {
  throw AppError(err::BadFileNameOrNumber, "Line " + std::to_string(line) + " of the notes file: " + why);
}

std::string TextField(const Json& object, const char* name, std::size_t line) {
  const auto it = object.find(name);
  if (it == object.end() || !it->is_string()) Refuse(line, std::string("\"") + name + "\" is missing or not text");
  return it->get<std::string>();
}

VerseRange RangeField(const Json& object, const char* name, std::size_t line) {
  const std::string text = TextField(object, name, line);
  const auto range = ParseReferenceText(text);
  if (!range) Refuse(line, "'" + text + "' is not a reference such as 'John 3:16'");
  return *range;
}

Record ParseRecord(const Json& object, std::size_t line) {
  if (object.contains("bookmark")) {
    return Bookmark{RangeField(object, "bookmark", line), TextField(object, "folder", line),
                    TextField(object, "created", line)};
  }
  if (object.contains("highlight")) {
    const VerseRange range = RangeField(object, "highlight", line);
    const auto colour = object.find("colour");
    if (!range.IsSingle()) Refuse(line, "a highlight is on one verse");
    if (colour == object.end() || !colour->is_number_integer() || *colour < 1 || *colour > kHighlightColours) {
      Refuse(line, "\"colour\" must be a number from 1 to " + std::to_string(kHighlightColours));
    }
    return Highlight{range.first, colour->get<int>()};
  }
  if (object.contains("note")) {
    Note note{RangeField(object, "note", line), TextField(object, "text", line), TextField(object, "created", line),
              TextField(object, "modified", line)};
    if (note.text.empty()) Refuse(line, "the note has no text");
    return note;
  }
  Refuse(line, "not a bookmark, highlight or note");
}

Json ParseObject(std::string_view text, std::size_t line) {
  Json object = Json::parse(text, nullptr, false);
  if (object.is_discarded() || !object.is_object()) Refuse(line, "not a complete record (the file is damaged)");
  return object;
}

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
    if (!count.is_number_unsigned() || count.get<std::size_t>() != records.size()) {
      Refuse(line, "the file holds " + std::to_string(records.size()) + " records where its last line counts " +
                       count.dump());
    }
    if (i + 1 != lines.size()) Refuse(line + 1, "there is more after the last line");
    return records;
  }
  Refuse(lines.size() + 1, "the file ends here, before its last line: it was cut short");
}

void Merge(NotesStore& store, const Bookmark& bookmark, NotesImportReport& report) {
  if (store.AddBookmark(bookmark)) {
    ++report.bookmarks;
  } else {
    ++report.alreadyThere;
  }
}

void Merge(NotesStore& store, const Highlight& highlight, NotesImportReport& report) {
  for (const Highlight& there : store.HighlightsInChapter(highlight.verse.book, highlight.verse.chapter)) {
    if (there == highlight) {
      ++report.alreadyThere;
      return;
    }
  }
  store.SetHighlight({highlight.verse}, highlight.colour);
  ++report.highlights;
}

// A different note on the same verses keeps its text, the imported one
// below it, so that neither is lost.
void Merge(NotesStore& store, const Note& note, NotesImportReport& report) {
  const std::optional<Note> there = store.NoteOn(note.range);
  if (!there) {
    store.PutNote(note);
    ++report.notes;
  } else if (there->text == note.text || there->text.find(note.text) != std::string::npos) {
    ++report.alreadyThere;
  } else {
    store.SaveNote(note.range, there->text + "\n\n" + note.text);
    ++report.notesMerged;
  }
}

std::string Counted(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string ExportNotes(const NotesStore& store) {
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
  WriteFileReplacing(path, ExportNotes(store));
}

NotesImportReport ImportNotes(NotesStore& store, std::string_view text) {
  const std::vector<Record> records = ParseFile(text);
  NotesImportReport report;
  store.AllOrNothing([&] {
    for (const Record& record : records) {
      std::visit([&](const auto& r) { Merge(store, r, report); }, record);
    }
  });
  return report;
}

NotesImportReport ImportNotesFromFile(NotesStore& store, const std::string& path) {
  return ImportNotes(store, ReadDataFile(path));
}

std::string NotesImportReport::Summary() const {
  std::vector<std::string> added;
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

// A commentary's chapter file: any input is read or refused with an AppError,
// and what is read is written back in a form that reads as the same notes:
// the same text in the same styles and links, and written again the same.

#include "core/commentary/note_format.h"
#include "core/text/app_error.h"
#include "fuzz_support.h"

namespace {

// What a reader sees of notes: neighbouring spans of one style are one run
// of text, and a reference no text stands for is not there. The reader may
// part spans where a stray mark stood, or keep a reference opened and left
// empty; the writer joins the one and leaves out the other.
std::vector<vl::CommentaryNote> AsSeen(std::vector<vl::CommentaryNote> notes) {
  for (vl::CommentaryNote& note : notes) {
    std::vector<vl::NoteLink> used;
    std::vector<int> renumbered(note.links.size(), -1);
    for (vl::NoteParagraph& paragraph : note.paragraphs) {
      for (vl::NoteSpan& span : paragraph.spans) {
        if (span.link < 0 || static_cast<std::size_t>(span.link) >= note.links.size()) continue;
        int& number = renumbered[static_cast<std::size_t>(span.link)];
        if (number < 0) {
          number = static_cast<int>(used.size());
          used.push_back(note.links[static_cast<std::size_t>(span.link)]);
        }
        span.link = number;
      }
    }
    note.links = std::move(used);
    for (vl::NoteParagraph& paragraph : note.paragraphs) {
      std::vector<vl::NoteSpan> spans;
      for (vl::NoteSpan& span : paragraph.spans) {
        if (!spans.empty() && spans.back().italic == span.italic && spans.back().bold == span.bold &&
            spans.back().link == span.link) {
          spans.back().text += span.text;
        } else {
          spans.push_back(std::move(span));
        }
      }
      paragraph.spans = std::move(spans);
    }
  }
  return notes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<vl::CommentaryNote> notes;
  try {
    notes = vl::ParseNotes(fuzz::AsText(data, size), "fuzz");
  } catch (const vl::AppError&) {
    return 0;
  }
  const std::string written = vl::FormatNotes(notes);
  const std::vector<vl::CommentaryNote> reread = vl::ParseNotes(written, "written");
  FUZZ_CHECK(AsSeen(reread) == AsSeen(notes));
  FUZZ_CHECK(vl::FormatNotes(reread) == written);
  return 0;
}

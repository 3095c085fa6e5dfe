#pragma once

#include <string>
#include <vector>

#include "core/canon/verse_key.h"

// One note of a commentary, as the reader shows it: paragraphs of styled
// runs, some of them links to the passages the note cites.
namespace vl {

struct NoteSpan {
  std::string text;  // UTF-8
  bool italic = false;
  bool bold = false;
  int link = -1;  // index into CommentaryNote::links, or -1
  friend bool operator==(const NoteSpan&, const NoteSpan&) = default;
};

enum class ParagraphKind { Text, Heading, Item };

struct NoteParagraph {
  ParagraphKind kind = ParagraphKind::Text;
  int level = 0;  // indent of a list item, from 1
  std::vector<NoteSpan> spans;
  friend bool operator==(const NoteParagraph&, const NoteParagraph&) = default;
};

// The passages one reference names ("Luke 15:4,6,32" names three).
struct NoteLink {
  std::vector<VerseRange> targets;
  friend bool operator==(const NoteLink&, const NoteLink&) = default;
};

struct CommentaryNote {
  // Verse 0 is the chapter's introduction, chapter 0 and verse 0 the book's.
  VerseRange range;
  std::vector<NoteParagraph> paragraphs;
  std::vector<NoteLink> links;

  bool IsIntroduction() const { return range.first.verse == 0; }
  friend bool operator==(const CommentaryNote&, const CommentaryNote&) = default;
};

// The note's text without styles, one paragraph a line (LF), list items
// indented by two blanks a level.
std::string NotePlainText(const CommentaryNote& note);

}  // namespace vl

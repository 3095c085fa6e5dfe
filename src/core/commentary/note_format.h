#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/commentary/commentary_note.h"

// The text form of a commentary's notes, one file per chapter (UTF-8, LF):
//
//   @ 43.3.16-43.3.16            a note and the verses it is on
//   p Some {b}bold{/b} text        a paragraph; "h" a heading, "l2" a list item
//
// Inside a paragraph "{i}" "{/i}" mark italics, "{b}" "{/b}" bold, and
// "{r 45.5.8;43.3.16-43.3.18}" ... "{/r}" a reference; "{{" is a brace.
namespace vl {

// "43.3.16": book, chapter, verse; a chapter or verse 0 names an
// introduction. Nothing for anything else.
std::optional<VerseKey> ParseVerseKeyText(std::string_view text);
std::string FormatVerseKey(const VerseKey& key);

// "43.3.16-43.3.18" or "43.3.16" for a range; several parted by ';'. A range
// must not run backwards. Nothing for anything else, or for no range.
std::optional<std::vector<VerseRange>> ParseVerseRanges(std::string_view text);
std::string FormatVerseRanges(const std::vector<VerseRange>& ranges);

std::string FormatNotes(const std::vector<CommentaryNote>& notes);

// Throws AppError (with where) for a line it cannot read.
std::vector<CommentaryNote> ParseNotes(std::string_view text, const std::string& where);

}  // namespace vl

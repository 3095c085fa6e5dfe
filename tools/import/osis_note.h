#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "core/commentary/commentary_note.h"

// A commentary entry's OSIS markup made into a note: paragraphs (from the
// paragraph milestones, titles, list items and poetry lines), italics and
// bold, and references as links to the passages they resolve to.
namespace vl::import {

// The passages an osisRef names; empty when it names none that exists.
using ReferenceResolver = std::function<std::vector<VerseRange>(std::string_view osisRef)>;

struct NoteReferenceCounts {
  std::size_t cited = 0;   // reference elements with text
  std::size_t linked = 0;  // of them, made links
  friend bool operator==(const NoteReferenceCounts&, const NoteReferenceCounts&) = default;
};

// The note on range; no paragraphs when the entry holds no text.
CommentaryNote ConvertOsisNote(std::string_view markup, const VerseRange& range, const ReferenceResolver& resolve,
                               NoteReferenceCounts& counts);

}  // namespace vl::import

#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/commentary/commentary_note.h"

// The notes shown in the Commentary pane, as rich text for the notes view
// and as plain text for the clipboard, each under its reference.
namespace vl {

struct NotesDocument {
  QString html;
  // What each link opens, by the number in its address ("ref:3"): the
  // first passage it names, as a reference the lookup reads.
  QStringList linkTargets;
};

NotesDocument NotesHtml(const std::vector<CommentaryNote>& notes);

// The anchor of the note at index in NotesHtml's document.
QString NoteAnchor(std::size_t index);

// The link number of an address NotesHtml wrote; -1 for any other.
int LinkNumber(const QString& address);

// Each note as its reference, a line, then its text; a blank line between.
QString NotesPlainText(const std::vector<CommentaryNote>& notes);

}  // namespace vl

/*
 * Builds the Commentary pane's notes as HTML for the notes view and as plain text for the
 * clipboard. NotesHtml walks each note and numbers every link that names a passage into one list
 * shared by the whole document. It writes each note as an anchored bold reference followed by its
 * paragraphs, and spans carry their link numbers as "ref:N" addresses. LinkNumber reads such an
 * address back, so its number indexes linkTargets of the same document.
 */
#include "ui/panes/commentary/notes_document.h"

#include "core/canon/reference_text.h"
#include "ui/kit/pane_text.h"
#include "ui/panes/commentary/passage_notes.h"

namespace vl {
namespace {

const QString kLinkScheme = QStringLiteral("ref:");

// Italic wraps first, then bold, then the link, so a bold italic linked span becomes
// <a><b><i>text</i></b></a>. A span whose link index is out of range, or maps to -1, stays
// unlinked.
QString SpanHtml(const NoteSpan& span, const std::vector<int>& linkNumbers, PaneText& text) {
  QString html = text.Escaped(span.text);
  if (span.italic) html = QStringLiteral("<i>%1</i>").arg(html);
  if (span.bold) html = QStringLiteral("<b>%1</b>").arg(html);
  if (span.link >= 0 && static_cast<std::size_t>(span.link) < linkNumbers.size() &&
      linkNumbers[static_cast<std::size_t>(span.link)] >= 0) {
    html = QStringLiteral("<a href=\"%1%2\">%3</a>").arg(kLinkScheme).arg(linkNumbers[static_cast<std::size_t>(span.link)]).arg(html);
  }
  return html;
}

QString ParagraphHtml(const NoteParagraph& paragraph, const std::vector<int>& linkNumbers) {
  QString body;
  PaneText text;
  for (const NoteSpan& span : paragraph.spans) body += SpanHtml(span, linkNumbers, text);
  switch (paragraph.kind) {
    case ParagraphKind::Heading:
      return QStringLiteral("<p><b>%1</b></p>").arg(body);
    case ParagraphKind::Item:
      // Items indent 14 pixels per level, and a level below 1 counts as 1: level 2 gives
      // margin-left:28px.
      return QStringLiteral("<p style=\"margin-left:%1px\">&bull; %2</p>").arg(14 * std::max(paragraph.level, 1)).arg(body);
    case ParagraphKind::Text:
      break;
  }
  return QStringLiteral("<p>%1</p>").arg(body);
}

}  // namespace

QString NoteAnchor(std::size_t index) { return QStringLiteral("note%1").arg(index); }

int LinkNumber(const QString& address) {
  if (!address.startsWith(kLinkScheme)) return -1;
  bool ok = false;
  const int number = address.mid(kLinkScheme.size()).toInt(&ok);
  // "ref:3" gives 3, while "ref:x", "ref:-2" or an address with another scheme give -1.
  return ok && number >= 0 ? number : -1;
}

NotesDocument NotesHtml(const std::vector<CommentaryNote>& notes) {
  NotesDocument document;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const CommentaryNote& note = notes[i];
    // A link that names no passage stays plain text.
    std::vector<int> linkNumbers;
    for (const NoteLink& link : note.links) {
      if (link.targets.empty()) {
        linkNumbers.push_back(-1);
        continue;
      }
      // The number is the index the target takes in linkTargets. With three targets from earlier
      // notes and one before it in this note, the next usable link gets 4. Only a link's first
      // target is kept.
      linkNumbers.push_back(static_cast<int>(document.linkTargets.size()));
      document.linkTargets << QString::fromStdString(ReferenceText(link.targets.front()));
    }
    document.html += QStringLiteral("<p style=\"margin-top:10px; margin-bottom:2px\"><a name=\"%1\"></a><b>%2</b></p>")
                         .arg(NoteAnchor(i), PaneText().Escaped(NoteReference(note)));
    for (const NoteParagraph& paragraph : note.paragraphs) document.html += ParagraphHtml(paragraph, linkNumbers);
  }
  return document;
}

QString NotesPlainText(const std::vector<CommentaryNote>& notes) {
  QStringList parts;
  for (const CommentaryNote& note : notes) {
    parts << QString::fromStdString(NoteReference(note) + "\n" + NotePlainText(note));
  }
  return parts.join(QStringLiteral("\n\n"));
}

}  // namespace vl

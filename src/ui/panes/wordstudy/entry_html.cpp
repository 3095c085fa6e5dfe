/*
 * Builds the rich text the word study pane shows: a heading with the number, then the lemma, its
 * sound, the definition and the renderings, each added only when its field is not empty. All
 * lexicon text passes through PaneText's escaping before it enters the HTML; the only markup is
 * the pane's own tags and links to other numbers.
 */
#include "ui/panes/wordstudy/entry_html.h"

#include <QStringList>
#include <string_view>

#include "ui/kit/pane_text.h"

namespace vl {
namespace {

// Each piece of an entry is a paragraph of its own.
QString Escaped(std::string_view utf8) { return PaneText().Escaped(utf8); }

QString NumberText(const StrongsNumber& number) { return QString::fromStdString(number.ToString()); }

QString Link(const StrongsNumber& number) {
  // For H433 this gives <a href="strong:H433">H433</a>; the pane hands the whole href to
  // ParseStrongsNumber.
  return QStringLiteral("<a href=\"%1:%2\">%2</a>").arg(QLatin1String(kStrongsLinkScheme), NumberText(number));
}

// The definition, its numbers made links.
QString DefinitionHtml(std::string_view definition) {
  QString html;
  PaneText text;
  std::size_t done = 0;
  // The numbers found must come in start order without overlap, since each escaped piece runs from
  // the end of the last number to the start of the next: "see H430 and H433" becomes "see ", a
  // link, " and ", a link, then an empty tail.
  for (const NumberInText& found : FindStrongsNumbers(definition)) {
    html += text.Escaped(definition.substr(done, found.start - done)) + Link(found.number);
    done = found.start + found.length;
  }
  return html + text.Escaped(definition.substr(done));
}

QString RenderingsHtml(const std::vector<Rendering>& renderings) {
  QStringList shown;
  // Each rendering is followed by its count in brackets, and the renderings are joined by commas.
  for (const Rendering& r : renderings) shown << Escaped(r.text) + QStringLiteral(" (%1)").arg(r.count);
  return shown.join(QStringLiteral(", "));
}

}  // namespace

QString EntryHtml(const StrongsNumber& number, const LexiconEntry* entry) {
  QString html = QStringLiteral("<h3>%1</h3>").arg(NumberText(number));
  // Without an entry only the heading and a note are shown.
  if (!entry) return html + NoteHtml(QStringLiteral("The lexicon has no entry for this number."));
  if (!entry->lemma.empty()) {
    // Hebrew reads right to left: its paragraph is laid out so, not only its letters.
    const char* direction = number.language == 'H' ? "rtl" : "ltr";
    html += QStringLiteral("<p dir=\"%1\" style=\"font-size:x-large\">%2</p>")
                .arg(QLatin1String(direction), Escaped(entry->lemma));
  }
  QString sound = Escaped(entry->transliteration);
  if (!entry->pronunciation.empty()) sound += QStringLiteral(" <i>(%1)</i>").arg(Escaped(entry->pronunciation));
  // The pronunciation follows the transliteration in italics; the paragraph is left out only when
  // both are empty.
  if (!sound.isEmpty()) html += QStringLiteral("<p>%1</p>").arg(sound);
  if (!entry->definition.empty()) html += QStringLiteral("<p>%1</p>").arg(DefinitionHtml(entry->definition));
  if (!entry->renderings.empty()) {
    html += QStringLiteral("<p><b>Rendered as:</b> %1</p>").arg(RenderingsHtml(entry->renderings));
  }
  return html;
}

QString WordEntriesHtml(const QString& word, const std::vector<StrongsNumber>& numbers, const Lexicon* lexicon) {
  QStringList shown;
  for (const StrongsNumber& n : numbers) shown << NumberText(n);
  QString html = QStringLiteral("<p><b>%1</b> &mdash; %2</p>").arg(PaneText().Escaped(word), shown.join(QStringLiteral(", ")));
  // With no lexicon, every number gets the note that the lexicon has no entry.
  for (const StrongsNumber& n : numbers) html += EntryHtml(n, lexicon ? lexicon->Find(n) : nullptr);
  return html;
}

QString NoteHtml(const QString& note) { return QStringLiteral("<p><i>%1</i></p>").arg(PaneText().Escaped(note)); }

}  // namespace vl

/*
 * Turns the passage surface's selection, or a clicked offset, into the verse keys that the
 * reader's commands act on.
 */
#include "ui/reader/chosen_verses.h"

#include "core/reading/shown_passage.h"
#include "ui/kit/passage_surface.h"

namespace vl {

std::vector<VerseKey> ChosenVerses(const ShownPassage& passage, const PassageSurface& surface) {
  const PassageSurface::Selected selected = surface.Selection();
  return passage.VersesBetween(selected.from, selected.to);
}

std::vector<VerseKey> ClickedVerses(const ShownPassage& passage, const PassageSurface& surface, std::size_t offset) {
  const PassageSurface::Selected selected = surface.Selection();
  // A click inside the selection (from included, to excluded) acts on all of it; any other click
  // acts on the one verse at the offset.
  if (offset >= selected.from && offset < selected.to) return passage.VersesBetween(selected.from, selected.to);
  return passage.VersesBetween(offset, offset);
}

QString NothingChosenMessage() { return QStringLiteral("Put the caret on a verse, or select verses, first."); }

}  // namespace vl

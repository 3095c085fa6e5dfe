/*
 * Gathers one printout's content from the main printable and the panes after it.
 */
#include "ui/print/printable.h"

namespace vl {

PrintContent ComposePrintout(const Printable& main, const std::vector<const Printable*>& following,
                             bool selectionOnly, double points) {
  PrintContent content;
  content.title = main.PrintTitle();
  content.font = main.PrintFont();
  // The print size replaces the shown font's size.
  content.font.setPointSizeF(points);
  content.sections = main.PrintSections(selectionOnly);
  for (const Printable* pane : following) {
    // Panes always print whole; a section without a heading takes the pane's title.
    for (PrintSection& section : pane->PrintSections(false)) {
      if (section.heading.isEmpty()) section.heading = pane->PrintTitle();
      content.sections.push_back(std::move(section));
    }
  }
  return content;
}

}  // namespace vl

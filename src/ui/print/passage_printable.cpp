/*
 * Adapts the passage view and its heading label to Printable, reading the title, font, selection
 * and text from them at each call. Both are held by reference and must outlive this object.
 */
#include "ui/print/passage_printable.h"

#include <QLabel>

#include "core/printing/print_text.h"
#include "ui/kit/passage_view.h"

namespace vl {

QString PassagePrintable::PrintTitle() const { return heading_.text(); }

QFont PassagePrintable::PrintFont() const { return view_.font(); }

bool PassagePrintable::HasSelection() const { return view_.SelLength() > 0; }

std::vector<PrintSection> PassagePrintable::PrintSections(bool selectionOnly) const {
  PrintText printed;
  printed.encoding = view_.Encoding();
  printed.rightToLeft = view_.RightToLeft();
  if (selectionOnly && HasSelection()) {
    // The selection is given by its start and length in the view, and MarksWithin keeps only the
    // marks in that span.
    const TextSpan selection{static_cast<std::size_t>(view_.SelStart()), static_cast<std::size_t>(view_.SelLength())};
    printed.text = view_.SelText();
    printed.marks = MarksWithin(view_.Marks(), selection);
  } else {
    printed.text = view_.Text();
    printed.marks = view_.Marks();
  }
  PrintSection section;
  section.columns.push_back(std::move(printed));
  return {std::move(section)};
}

}  // namespace vl

#pragma once

#include "ui/print/printable.h"

class QTextDocument;

namespace vl {

// Rich text as a pane shows it, made ready to print: its paragraphs with
// CR LF breaks, in UTF-8 so that every script prints, its bold and italic
// runs kept. A paragraph set apart by room above it (a new note) gets an
// empty line above it. From and to are positions in the document, to print
// a selection; to below 0 is the end.
PrintText RichPrintText(const QTextDocument& document, int from = 0, int to = -1);

}  // namespace vl

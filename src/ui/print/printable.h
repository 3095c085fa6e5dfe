#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "core/search/occurrences.h"
#include "core/text/text_encoding.h"

namespace vl {

// A text to print, as a view holds it: code-page bytes with CR LF breaks, and
// the spans drawn marked (search hits, highlights), in bold or in italics.
struct PrintText {
  std::string text;
  std::vector<TextSpan> marks;  // offsets in text's bytes, in order, as are bold's and italic's
  TextEncoding encoding = TextEncoding::kWindows1252;
  bool rightToLeft = false;  // a Hebrew or Arabic Bible's lines, set against the right margin
  std::vector<TextSpan> bold{};
  std::vector<TextSpan> italic{};
};

// One part of a printout: a heading, if any, then one text across the page,
// or several side by side with paragraph n of each on one row (parallel
// Bibles, a verse to a row).
struct PrintSection {
  QString heading;
  QStringList columnTitles;  // printed above the columns when there are several
  std::vector<PrintText> columns;
};

// Whatever can be printed: the passage view, and each pane beside it. A pane
// that prints its notes after the passage hands them over as a section.
class Printable {
 public:
  virtual ~Printable() = default;

  // The heading of the printout and of every page: the reference shown.
  virtual QString PrintTitle() const = 0;
  // The font the text is shown in; the print size replaces its size.
  virtual QFont PrintFont() const = 0;
  virtual bool HasSelection() const = 0;
  // Only what is selected when selectionOnly and there is a selection.
  virtual std::vector<PrintSection> PrintSections(bool selectionOnly) const = 0;
};

// Everything one printout holds.
struct PrintContent {
  QString title;
  QFont font;  // at the print size
  std::vector<PrintSection> sections;
};

// The content of a printable (and, after it, of the panes that print with it)
// at a print size in points.
PrintContent ComposePrintout(const Printable& main, const std::vector<const Printable*>& following,
                             bool selectionOnly, double points);

}  // namespace vl

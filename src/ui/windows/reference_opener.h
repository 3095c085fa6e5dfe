#pragma once

#include <QString>

namespace vl {

// What the word dictionary asks of the main window to show a cross reference.
class ReferenceOpener {
 public:
  virtual ~ReferenceOpener() = default;
  // Writes the reference into the main window's reference box and runs the
  // lookup as the "Get it" button does.
  virtual void OpenReference(const QString& reference) = 0;
};

}  // namespace vl

/*
 * Hands a file to the desktop through AppServices, using the verb "Open" with this launcher's
 * parameters, working directory and window state.
 */
#include "ui/platform/CShell.h"

#include <limits>

#include "ui/kit/app_services.h"
#include "core/text/app_error.h"

namespace vl {

void CShell::SetWindowState(std::int32_t newValue) {
  if (newValue < std::numeric_limits<std::int16_t>::min() || newValue > std::numeric_limits<std::int16_t>::max()) {
    throw AppError(err::Overflow);
  }
  windowState_ = static_cast<std::int16_t>(newValue);
}

std::int32_t CShell::Execute(const QString& fileName) {
  operation_ = QStringLiteral("Open");
  // Only a call that finds no directory set fills it, with the file name itself; later calls keep
  // that value.
  if (WorkingDirectory().isEmpty()) SetWorkingDirectory(fileName);
  return services_.OpenDocument(operation_, fileName, Parameters(), WorkingDirectory(), WindowState());
}

}  // namespace vl

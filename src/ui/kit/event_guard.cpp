#include "ui/kit/event_guard.h"

#include <new>

#include "ui/kit/qt_text.h"
#include "ui/kit/app_services.h"

namespace vl {

QString ErrorMessage(const AppError& error) {
  QString message = QStringLiteral("Error %1: %2").arg(error.Number()).arg(ToQString(error.Description()));
  // A description that names the file already is not followed by it again.
  if (!error.Path().empty() && error.Description().find(error.Path()) == std::string::npos) {
    message += QStringLiteral(": ") + PathToQString(error.Path());
  }
  return message;
}

bool EventGuard::Run(const std::function<void()>& handler) {
  bool ok = true;
  ++depth_;
  try {
    handler();
  } catch (const AppError& e) {
    ok = false;
    if (!pending_) pending_ = e;
  } catch (const std::bad_alloc&) {
    ok = false;
    if (!pending_) pending_ = AppError(err::OutOfMemory);
  } catch (...) {
    // A fault of the program itself; the user still gets a number to report.
    ok = false;
    if (!pending_) pending_ = AppError(err::InternalError);
  }
  --depth_;
  if (depth_ == 0 && pending_) {
    const AppError error = *pending_;
    pending_.reset();
    services_.ShowMessage(owner_, ErrorMessage(error));
    ok = false;
  }
  return ok;
}

}  // namespace vl

#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "core/text/app_error.h"

class QWidget;

namespace vl {

class AppServices;

// "Error n: description", and ": path" for a failure of a file.
QString ErrorMessage(const AppError& error);

// Runs event handlers. A failure abandons its handler; the outermost handler
// then shows it as ErrorMessage does and the program goes on. A failure that
// is no AppError is error 51 (7 when memory ran out). Handlers
// that run nested inside another (a selection set from code) never let a
// failure escape through the toolkit: they hold it for the outermost one, so
// one fault gives one message.
class EventGuard {
 public:
  EventGuard(AppServices& services, QWidget* owner) : services_(services), owner_(owner) {}

  // False when the handler failed.
  bool Run(const std::function<void()>& handler);

 private:
  AppServices& services_;
  QWidget* owner_;
  int depth_ = 0;
  std::optional<AppError> pending_;
};

}  // namespace vl

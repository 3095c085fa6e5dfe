#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#ifdef QT_CORE_LIB
#include <QString>
#endif

namespace vl::test {

// Sets (or, given nothing, unsets) an environment variable for one test and
// puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
#ifdef QT_CORE_LIB
  ScopedEnvironment(const char* name, const QString& value)
      : ScopedEnvironment(name, value.toLocal8Bit().toStdString()) {}
#endif
  ~ScopedEnvironment() { Set(old_); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void Set(const std::optional<std::string>& value) const {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace vl::test

#pragma once

#include <QString>
#include <cstdint>

namespace vl {

class AppServices;

// Asks the desktop to open a document, a web address or a "mailto:" address.
// The first Execute fixes WorkingDirectory to its file when none was set, and
// every later Execute on the same launcher hands that on as the directory.
class CShell {
 public:
  explicit CShell(AppServices& services) : services_(services) {}

  std::int32_t WindowState() const { return windowState_; }
  // Error 6 (Overflow) outside -32768..32767; the old value stays.
  void SetWindowState(std::int32_t newValue);

  QString WorkingDirectory() const { return workingDirectory_; }
  void SetWorkingDirectory(const QString& newValue) { workingDirectory_ = newValue; }

  QString Parameters() const { return parameters_; }
  void SetParameters(const QString& newValue) { parameters_ = newValue; }

  // The desktop's answer: above 32 on success.
  std::int32_t Execute(const QString& fileName);

 private:
  AppServices& services_;
  std::int16_t windowState_ = 0;
  QString workingDirectory_;
  QString parameters_;
  QString operation_;
};

}  // namespace vl

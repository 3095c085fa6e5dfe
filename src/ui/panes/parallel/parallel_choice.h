#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "ui/platform/settings_file.h"

namespace vl {

// The Bibles this user set beside the passage, in their order, kept in the
// user's settings file: none kept until the first choice is made.
class ParallelChoice {
 public:
  explicit ParallelChoice(QString settingsFile) : file_(std::move(settingsFile)) {}

  // Their folders (native paths); nullopt when the user never chose.
  std::optional<std::vector<std::string>> Folders() const;
  void SetFolders(const std::vector<std::string>& folders);

 private:
  SettingsFile file_;
};

}  // namespace vl

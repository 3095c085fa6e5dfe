#pragma once

#include <QString>
#include <string>

#include "ui/platform/settings_file.h"

namespace vl {

// The commentary this user chose last, kept in the user's settings file.
class CommentaryChoice {
 public:
  explicit CommentaryChoice(QString settingsFile) : file_(std::move(settingsFile)) {}

  // Its folder (native path); empty when the user never chose.
  std::string Folder() const;
  void SetFolder(const std::string& folder);

 private:
  SettingsFile file_;
};

}  // namespace vl

#pragma once

#include <exception>
#include <string>

namespace vl {

// The classic runtime error numbers that the reader reports to the user.
namespace err {
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int InternalError = 51;
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEndOfFile = 62;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
}  // namespace err

// The description that goes with a runtime error number.
std::string StandardDescription(int number);

// A failure: a number and a description, as the user sees them, and for a
// failure of a file the file's path, so that the user knows what to mend.
class AppError : public std::exception {
 public:
  explicit AppError(int number);
  AppError(int number, std::string description);
  AppError(int number, std::string description, std::string path);
  // The standard description of number, about the file at path.
  static AppError AboutFile(int number, std::string path);
  // A description of its own, about the file at path.
  static AppError AboutFile(int number, std::string description, std::string path);
  // Error 75 for a pipe, device or socket where a file should be.
  static AppError NotAPlainFile(std::string path);

  int Number() const noexcept { return number_; }
  const std::string& Description() const noexcept { return description_; }
  // Empty unless the failure is about a file.
  const std::string& Path() const noexcept { return path_; }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  int number_;
  std::string description_;
  std::string path_;
};

}  // namespace vl

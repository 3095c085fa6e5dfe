/*
 * Builds the error values that the reader reports: a number, its description and, for a file
 * failure, the file's path.
 */
#include "core/text/app_error.h"

#include <utility>

namespace vl {

// Numbers without a case here share the generic text, so any application-defined number still gets
// a description.
std::string StandardDescription(int number) {
  switch (number) {
    case err::Overflow: return "Overflow";
    case err::OutOfMemory: return "Out of memory";
    case err::SubscriptOutOfRange: return "Subscript out of range";
    case err::InternalError: return "Internal error";
    case err::BadFileNameOrNumber: return "Bad file name or number";
    case err::FileNotFound: return "File not found";
    case err::DiskFull: return "Disk full";
    case err::InputPastEndOfFile: return "Input past end of file";
    case err::PermissionDenied: return "Permission denied";
    case err::PathFileAccessError: return "Path/File access error";
    case err::PathNotFound: return "Path not found";
    default: return "Application-defined or object-defined error";
  }
}

// Delegates, so a number on its own gets its standard text and an empty path.
AppError::AppError(int number) : AppError(number, StandardDescription(number)) {}

AppError::AppError(int number, std::string description)
    : number_(number), description_(std::move(description)) {}

AppError::AppError(int number, std::string description, std::string path)
    : number_(number), description_(std::move(description)), path_(std::move(path)) {}

// The path is set after construction because no constructor takes a number and a path without a
// description.
AppError AppError::AboutFile(int number, std::string path) {
  AppError error(number);
  error.path_ = std::move(path);
  return error;
}

AppError AppError::AboutFile(int number, std::string description, std::string path) {
  AppError error(number, std::move(description));
  error.path_ = std::move(path);
  return error;
}

// Keeps error 75 but replaces its standard 'Path/File access error' text with one that names the
// kind of object found.
AppError AppError::NotAPlainFile(std::string path) {
  return AboutFile(err::PathFileAccessError, "Not a file but a device, pipe or socket", std::move(path));
}

}  // namespace vl

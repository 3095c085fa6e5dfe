#pragma once

#include <iosfwd>
#include <optional>
#include <string>

// The reader takes --help and --version, which print and end the program
// before any window or display is needed, and --bible NAME, which chooses
// the Bible it opens on.
namespace vl {

// What the command line asks of the window.
struct StartOptions {
  std::optional<std::string> bible;  // a folder's path or name, or a title
};

// The exit status when the command line asks the program to end at once
// (0 after --help or --version, 2 for anything else); nothing when the
// reader should start, as options say.
std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                     StartOptions& options);

}  // namespace vl

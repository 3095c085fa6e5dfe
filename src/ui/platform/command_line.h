#pragma once

#include <iosfwd>
#include <optional>

// The reader takes two options, --help and --version, which print and end
// the program before any window or display is needed.
namespace vl {

// The exit status when the command line asks the program to end at once
// (0 after --help or --version, 2 for anything else); nothing when the
// reader should start.
std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace vl

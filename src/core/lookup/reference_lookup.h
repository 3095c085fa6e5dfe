#pragma once

#include <string>
#include <string_view>

namespace vl {

class ScriptureStore;

struct LookupResult {
  std::string heading;
  std::string passage;
};

// Turns a typed reference ('gen', 'john 3:16-18', 'ps 119') into the passage
// and the heading that the main window shows. Never reports an error for
// what was typed: a book, chapter or verse that is not found gives an empty
// passage and a heading of what was asked.
LookupResult LookupReference(std::string_view typed, const ScriptureStore& store);

}  // namespace vl

#pragma once

#include <string>
#include <string_view>
#include <vector>

// The commentaries in the library: folders beside the Bibles that hold a
// commentary catalogue. They are read beside a Bible, never shown as one.
namespace vl {

struct CommentaryEntry {
  std::string folder;  // native path (UTF-8)
  std::string title;   // UTF-8; the folder's name when the catalogue cannot be read
  std::string error;   // why the catalogue cannot be read; empty when it can
};

bool HoldsCommentary(std::string_view folder);

// The commentary folders right inside each root, by name within a root; a
// folder reached twice is listed once.
std::vector<CommentaryEntry> ListCommentaries(const std::vector<std::string>& roots);

}  // namespace vl

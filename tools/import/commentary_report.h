#pragma once

#include <cstddef>
#include <string>

namespace vl::import {

// What a commentary import wrote.
struct CommentaryReport {
  std::string title;
  std::string module;
  std::size_t notes = 0;
  std::size_t introductions = 0;  // of them, on a book or a chapter as a whole
  std::size_t books = 0;
  std::size_t chapters = 0;       // chapters with notes
  std::size_t references = 0;     // references cited
  std::size_t links = 0;          // of them, made links to existing passages
  std::size_t markupOnly = 0;     // entries holding markup and no text
  std::size_t outsideCanon = 0;
  bool byChapter = false;
};

}  // namespace vl::import

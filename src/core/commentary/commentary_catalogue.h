#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A commentary folder's catalogue, "commentary.dat" (UTF-8, LF): a first
// line naming the format and its version, then "key=value" lines.
//
//   versalume commentary 1
//   title=Scofield Reference Notes, 1917 Edition
//   module=Scofield
//   notes=3214
//   books=1 2 3 ... 66
//
// The notes lie beside it in notes/BOOK/CHAPTER.txt (canonical numbers).
namespace vl {

inline constexpr std::string_view kCommentaryCatalogueFileName = "commentary.dat";
inline constexpr int kCommentaryFormatVersion = 1;

struct CommentaryCatalogue {
  std::string title;     // UTF-8
  std::string module;    // the SWORD module it came from
  std::size_t notes = 0;
  std::vector<int> books;  // canonical books with notes, ascending
  friend bool operator==(const CommentaryCatalogue&, const CommentaryCatalogue&) = default;
};

std::string FormatCommentaryCatalogue(const CommentaryCatalogue& catalogue);

// Throws AppError, naming where, for a catalogue of another format or
// version, or one it cannot read.
CommentaryCatalogue ParseCommentaryCatalogue(std::string_view text, const std::string& where);

// folder/commentary.dat read and parsed; throws AppError.
CommentaryCatalogue LoadCommentaryCatalogue(const std::string& folder);

// "notes/43/3.txt", relative to the folder.
std::string ChapterNotesPath(int book, int chapter);

}  // namespace vl

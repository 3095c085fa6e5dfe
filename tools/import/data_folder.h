#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

// Writes a data folder as a whole: every file goes first into a temporary
// folder beside the target, and only a complete set is moved into place.
// When the target exists (the program's own folder), its entries are moved
// in one by one and the catalogue "bible.dat" last, so that a reader sees
// either the complete data or no catalogue.
//
// Nothing of the user's is replaced: without force an existing entry of the
// same name as one the import writes stops the import, and with force only
// files that an earlier import wrote (listed in its marker file) give way;
// those of them that the new import does not write are removed.
namespace vl::import {

class ImportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DataFolderWriter {
 public:
  // Throws ImportError when target already holds a catalogue and force is
  // false, when it holds an entry that the import would replace and may not
  // (see above), or when target exists and is not a folder.
  DataFolderWriter(std::filesystem::path target, bool force);

  // relativePath uses "/" ('ot/Genesis.txt').
  void Add(const std::string& relativePath, std::string bytes);

  // Writes everything, with the marker, and moves it into place; throws
  // ImportError (and leaves no temporary folder) when it cannot.
  void Commit();

  std::size_t FileCount() const { return files_.size(); }

 private:
  std::filesystem::path target_;
  bool force_;
  std::map<std::string, std::string> files_;
};

inline constexpr const char* kCatalogue = "bible.dat";
// Lists, one a line, the files that the import wrote into the folder.
inline constexpr const char* kImportMarker = ".versalume-import";

}  // namespace vl::import

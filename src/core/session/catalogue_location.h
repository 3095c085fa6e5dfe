#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vl {

// Where a data folder was found: beside the program (a build folder or a
// portable copy) or in the data folder installed with it.
enum class FolderPlace { BesideProgram, Installed };

struct CatalogueFolder {
  std::string path;  // native, without a trailing separator
  FolderPlace place = FolderPlace::BesideProgram;
};

// The installed data folder as seen from the program's folder
// ("../share/versalume" for the usual layout).
std::string_view InstalledDataFolderFromProgram();

// The folders that may hold the catalogue, in the order they are tried: the
// program's own folder, then the installed data folder.
std::array<CatalogueFolder, 2> CatalogueFolders(std::string_view programFolder,
                                           std::string_view installedRelative = InstalledDataFolderFromProgram());

// The first of those folders that holds "bible.dat" (letter case aside).
// Error 53, naming both folders, when neither does.
CatalogueFolder LocateCatalogue(std::string_view programFolder,
                           std::string_view installedRelative = InstalledDataFolderFromProgram());

}  // namespace vl

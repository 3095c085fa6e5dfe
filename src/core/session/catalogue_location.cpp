/*
 * Finds the data folder that holds the catalogue by trying the program's own folder first and then
 * the installed data folder derived from it. CatalogueFolders builds the two candidates.
 * LocateCatalogue returns the first candidate whose catalogue resolves to a regular file, and
 * otherwise throws an error that names both folders.
 */
#include "core/session/catalogue_location.h"

#include <filesystem>
#include <system_error>

#include "core/files/data_files.h"
#include "core/session/catalogue.h"
#include "core/text/app_error.h"
#include "core/text/code_page.h"

namespace fs = std::filesystem;

namespace vl {
namespace {

#ifndef VERSALUME_INSTALLED_DATA_FROM_BIN
// A build may define this relative path; without it, the usual layout is assumed.
#define VERSALUME_INSTALLED_DATA_FROM_BIN "../share/versalume"
#endif

bool HoldsCatalogue(const std::string& folder) {
  std::error_code ec;
  // File system errors, such as a folder that cannot be searched, count as no catalogue rather
  // than throwing.
  return fs::is_regular_file(ResolveDataPath((fs::path(folder) / kCatalogueFileName).string()), ec);
}

}  // namespace

std::string_view InstalledDataFolderFromProgram() { return VERSALUME_INSTALLED_DATA_FROM_BIN; }

std::array<CatalogueFolder, 2> CatalogueFolders(std::string_view programFolder, std::string_view installedRelative) {
  // "/usr/bin/../share/versalume" is shown and used as "/usr/share/versalume".
  fs::path installed = (fs::path(programFolder) / installedRelative).lexically_normal();
  // A normalized result can end in a separator ("a/b/" has an empty file name); dropping it keeps
  // the path without one. A bare root has no relative path and is kept.
  if (installed.has_relative_path() && !installed.has_filename()) installed = installed.parent_path();
  return {CatalogueFolder{std::string(programFolder), FolderPlace::BesideProgram},
          CatalogueFolder{installed.string(), FolderPlace::Installed}};
}

CatalogueFolder LocateCatalogue(std::string_view programFolder, std::string_view installedRelative) {
  const auto folders = CatalogueFolders(programFolder, installedRelative);
  for (const CatalogueFolder& folder : folders) {
    if (HoldsCatalogue(folder.path)) return folder;
  }
  // Descriptions are in the code page, like every text the reader shows.
  throw AppError(err::FileNotFound, StandardDescription(err::FileNotFound) + ": " + std::string(kCatalogueFileName) +
                                        " is neither in " + cp1252::FromUtf8(folders[0].path) + " nor in " +
                                        cp1252::FromUtf8(folders[1].path));
}

}  // namespace vl

#pragma once

#include <filesystem>
#include <string_view>

namespace vl {

// Makes a rename in folder survive a power loss.
void SyncFolder(const std::filesystem::path& folder);

// Writes bytes to a file under a temporary name beside it, syncs it and
// renames it over path: a failure leaves the old file, never half a new one.
// Throws AppError naming the file.
void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes);

}  // namespace vl

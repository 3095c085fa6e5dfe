/*
 * Decides where the session file goes for a data folder and makes sure its folder exists. A data
 * folder beside the program that the user can write keeps the file itself. Otherwise the file goes
 * to a subfolder of the user's state folder named by StateNameOf. PrepareSessionFile tries the
 * link-resolved path first, falls back to a folder named after the path as given, and creates any
 * missing levels. ReadUserSession turns folder errors into a message saying the position will not
 * be kept.
 */
#include "core/session/session_location.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/library/bible_library.h"
#include "core/text/app_error.h"

namespace fs = std::filesystem;

namespace vl {
namespace {

constexpr std::string_view kProgramFolderName = "versalume";
// Long enough to tell a folder, short enough for any file system's names.
constexpr std::size_t kReadablePartLimit = 100;

// 32-bit FNV-1a over the path's bytes: each byte is xored in and then the hash is multiplied, with
// unsigned overflow wrapping as the hash needs.
std::uint32_t Fnv1a(std::string_view bytes) {
  std::uint32_t hash = 2166136261u;
  for (char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

std::string HexDigits(std::uint32_t value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex(8, '0');
  // Fills from the last digit backwards, four bits at a time, so there are always 8 digits with
  // leading zeros: 255 gives 000000ff.
  for (std::size_t i = hex.size(); i-- > 0; value >>= 4) hex[i] = kDigits[value & 0xF];
  return hex;
}

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// An empty or unset HOME falls back to the password entry's home folder, and then to the root
// folder.
const char* HomeFolder(const char* home) {
  if (home && *home) return home;
  const passwd* entry = ::getpwuid(::getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "/";
}

}  // namespace

std::string UserStateFolder(const char* xdgStateHome, const char* home) {
  // A relative XDG_STATE_HOME is ignored, not joined to anything.
  fs::path base = xdgStateHome && fs::path(xdgStateHome).is_absolute()
                      ? fs::path(xdgStateHome)
                      : fs::path(HomeFolder(home)) / ".local" / "state";
  return (base / kProgramFolderName).lexically_normal().string();
}

std::string UserStateFolder() { return UserStateFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")); }

std::string StateNameOf(std::string_view dataFolder) {
  std::string readable;
  for (char c : dataFolder) {
    // Leading slashes are dropped and the others become dashes: "/usr/share/x" gives
    // "usr-share-x".
    if (c != '/' || !readable.empty()) readable += c == '/' ? '-' : c;
  }
  if (readable.size() > kReadablePartLimit) {
    // Only the last 100 bytes are kept. A 130-byte part starts the cut at 30, and the cut moves
    // forward past continuation bytes so that no UTF-8 character is split.
    std::size_t cut = readable.size() - kReadablePartLimit;
    while (cut < readable.size() && IsUtf8Continuation(readable[cut])) ++cut;
    readable.erase(0, cut);
  }
  // The hash covers the whole path, not the shortened part, so two folders whose kept ends match
  // still get different names unless their hashes match.
  const std::string hash = HexDigits(Fnv1a(dataFolder));
  return readable.empty() ? hash : readable + "-" + hash;
}

std::string ResolvedFolder(std::string_view folder) { return FolderIdentity(folder).string(); }

std::vector<std::string> InstanceLockNames(std::string_view dataFolder) {
  std::vector<std::string> names{StateNameOf(ResolvedFolder(dataFolder)) + ".lock"};
  struct stat info {};
  // The second lock is added only when stat succeeds, so a folder that cannot be examined gets
  // only the name lock.
  if (::stat(std::string(dataFolder).c_str(), &info) == 0) {
    names.push_back("device-" + std::to_string(info.st_dev) + "-inode-" + std::to_string(info.st_ino) + ".lock");
  }
  return names;
}

bool FolderIsWritable(std::string_view folder) {
  const std::string path(folder);
  // Both write and search rights are needed to create files inside the folder; access checks the
  // real user's rights.
  return ::access(path.c_str(), W_OK | X_OK) == 0;
}

std::string SessionFilePath(const CatalogueFolder& data, bool folderWritable, std::string_view userStateFolder) {
  // An installed folder never holds the file, even when it is writable.
  const bool beside = data.place == FolderPlace::BesideProgram && folderWritable;
  const fs::path folder = beside ? fs::path(data.path) : fs::path(userStateFolder) / StateNameOf(data.path);
  return (folder / kSessionFileName).string();
}

std::string PrepareSessionFile(const CatalogueFolder& data) {
  // The resolved path is tried first, so every path to one folder shares one session file.
  const CatalogueFolder resolved{ResolvedFolder(data.path), data.place};
  const bool writable = FolderIsWritable(resolved.path);
  const std::string path = SessionFilePath(resolved, writable, UserStateFolder());
  const fs::path folder = fs::path(path).parent_path();
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return path;
  // A state folder made earlier under the unresolved name is still used when only it exists.
  const std::string asGiven = SessionFilePath(data, writable, UserStateFolder());
  if (fs::is_directory(fs::path(asGiven).parent_path(), ec)) return asGiven;
  // Each level made here is private to the user, as state folders should be.
  fs::path level;
  // Walks the path level by level from its start; levels that already exist are left with their
  // rights untouched.
  for (const fs::path& part : folder) {
    level /= part;
    if (fs::exists(level, ec)) continue;
    // The walk stops at the first level that cannot be made; the path is returned anyway, and the
    // failure shows when the file is opened.
    if (!fs::create_directory(level, ec)) break;
    fs::permissions(level, fs::perms::owner_all, ec);
  }
  return path;
}

SessionRecord ReadUserSession(std::string_view sessionFile) {
  try {
    return ReadSessionFile(sessionFile);
  } catch (const AppError& e) {
    const std::string folder = fs::path(sessionFile).parent_path().string();
    const bool folderError = e.Number() == err::PathNotFound || e.Number() == err::PermissionDenied;
    // Other errors, and folder errors where the folder is writable, pass on unchanged.
    if (!folderError || FolderIsWritable(folder)) throw;
    throw AppError::AboutFile(e.Number(),
                              "The folder " + folder + " cannot be written, so the reading position will not be kept",
                              std::string(sessionFile));
  }
}

}  // namespace vl

#include "platform/files/folders.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/files/native_path.h"
#include "platform/files/own_temporary_names.h"
#include "platform/files/path_names.h"

namespace {

AnsiString FolderText(const std::string& native) {
  AnsiString folder;
  if (native.empty() || !TryFromNativePath(native, folder)) return AnsiString();
  return IncludeTrailingPathDelimiter(folder);
}

// The base-directory rule: an absolute $variable, else $HOME + fallback; relative values are
// ignored as the XDG base-directory convention asks.
AnsiString XdgFolder(const char* variable, const char* homeRelative) {
  const char* value = std::getenv(variable);
  if (value != nullptr && value[0] == '/') return FolderText(value);
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') return AnsiString();
  std::string native = home;
  if (native.back() != '/') native += '/';
  return FolderText(native + homeRelative);
}

std::string gTempFolder;  // native form, for the removal at exit
pid_t gTempFolderOwner = 0;

void RemoveTempFolder() {
  // A forked child exiting must not take its parent's folder with it.
  if (gTempFolder.empty() || getpid() != gTempFolderOwner) return;
  std::error_code ignored;
  std::filesystem::remove_all(gTempFolder, ignored);
}

constexpr std::string_view kPrivatePrefix = "snehostopy-";
constexpr size_t kMkdtempSuffix = 6;

// The parents a private folder is made in, without their last "/".
std::vector<std::string> TempParents() {
  std::vector<std::string> parents;
  const char* tmpdir = std::getenv("TMPDIR");
  for (std::string parent : {std::string(tmpdir != nullptr ? tmpdir : ""), std::string("/tmp")}) {
    if (parent.empty() || parent.front() != '/') continue;
    while (parent.size() > 1 && parent.back() == '/') parent.pop_back();
    if (std::find(parents.begin(), parents.end(), parent) == parents.end()) parents.push_back(parent);
  }
  return parents;
}

// The owner's ID in "snehostopy-" + pid + "-" + six letters or digits, the name
// MakePrivateFolderIn gives; nothing for any other name.
std::optional<pid_t> PrivateFolderOwner(std::string_view name) {
  if (!name.starts_with(kPrivatePrefix) || name.size() < kPrivatePrefix.size() + 2 + kMkdtempSuffix)
    return std::nullopt;
  const std::string_view suffix = name.substr(name.size() - kMkdtempSuffix);
  const auto alphanumeric = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  if (!std::all_of(suffix.begin(), suffix.end(), alphanumeric) ||
      name[name.size() - kMkdtempSuffix - 1] != '-') {
    return std::nullopt;
  }
  return ParseProcessId(
      name.substr(kPrivatePrefix.size(), name.size() - kPrivatePrefix.size() - kMkdtempSuffix - 1));
}

std::string MakePrivateFolderIn(std::string parent) {
  if (parent.empty() || parent.front() != '/') return std::string();
  while (parent.size() > 1 && parent.back() == '/') parent.pop_back();
  // The process ID tells a later run whether the folder's owner is gone (RemoveAbandonedTempFolders).
  std::string templ = (parent == "/" ? "" : parent) + "/" + std::string(kPrivatePrefix) +
                      std::to_string(getpid()) + "-XXXXXX";
  if (mkdtemp(templ.data()) == nullptr) return std::string();
  return templ;
}

AnsiString CreateTempFolder() {
  const char* tmpdir = std::getenv("TMPDIR");
  std::string native = MakePrivateFolderIn(tmpdir != nullptr ? tmpdir : "");
  if (native.empty()) native = MakePrivateFolderIn("/tmp");
  if (native.empty()) return AnsiString();
  AnsiString folder = FolderText(native);
  if (folder.empty()) {  // a $TMPDIR the program could not name: try the default
    rmdir(native.c_str());
    native = MakePrivateFolderIn("/tmp");
    folder = FolderText(native);
    if (folder.empty()) return AnsiString();
  }
  gTempFolder = native;
  gTempFolderOwner = getpid();
  std::atexit(RemoveTempFolder);
  return folder;
}

}  // namespace

AnsiString ExecutableFolder() {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || exe.empty()) exe = std::filesystem::current_path(error) / "";
  AnsiString folder;
  TryFromNativePath(exe.parent_path().string(), folder);
  return IncludeTrailingPathDelimiter(folder);
}

AnsiString UserDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

AnsiString CommonDataFolder() { return "/usr/local/share/"; }

AnsiString UserConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

AnsiString PrivateTempFolder() {
  static const AnsiString folder = CreateTempFolder();
  return folder;
}

void RemoveAbandonedTempFolders() {
  for (const std::string& parent : TempParents()) {
    DIR* dir = opendir(parent.c_str());
    if (dir == nullptr) continue;
    std::vector<std::string> abandoned;
    while (const dirent* entry = readdir(dir)) {
      const std::optional<pid_t> owner = PrivateFolderOwner(entry->d_name);
      if (!owner || *owner == getpid() || ProcessAlive(*owner)) continue;
      const std::string path = parent + "/" + entry->d_name;
      struct stat st;
      // Only a real folder of this user: never through a link, never another user's.
      if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid())
        abandoned.push_back(path);
    }
    closedir(dir);
    for (const std::string& path : abandoned) {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  }
}

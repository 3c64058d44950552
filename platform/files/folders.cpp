#include "platform/files/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/files/native_path.h"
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

std::string MakePrivateFolderIn(std::string parent) {
  if (parent.empty() || parent.front() != '/') return std::string();
  while (parent.size() > 1 && parent.back() == '/') parent.pop_back();
  std::string templ = (parent == "/" ? "" : parent) + "/snehostopy-XXXXXX";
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

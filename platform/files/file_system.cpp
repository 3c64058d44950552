/*
 * Tests, creates, renames, copies and deletes files under the program's names, which NativePath
 * turns into system paths first. The tests use stat and so see through links: a link to a folder
 * counts as a folder. CopyFile lets CopyFileInto fill a TAtomicFile and commits it only after the
 * whole source went through.
 */
#include "platform/files/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/files/atomic_file.h"
#include "platform/files/native_path.h"

namespace {

bool StatNative(const std::string& native, struct stat& st) { return stat(native.c_str(), &st) == 0; }

bool IsNativeDirectory(const std::string& native) {
  struct stat st;
  return StatNative(native, st) && S_ISDIR(st.st_mode);
}

}  // namespace

bool FileExists(const AnsiString& fileName) {
  struct stat st;
  return StatNative(NativePath(fileName), st) && !S_ISDIR(st.st_mode);
}

bool FileIsReadOnly(const AnsiString& fileName) {
  const std::string native = NativePath(fileName);
  struct stat st;
  if (stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // access alone is not enough, as it lets root write to a file of mode 0444; with no write bit
  // set the file counts as read-only for root too.
  return access(native.c_str(), W_OK) != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool DirectoryExists(const AnsiString& dir) { return IsNativeDirectory(NativePath(dir)); }

bool ForceDirectories(const AnsiString& dir, unsigned mode) {
  std::string native = NativePath(dir);
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  if (native.empty()) return false;
  // Each prefix ending before a "/" in turn, then the whole path.
  size_t end = 0;
  do {
    // Searching from end + 1 skips a leading slash: "/a/b" gives "/a" first, then npos and with it
    // the whole path.
    end = native.find('/', end + 1);
    std::string prefix = native.substr(0, end);
    // EEXIST is let through because another process may have made the folder meanwhile; the check
    // after the loop has the last word.
    if (!IsNativeDirectory(prefix) && mkdir(prefix.c_str(), static_cast<mode_t>(mode)) != 0 &&
        errno != EEXIST)
      return false;
  } while (end != std::string::npos);
  return IsNativeDirectory(native);
}

bool CreateDir(const AnsiString& dir, unsigned mode) {
  return !dir.empty() && mkdir(NativePath(dir).c_str(), static_cast<mode_t>(mode)) == 0;
}

bool DeleteFile(const AnsiString& fileName) {
  std::string native = NativePath(fileName);
  return !IsNativeDirectory(native) && unlink(native.c_str()) == 0;
}

bool RenameFile(const AnsiString& oldName, const AnsiString& newName) {
  std::string from = NativePath(oldName), to = NativePath(newName);
  // The kernel checks and renames in one step, so a file that appears in between is not
  // overwritten.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace flag: check, then rename.
  struct stat st;
  // lstat, so that a link pointing nowhere also counts as a taken name.
  if (lstat(to.c_str(), &st) == 0) return false;
  return rename(from.c_str(), to.c_str()) == 0;
}

bool CopyFile(const AnsiString& from, const AnsiString& to, bool overwrite) {
  std::string source = NativePath(from);
  struct stat st;
  if (!StatNative(source, st) || S_ISDIR(st.st_mode)) return false;
  if (!overwrite && FileExists(to)) return false;
  TAtomicFile out(to, static_cast<int>(st.st_mode & 07777));
  // When the copy fails, Commit is not reached and out's destructor removes the temporary file.
  return CopyFileInto(from, out) && out.Commit();
}

bool CopyFileInto(const AnsiString& from, TAtomicFile& to) {
  FILE* in = std::fopen(NativePath(from).c_str(), "rb");
  if (in == nullptr) return false;
  char buffer[1 << 16];
  size_t got;
  bool ok = to.IsOpen();
  while (ok && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0) ok = to.Write(buffer, got);
  // fread returns 0 at the end and on an error alike; only ferror tells a full copy from a broken
  // one.
  ok = ok && !std::ferror(in);
  std::fclose(in);
  return ok;
}

int64_t FileSize(const AnsiString& fileName) {
  struct stat st;
  // -1 keeps a failure or a folder apart from an empty file, whose size is 0.
  if (!StatNative(NativePath(fileName), st) || S_ISDIR(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

bool FileAge(const AnsiString& fileName, TDateTime& age) {
  struct stat st;
  if (!StatNative(NativePath(fileName), st) || S_ISDIR(st.st_mode)) return false;
  // The value counts days, so nanoseconds are divided by those in a day: half a second adds 5e8 /
  // 86400e9, about 0.0000058.
  age = UnixToDateTime(st.st_mtim.tv_sec) + static_cast<double>(st.st_mtim.tv_nsec) / 86400e9;
  return true;
}

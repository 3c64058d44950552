/*
 * Replaces a file by filling a temporary one in the same folder and renaming it over the target.
 * The constructor resolves links and opens the temporary file, Write fills it, and Commit runs
 * Replace, which runs Finish first, then syncs the folder. file_ is set while the stream is open,
 * finished_ between a good Finish and the rename, and temp_ as long as the object must remove that
 * name. CreateTempFileBeside and CommitTempFile split the same work for a writer that opens the
 * file by name.
 */
#include "platform/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/files/native_path.h"
#include "platform/files/own_temporary_names.h"

namespace {

// A hidden name beside the target that no mask of the program's files matches, and that a
// later run can tell as this run's (own_temporary_names.h).
int CreateTempBeside(const std::string& target, mode_t createMode, std::string& temp) {
  size_t slash = target.rfind('/');
  // The folder keeps its slash: "/a/b.txt" gives "/a/" and "b.txt", while "b.txt" gives an empty
  // folder and stays relative.
  std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  std::string name = target.substr(slash == std::string::npos ? 0 : slash + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = folder + OwnFileName(TOwnFileKind::Temporary, name);
    // O_EXCL refuses a name already taken, and only that error leads to another attempt; any other
    // one is returned at once.
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::string ResolveLinks(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  // realpath fails for a link that points nowhere, and the path itself is then the answer.
  return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

// "/a/b" gives "/a", "/b" gives "/" and "b" gives ".".
std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

void SyncFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // the rename is done; a folder that cannot be synced does not undo it
  close(fd);
}

TAtomicFile::TAtomicFile(const AnsiString& target, int mode)
    : TAtomicFile(TNativeTarget{NativePath(target)}, mode) {}

TAtomicFile::TAtomicFile(TNativeTarget target, int mode) : target_(ResolveLinks(target.Path)) {
  // No file name to write to: file_ stays null, so Write and Commit return false.
  if (target_.empty() || target_.back() == '/') return;
  int fd = CreateTempBeside(target_, mode == KeepMode ? 0666 : static_cast<mode_t>(mode), temp_);
  if (fd < 0) {
    temp_.clear();
    return;
  }
  struct stat st;
  if (mode != KeepMode)
    fchmod(fd, static_cast<mode_t>(mode));  // exactly, whatever the umask took away
  else if (stat(target_.c_str(), &st) == 0)
    fchmod(fd, st.st_mode & 07777);
  file_ = fdopen(fd, "wb");
  // fdopen takes over the descriptor only when it succeeds, so here it is still closed by hand.
  if (file_ == nullptr) {
    close(fd);
    Discard();
  }
}

TAtomicFile::~TAtomicFile() { Abandon(); }

bool TAtomicFile::Write(const void* data, size_t size) {
  if (file_ == nullptr) return false;
  return std::fwrite(data, 1, size, file_) == size;
}

bool TAtomicFile::StartWriteback() {
  // The flush comes first because the kernel can only write back what has left the stream's
  // buffer.
  if (file_ == nullptr || std::fflush(file_) != 0) return false;
  sync_file_range(fileno(file_), 0, 0, SYNC_FILE_RANGE_WRITE);  // only a hint: Commit still syncs
  return true;
}

bool TAtomicFile::Finish() {
  // A repeated call after success returns true again; a file that never opened or has failed gives
  // false.
  if (file_ == nullptr) return finished_;
  bool ok = std::fflush(file_) == 0 && !std::ferror(file_) && fsync(fileno(file_)) == 0;
  // fclose comes first in the expression so that the stream is closed even when an earlier step
  // failed.
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  if (!ok) {
    Discard();
    return false;
  }
  finished_ = true;
  return true;
}

bool TAtomicFile::Replace() {
  // After a failed rename temp_ and finished_ stay set, so the caller can still choose between
  // Keep and Abandon.
  if (!Finish() || rename(temp_.c_str(), target_.c_str()) != 0) return false;
  temp_.clear();
  finished_ = false;
  return true;
}

bool TAtomicFile::Commit() {
  if (!Replace()) {
    Abandon();
    return false;
  }
  SyncFolder(FolderOf(target_));
  return true;
}

void TAtomicFile::Abandon() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  Discard();
}

void TAtomicFile::Keep() {
  if (!finished_) {
    Abandon();  // an unfinished file is of no use to anyone
    return;
  }
  // Forgetting the name without unlinking it is what leaves the file on disk past the destructor.
  temp_.clear();
  finished_ = false;
}

void TAtomicFile::Discard() {
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
  finished_ = false;
}

std::string CreateTempFileBeside(const AnsiString& target) {
  const std::string native = ResolveLinks(NativePath(target));
  std::string temp;
  if (native.empty() || native.back() == '/') return temp;
  const int fd = CreateTempBeside(native, 0666, temp);
  if (fd < 0) return std::string();
  close(fd);
  return temp;
}

bool CommitTempFile(const std::string& nativeTemp, const AnsiString& target) {
  const std::string native = ResolveLinks(NativePath(target));
  const int fd = open(nativeTemp.c_str(), O_RDONLY | O_CLOEXEC);
  bool ok = fd >= 0;
  struct stat st;
  // Without an existing target the temporary file keeps the permissions it has.
  if (ok && stat(native.c_str(), &st) == 0) ok = fchmod(fd, st.st_mode & 07777) == 0;
  if (ok) ok = fsync(fd) == 0;
  if (fd >= 0) ok = close(fd) == 0 && ok;
  if (!ok || rename(nativeTemp.c_str(), native.c_str()) != 0) {
    unlink(nativeTemp.c_str());
    return false;
  }
  SyncFolder(FolderOf(native));
  return true;
}

bool WriteFileAtomic(const AnsiString& path, std::string_view bytes, int mode) {
  TAtomicFile file(path, mode);
  return file.Write(bytes) && file.Commit();
}

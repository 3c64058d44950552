#pragma once
// The one way the program writes a file: into a temporary file beside the target, then
// flushed, synced and renamed over it, so readers see the old file or the whole new one.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/text/ansi_string.h"

// A path in the system's own form, for the platform's files that the program's text need
// not name.
struct TNativeTarget {
  std::string Path;
};

class TAtomicFile {
 public:
  // Permission bits of the new file: an existing target's, else 0666 less the umask.
  static constexpr int KeepMode = -1;

  // Opens the temporary file; IsOpen tells whether that worked. A mode other than KeepMode
  // is given to the new file exactly (0600 for files with private data).
  explicit TAtomicFile(const AnsiString& target, int mode = KeepMode);
  explicit TAtomicFile(TNativeTarget target, int mode = KeepMode);
  // Without a successful Commit the temporary file is removed and the target left alone.
  ~TAtomicFile();
  TAtomicFile(const TAtomicFile&) = delete;
  TAtomicFile& operator=(const TAtomicFile&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  // The stream to write through; a write error on it makes Commit fail.
  FILE* File() const { return file_; }
  bool Write(const void* data, size_t size);
  bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
  // Hands what was written so far to the disk without waiting for it, so that a long write
  // overlaps the disk's work and Commit's sync has little left to wait for. False when the
  // flush failed.
  bool StartWriteback();
  // Flush, fsync, rename over the target and fsync its folder. False when any write or
  // step failed; the target then stays as it was. The object is spent either way.
  bool Commit();
  // Gives up the write now: the temporary file goes, the target stays.
  void Abandon();

  // The steps of Commit, for files replaced together (atomic_file_set.h). Finish flushes,
  // syncs and closes the temporary file, which stays until Replace renames it over the
  // target (without syncing the folder); either is false when it failed, and a failed Finish
  // removes the temporary file. Keep leaves a finished temporary file on disk for a later
  // completion and forgets it.
  bool Finish();
  bool Replace();
  void Keep();
  // Native paths; the temporary one is empty once the file is replaced or gone.
  const std::string& Target() const { return target_; }
  const std::string& Temporary() const { return temp_; }

 private:
  void Discard();

  std::string target_;  // native forms
  std::string temp_;
  FILE* file_ = nullptr;
  bool finished_ = false;
};

// Writing through a link replaces what it points at, not the link: the link's final target,
// or the path itself when it is no link.
std::string ResolveLinks(const std::string& path);
// The folder of a native path, without its last "/".
std::string FolderOf(const std::string& path);
// Makes the renames in a folder durable; a folder that cannot be synced is passed over.
void SyncFolder(const std::string& folder);

// Writes bytes as the whole new content of path; false (and the old file untouched) on failure.
bool WriteFileAtomic(const AnsiString& path, std::string_view bytes, int mode = TAtomicFile::KeepMode);

// For a library that writes its file by name itself: a new empty hidden file beside the
// target, named as TAtomicFile names its own (native form; empty when none could be made),
// and the commit of what was written there: synced, given an existing target's permissions,
// renamed over the target, the folder synced. On failure the temporary file is removed and
// the target stays as it was.
std::string CreateTempFileBeside(const AnsiString& target);
bool CommitTempFile(const std::string& nativeTemp, const AnsiString& target);

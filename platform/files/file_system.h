#pragma once
// The RTL's file functions over the Linux file system. Paths are Windows-1250 text; failures
// are return values, never exceptions.

#include <cstdint>

#include "platform/text/ansi_string.h"
#include "platform/text/date_time.h"

class TAtomicFile;

// A file that exists and is not a folder (links followed).
bool FileExists(const AnsiString& fileName);
// A file that stands and may not be written: one the user cannot write, or one marked
// read-only (no write permission for anyone), which even an administrator's write keeps.
bool FileIsReadOnly(const AnsiString& fileName);
bool DirectoryExists(const AnsiString& dir);
// Creates dir and every missing parent with the given permission bits (less the umask);
// true when dir exists as a folder afterwards.
bool ForceDirectories(const AnsiString& dir, unsigned mode = 0777);
// Creates one folder whose parent exists; false when it exists already or cannot be made.
bool CreateDir(const AnsiString& dir, unsigned mode = 0777);
// Removes a file (not a folder).
bool DeleteFile(const AnsiString& fileName);
// Renames or moves a file or folder; as on Windows it fails when newName exists already.
bool RenameFile(const AnsiString& oldName, const AnsiString& newName);
// Copies a file's bytes and permission bits; with overwrite false an existing target makes
// it fail. The target is replaced atomically, so a failed copy leaves it as it was.
bool CopyFile(const AnsiString& from, const AnsiString& to, bool overwrite);
// Writes a file's bytes into an atomic file that the caller commits; false when it cannot be
// read or written.
bool CopyFileInto(const AnsiString& from, TAtomicFile& to);
// Size in bytes; -1 when the file does not exist.
int64_t FileSize(const AnsiString& fileName);
// Last modification as local time; false when the file does not exist.
bool FileAge(const AnsiString& fileName, TDateTime& age);

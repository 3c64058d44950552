/*
 * Reads whole files into memory and passes string lists through the same reader. Loading touches
 * the list only after the read has succeeded; saving goes through WriteFileAtomic.
 */
#include "platform/files/file_io.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "platform/files/atomic_file.h"
#include "platform/files/native_path.h"

std::optional<std::string> ReadFileBytes(const AnsiString& fileName, size_t maxBytes) {
  return ReadNativeFileBytes(NativePath(fileName), maxBytes);
}

std::optional<std::string> ReadNativeFileBytes(const std::string& path, size_t maxBytes) {
  FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return std::nullopt;
  std::string bytes;
  // One allocation for a regular file, not a doubling string's copies of a large one.
  struct stat st {};
  if (fstat(fileno(in), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    // The size is only a hint: the loop reads until a short read or the limit, so a file that
    // grows or reports size 0 is still read.
    bytes.reserve(std::min(static_cast<size_t>(st.st_size), maxBytes));
  }
  char buffer[1 << 16];
  while (bytes.size() < maxBytes) {
    // With maxBytes 100000 the first round asks for 65536 bytes and the second for 34464, which
    // ends the loop.
    size_t want = std::min(sizeof buffer, maxBytes - bytes.size());
    size_t got = std::fread(buffer, 1, want, in);
    bytes.append(buffer, got);
    if (got < want) break;
  }
  bool failed = std::ferror(in) != 0;  // a folder opens but cannot be read
  std::fclose(in);
  if (failed) return std::nullopt;
  return bytes;
}

bool LoadStringList(const AnsiString& fileName, TStringList& list) {
  std::optional<std::string> bytes = ReadFileBytes(fileName);
  if (!bytes) return false;
  list.SetText(*bytes);
  return true;
}

bool SaveStringList(const AnsiString& fileName, const TStringList& list) {
  return WriteFileAtomic(fileName, list.Text());
}

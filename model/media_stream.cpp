/*
 * Keeps appended bytes in one nameless temporary file and hands back ranges of it. size_ says how
 * much of that file counts, and it moves only after an append has been flushed or a cut has
 * succeeded. Reads and appends share a single file position, so each of them seeks first.
 */
#include "model/media_stream.h"

#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/files/folders.h"
#include "platform/files/native_path.h"

static_assert(sizeof(off_t) == 8, "media offsets need 64-bit file positions");

namespace {

constexpr size_t kChunk = size_t{1} << 16;

// Copies size bytes from in (already positioned) to out; false on a short read or write.
bool CopyBytes(FILE* in, int64_t size, FILE* out) {
  char buffer[kChunk];
  while (size > 0) {
    const size_t want = static_cast<size_t>(std::min<int64_t>(size, static_cast<int64_t>(kChunk)));
    if (std::fread(buffer, 1, want, in) != want) return false;
    if (std::fwrite(buffer, 1, want, out) != want) return false;
    size -= static_cast<int64_t>(want);
  }
  return true;
}

}  // namespace

std::unique_ptr<TMediaStream> TMediaStream::Create() {
  const AnsiString folder = PrivateTempFolder();
  if (folder.empty()) return nullptr;
  std::string name = NativePath(folder) + "media-XXXXXX";
  // mkstemp writes the chosen name over the X's, so the string must be writable, and unlink below
  // needs the changed text.
  const int fd = mkstemp(name.data());
  if (fd < 0) return nullptr;
  unlink(name.c_str());  // the bytes live as long as the stream holds the file open
  FILE* file = fdopen(fd, "w+b");
  // Until fdopen succeeds the descriptor belongs to this function; afterwards the destructor's
  // fclose closes it too.
  if (file == nullptr) {
    close(fd);
    return nullptr;
  }
  return std::unique_ptr<TMediaStream>(new TMediaStream(file));
}

TMediaStream::~TMediaStream() { std::fclose(file_); }

bool TMediaStream::Holds(int64_t offset, int64_t size) const {
  // Compared by subtraction because offset + size could overflow; offset <= size_ is tested first.
  // With size_ 100 and offset 90, size 10 passes and 11 does not; offset 100 with size 0 holds.
  return offset >= 0 && size >= 0 && offset <= size_ && size <= size_ - offset;
}

int64_t TMediaStream::AppendFrom(FILE* source) {
  if (fseeko(file_, static_cast<off_t>(size_), SEEK_SET) != 0) return -1;
  char buffer[kChunk];
  int64_t appended = 0;
  bool ok = true;
  for (;;) {
    const size_t got = std::fread(buffer, 1, sizeof buffer, source);
    if (got > 0 && std::fwrite(buffer, 1, got, file_) != got) {
      ok = false;
      break;
    }
    appended += static_cast<int64_t>(got);
    // A short count means the end or an error; ferror tells them apart after the loop.
    if (got < sizeof buffer) break;
  }
  // Buffered bytes may fail to reach the file only at this flush, so size_ must not grow before
  // it.
  ok = ok && std::ferror(source) == 0 && std::fflush(file_) == 0;
  if (!ok) {
    Truncate(size_);
    return -1;
  }
  size_ += appended;
  return appended;
}

bool TMediaStream::AppendRange(const TMediaStream& from, int64_t offset, int64_t size) {
  // A stream cannot feed itself: the second seek would move the position the reading starts from.
  if (&from == this || !from.Holds(offset, size)) return false;
  if (fseeko(from.file_, static_cast<off_t>(offset), SEEK_SET) != 0 ||
      fseeko(file_, static_cast<off_t>(size_), SEEK_SET) != 0) {
    return false;
  }
  if (!CopyBytes(from.file_, size, file_) || std::fflush(file_) != 0) {
    Truncate(size_);
    return false;
  }
  size_ += size;
  return true;
}

bool TMediaStream::CopyRangeTo(int64_t offset, int64_t size, FILE* out) const {
  if (!Holds(offset, size)) return false;
  if (fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0) return false;
  return CopyBytes(file_, size, out);
}

bool TMediaStream::ReadRange(int64_t offset, int64_t size, std::string& bytes) const {
  bytes.clear();
  if (!Holds(offset, size) || fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0) return false;
  try {
    bytes.resize(static_cast<size_t>(size));
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  if (std::fread(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    bytes.clear();
    return false;
  }
  return true;
}

bool TMediaStream::CutAfter(int64_t size) {
  // Cutting at the present end, size == size_, also counts as a refusal.
  if (size < 0 || size >= size_ || !Truncate(size)) return false;
  size_ = size;
  return true;
}

bool TMediaStream::Truncate(int64_t size) {
  // Flushed first, or bytes still buffered could be written after the cut. clearerr keeps an
  // earlier error from clinging to the stream. size_ is left to the caller.
  std::fflush(file_);
  std::clearerr(file_);
  return ftruncate(fileno(file_), static_cast<off_t>(size)) == 0;
}

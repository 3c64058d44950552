#pragma once
// The bytes of all media items of a region, one item after another; each item finds its bytes
// by its 64-bit offset and size. The bytes lie in an unlinked file of the private temporary
// folder, so a media file of several gigabytes costs no memory. Every operation reports
// failure by its result and leaves the stream as it was.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

class TMediaStream {
 public:
  // An empty stream; null when no temporary file can be made.
  static std::unique_ptr<TMediaStream> Create();
  ~TMediaStream();
  TMediaStream(const TMediaStream&) = delete;
  TMediaStream& operator=(const TMediaStream&) = delete;

  int64_t Size() const { return size_; }
  // Whether the range lies inside the stream (negative offsets and sizes do not).
  bool Holds(int64_t offset, int64_t size) const;

  // Appends everything source gives until its end; the number of bytes appended, or -1 on a
  // read or write error (the stream is then cut back to its old size).
  int64_t AppendFrom(FILE* source);
  // Appends a range of another stream; false when the range is not inside it or on an error.
  bool AppendRange(const TMediaStream& from, int64_t offset, int64_t size);
  // Writes a range of this stream to out; false when the range is not inside the stream or
  // on a read or write error.
  bool CopyRangeTo(int64_t offset, int64_t size, FILE* out) const;
  // Reads a range into memory; false, with bytes empty, when the range is not inside the
  // stream, on a read error or when memory for it cannot be had.
  bool ReadRange(int64_t offset, int64_t size, std::string& bytes) const;
  // Drops the bytes from size on; false when the stream is not longer than size or on an error.
  bool CutAfter(int64_t size);

 private:
  explicit TMediaStream(FILE* file) : file_(file) {}
  bool Truncate(int64_t size);

  FILE* file_;
  int64_t size_ = 0;
};

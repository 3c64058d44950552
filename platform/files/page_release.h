#pragma once
// Gives the memory pages that lie wholly inside a range of bytes back to the system, for a
// reader done with the front of a large file it read into memory: a map being opened should
// not hold the file's bytes and all the elements made of them at once. The bytes there must
// never be read again (they read as zeros); the memory stays the owner's to free.

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string_view>

inline void ReleaseWholePages(std::string_view bytes) {
  static const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<uintptr_t>(bytes.data());
  const uintptr_t first = (begin + page - 1) / page * page;
  const uintptr_t last = (begin + bytes.size()) / page * page;
  // Only a hint: on failure the pages stay, as they would without the call.
  if (last > first) static_cast<void>(madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED));
}

// Gives the heap's free pages back to the system, after a load whose working memory is freed:
// the allocator would keep them for later (its trim threshold rises once a block as large as a
// region file's bytes is freed), and the map would look and stay that much larger.
inline void ReleaseFreeHeapPages() { static_cast<void>(malloc_trim(0)); }

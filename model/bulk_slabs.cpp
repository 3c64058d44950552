#include "model/bulk_slabs.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define SNEHOSTOPY_BULK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SNEHOSTOPY_BULK_ASAN 1
#endif
#endif
#ifdef SNEHOSTOPY_BULK_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace {

constexpr int kSlabShift = 16;
constexpr size_t kSlabBytes = size_t{1} << kSlabShift;
constexpr size_t kHeaderBytes = 16;
// A larger block would leave too much of a slab's end unused.
constexpr size_t kLargestBlock = kSlabBytes / 8;
// While a thread fills a slab, the slab's count holds this many blocks more than it has; the
// thread takes back what it did not hand out when it lets the slab go. So making a block
// touches nothing shared.
constexpr int64_t kFillingReserve = int64_t{1} << 40;

#ifdef SNEHOSTOPY_BULK_ASAN
// Under the address sanitizer each block follows a poisoned record of its size, so that a
// freed block can be poisoned again, and a block freed twice is caught.
struct TBlockRecord {
  uint64_t bytes;
  uint64_t live;
};
constexpr uint64_t kLiveMark = 0x4c495645424c4f43u;
constexpr size_t kRecordBytes = sizeof(TBlockRecord);
#else
constexpr size_t kRecordBytes = 0;
#endif

struct TSlabHeader {
  std::atomic<int64_t> live;  // blocks not yet freed, plus kFillingReserve while filled
};
static_assert(sizeof(TSlabHeader) <= kHeaderBytes);

// Which 64 KB-aligned addresses are slabs: one bit each, in leaves of 2^16 slabs (4 GB of
// address space) made when first needed and then kept, so a lookup takes no lock.
constexpr int kLeafShift = 16;
constexpr size_t kLeafWords = (size_t{1} << kLeafShift) / 64;
constexpr size_t kTopEntries = size_t{1} << (47 - kSlabShift - kLeafShift);  // user space lies below 2^47

std::atomic<std::atomic<uint64_t>*> gTop[kTopEntries];
std::mutex gLeafMaking;
std::atomic<int64_t> gSlabs{0};

struct TBit {
  std::atomic<uint64_t>* word = nullptr;
  uint64_t mask = 0;
};

// The bit of the slab at base; no word for an address beyond the table or, unless make is
// set, in a leaf not made yet.
TBit BitOf(uintptr_t base, bool make) {
  const uintptr_t slab = base >> kSlabShift;
  const uintptr_t top = slab >> kLeafShift;
  if (top >= kTopEntries) return {};
  std::atomic<uint64_t>* leaf = gTop[top].load(std::memory_order_acquire);
  if (leaf == nullptr) {
    if (!make) return {};
    std::lock_guard lock(gLeafMaking);
    leaf = gTop[top].load(std::memory_order_relaxed);
    if (leaf == nullptr) {
      leaf = new std::atomic<uint64_t>[kLeafWords]();
      gTop[top].store(leaf, std::memory_order_release);
    }
  }
  const uintptr_t index = slab & ((uintptr_t{1} << kLeafShift) - 1);
  return {&leaf[index / 64], uint64_t{1} << (index % 64)};
}

#ifdef SNEHOSTOPY_BULK_ASAN
// From the heap, so that the leak checker sees what slabs hold and a slab left with a block
// never freed is reported.
char* AcquireSlab() { return static_cast<char*>(std::aligned_alloc(kSlabBytes, kSlabBytes)); }
void ReleaseSlab(char* slab) { std::free(slab); }
#else
// Mapped in groups of 64 slabs and never unmapped: a slab let go gives its pages back and is
// used again, and the map of the process stays a few regions however often slabs come and go.
// (From the heap, each aligned slab would leave a slab-sized gap beside it.)
constexpr size_t kGroupBytes = kSlabBytes * 64;
std::mutex gSlabMaking;
std::vector<char*> gFreeSlabs;
char* gGroupRest = nullptr;
size_t gGroupRestBytes = 0;

char* AcquireSlab() {
  std::lock_guard lock(gSlabMaking);
  if (!gFreeSlabs.empty()) {
    char* slab = gFreeSlabs.back();
    gFreeSlabs.pop_back();
    return slab;
  }
  if (gGroupRestBytes == 0) {
    void* mapped = mmap(nullptr, kGroupBytes + kSlabBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    auto* start = static_cast<char*>(mapped);
    const uintptr_t address = reinterpret_cast<uintptr_t>(start);
    char* group = start + (((address + kSlabBytes - 1) & ~(kSlabBytes - 1)) - address);
    if (group > start) munmap(start, static_cast<size_t>(group - start));
    const size_t after = static_cast<size_t>(start + kGroupBytes + kSlabBytes - (group + kGroupBytes));
    if (after > 0) munmap(group + kGroupBytes, after);
    gGroupRest = group;
    gGroupRestBytes = kGroupBytes;
  }
  char* slab = gGroupRest;
  gGroupRest += kSlabBytes;
  gGroupRestBytes -= kSlabBytes;
  return slab;
}

void ReleaseSlab(char* slab) {
  madvise(slab, kSlabBytes, MADV_DONTNEED);
  std::lock_guard lock(gSlabMaking);
  gFreeSlabs.push_back(slab);
}
#endif

TSlabHeader& HeaderOf(char* slab) { return *std::launder(reinterpret_cast<TSlabHeader*>(slab)); }

void FreeSlab(char* slab) {
  // Unmarked before the heap may hand the address out again.
  const TBit bit = BitOf(reinterpret_cast<uintptr_t>(slab), false);
  bit.word->fetch_and(~bit.mask, std::memory_order_release);
  HeaderOf(slab).~TSlabHeader();
  gSlabs.fetch_sub(1, std::memory_order_relaxed);
#ifdef SNEHOSTOPY_BULK_ASAN
  ASAN_UNPOISON_MEMORY_REGION(slab, kSlabBytes);
#endif
  ReleaseSlab(slab);
}

// Drops count from the slab's blocks; the slab goes with its last.
void Drop(char* slab, int64_t count) {
  if (HeaderOf(slab).live.fetch_sub(count, std::memory_order_acq_rel) == count) FreeSlab(slab);
}

// The slab a thread fills. Blocks of 8-byte alignment go up from its start, the others down from
// its end, so that no padding stands between point blocks and the elements made beside them.
struct TFilling {
  char* slab = nullptr;
  size_t used = 0;  // the room taken from the start
  size_t end = 0;   // where the room taken from the end begins
  int64_t handed = 0;
  int depth = 0;
};
thread_local TFilling tFilling;

void LetGo(TFilling& filling) {
  if (filling.slab == nullptr) return;
  char* slab = filling.slab;
  filling.slab = nullptr;
  Drop(slab, kFillingReserve - filling.handed);
}

bool StartSlab(TFilling& filling) {
  char* slab = AcquireSlab();
  if (slab == nullptr) return false;  // the heap's own allocation then answers for it
  const TBit bit = BitOf(reinterpret_cast<uintptr_t>(slab), true);
  if (bit.word == nullptr) {
    ReleaseSlab(slab);
    return false;
  }
  ::new (slab) TSlabHeader{kFillingReserve};
#ifdef SNEHOSTOPY_BULK_ASAN
  ASAN_POISON_MEMORY_REGION(slab + kHeaderBytes, kSlabBytes - kHeaderBytes);
#endif
  gSlabs.fetch_add(1, std::memory_order_relaxed);
  bit.word->fetch_or(bit.mask, std::memory_order_release);
  filling.slab = slab;
  filling.used = kHeaderBytes;
  filling.end = kSlabBytes;
  filling.handed = 0;
  return true;
}

}  // namespace

TBulkPlacement::TBulkPlacement() { ++tFilling.depth; }

TBulkPlacement::~TBulkPlacement() {
  if (--tFilling.depth == 0) LetGo(tFilling);
}

void* BulkAllocate(size_t bytes, size_t alignment) {
  TFilling& filling = tFilling;
  if (filling.depth == 0 || bytes == 0 || bytes > kLargestBlock || alignment > 8) return nullptr;
#ifdef SNEHOSTOPY_BULK_ASAN
  alignment = 8;  // the sanitizer poisons in 8-byte steps
#endif
  const bool fromEnd = alignment < 8;
  // The block's offset in the slab, or none when it does not fit.
  const auto place = [&]() -> size_t {
    if (fromEnd) {
      const size_t at = (filling.end - bytes) & ~(alignment - 1);
      return filling.end >= bytes && at >= filling.used ? at : 0;
    }
    const size_t at = (filling.used + kRecordBytes + alignment - 1) & ~(alignment - 1);
    return at + bytes <= filling.end ? at : 0;
  };
  size_t at = filling.slab != nullptr ? place() : 0;
  if (at == 0) {
    LetGo(filling);
    if (!StartSlab(filling)) return nullptr;
    at = place();
  }
  if (fromEnd) {
    filling.end = at;
  } else {
    filling.used = at + bytes;
  }
  ++filling.handed;
  char* block = filling.slab + at;
#ifdef SNEHOSTOPY_BULK_ASAN
  auto* record = reinterpret_cast<TBlockRecord*>(block - kRecordBytes);
  ASAN_UNPOISON_MEMORY_REGION(record, kRecordBytes);
  *record = {bytes, kLiveMark};
  ASAN_POISON_MEMORY_REGION(record, kRecordBytes);
  ASAN_UNPOISON_MEMORY_REGION(block, bytes);
#endif
  return block;
}

bool BulkRelease(void* block) noexcept {
  if (block == nullptr) return false;
  const uintptr_t base = reinterpret_cast<uintptr_t>(block) & ~(kSlabBytes - 1);
  const TBit bit = BitOf(base, false);
  if (bit.word == nullptr || (bit.word->load(std::memory_order_acquire) & bit.mask) == 0) return false;
#ifdef SNEHOSTOPY_BULK_ASAN
  auto* record = reinterpret_cast<TBlockRecord*>(static_cast<char*>(block) - kRecordBytes);
  ASAN_UNPOISON_MEMORY_REGION(record, kRecordBytes);
  if (record->live != kLiveMark) {
    static const char message[] = "bulk block freed twice or never made\n";
    std::fwrite(message, 1, sizeof message - 1, stderr);
    std::abort();
  }
  record->live = 0;
  const size_t bytes = record->bytes;
  ASAN_POISON_MEMORY_REGION(record, kRecordBytes);
  ASAN_POISON_MEMORY_REGION(block, bytes);
#endif
  Drop(reinterpret_cast<char*>(base), 1);
  return true;
}

void* BulkOrHeapAllocate(size_t bytes, size_t alignment) {
  if (void* block = BulkAllocate(bytes, alignment)) return block;
  return ::operator new(bytes);
}

void BulkOrHeapFree(void* block) noexcept {
  if (!BulkRelease(block)) ::operator delete(block);
}

int64_t BulkSlabCount() { return gSlabs.load(std::memory_order_relaxed); }

#pragma once
// A map read from a file makes hundreds of thousands of small blocks (elements, their point
// blocks and texts) that mostly live and die together. Made while a TBulkPlacement is open on
// the thread, they are laid one after another in 64 KB slabs instead: no malloc header and no
// rounding to 16 bytes each. A block is still freed on its own, by any thread, at any time
// (edits, undo, a map handed to another); a slab goes back to the heap when its last block
// goes. Room of a block freed early is not reused, so only blocks made in bulk belong here,
// never scratch that comes and goes.

#include <cstddef>
#include <cstdint>

// Opens bulk placement on this thread until destroyed; may nest. At the outermost end the
// thread's partly used slab is let go, so nothing waits for the thread to end.
class TBulkPlacement {
 public:
  TBulkPlacement();
  ~TBulkPlacement();
  TBulkPlacement(const TBulkPlacement&) = delete;
  TBulkPlacement& operator=(const TBulkPlacement&) = delete;
};

// A block of bytes at the given alignment (at most 8) in this thread's slab; null when no
// placement is open or the block is too large for a slab, and then the caller takes it from
// the heap as usual.
void* BulkAllocate(size_t bytes, size_t alignment);
// Frees a block when BulkAllocate made it and answers true; false, touching nothing, for
// any other address (which the caller then frees as it was made).
bool BulkRelease(void* block) noexcept;

// The usual pair for blocks that may be made in bulk: from the slab when BulkAllocate gives
// one, else from the heap (which aligns to at least 8); and its free.
void* BulkOrHeapAllocate(size_t bytes, size_t alignment);
void BulkOrHeapFree(void* block) noexcept;

// Slabs holding blocks now (also one being filled); for tests.
int64_t BulkSlabCount();

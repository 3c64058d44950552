// Blocks made in bulk while a map is read: laid in slabs, each still freed on its own by any
// thread, a slab given back with its last block; elements, their points and texts among them.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "model/bulk_slabs.h"
#include "model/place.h"
#include "model/point_list.h"
#include "model/rare_text.h"
#include "model/way.h"

namespace {

// Outside a placement BulkAllocate gives null. BulkRelease tells whether the block came from a
// slab; on false, as for heap memory, the block is still the caller's to free.
TEST(BulkSlabs, OnlyAnOpenPlacementMakesBlocks) {
  const int64_t before = BulkSlabCount();
  EXPECT_EQ(BulkAllocate(64, 8), nullptr);
  auto heap = std::make_unique<char[]>(64);
  EXPECT_FALSE(BulkRelease(heap.get()));
  EXPECT_FALSE(BulkRelease(nullptr));
  {
    const TBulkPlacement inBulk;
    EXPECT_EQ(BulkAllocate(0, 8), nullptr);
    EXPECT_EQ(BulkAllocate(64 * 1024, 8), nullptr);  // larger than a slab would take
    EXPECT_EQ(BulkAllocate(64, 16), nullptr);
    void* block = BulkAllocate(64, 8);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(BulkSlabCount(), before + 1);
    EXPECT_FALSE(BulkRelease(heap.get()));
    EXPECT_TRUE(BulkRelease(block));
    // Its last block gone, the slab stays while the thread still fills it.
    EXPECT_EQ(BulkSlabCount(), before + 1);
  }
  // Closing the placement ends the filling, so the slab, already empty, goes back here.
  EXPECT_EQ(BulkSlabCount(), before);
}

TEST(BulkSlabs, BlocksOfEverySizeKeepTheirBytesAndGoBackFromAnyThread) {
  const int64_t before = BulkSlabCount();
  struct TMade {
    unsigned char* bytes;
    size_t size;
  };
  std::vector<TMade> made;
  {
    const TBulkPlacement outer;
    for (size_t i = 0; i < 20000; ++i) {
      // 37 and 600 share no factor, so the sizes take every value from 1 to 600 before repeating:
      // 1, 38, 75 and so on.
      const size_t size = 1 + (i * 37) % 600;
      const size_t alignment = i % 3 == 0 ? 4 : 8;
      const TBulkPlacement nested;  // an inner end lets nothing go
      auto* bytes = static_cast<unsigned char*>(BulkAllocate(size, alignment));
      ASSERT_NE(bytes, nullptr);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(bytes) % alignment, 0U);
      // The whole block is filled with a byte taken from its number, so blocks that overlap show
      // up in the check below, once all are made.
      std::memset(bytes, static_cast<int>(i & 0xff), size);
      made.push_back({bytes, size});
    }
  }
  EXPECT_GT(BulkSlabCount(), before + 20);  // about 6 MB in 64 KB slabs
  for (size_t i = 0; i < made.size(); ++i) {
    for (size_t b = 0; b < made[i].size; ++b) ASSERT_EQ(made[i].bytes[b], i & 0xff) << i;
  }
  // Half freed here, the rest by two other threads at once.
  for (size_t i = 0; i < made.size(); i += 2) EXPECT_TRUE(BulkRelease(made[i].bytes));
  // Steps of 4 from 1 and from 3 split the odd numbers, so no block is released twice.
  std::thread first([&] {
    for (size_t i = 1; i < made.size(); i += 4) EXPECT_TRUE(BulkRelease(made[i].bytes));
  });
  std::thread second([&] {
    for (size_t i = 3; i < made.size(); i += 4) EXPECT_TRUE(BulkRelease(made[i].bytes));
  });
  first.join();
  second.join();
  EXPECT_EQ(BulkSlabCount(), before);
}

TEST(BulkSlabs, ThreadsFillSlabsOfTheirOwn) {
  const int64_t before = BulkSlabCount();
  // Sized before the threads start, so each thread's reference to its own vector stays valid and
  // no lock is needed.
  std::vector<std::vector<void*>> made(4);
  std::vector<std::thread> threads;
  for (auto& blocks : made) {
    threads.emplace_back([&blocks] {
      const TBulkPlacement inBulk;
      for (int i = 0; i < 5000; ++i) blocks.push_back(BulkAllocate(48, 8));
    });
  }
  for (auto& thread : threads) thread.join();
  // All 4 * 5000 blocks are still held here, so an address handed out twice would leave the set
  // smaller than 20000.
  std::set<void*> distinct;
  for (const auto& blocks : made) {
    for (void* block : blocks) {
      ASSERT_NE(block, nullptr);
      distinct.insert(block);
    }
  }
  EXPECT_EQ(distinct.size(), 20000U);
  for (const auto& blocks : made) {
    // The threads that made the blocks have ended; their slabs must last until this thread
    // releases the last block.
    for (void* block : blocks) EXPECT_TRUE(BulkRelease(block));
  }
  EXPECT_EQ(BulkSlabCount(), before);
}

TEST(BulkSlabs, ElementsReadInBulkAreEditedAndFreedOneByOne) {
  const int64_t before = BulkSlabCount();
  std::vector<std::unique_ptr<THrana>> ways;
  std::unique_ptr<TUzel> place;
  {
    const TBulkPlacement inBulk;
    place = std::make_unique<TUzel>();
    place->Name = AnsiString("Nad potokem u staré hájovny");
    for (int i = 0; i < 300; ++i) {
      auto way = std::make_unique<THrana>();
      way->TrailNumbers = AnsiString("0123");
      TBody shape;
      for (int p = 0; p < 1 + i % 9; ++p) shape.Add(p, i);
      way->Shape->AssignPacked(shape);
      ways.push_back(std::move(way));
    }
  }
  EXPECT_GT(BulkSlabCount(), before);
  // Edits after the read: points added beside a packed block, texts changed and cleared.
  for (size_t i = 0; i < ways.size(); ++i) {
    THrana& way = *ways[i];
    // Way i was read with 1 + i % 9 points, so one more makes 2 + i % 9: way 10 goes from 2 to 3.
    // Its first point must keep y = i as the list grows.
    way.Shape->Add(100.0, 200.0);
    ASSERT_EQ(way.Shape->Count(), static_cast<int32_t>(2 + i % 9));
    EXPECT_EQ(way.Shape->Item(0)->y, static_cast<double>(i));
    EXPECT_EQ(way.Shape->Item(way.Shape->Count() - 1)->x, 100.0);
    if (i % 2 == 0) way.TrailNumbers = AnsiString("a longer list of trail numbers 4 5 6");
    if (i % 3 == 0) way.TrailNumbers.clear();
  }
  place->Name += " (stará)";
  EXPECT_EQ(place->Name, "Nad potokem u staré hájovny (stará)");
  // The first 100 ways are freed on this thread and the other 200 on a second one, though all were
  // made here.
  ways.erase(ways.begin(), ways.begin() + 100);
  std::thread freeing([&] { ways.clear(); });
  freeing.join();
  place.reset();
  EXPECT_EQ(BulkSlabCount(), before);
}

// With no placement open, making a way leaves the slab count alone. The copy is cloned inside one
// and must stay readable after both the placement and the original are gone.
TEST(BulkSlabs, ElementsMadeOutsideAPlacementComeFromTheHeap) {
  const int64_t before = BulkSlabCount();
  auto way = std::make_unique<THrana>();
  way->Name = AnsiString("Lesní");
  TBody shape;
  shape.Add(1, 2);
  way->Shape->AssignPacked(shape);
  EXPECT_EQ(BulkSlabCount(), before);
  std::unique_ptr<THrana> copy;
  {
    const TBulkPlacement inBulk;
    copy = way->Clone();
  }
  way.reset();
  EXPECT_EQ(copy->Name, "Lesní");
  EXPECT_EQ(copy->Shape->Item(0)->y, 2.0);
  copy.reset();
  EXPECT_EQ(BulkSlabCount(), before);
}

#if defined(__SANITIZE_ADDRESS__)
// The write after the release has to end the process with AddressSanitizer's report; volatile
// keeps the compiler from dropping the writes. EXPECT_DEATH runs the statement in a child process,
// so this one survives.
TEST(BulkSlabsDeathTest, AFreedBlockIsPoisoned) {
  EXPECT_DEATH(
      {
        const TBulkPlacement inBulk;
        auto* bytes = static_cast<volatile char*>(BulkAllocate(32, 8));
        bytes[0] = 1;
        BulkRelease(const_cast<char*>(bytes));
        bytes[0] = 2;
      },
      "use-after-poison");
}
#endif

}  // namespace

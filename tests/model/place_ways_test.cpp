// A place's compact way list: every change leaves the ways a std::vector would hold, in its
// order and with its room; a list made while a map is read lies in a slab and is still grown,
// shrunk and freed anywhere afterwards.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "model/bulk_slabs.h"
#include "model/place.h"
#include "model/place_ways.h"
#include "model/way.h"

namespace {

// The ways themselves are never reached through the lists.
THrana* Way(size_t i) {
  // The array is static, so the pointers outlive the lists that hold them. Numbers wrap at 48:
  // Way(50) is Way(2), so a long scenario can hold the same way twice.
  static std::array<THrana, 48> ways;
  return &ways[i % ways.size()];
}

std::vector<THrana*> Entries(const TPlaceWays& ways) { return {ways.begin(), ways.end()}; }

enum class TOp { PushBack, Insert, InsertRange, Erase, EraseRange, Clear, Reserve, Resize, Assign, PopBack };
// Where in the list a step acts.
enum class TAt { Front, Middle, End };

// The meaning of count depends on op: how many ways to push, insert as a range, assign or erase as
// a range, but the target for Reserve and Resize. Insert, Erase, Clear and PopBack act once
// whatever it says.
struct TStep {
  TOp op;
  TAt at = TAt::End;
  size_t count = 1;
};

// Applies the step to a vector or a place's list alike; next numbers the ways added.
template <class List>
void Apply(List& list, const TStep& step, size_t& next) {
  // The position comes from the size before the change; Middle of 5 ways is index 2.
  const size_t size = list.size();
  const size_t at = step.at == TAt::Front ? 0 : step.at == TAt::Middle ? size / 2 : size;
  std::vector<THrana*> added;
  for (size_t i = 0; i < step.count; ++i) added.push_back(Way(next + i));
  switch (step.op) {
    case TOp::PushBack:
      for (THrana* way : added) list.push_back(way);
      break;
    case TOp::Insert: {
      // Takes the first added way, so an Insert step needs a count of at least 1.
      const auto made = list.insert(list.begin() + static_cast<ptrdiff_t>(at), added.front());
      EXPECT_EQ(*made, added.front());
      break;
    }
    case TOp::InsertRange: {
      // A count of 0 passes an empty range; the list must stay as it is and still return the
      // position asked for.
      const auto made = list.insert(list.begin() + static_cast<ptrdiff_t>(at), added.data(), added.data() + added.size());
      EXPECT_EQ(made - list.begin(), static_cast<ptrdiff_t>(at));
      break;
    }
    case TOp::Erase: {
      // The list must hold a way here: with size 0, size - 1 would wrap to a huge index.
      const size_t from = std::min(at, size - 1);  // the end's is the last way
      const auto after = list.erase(list.begin() + static_cast<ptrdiff_t>(from));
      EXPECT_EQ(after - list.begin(), static_cast<ptrdiff_t>(from));
      break;
    }
    case TOp::EraseRange: {
      // Pulls the start back so that count ways fit before the end: 5 ways, End and count 2 give
      // min(5, 3) = 3. The count must not exceed the size, or the subtraction wraps.
      const size_t from = std::min(at, size - step.count);
      const auto first = list.begin() + static_cast<ptrdiff_t>(from);
      const auto after = list.erase(first, first + static_cast<ptrdiff_t>(step.count));
      EXPECT_EQ(after - list.begin(), static_cast<ptrdiff_t>(from));
      break;
    }
    case TOp::Clear: list.clear(); break;
    case TOp::Reserve: list.reserve(step.count); break;
    case TOp::Resize: list.resize(step.count); break;
    case TOp::Assign: list.assign(added.data(), added.data() + added.size()); break;
    case TOp::PopBack: list.pop_back(); break;
  }
  // Moves on even after steps that add no way, so Reserve with 40 skips 40 numbers. Both lists
  // stay in step because their counters get the same sums.
  next += step.count;
}

struct TScenario {
  std::string name;
  std::vector<TStep> steps;
};

// Runs the same steps on a std::vector and on the list and compares them after every step. Vector
// growth is left to the standard library, so equal capacities tie the list to the growth of the
// library it is built with.
TEST(PlaceWays, EveryChangeLeavesTheWaysAndRoomOfAVector) {
  using enum TOp;
  using enum TAt;
  // The range inserts show how room is meant to matter: 3 and 5 ways make 8, the reserve gives
  // room for 40, 4 and 2 more fit as 14, and the last 30 make 44 and force growth.
  const std::vector<TScenario> scenarios = {
      {"growth one by one keeps order", {{PushBack}, {PushBack}, {PushBack}, {PushBack, End, 14}}},
      {"inserts at the front, middle and end",
       {{Insert, Front}, {Insert, Front}, {Insert, Middle}, {Insert, End}, {Insert, Middle}, {Insert, Front}}},
      {"range inserts that grow and that fit",
       {{InsertRange, Front, 3}, {InsertRange, Middle, 5}, {Reserve, End, 40}, {InsertRange, Front, 4},
        {InsertRange, End, 2}, {InsertRange, Middle, 0}, {InsertRange, Middle, 30}}},
      {"erases at the front, middle and end",
       {{PushBack, End, 9}, {Erase, Front}, {Erase, Middle}, {Erase, End}, {Erase, Middle}, {PopBack}}},
      {"range erases down to nothing",
       {{PushBack, End, 12}, {EraseRange, Front, 3}, {EraseRange, Middle, 4}, {EraseRange, End, 2},
        {EraseRange, Middle, 0}, {EraseRange, Front, 3}, {PushBack, End, 2}}},
      {"cleared lists are reused in their room and beyond",
       {{PushBack, End, 5}, {Clear}, {Clear}, {PushBack, End, 3}, {Insert, Front}, {PushBack, End, 6}}},
      {"resizes add null ways and cut the end",
       {{Resize, End, 3}, {PushBack, End, 2}, {Resize, End, 9}, {Resize, End, 2}, {Resize, End, 0}, {PushBack}}},
      {"assignments fit or take a block of their size",
       {{Assign, End, 0}, {Assign, End, 5}, {Assign, End, 2}, {Assign, End, 7}, {PushBack}}},
      {"an empty list", {{Clear}, {Reserve, End, 0}, {Resize, End, 0}, {EraseRange, Front, 0}}},
  };
  for (const TScenario& scenario : scenarios) {
    std::vector<THrana*> model;
    TPlaceWays ways;
    size_t nextModel = 0;
    size_t next = 0;
    for (size_t i = 0; i < scenario.steps.size(); ++i) {
      Apply(model, scenario.steps[i], nextModel);
      Apply(ways, scenario.steps[i], next);
      // Stops the test at the first difference, since later steps choose positions from the sizes
      // and would only report follow-on errors.
      ASSERT_EQ(Entries(ways), model) << scenario.name << ", step " << i;
      EXPECT_EQ(ways.capacity(), model.capacity()) << scenario.name << ", step " << i;
      EXPECT_EQ(ways.size(), model.size());
      EXPECT_EQ(ways.empty(), model.empty());
      // front, back and indexing have no valid entry to return on an empty list.
      if (!model.empty()) {
        EXPECT_EQ(ways.front(), model.front());
        EXPECT_EQ(ways.back(), model.back());
        EXPECT_EQ(ways[model.size() / 2], model[model.size() / 2]);
        EXPECT_EQ(ways.data(), ways.begin());
      }
    }
  }
}

TEST(PlaceWays, TakesOnePointerAndHoldsAPlacesWays) {
  // One pointer leaves no space in the object for a size or capacity beside it.
  EXPECT_EQ(sizeof(TPlaceWays), sizeof(void*));
  TUzel place;
  EXPECT_EQ(place.WayCount(), 0);
  place.AddWay(Way(0));
  place.AddWay(Way(1));
  place.Ways.front() = Way(2);  // written through, as a vector's entries are
  // Way counts from 1, while the list's own index counts from 0.
  EXPECT_EQ(place.Way(1), Way(2));
  EXPECT_EQ(place.Way(2), Way(1));
  const std::span<THrana* const> seen = place.Ways;
  EXPECT_EQ(seen.data(), place.Ways.data());
  EXPECT_EQ(seen.size(), 2U);
}

TEST(PlaceWays, CopiesAreEqualAndApartAndMovesTakeTheBlock) {
  TPlaceWays original = {Way(0), Way(1), Way(2)};
  const TPlaceWays copy(original);
  EXPECT_EQ(copy, original);
  EXPECT_EQ(copy, (std::vector<THrana*>{Way(0), Way(1), Way(2)}));
  EXPECT_NE(copy.data(), original.data());
  original[1] = Way(5);
  EXPECT_FALSE(copy == original);
  EXPECT_EQ(copy[1], Way(1));

  // Into a list with room and into one without.
  TPlaceWays roomy = {Way(9), Way(9), Way(9), Way(9), Way(9)};
  // Three ways fit the room for five, so the capacity stays 5 instead of shrinking to the source's
  // size.
  roomy = copy;
  EXPECT_EQ(roomy, copy);
  EXPECT_EQ(roomy.capacity(), 5U);
  TPlaceWays small = {Way(9)};
  small = original;
  EXPECT_EQ(small, original);
  const TPlaceWays& self = small;
  // Self-assignment must keep the ways; freeing the old block before copying would read entries
  // already gone.
  small = self;
  EXPECT_EQ(small, original);
  small = TPlaceWays();
  EXPECT_TRUE(small.empty());

  THrana* const* block = original.data();
  TPlaceWays moved(std::move(original));
  EXPECT_EQ(moved.data(), block);
  EXPECT_TRUE(original.empty());  // NOLINT(bugprone-use-after-move): a moved list is empty
  original.push_back(Way(3));
  EXPECT_EQ(original, (std::vector<THrana*>{Way(3)}));
  original = std::move(moved);
  EXPECT_EQ(original.data(), block);
  EXPECT_EQ(original.size(), 3U);
  // The swap also proves that the move before it left its source empty: that emptiness is what
  // original receives.
  original.swap(moved);
  EXPECT_TRUE(original.empty());
  EXPECT_EQ(moved.data(), block);
  EXPECT_EQ(TPlaceWays(), std::vector<THrana*>{});
}

// A slab has to live until the last block in it is freed. Growth, another thread and a plain
// assignment release the three blocks in turn, and the slab count falls only after the third.
TEST(PlaceWays, AListMadeInBulkIsGrownShrunkAndFreedOutsideIt) {
  // Counts are compared with this start value, so slabs held elsewhere don't disturb the test.
  const int64_t before = BulkSlabCount();
  TPlaceWays grown;
  TPlaceWays shrunk;
  TPlaceWays elsewhere;
  {
    const TBulkPlacement inBulk;
    for (TPlaceWays* ways : {&grown, &shrunk, &elsewhere}) {
      // Reserving first gives a block for exactly three ways, so the pushes don't regrow it and a
      // fourth way later must leave it.
      ways->reserve(3);
      for (size_t i = 0; i < 3; ++i) ways->push_back(Way(i));
    }
    EXPECT_EQ(BulkSlabCount(), before + 1);
  }
  const std::vector<THrana*> three = {Way(0), Way(1), Way(2)};
  grown.push_back(Way(3));  // moves to the heap
  EXPECT_EQ(Entries(grown), (std::vector<THrana*>{Way(0), Way(1), Way(2), Way(3)}));
  shrunk.erase(shrunk.begin());
  shrunk.insert(shrunk.begin() + 1, Way(7));  // fits the slab's block
  EXPECT_EQ(Entries(shrunk), (std::vector<THrana*>{Way(1), Way(7), Way(2)}));
  EXPECT_EQ(BulkSlabCount(), before + 1);
  // The list is moved into the thread and its block freed there. The slab still counts afterwards,
  // because shrunk keeps a block in it.
  std::thread([moved = std::move(elsewhere), &three]() mutable {
    EXPECT_EQ(Entries(moved), three);
    moved = TPlaceWays();
  }).join();
  EXPECT_EQ(BulkSlabCount(), before + 1);
  shrunk.clear();
  shrunk.push_back(Way(4));
  // Frees the last block in the slab; grown already lives on the heap and keeps its four ways.
  shrunk = TPlaceWays();
  EXPECT_EQ(BulkSlabCount(), before);
  EXPECT_EQ(grown.size(), 4U);
}

}  // namespace

#include "routing/pointer_index.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Enough keys to grow the table several times over, each found with its number afterwards;
// a second insert of a key keeps the first number.
TEST(PointerIndex, EveryKeyKeepsItsNumberThroughGrowth) {
  std::vector<std::unique_ptr<int>> keys;
  TPointerIndex<int> index;
  for (int32_t i = 0; i < 5000; ++i) {
    keys.push_back(std::make_unique<int>(i));
    ASSERT_TRUE(index.Insert(keys.back().get(), i));
  }
  for (int32_t i = 0; i < 5000; i += 7) EXPECT_FALSE(index.Insert(keys[static_cast<size_t>(i)].get(), -5));
  index.Set(keys[42].get(), 4242);
  for (int32_t i = 0; i < 5000; ++i) {
    EXPECT_EQ(index.Find(keys[static_cast<size_t>(i)].get()), i == 42 ? 4242 : i);
  }
  int outsider = 0;
  EXPECT_EQ(index.Find(&outsider), -1);
  EXPECT_EQ(index.Find(nullptr), -1);
  EXPECT_EQ(TPointerIndex<int>().Find(&outsider), -1);
}

// Keys one element apart in an array: consecutive addresses must not all land in one run.
TEST(PointerIndex, NeighbouringAddressesAreAllFound) {
  std::vector<int> block(3000);
  TPointerIndex<int> index;
  index.Reserve(block.size());
  for (size_t i = 0; i < block.size(); ++i) ASSERT_TRUE(index.Insert(&block[i], static_cast<int32_t>(i)));
  for (size_t i = 0; i < block.size(); ++i) EXPECT_EQ(index.Find(&block[i]), static_cast<int32_t>(i));
}

}  // namespace

// The canvas's tables of stamps and halo pictures keep what recent drawings used, stay within
// their bounds, never lose a value still pointed at before its owner frees it, and hand every
// value they drop over to be freed exactly once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>

#include "platform/graphics/aging_table.h"

namespace {

using TTable = TAgingTable<std::string, std::string>;

// How many times each key was handed over to be freed.
void CountDropped(TTable& table, std::map<std::string, int>& dropped) {
  for (const auto& generation : table.TakeDropped()) {
    for (const auto& [key, slot] : *generation) ++dropped[key];
  }
}

}  // namespace

TEST(AgingTable, WhatWasFoundSinceTheLastAgingStaysAndTheRestGoesAtTheNext) {
  TTable table(100, 1000);
  table.Keep("used", "u", 1);
  table.Keep("unused", "n", 1);
  const std::string* used = &table.Keep("used", "other", 1);
  EXPECT_EQ(*used, "u") << "a key kept already keeps its value";

  table.Age();
  EXPECT_EQ(table.Count(), 2u) << "one aging keeps both, in the older generation";
  // Found in the older generation: it joins the newer, where it stays.
  EXPECT_EQ(table.Find("used"), used);
  table.Age();
  EXPECT_EQ(table.Find("used"), used) << "moved by node, the value stays where it was";
  EXPECT_EQ(table.Find("unused"), nullptr);
  EXPECT_EQ(table.Count(), 1u);
  EXPECT_EQ(table.Bytes(), 1u);

  std::map<std::string, int> dropped;
  CountDropped(table, dropped);
  EXPECT_EQ(dropped, (std::map<std::string, int>{{"unused", 1}}));
  EXPECT_FALSE(table.HasDropped());
}

TEST(AgingTable, StaysWithinItsBoundsAndHandsOverEveryValueItDropsOnce) {
  struct TCase {
    const char* Name;
    std::size_t MaxCount, MaxBytes, EntryBytes;
    // The latest keys found again after each new one, as the lines of a view redrawn.
    int InUse;
  };
  const TCase cases[] = {
      {"bound by count", 10, 1000000, 1, 3},
      {"bound by bytes", 1000, 100, 7, 3},
      // An entry larger than half the bytes has a generation to itself.
      {"entries over half the bytes", 1000, 100, 60, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTable table(c.MaxCount, c.MaxBytes);
    std::map<std::string, int> dropped;
    const int kept = 200;
    for (int i = 0; i < kept; ++i) {
      table.Keep(std::to_string(i), "v", c.EntryBytes);
      for (int back = 1; back <= c.InUse && back <= i; ++back)
        ASSERT_NE(table.Find(std::to_string(i - back)), nullptr);
      EXPECT_LE(table.Count(), c.MaxCount);
      EXPECT_LE(table.Bytes(), std::max(c.MaxBytes, 2 * c.EntryBytes));
      CountDropped(table, dropped);
    }
    // Nothing is both kept and dropped, nothing dropped twice, nothing lost.
    for (int i = 0; i < kept; ++i) {
      const std::string key = std::to_string(i);
      const int times = dropped.contains(key) ? dropped[key] : 0;
      EXPECT_EQ(times + (table.Find(key) != nullptr ? 1 : 0), 1) << key;
    }
    EXPECT_FALSE(dropped.empty());
  }
}

TEST(AgingTable, ClearingHandsEverythingOver) {
  TTable table(100, 1000);
  for (const char* key : {"a", "b", "c"}) table.Keep(key, key, 1);
  table.Age();
  table.Keep("d", "d", 1);
  table.Clear();
  EXPECT_EQ(table.Count(), 0u);
  EXPECT_EQ(table.Bytes(), 0u);
  std::map<std::string, int> dropped;
  CountDropped(table, dropped);
  EXPECT_EQ(dropped, (std::map<std::string, int>{{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}}));
}

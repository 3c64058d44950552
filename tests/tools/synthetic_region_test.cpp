// Synthetic regions: the same files for the same size and seed, loaded back whole.

#include <gtest/gtest.h>

#include "routing/list_entries.h"
#include "tests/tools/generated_region_checks.h"
#include "tools/region_generator.h"

namespace {

class SyntheticRegionTest : public ::testing::TestWithParam<int32_t> {};

TEST_P(SyntheticRegionTest, SameSeedSameBytesAndLoadsWhole) {
  const int32_t size = GetParam();
  TScratchFolder first, second;
  const auto generated = GenerateSyntheticRegion(size, 7);
  EXPECT_EQ(generated->Places->Count(), size);
  const auto files = SavedFiles(*generated, first);
  EXPECT_TRUE(SavedFiles(*GenerateSyntheticRegion(size, 7), second) == files);

  const auto loaded = Reloaded(first.Path(), "900");
  ExpectLoadedWhole(*generated, *loaded);
  EXPECT_GT(loaded->Ways->Count(), size);
  TUkazateleNaTrasy& routes = ReloadedRoutes(first.Path(), *loaded);
  ASSERT_EQ(routes.Count(), 1);
  EXPECT_TRUE(routes.First()->Complete);
  EXPECT_GE(routes.First()->Places->Count(), 10);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SyntheticRegionTest, ::testing::Values(1000, 100000));

TEST(SyntheticRegionEdgeTest, SeedStemAndTinySizes) {
  TScratchFolder a, b;
  EXPECT_NE(SavedFiles(*GenerateSyntheticRegion(1000, 7), a).at("900.obl"),
            SavedFiles(*GenerateSyntheticRegion(1000, 8), b).at("900.obl"));

  // One place: no ways and no route to save; the stem names the files and the region.
  TScratchFolder one;
  const auto single = GenerateSyntheticRegion(1, 3, "905");
  EXPECT_EQ(single->ID, 905);
  const auto files = SavedFiles(*single, one);
  EXPECT_EQ(files.count("905.obl"), 1u);
  EXPECT_EQ(files.count("905.snt"), 0u);
  const auto loaded = Reloaded(one.Path(), "905");
  EXPECT_EQ(loaded->Places->Count(), 1);
  EXPECT_EQ(loaded->Ways->Count(), 0);

  // Two places lie in one row: the route joins them.
  TScratchFolder two;
  const auto pair = GenerateSyntheticRegion(2, 3);
  SavedFiles(*pair, two);
  const auto loadedPair = Reloaded(two.Path(), "900");
  EXPECT_EQ(loadedPair->Ways->Count(), 1);
  ASSERT_EQ(ReloadedRoutes(two.Path(), *loadedPair).Count(), 1);
}

}  // namespace

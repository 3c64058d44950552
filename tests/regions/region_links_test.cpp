// Linking by index must give what scanning the place list for each way gives.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "regions/list_walk.h"
#include "regions/region.h"
#include "tests/support/region_builder.h"

namespace {

// The scan, step by step: for each way, test the places from the first, the start ID before
// the end ID, until both ends are found. A way that misses an end is dropped from every place
// it was attached to.
struct TScanResult {
  std::map<int32_t, std::pair<int32_t, int32_t>> ends;  // way ID -> end place positions
  std::vector<std::vector<int32_t>> waysAtPlace;         // by place position: way IDs in order
};

TScanResult Scan(const std::vector<std::pair<int32_t, int32_t>>& wayEnds, const std::vector<int32_t>& placeIds) {
  TScanResult result;
  result.waysAtPlace.resize(placeIds.size());
  for (size_t w = 0; w < wayEnds.size(); ++w) {
    const auto wayId = static_cast<int32_t>(w);
    int32_t end1 = -1, end2 = -1;
    std::vector<size_t> attached;
    for (size_t p = 0; p < placeIds.size() && (end1 < 0 || end2 < 0); ++p) {
      if (placeIds[p] == wayEnds[w].first) {
        end1 = static_cast<int32_t>(p);
        attached.push_back(p);
      } else if (placeIds[p] == wayEnds[w].second) {
        end2 = static_cast<int32_t>(p);
        attached.push_back(p);
      }
    }
    if (end1 < 0 || end2 < 0) continue;
    for (const size_t p : attached) result.waysAtPlace[p].push_back(wayId);
    result.ends[wayId] = {end1, end2};
  }
  return result;
}

// The map's ends and each place's ways against the scan's.
void ExpectLinkedAsScanned(TOblast& map, const std::vector<TUzel*>& places, const TScanResult& expected) {
  ASSERT_EQ(map.Ways->Count(), static_cast<int32_t>(expected.ends.size()));
  for (THrana* way : ElementsOf(*map.Ways)) {
    const auto [end1, end2] = expected.ends.at(way->ID);
    ASSERT_EQ(way->Place1, places[static_cast<size_t>(end1)]) << "way " << way->ID;
    ASSERT_EQ(way->Place2, places[static_cast<size_t>(end2)]) << "way " << way->ID;
  }
  for (size_t p = 0; p < places.size(); ++p) {
    std::vector<int32_t> ids;
    for (const THrana* way : places[p]->Ways) ids.push_back(way->ID);
    ASSERT_EQ(ids, expected.waysAtPlace[p]) << "place " << p;
  }
}

TEST(LinkReferences, GivesWhatTheScanGives) {
  uint32_t seed = 7;
  const auto next = [&](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  for (int round = 0; round < 200; ++round) {
    // Few distinct IDs, so that duplicates, missing ends and equal ends all occur.
    std::vector<int32_t> placeIds(1 + next(12));
    for (int32_t& id : placeIds) id = static_cast<int32_t>(next(10));
    std::vector<std::pair<int32_t, int32_t>> wayEnds(next(15));
    for (auto& ends : wayEnds) ends = {static_cast<int32_t>(next(12)), static_cast<int32_t>(next(12))};

    TOblast map;
    std::vector<TUzel*> places;
    for (const int32_t id : placeIds) places.push_back(AddTestPlace(map, id, "P", 0, 0));
    for (size_t w = 0; w < wayEnds.size(); ++w) AddTestWay(map, static_cast<int32_t>(w), wayEnds[w].first, wayEnds[w].second);
    map.LinkReferences(nullptr, 0);

    const TScanResult expected = Scan(wayEnds, placeIds);
    std::string context = "round " + std::to_string(round);
    ASSERT_EQ(map.Ways->Count(), static_cast<int32_t>(expected.ends.size())) << context;
    for (THrana* way : ElementsOf(*map.Ways)) {
      const auto [end1, end2] = expected.ends.at(way->ID);
      EXPECT_EQ(way->Place1, places[static_cast<size_t>(end1)]) << context;
      EXPECT_EQ(way->Place2, places[static_cast<size_t>(end2)]) << context;
    }
    for (size_t p = 0; p < places.size(); ++p) {
      std::vector<int32_t> ids;
      for (const THrana* way : places[p]->Ways) ids.push_back(way->ID);
      EXPECT_EQ(ids, expected.waysAtPlace[p]) << context << " place " << p;
    }
  }
}

// Enough ways for the linking to share the work out among threads.
TEST(LinkReferences, AMapLinkedInPartsGivesWhatTheScanGives) {
  uint32_t seed = 11;
  const auto next = [&](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  std::vector<int32_t> placeIds(1000);
  for (int32_t& id : placeIds) id = static_cast<int32_t>(next(1100));
  std::vector<std::pair<int32_t, int32_t>> wayEnds(45000);
  for (auto& ends : wayEnds) ends = {static_cast<int32_t>(next(1150)), static_cast<int32_t>(next(1150))};

  TOblast map;
  std::vector<TUzel*> places;
  for (const int32_t id : placeIds) places.push_back(AddTestPlace(map, id, "P", 0, 0));
  for (size_t w = 0; w < wayEnds.size(); ++w) AddTestWay(map, static_cast<int32_t>(w), wayEnds[w].first, wayEnds[w].second);
  for (const int32_t id : {3, 1, 3}) AddTestMedia(map, id, "m" + std::to_string(map.Media->Count()), mkPlainText, "x");
  for (size_t p = 0; p < places.size(); p += 7) places[p]->MediaIds = {static_cast<int32_t>(p % 5), 3};
  map.LinkReferences(nullptr, 0);

  ExpectLinkedAsScanned(map, places, Scan(wayEnds, placeIds));
  for (size_t p = 0; p < places.size(); ++p) {
    std::string media;
    for (int32_t i = 0; i < places[p]->Media->Count(); ++i) media += places[p]->Media->Item(i)->FileName + " ";
    const char* wanted = p % 7 != 0 ? "" : p % 5 == 1 ? "m1 m0 " : p % 5 == 3 ? "m0 m0 " : "m0 ";
    EXPECT_EQ(media, wanted) << "place " << p;
  }
}

// Unique IDs take a shorter path through the index than repeated ones: dense and sparse, out
// of list order, in a map large enough to be linked in parts.
TEST(LinkReferences, AMapOfUniqueIdsGivesWhatTheScanGives) {
  uint32_t seed = 5;
  const auto next = [&](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  for (const int32_t step : {1, 1000}) {
    SCOPED_TRACE(testing::Message() << "ID step " << step);
    std::vector<int32_t> placeIds(1000);
    for (size_t i = 0; i < placeIds.size(); ++i) placeIds[i] = static_cast<int32_t>(i) * step - 40;
    for (size_t i = placeIds.size() - 1; i > 0; --i) std::swap(placeIds[i], placeIds[next(static_cast<uint32_t>(i + 1))]);
    std::vector<std::pair<int32_t, int32_t>> wayEnds(45000);
    // Now and then an ID no place has, and a way from a place to itself.
    for (auto& ends : wayEnds) ends = {static_cast<int32_t>(next(1010)) * step - 40, static_cast<int32_t>(next(1010)) * step - 40};

    TOblast map;
    std::vector<TUzel*> places;
    for (const int32_t id : placeIds) places.push_back(AddTestPlace(map, id, "P", 0, 0));
    for (size_t w = 0; w < wayEnds.size(); ++w) AddTestWay(map, static_cast<int32_t>(w), wayEnds[w].first, wayEnds[w].second);
    map.LinkReferences(nullptr, 0);

    ExpectLinkedAsScanned(map, places, Scan(wayEnds, placeIds));
  }
}

TEST(LinkReferences, DropsWaysWithoutBothEndsAndGivesPlacesTheirMedia) {
  TOblast map;
  TUzel* a = AddTestPlace(map, 1, "A", 0, 0);
  TUzel* b = AddTestPlace(map, 2, "B", 0, 0);
  AddTestWay(map, 10, 1, 2);
  AddTestWay(map, 11, 1, 9);  // no place 9
  AddTestWay(map, 12, 2, 2);  // both ends the same ID
  AddTestWay(map, 13, 2, 1);
  a->MediaIds = {5, 8, 4};
  for (const int32_t id : {4, 5, 5}) AddTestMedia(map, id, "m" + std::to_string(map.Media->Count()), mkPlainText, "x");
  map.LinkReferences(nullptr, 0);

  std::string ways;
  for (THrana* way : ElementsOf(*map.Ways)) ways += std::to_string(way->ID) + " ";
  EXPECT_EQ(ways, "10 13 ");
  ASSERT_EQ(a->WayCount(), 2);
  EXPECT_EQ(a->Way(1)->ID, 10);
  EXPECT_EQ(a->Way(2)->ID, 13);
  EXPECT_EQ(b->WayCount(), 2);
  // The first item of an ID wins; an ID without an item is passed over.
  ASSERT_EQ(a->Media->Count(), 2);
  EXPECT_EQ(a->Media->Item(0)->FileName, "m1");
  EXPECT_EQ(a->Media->Item(1)->FileName, "m0");

  map.UnlinkReferences();
  EXPECT_EQ(a->WayCount(), 0);
  EXPECT_EQ(a->Media->Count(), 0);
  EXPECT_EQ(map.Ways->First()->Place1, nullptr);
  EXPECT_EQ(map.Ways->Count(), 2);
}

TEST(LinkReferences, AWayDroppedOnRelinkingLeavesNoPlacePointingAtIt) {
  TOblast map;
  TUzel* a = AddTestPlace(map, 1, "A", 0, 0);
  AddTestPlace(map, 2, "B", 0, 0);
  THrana* way = AddTestWay(map, 1, 1, 2);
  map.LinkReferences(nullptr, 0);
  way->Place2Id = 77;  // the end it had is gone from its IDs
  map.LinkReferences(nullptr, 0);
  EXPECT_EQ(map.Ways->Count(), 0);
  EXPECT_EQ(a->WayCount(), 0);
}

}  // namespace

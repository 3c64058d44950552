// Trimming a map along the border line of a join.

#include <gtest/gtest.h>

#include <cmath>

#include "regions/border_line.h"
#include "regions/region.h"
#include "tests/support/region_builder.h"

namespace {

TEST(PointBeyondBorder, EachSideLooksBeyondItsOwnWay) {
  // At longitude 1 the line from (0, 0) to (2, 1) has latitude 0.5, so for the north 0.7 is beyond
  // and 0.3 inside. A point on the line's own end, such as (0, 0), is within the span and counts
  // as inside.
  const struct {
    int side;
    TBod a, b, point;
    TBorderTest expected;
  } cases[] = {
      // North, rising and falling segments: beyond is above the line.
      {jsNorth, {0, 0}, {2, 1}, {-1, 5}, btOutsideSpan},
      {jsNorth, {0, 0}, {2, 1}, {3, 5}, btOutsideSpan},
      {jsNorth, {0, 0}, {2, 1}, {1, 2}, btBeyond},
      {jsNorth, {0, 0}, {2, 1}, {1, -1}, btInside},
      {jsNorth, {0, 0}, {2, 1}, {1, 0.7}, btBeyond},
      {jsNorth, {0, 0}, {2, 1}, {1, 0.3}, btInside},
      {jsNorth, {0, 1}, {2, 0}, {1, 0.7}, btBeyond},
      {jsNorth, {0, 1}, {2, 0}, {1, 0.3}, btInside},
      {jsNorth, {0, 0}, {2, 1}, {0, 0}, btInside},
      // South: below the line.
      {jsSouth, {0, 0}, {2, -1}, {1, -0.7}, btBeyond},
      {jsSouth, {0, 0}, {2, -1}, {1, -0.3}, btInside},
      {jsSouth, {0, 0}, {2, -1}, {1, -2}, btBeyond},
      {jsSouth, {0, 0}, {2, -1}, {1, 1}, btInside},
      // West and east: the span runs along the latitude.
      {jsWest, {0, 0}, {-1, 2}, {-0.7, 1}, btBeyond},
      {jsWest, {0, 0}, {-1, 2}, {-0.3, 1}, btInside},
      {jsWest, {0, 0}, {-1, 2}, {-2, 1}, btBeyond},
      {jsWest, {0, 0}, {-1, 2}, {1, 1}, btInside},
      {jsWest, {0, 0}, {-1, 2}, {0, 3}, btOutsideSpan},
      {jsEast, {0, 0}, {1, 2}, {0.7, 1}, btBeyond},
      {jsEast, {0, 0}, {1, 2}, {0.3, 1}, btInside},
      {jsEast, {0, 2}, {1, 4}, {5, 1}, btOutsideSpan},
  };
  for (const auto& c : cases) {
    // The angle depends on the segment and side alone, so it is worked out apart from the point
    // and handed in. It must come from the same side as the test.
    const double angle = BorderSegmentAngle(c.a, c.b, c.side);
    EXPECT_EQ(PointBeyondBorder(c.point, c.a, c.b, c.side, angle), c.expected)
        << c.side << " (" << c.point.x << ", " << c.point.y << ")";
  }
  EXPECT_DOUBLE_EQ(BorderSegmentAngle({0, 0}, {2, 1}, jsNorth), std::atan(0.5));
  // For east and west the axes change places: the slope is longitude over latitude, 1/2 here,
  // which gives the same angle as the northern segment above.
  EXPECT_DOUBLE_EQ(BorderSegmentAngle({0, 0}, {1, 2}, jsEast), std::atan(0.5));
  // A segment with no extent along the span would mean dividing by zero; its angle is 0 instead.
  EXPECT_EQ(BorderSegmentAngle({3, 0}, {3, 1}, jsNorth), 0);
}

// A map in the box 0..10 whose border with an eastern neighbour runs from the south-east
// corner through (5, 2), (6, 5) and (5, 8) to the north-east corner.
class CropAtBorder : public testing::Test {
 protected:
  void SetUp() override {
    map_.West = 0;
    map_.South = 0;
    map_.East = 10;
    map_.North = 10;
    // Listed from south to north, the order in which the border runs. The map owns these places;
    // border_ only points to them.
    border_ = {AddTestPlace(map_, 1, "b1", 5, 2), AddTestPlace(map_, 2, "b2", 6, 5), AddTestPlace(map_, 3, "b3", 5, 8)};
    AddTestPlace(map_, 10, "inside", 3, 5);
    AddTestPlace(map_, 11, "beyond", 7, 4);
    // The first segment runs from the corner (10, 0) to (5, 2) and is at longitude 7.5 on latitude
    // 1, so 8 is just beyond it.
    AddTestPlace(map_, 12, "beyond the first segment", 8, 1);
    // The last segment, from (5, 8) to (10, 10), is at 8.75 on latitude 9.5, so 9 is beyond; on
    // latitude 9.8 it is at 9.5, which leaves the next place inside.
    AddTestPlace(map_, 13, "beyond the last segment", 9, 9.5);
    AddTestPlace(map_, 14, "inside the last segment", 6, 9.8);
    // Ways 1 and 4 join places that stay. Ways 2 and 3 each have one end beyond the border, at 11
    // and 13, and must go with it.
    AddTestWay(map_, 1, 10, 1);
    AddTestWay(map_, 2, 1, 11);
    AddTestWay(map_, 3, 13, 3);
    AddTestWay(map_, 4, 2, 14);
    AddObject(1, {{8, 4}, {9, 5}});
    AddObject(2, {{3, 5}, {8, 4}});
    AddObject(3, {});
  }

  void AddObject(int32_t id, std::initializer_list<TBod> vertices) {
    auto object = std::make_unique<TEntita>();
    object->ID = id;
    for (const TBod& vertex : vertices) object->Vertices->Add(vertex.x, vertex.y);
    // release() hands the object over to the list, so nothing here may delete it.
    map_.Objects->Add(object.release());
  }

  // The list itself keeps the position for First and Next, so it is taken by non-const reference
  // and must not be walked elsewhere during the loop.
  template <class List>
  static std::vector<int32_t> IdsOf(List& list) {
    std::vector<int32_t> ids;
    for (auto* element = list.First(); element != nullptr; element = list.Next()) ids.push_back(element->ID);
    return ids;
  }

  TOblast map_;
  std::vector<TUzel*> border_;
};

TEST_F(CropAtBorder, DeletesWhatLiesBeyondWithTheWaysThatReachIt) {
  map_.CropAtBorder(border_, jsEast, 0, 10);
  EXPECT_EQ(IdsOf(*map_.Places), (std::vector<int32_t>{1, 2, 3, 10, 14}));
  EXPECT_EQ(IdsOf(*map_.Ways), (std::vector<int32_t>{1, 4}));
  // Wholly beyond, or without vertices: gone; partly beyond: kept.
  EXPECT_EQ(IdsOf(*map_.Objects), (std::vector<int32_t>{2}));
}

TEST_F(CropAtBorder, TheBorderStopsAtItsEnds) {
  // From latitude 2 to 8 only, the corner segments are level and hold nothing beyond them.
  map_.CropAtBorder(border_, jsEast, 2, 8);
  // Places 12, 13 and 14, at latitudes 1, 9.5 and 9.8, are outside the span from 2 to 8 and stay.
  // Place 11, at latitude 4, still goes.
  EXPECT_EQ(IdsOf(*map_.Places), (std::vector<int32_t>{1, 2, 3, 10, 12, 13, 14}));
}

TEST_F(CropAtBorder, ALinkedMapKeepsNoPointerToADeletedWay) {
  // Linking gives the places pointers to their ways, which the crop then has to take back.
  map_.LinkReferences(nullptr, 0);
  map_.CropAtBorder(border_, jsEast, 0, 10);
  // The first border place had ways 1 and 2 and loses the second; Way counts from 1. The third had
  // only way 3, so it is left with none.
  EXPECT_EQ(border_[0]->WayCount(), 1);
  EXPECT_EQ(border_[0]->Way(1)->ID, 1);
  EXPECT_EQ(border_[2]->WayCount(), 0);
}

}  // namespace

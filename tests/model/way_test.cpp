/*
 * Drives THrana, a way between two places, and TZnaceni, the list of marking codes it keeps for
 * skiing, hiking and cycling. The fixture joins one way to two places, and a test then fills in
 * altitudes, positions, profile or shape points and asks for a result. Direction matters
 * throughout: climb, profile points and one-way passage depend on which end place is passed in,
 * matched by its address. Shape and profile points are numbered from 1, starting at Place1.
 */
#include "model/way.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/place.h"
#include "platform/text/numbers.h"

namespace {

// A way between two places whose altitudes and positions the tests set.
class WayFixture : public ::testing::Test {
 protected:
  // The ends are set by plain assignment, which does not register the way with the places:
  // end1_.WayCount() is still 0 in the copy test.
  void SetUp() override {
    way_.Place1 = &end1_;
    way_.Place2 = &end2_;
  }
  TUzel end1_;
  TUzel end2_;
  THrana way_;
};

TEST(Way, NewWayHasTheDefaults) {
  THrana way;
  EXPECT_EQ(way.Length, 1.0);
  EXPECT_EQ(way.Place1, nullptr);
  EXPECT_EQ(way.Place1Id, -1);
  EXPECT_EQ(way.Place2Id, -1);
  // Counts cannot be negative, so a zero sum means both lists are empty.
  EXPECT_EQ(way.Profile->Count() + way.Shape->Count(), 0);
  EXPECT_TRUE(way.HikingCodes->IsEmpty() && way.CycleCodes->IsEmpty() && way.SkiCodes->IsEmpty());
  EXPECT_EQ(way.MarkingCode(mkCycle) + way.MarkingCode(mkHiking) + way.MarkingCode(mkSki), 0);
  EXPECT_EQ(way.Place(3), nullptr);
}

TEST_F(WayFixture, PassabilityByTypeMarkingOnlyMarkedFlagAndOneWayCode) {
  struct TCase {
    const char* What;
    int32_t WayType;
    std::vector<int32_t> Ski;
    std::vector<int32_t> Hiking;
    bool OnlyMarked;
    int Entry;  // 0 none, 1 or 2 the end place
    bool Passes;
  };
  // Ski codes outrank the way type: type 4 is barred, yet {3, 5} passes because 3 is skipped and 5
  // is allowed. The one-way hiking code outranks both, but bars just the entry from end 2.
  const TCase cases[] = {
      {"allowed type", 3, {}, {}, false, 0, true},
      {"type not allowed", 4, {}, {}, false, 0, false},
      {"only marked: cable car passes", CableCarWayType, {}, {}, true, 0, true},
      {"only marked: road needs a ski code", 3, {}, {}, true, 0, false},
      {"only marked: allowed ski code", 3, {5}, {}, true, 0, true},
      {"first allowed ski code decides", 4, {3, 5}, {}, false, 0, true},
      {"ski code not allowed", 4, {3}, {}, false, 0, false},
      {"ski code past the filter's use", 4, {12}, {}, false, 0, false},
      {"negative ski code", 4, {-1}, {}, false, 0, false},
      {"one-way entered at end 2", 3, {5}, {OneWayHikingCode}, false, 2, false},
      {"one-way entered at end 1", 3, {}, {OneWayHikingCode}, false, 1, true},
      {"one-way with no entry place", 3, {}, {OneWayHikingCode}, false, 0, true},
      {"way type outside the filter", 500, {}, {}, false, 0, false},
      {"negative way type", -1, {}, {}, false, 0, false},
  };
  // Way types 500 and -1 lie outside these 12 entries, so the type has to be range-checked before
  // it is used as an index.
  std::array<bool, 12> types{};
  types[3] = true;
  types[CableCarWayType] = true;
  std::array<bool, 30> markings{};
  markings[5] = true;
  markings[12] = true;  // only codes up to 11 are read
  // One way serves all the cases, so both code lists are emptied before the next case fills them.
  for (const TCase& c : cases) {
    way_.WayType = c.WayType;
    way_.SkiCodes->Clear();
    for (int32_t code : c.Ski) way_.SkiCodes->Add(code);
    way_.HikingCodes->Clear();
    for (int32_t code : c.Hiking) way_.HikingCodes->Add(code);
    const TUzel* entry = c.Entry == 0 ? nullptr : way_.Place(c.Entry);
    EXPECT_EQ(way_.IsPassable(entry, types, markings, c.OnlyMarked), c.Passes) << c.What;
  }
}

TEST_F(WayFixture, ClimbAndDescentTowardEitherEnd) {
  end1_.Altitude = 400;
  end2_.Altitude = 500;
  way_.Profile->Add(0.3, 450);
  way_.Profile->Add(0.6, 420);
  // From end 1 the altitudes run 400, 450, 420, 500: up 50 + 80 = 130, down 30. Toward end 1 the
  // two sums swap.
  EXPECT_EQ(way_.AscentToward(&end2_), 130);
  EXPECT_EQ(way_.DescentToward(&end2_), 30);
  EXPECT_EQ(way_.AscentToward(&end1_), 30);
  EXPECT_EQ(way_.DescentToward(&end1_), 130);
  // Point 1 is counted from the end being left, so toward end 1 it is the last stored point, 420.
  EXPECT_EQ(way_.PointToward(1, *way_.Profile, &end1_)->y, 420);
  EXPECT_EQ(way_.PointToward(1, *way_.Profile, &end2_)->y, 450);

  // With no profile points the climb is the plain difference of the end altitudes, 500 - 400, and
  // the descent is 0 rather than negative.
  way_.Profile->DeleteAll();
  EXPECT_EQ(way_.AscentToward(&end2_), 100);
  EXPECT_EQ(way_.DescentToward(&end2_), 0);
  EXPECT_EQ(way_.DescentToward(&end1_), 100);
}

TEST_F(WayFixture, BestInsertIndexChoosesTheSegmentThatGrowsLeast) {
  end1_.Longitude = 16.0;
  end1_.Latitude = 49.0;
  end2_.Longitude = 16.3;
  end2_.Latitude = 49.0;
  EXPECT_EQ(way_.BestInsertIndex(16.2, 49.0), 1);  // empty shape
  way_.Shape->Add(16.1, 49.0);
  way_.Shape->Add(16.2, 49.0);
  // The result is the position the new point would take: 1 lies between end 1 and the first shape
  // point, 3 between the last one and end 2.
  EXPECT_EQ(way_.BestInsertIndex(16.05, 49.0), 1);
  EXPECT_EQ(way_.BestInsertIndex(16.15, 49.001), 2);
  EXPECT_EQ(way_.BestInsertIndex(16.25, 49.0), 3);
  // Without both ends the segments cannot be measured, so the same point that gave 3 now gives 1.
  way_.Place2 = nullptr;
  EXPECT_EQ(way_.BestInsertIndex(16.25, 49.0), 1);
}

// A point on a shape point adds nothing to either segment beside it: the earlier one wins.
TEST_F(WayFixture, BestInsertIndexGivesATieToTheEarlierSegment) {
  end1_.Longitude = 16.0;
  end1_.Latitude = 49.0;
  end2_.Longitude = 16.3;
  end2_.Latitude = 49.0;
  way_.Shape->Add(16.1, 49.1);
  way_.Shape->Add(16.2, 48.9);
  struct Case {
    double longitude, latitude;
    int32_t index;
  };
  // The point 16.1, 49.1 lengthens segments 1 and 2 by zero, so 1 wins; the second point ties
  // segments 2 and 3.
  for (const Case c : {Case{16.1, 49.1, 1}, Case{16.2, 48.9, 2}}) {
    EXPECT_EQ(way_.BestInsertIndex(c.longitude, c.latitude), c.index) << c.longitude;
  }
}

TEST_F(WayFixture, NamesAndMarkingCodes) {
  end1_.Name = "Brno";
  end2_.ID = 8;
  // An end without a name is shown by its ID in brackets; the way's own name replaces the whole
  // pair.
  EXPECT_EQ(way_.DisplayName(), "Brno -> (8)");
  way_.Name = "Cesta";
  EXPECT_EQ(way_.DisplayName(), "Cesta");
  way_.BriefNote = "mokro";
  EXPECT_EQ(way_.ShortNote(), "Mokro");
  way_.TrailNumbers = "T1 T2";
  EXPECT_EQ(way_.MarkingNames(), "T1 T2");
  way_.SetMarkingCode(mkSki, 4);
  // Kind 7 is none of the marking kinds: setting it is ignored and reading it gives 0.
  way_.SetMarkingCode(7, 9);
  EXPECT_EQ(way_.SkiCode, 4);
  EXPECT_EQ(way_.MarkingCode(7), 0);
}

TEST(MarkingCodes, TextFormSkipsZeroDropsLargeCodesAndNeedsTheLastSemicolon) {
  TZnaceni codes;
  codes.FromText("3;0;150;7;");
  EXPECT_EQ(codes.ToText(), "3;7;");
  EXPECT_EQ(codes.FirstCode(), 3);
  EXPECT_TRUE(codes.Contains(7));
  EXPECT_THROW(codes.FromText("1;4"), EConvertError);
  EXPECT_THROW(codes.FromText("x;"), EConvertError);
  EXPECT_EQ(codes.ToText(), "3;7;");  // a bad text leaves the list as it was
  codes.FromText("");
  EXPECT_TRUE(codes.IsEmpty());
  EXPECT_EQ(codes.FirstCode(), 0);
  // Repeated codes are kept, so the list is not a set.
  codes.FromText("2;2;");
  EXPECT_EQ(codes.Clone()->ToText(), "2;2;");
}

TEST_F(WayFixture, CopyToCopiesDeeplyAndLeavesTheEndPlacesAlone) {
  way_.Shape->Add(16, 49);
  way_.SkiCodes->Add(3);
  way_.Special = 2;
  way_.TimeBack = 17;
  std::unique_ptr<THrana> copy = way_.Clone();
  EXPECT_EQ(copy->ToText(), way_.ToText());
  EXPECT_EQ(copy->Place1, &end1_);
  EXPECT_NE(copy->Shape.get(), way_.Shape.get());
  EXPECT_NE(copy->SkiCodes.get(), way_.SkiCodes.get());
  EXPECT_EQ(end1_.WayCount(), 0);
  copy->Shape->DeleteAll();
  EXPECT_EQ(way_.Shape->Count(), 1);
  // With true the call changes way_ itself: its one shape point is gone afterwards, matching the
  // emptied copy.
  way_.CopyTo(*copy, true);
  EXPECT_EQ(way_.Shape->Count(), 0);
}

}  // namespace

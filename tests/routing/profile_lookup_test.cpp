// What the profile finds under a pixel column: the place at or near it, the way covering it,
// the places and ways of a window around it, the edited way's point near a pixel, and the
// marker dot.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "model/place.h"
#include "model/way.h"
#include "routing/profile.h"

namespace {

// A profile of 20 columns laid out by hand: places in some columns, the way leaving each
// place in the same column.
class ProfileLookupTest : public testing::Test {
 protected:
  ProfileLookupTest() {
    profile.WidthPx = 20;
    profile.Pixels.resize(21);  // one record past the width, as a computed profile may have
  }

  TUzel* PlaceIn(int column, const char* name) {
    auto& place = places.emplace_back(std::make_unique<TUzel>());
    place->Name = name;
    profile.Pixels[static_cast<size_t>(column)].Place = place.get();
    return place.get();
  }
  THrana* WayFrom(int column, TUzel* from, TUzel* to, bool storedBackward = false) {
    auto& way = ways.emplace_back(std::make_unique<THrana>());
    way->Place1 = storedBackward ? to : from;
    way->Place2 = storedBackward ? from : to;
    profile.Pixels[static_cast<size_t>(column)].Way = way.get();
    return way.get();
  }

  struct TFound {
    TUzel* place = nullptr;
    THrana* way = nullptr;
  };
  TFound Find(int column, int radius, bool allowUnnamed) {
    TFound found;
    profile.FindAtPixel(column, radius, allowUnnamed, found.place, found.way);
    return found;
  }

  TProfil profile;
  std::vector<std::unique_ptr<TUzel>> places;
  std::vector<std::unique_ptr<THrana>> ways;
};

TEST_F(ProfileLookupTest, PlaceUnderTheColumnIsFoundEvenUnnamed) {
  TUzel* unnamed = PlaceIn(5, "");
  PlaceIn(6, "Named");
  const TFound found = Find(5, 10, false);
  EXPECT_EQ(found.place, unnamed);
  EXPECT_EQ(found.way, nullptr);
}

TEST_F(ProfileLookupTest, NearestPlaceWinsAndTheRightOneAtEqualDistance) {
  TUzel* left = PlaceIn(7, "Left");
  TUzel* right = PlaceIn(13, "Right");
  EXPECT_EQ(Find(10, 10, true).place, right);
  EXPECT_EQ(Find(9, 10, true).place, left);
  // Out of reach of the radius: the way to the left is looked for instead, and there is none.
  const TFound none = Find(10, 2, true);
  EXPECT_EQ(none.place, nullptr);
  EXPECT_EQ(none.way, nullptr);
}

TEST_F(ProfileLookupTest, UnnamedPlacesNearbyArePassedOverUnlessAllowed) {
  TUzel* unnamed = PlaceIn(11, "");
  TUzel* named = PlaceIn(8, "Named");
  EXPECT_EQ(Find(10, 5, false).place, named);
  EXPECT_EQ(Find(10, 5, true).place, unnamed);
}

TEST_F(ProfileLookupTest, BetweenPlacesTheWayOfTheColumnToTheLeftAndTheEndItLeadsTo) {
  TUzel* a = PlaceIn(2, "A");
  TUzel* b = PlaceIn(15, "B");
  TUzel* c = PlaceIn(19, "C");
  THrana* ab = WayFrom(2, a, b);
  THrana* bc = WayFrom(15, b, c, true);  // stored from C to B: the route walks it backward
  const TFound first = Find(8, 3, true);
  EXPECT_EQ(first.way, ab);
  EXPECT_EQ(first.place, b);
  const TFound second = Find(17, 1, true);
  EXPECT_EQ(second.way, bc);
  EXPECT_EQ(second.place, c);
}

TEST_F(ProfileLookupTest, ColumnsOutsideTheProfileFindOnlyPlacesWithinTheRadius) {
  TUzel* a = PlaceIn(0, "A");
  WayFrom(0, a, PlaceIn(19, "B"));
  EXPECT_EQ(Find(-2, 3, true).place, a);
  const TFound outside = Find(-5, 3, true);
  EXPECT_EQ(outside.place, nullptr);
  EXPECT_EQ(outside.way, nullptr);
  // The record past the width belongs to no column.
  profile.Pixels[20].Place = a;
  EXPECT_EQ(Find(20, 0, true).place, nullptr);
}

TEST_F(ProfileLookupTest, PlacesNearListTheWindowInColumnOrderUpToTheCount) {
  TUzel* p3 = PlaceIn(3, "3");
  TUzel* p5 = PlaceIn(5, "");
  TUzel* p9 = PlaceIn(9, "9");
  TUzel* p12 = PlaceIn(12, "12");
  PlaceIn(19, "19");
  auto near = profile.PlacesNear(7, 5, 10);
  EXPECT_EQ(std::vector<TUzel*>(near->begin(), near->end()), (std::vector<TUzel*>{p3, p5, p9, p12}));
  auto two = profile.PlacesNear(7, 5, 2);
  EXPECT_EQ(std::vector<TUzel*>(two->begin(), two->end()), (std::vector<TUzel*>{p3, p5}));
  auto atStart = profile.PlacesNear(1, 3, 10);
  EXPECT_EQ(std::vector<TUzel*>(atStart->begin(), atStart->end()), (std::vector<TUzel*>{p3}));
}

TEST_F(ProfileLookupTest, WaysNearEndWithTheWayEnteringTheWindowFromTheLeft) {
  TUzel* a = PlaceIn(1, "A");
  TUzel* b = PlaceIn(8, "B");
  TUzel* c = PlaceIn(11, "C");
  TUzel* d = PlaceIn(14, "D");
  TUzel* e = PlaceIn(19, "E");
  THrana* ab = WayFrom(1, a, b);
  THrana* bc = WayFrom(8, b, c);
  THrana* cd = WayFrom(11, c, d);
  WayFrom(14, d, e);
  // Window 9..13: the way from C inside it, and the way from B that enters it.
  auto ways10 = profile.WaysNear(11, 2, 5);
  EXPECT_EQ(std::vector<THrana*>(ways10->begin(), ways10->end()), (std::vector<THrana*>{cd, bc}));
  // A window reaching column 0 stops there.
  auto atStart = profile.WaysNear(2, 7, 5);
  EXPECT_EQ(std::vector<THrana*>(atStart->begin(), atStart->end()), (std::vector<THrana*>{bc, ab}));
  auto one = profile.WaysNear(11, 2, 1);
  EXPECT_EQ(std::vector<THrana*>(one->begin(), one->end()), (std::vector<THrana*>{cd}));
  // A window before the first way: the walk stops below column 0.
  TProfil bare;
  bare.WidthPx = 5;
  bare.Pixels.resize(5);
  EXPECT_EQ(bare.WaysNear(2, 1, 5)->Count(), 0);
}

TEST(ProfileMarker, PointNearThePixelIsTheNearestStrictlyInsideTheSquare) {
  TProfil profile;
  profile.OriginX = 10;
  profile.OriginY = 5;
  profile.KmPerPixel = 0.5;
  profile.MetresPerPixel = 2;
  profile.TopHeight = 500;
  TBody points;
  TBod* far = points.Add(5.0, 480);   // pixel (20, 15)
  TBod* near = points.Add(6.5, 470);  // pixel (23, 20)
  TBod* twin = points.Add(6.5, 470);  // the same pixel, later in the list
  EXPECT_EQ(profile.FindPointNear(22, 19, points, 3), near);
  EXPECT_NE(profile.FindPointNear(22, 19, points, 3), twin);
  EXPECT_EQ(profile.FindPointNear(20, 15, points, 5), far);
  // Two pixels away along x with a radius of 2: on the square's edge, not inside it.
  EXPECT_EQ(profile.FindPointNear(18, 15, points, 2), nullptr);
  EXPECT_EQ(profile.FindPointNear(22, 19, TBody(), 5), nullptr);
}

TEST(ProfileMarker, MarkerFromAPixelAndBackAndTheDotsReach) {
  TProfil profile;
  profile.OriginX = 30;
  profile.OriginY = 10;
  profile.KmPerPixel = 0.25;
  profile.MetresPerPixel = 4;
  profile.TopHeight = 800;
  profile.MarkerPoint.flag = 1;
  const TBod marker = profile.SetMarkerAtPixel(130, 60);
  EXPECT_DOUBLE_EQ(marker.x, 25.0);
  EXPECT_DOUBLE_EQ(marker.y, 600.0);
  EXPECT_EQ(marker.flag, 1);
  profile.UpdateMarkerPixel();
  EXPECT_EQ(profile.MarkerX, 130);
  EXPECT_EQ(profile.MarkerY, 60);
  EXPECT_TRUE(profile.IsOnMarker(134, 56));
  EXPECT_FALSE(profile.IsOnMarker(135, 60));
  EXPECT_FALSE(profile.IsOnMarker(130, 55));
  // A marker held at the end of the int range.
  profile.MarkerX = INT_MAX;
  EXPECT_TRUE(profile.IsOnMarker(INT_MAX - 4, 60));
  EXPECT_FALSE(profile.IsOnMarker(INT_MIN, 60));
}

}  // namespace

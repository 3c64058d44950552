// The heights of a way drawn on the map and of a new place: a height the lookup answered is
// kept, 0 m included; a point whose lookup failed goes from the profile.

#include "editing/drawn_way_heights.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "gps/elevation_lookup.h"
#include "model/point_list.h"

namespace {

// Answers each request with the height at its index, or none; failing writes nothing at all.
class TScriptedLookup : public TElevationLookup {
 public:
  std::vector<std::optional<double>> Heights;
  bool Fail = false;
  int Calls = 0;
  std::vector<double> Asked;  // longitude, latitude of each request

  void QueryElevations(TVyskySrtm& points, TProgressBar*) override {
    ++Calls;
    for (int i = 0; i < points.Count(); ++i) {
      Asked.push_back(*points.Item(i).Longitude);
      Asked.push_back(*points.Item(i).Latitude);
    }
    if (Fail) return;
    for (int i = 0; i < points.Count() && i < static_cast<int>(Heights.size()); ++i) {
      if (!Heights[static_cast<size_t>(i)]) continue;
      *points.Item(i).Height = *Heights[static_cast<size_t>(i)];
      points.Item(i).Received = true;
    }
  }
};

struct THeightCase {
  const char* what;
  std::vector<std::optional<double>> answers;
  bool fail;
  bool noLookup;
  std::vector<double> profile;  // x\y pairs left
};

}  // namespace

TEST(DrawnWayHeights, OnlyPointsWhoseLookupFailedLeaveTheProfile) {
  const THeightCase cases[] = {
      {"all answered, one at sea level", {455, 0, 470}, false, false, {0.5, 455, 1, 0, 1.5, 470}},
      {"the middle one unanswered", {455, std::nullopt, 470}, false, false, {0.5, 455, 1.5, 470}},
      {"the request failed", {455, 0, 470}, true, false, {}},
      {"no lookup", {}, false, true, {}},
  };
  for (const THeightCase& c : cases) {
    SCOPED_TRACE(c.what);
    TBody shape;
    TBody profile;
    TVyskySrtm requests;
    std::vector<double> clicked;
    for (int i = 1; i <= 3; ++i) {
      const TBod* point = shape.Add(16 + i * 0.01, 49);
      profile.Add(i * 0.5, 0);
      requests.AddCopy(point->x, point->y);
      clicked.insert(clicked.end(), {point->x, point->y});
    }
    TScriptedLookup lookup;
    lookup.Heights = c.answers;
    lookup.Fail = c.fail;
    FillDrawnWayHeights(profile, requests, c.noLookup ? nullptr : &lookup);
    std::vector<double> left;
    for (int i = 0; i < profile.Count(); ++i) {
      left.push_back(profile.Item(i)->x);
      left.push_back(profile.Item(i)->y);
    }
    EXPECT_EQ(left, c.profile);
    EXPECT_EQ(lookup.Calls, c.noLookup ? 0 : 1) << "one request for all the points";
    if (!c.noLookup) {
      EXPECT_EQ(lookup.Asked, clicked);
    }
  }
}

TEST(DrawnWayHeights, APointsHeightIsZeroWhenItsLookupFails) {
  TScriptedLookup lookup;
  lookup.Heights = {612};
  EXPECT_EQ(PointHeight(16.5, 49.2, &lookup), 612);
  lookup.Heights = {0};
  EXPECT_EQ(PointHeight(16.5, 49.2, &lookup), 0);
  lookup.Fail = true;
  EXPECT_EQ(PointHeight(16.5, 49.2, &lookup), 0);
  lookup.Heights = {std::nullopt};
  lookup.Fail = false;
  EXPECT_EQ(PointHeight(16.5, 49.2, &lookup), 0);
  EXPECT_EQ(PointHeight(16.5, 49.2, nullptr), 0);
}

// Route statistics: the rows with their captions, icons, values and places, with and without
// the speed model and the itinerary, incomplete routes, and travel times of single segments.

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "routing/itinerary_texts.h"
#include "tests/routing/itinerary_test_map.h"

namespace {

struct TStatisticsRow {
  std::string Caption;
  int Icon;
  std::string Value;
  const void* Place;
};

void ExpectStatistics(const TListView& list, const std::vector<TStatisticsRow>& expected) {
  ASSERT_EQ(list.Count(), static_cast<int>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i) + " " + expected[i].Caption);
    const TListItem& row = *list.Item(static_cast<int>(i));
    EXPECT_EQ(row.Caption, Ansi(expected[i].Caption));
    EXPECT_EQ(row.ImageIndex, expected[i].Icon);
    EXPECT_EQ(row.SubItems.Items(), Ansi(std::vector<std::string>{expected[i].Value}));
    EXPECT_EQ(row.Data, expected[i].Place);
  }
}

// The value of the row with this caption; empty when there is none.
AnsiString ValueOf(const TListView& list, const std::string& caption) {
  for (int i = 0; i < list.Count(); ++i) {
    if (list.Item(i)->Caption == Ansi(caption)) return list.Item(i)->SubItems[0];
  }
  ADD_FAILURE() << "no row " << caption;
  return {};
}

TEST_F(ItineraryTest, StatisticsWithTheSpeedModel) {
  auto route = Forward();
  Fill(*route, true, true);
  // Both the shape point at 1 km and the junction are 200 m high: the later names it.
  ExpectStatistics(statistics, {
      {"Délka trasy", 0, "3 km", nullptr},
      {"Celkový čas", 21, "0:22", nullptr},
      {"Úseky cesty typu \"Pěšina\"", 1, "2 km (67 %), 0:18", nullptr},
      {"Úseky cesty typu \"Vozová/chodník\"", 3, "1 km (33 %), 0:04", nullptr},
      {"Stoupání v úsecích", 12, "1 km (33 %), 0:12", nullptr},
      {"Klesání v úsecích", 13, "1 km (33 %), 0:04", nullptr},
      {"Maximální výška", 14, "200 m n.m. (\"(2)\")", j},
      {"Minimální výška", 15, "100 m n.m. (\"Alfa\")", a},
      {"Převýšení", 16, "100 m", nullptr},
      {"Celkem nastoupáno výškových metrů", 17, "100 m (sklon 10 %)", nullptr},
      {"Celkem sjeto výškových metrů", 18, "50 m (sklon 5 %)", nullptr},
      {"Maximální sklon do kopce", 19, "10 % (v úseku 1000 m, Alfa -> (2))", a},
      {"Maximální sklon z kopce", 20, "5 % (v úseku 1000 m, (2) -> Cyril)", j},
  });
}

TEST_F(ItineraryTest, StatisticsWithoutSpeedModelOrItinerary) {
  auto route = Forward();
  Fill(*route, false, false);
  ExpectStatistics(statistics, {
      {"Délka trasy", 0, "3 km", nullptr},
      {"Úseky cesty typu \"Pěšina\"", 1, "2 km (67 %)", nullptr},
      {"Úseky cesty typu \"Vozová/chodník\"", 3, "1 km (33 %)", nullptr},
      {"Stoupání v úsecích", 12, "1 km (33 %)", nullptr},
      {"Klesání v úsecích", 13, "1 km (33 %)", nullptr},
      {"Maximální výška", 14, "200 m n.m. (\"(2)\")", j},
      {"Minimální výška", 15, "100 m n.m. (\"Alfa\")", a},
      {"Převýšení", 16, "100 m", nullptr},
      {"Celkem nastoupáno výškových metrů", 17, "100 m (sklon 10 %)", nullptr},
      {"Celkem sjeto výškových metrů", 18, "50 m (sklon 5 %)", nullptr},
  });
}

TEST_F(ItineraryTest, WalkedBackwardTheSteepestSegmentsAreNamedFromTheEndEntered) {
  j->Altitude = 180;  // the top is now the shape point of w1
  auto route = NewWalk({c, j, a}, {w2, w1});
  Fill(*route, true, true);
  // The section of a shape point is named in the way's stored order.
  EXPECT_EQ(ValueOf(statistics, "Maximální výška"), Ansi("200 m n.m. (\"v úseku Alfa -> (2)\")"));
  EXPECT_EQ(statistics.Item(6)->Data, a);
  EXPECT_EQ(ValueOf(statistics, "Maximální sklon do kopce"), Ansi("3 % (v úseku 1000 m, Cyril -> (2))"));
  EXPECT_EQ(statistics.Item(11)->Data, c);
  EXPECT_EQ(ValueOf(statistics, "Maximální sklon z kopce"), Ansi("10 % (v úseku 1000 m, (2) -> Alfa)"));
  EXPECT_EQ(statistics.Item(12)->Data, j);
  EXPECT_EQ(ValueOf(statistics, "Celkem nastoupáno výškových metrů"), "50 m (sklon 2.5 %)");
  // 1 km at 8.5 km/h, 1 km at 9 km/h, 1 km at 15 km/h.
  EXPECT_EQ(ValueOf(statistics, "Celkový čas"), "0:17");
}

// An unnamed junction of three named ways: the steepest climb calls it by its ways, the
// steepest descent by its number.
TEST_F(ItineraryTest, TheSteepestClimbNamesAJunctionByItsWaysTheDescentByItsNumber) {
  w2->Name = Ansi("Polní");
  map.AddWay(12, j, map.AddPlace(4, "Dora", 250), 1.0);
  auto route = Forward();
  Fill(*route, true, true);
  EXPECT_EQ(ValueOf(statistics, "Maximální sklon do kopce"),
            Ansi("10 % (v úseku 1000 m, Alfa -> Lesní x Polní)"));
  EXPECT_EQ(ValueOf(statistics, "Maximální sklon z kopce"), Ansi("5 % (v úseku 1000 m, (2) -> Cyril)"));
}

TEST_F(ItineraryTest, RouteWithoutClimbingShowsZeroClimbAndSlope) {
  a->Altitude = 300;
  w1->Profile->DeleteAll();
  auto route = Forward();  // 300 -> 200 -> 150: downhill all the way
  Fill(*route, true, false);
  EXPECT_EQ(ValueOf(statistics, "Celkem nastoupáno výškových metrů"), "0 m");
  EXPECT_EQ(ValueOf(statistics, "Maximální sklon do kopce"), "0 %");
  EXPECT_EQ(ValueOf(statistics, "Stoupání v úsecích"), "0 km (0 %)");
  // "Sklon nahoru" of each stretch stays empty.
  EXPECT_EQ(itinerary.Item(0)->SubItems[15], "");
  EXPECT_EQ(itinerary.Item(1)->SubItems[15], "");
}

TEST_F(ItineraryTest, IncompleteRouteHasNoStatistics) {
  std::vector<std::unique_ptr<TTrasa>> routes;
  routes.push_back(NewWalk({a, j, c}, {w1, nullptr}));
  routes.push_back(NewWalk({a, nullptr, c}, {w1, w2}));
  for (const auto& route : routes) {
    Fill(*route, true, true);
    ASSERT_EQ(statistics.Count(), 1);
    EXPECT_EQ(statistics.Item(0)->Caption, Ansi("Statistiku není možno zobrazit"));
    EXPECT_EQ(statistics.Item(0)->ImageIndex, -1);
    EXPECT_EQ(statistics.Item(0)->SubItems.Count(), 0);
  }
}

TEST_F(ItineraryTest, RouteWithoutPlacesHasNoStatistics) {
  TTrasa empty;
  Fill(empty, true, true);
  EXPECT_EQ(itinerary.Count(), 0);
  ASSERT_EQ(statistics.Count(), 1);
  EXPECT_EQ(statistics.Item(0)->Caption, Ansi("Statistiku není možno zobrazit"));
}

TEST_F(ItineraryTest, ZeroLengthRiseCountsAsClimbWithoutDistanceOrTime) {
  w1->Profile->DeleteAll();
  w1->Profile->Add(0, 200);  // straight up at the start
  auto route = NewWalk({a, j}, {w1});
  Fill(*route, true, true);
  EXPECT_EQ(ValueOf(statistics, "Celkem nastoupáno výškových metrů"), "100 m (sklon 0 %)");
  EXPECT_EQ(ValueOf(statistics, "Stoupání v úsecích"), "0 km (0 %), 0:00");
  EXPECT_EQ(ValueOf(statistics, "Celkový čas"), "0:12");  // 2 km on the level
  EXPECT_EQ(itinerary.Item(0)->SubItems[14], "");        // the row's climb: no uphill km
  EXPECT_EQ(itinerary.Item(0)->SubItems[18], "100 m");   // the total climb
}

TEST_F(ItineraryTest, SpeedOfZeroGivesNoTimeWhereItApplies) {
  speed.PoRovine = 0;
  auto route = Forward();
  Fill(*route, true, true);
  // Level ground at 0 km/h never ends; uphill the lowest speed, downhill the slope's speed-up
  // still give times.
  EXPECT_EQ(ValueOf(statistics, "Celkový čas"), "");
  EXPECT_EQ(ValueOf(statistics, "Úseky cesty typu \"Pěšina\""), "2 km (67 %)");
  EXPECT_EQ(ValueOf(statistics, "Úseky cesty typu \"Vozová/chodník\""), "1 km (33 %), 0:24");
  EXPECT_EQ(ValueOf(statistics, "Stoupání v úsecích"), "1 km (33 %), 0:30");
}

// Minutes of a single straight segment of 1 km (or 5 km where noted) from 0 m.
struct TSegmentCase {
  const char* What;
  double Km;
  double Rise;
  TSpeedModel Model;
  std::string Time;
};

TSpeedModel With(void (*change)(TSpeedModel&)) {
  TSpeedModel model;
  change(model);
  return model;
}

class SegmentTimeTest : public ItineraryTest, public testing::WithParamInterface<TSegmentCase> {};

TEST_P(SegmentTimeTest, TotalTime) {
  const TSegmentCase& c = GetParam();
  TRouteTestMap segmentMap;
  TUzel* from = segmentMap.AddPlace(1, "Od", 0);
  TUzel* to = segmentMap.AddPlace(2, "Do", c.Rise);
  THrana* way = segmentMap.AddWay(1, from, to, c.Km);
  auto route = NewWalk({from, to}, {way});
  speed = c.Model;
  Fill(*route, false, true);
  EXPECT_EQ(ValueOf(statistics, "Celkový čas"), c.Time);
}

INSTANTIATE_TEST_SUITE_P(
    SpeedModel, SegmentTimeTest,
    testing::Values(
        TSegmentCase{"climb of 10 % at 5 km/h", 1, 100, {}, "0:12"},
        TSegmentCase{"descent of 10 % at 15 km/h", 1, -100, {}, "0:04"},
        TSegmentCase{"level at 10 km/h", 1, 0, {}, "0:06"},
        TSegmentCase{"climb of 30 % at the lowest speed", 1, 300, {}, "0:30"},
        TSegmentCase{"descent of 30 % at the highest speed", 1, -300, {}, "0:03"},
        // 500 m climbed with 10 % lost per 100 m halves the 5 km/h to 2.5 km/h.
        TSegmentCase{"fatigue halves the speed", 5, 500, With([](TSpeedModel& m) { m.VlivUnavy = 10; }), "2:00"},
        TSegmentCase{"the lowest speed after fatigue", 5, 500,
                     With([](TSpeedModel& m) { m.VlivUnavy = 10; m.MinRychlost = 3; }), "1:40"},
        TSegmentCase{"no speed on the level", 1, 0, With([](TSpeedModel& m) { m.PoRovine = 0; }), ""},
        TSegmentCase{"no lowest speed on a steep climb", 1, 300, With([](TSpeedModel& m) { m.MinRychlost = 0; }), ""},
        TSegmentCase{"no highest speed downhill", 1, -100, With([](TSpeedModel& m) { m.MaxRychlost = 0; }), ""}),
    [](const testing::TestParamInfo<TSegmentCase>& param) {
      std::string name;
      for (const char* p = param.param.What; *p != '\0'; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST(ItineraryTexts, RoundedNumbersDropTrailingZeros) {
  struct TCase {
    double Value;
    int Decimals;
    const char* Text;
  } cases[] = {{2.504, 2, "2.5"}, {0.004, 2, "0"},   {12.5, 0, "13"},          {-12.5, 0, "-13"}, {100, 0, "100"},
               {100, 2, "100"},   {-0.001, 0, "0"}, {1234.5678, 1, "1234.6"}, {0, 3, "0"}};
  for (const TCase& c : cases) EXPECT_EQ(RoundedNumber(c.Value, c.Decimals), c.Text) << c.Value;
}

TEST(ItineraryTexts, TimesBeyondAnyTripShowNothing) {
  EXPECT_EQ(TravelTimeText(75.9), "1:15");
  EXPECT_EQ(TravelTimeText(1e300), "");
  EXPECT_EQ(TravelTimeText(std::numeric_limits<double>::infinity()), "");
}

}  // namespace

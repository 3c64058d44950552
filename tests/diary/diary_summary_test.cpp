// The diary summary's totals and texts: the Czech durations, the height and energy units,
// the weighted averages and the whole-day range.

#include "diary/diary_summary.h"

#include <gtest/gtest.h>

#include "diary/diary.h"

namespace {

struct TDurationCase {
  double Hours;
  const char* Text;
};

TEST(DiarySummary, DurationsInCzechWithPluralForms) {
  const TDurationCase cases[] = {
      {0, "0 minut"},
      {26.5, "1 den, 2 hodiny, 30 minut"},
      {3, "3 hodiny"},
      {1.0 / 60, "1 minuta"},
      {47, "1 den, 23 hodin"},
      {24, "1 den"},
      {5.0 / 3600, ""},  // a few seconds: every part truncates to 0
      {1, "1 hodina"},
      {2.0 / 60, "2 minuty"},
      {5 * 24 + 5 + 5.0 / 60, "5 d\xED, 5 hodin, 5 minut"},
      {3 * 24, "3 dny"},
  };
  for (const auto& c : cases) EXPECT_EQ(DurationText(c.Hours), c.Text) << c.Hours;
}

TEST(DiarySummary, HeightsAndEnergiesChangeUnitAboveAThousand) {
  EXPECT_EQ(HeightText(999.96), "1000 m");
  EXPECT_EQ(HeightText(1000.04), "1 km");
  EXPECT_EQ(HeightText(0), "0 m");
  EXPECT_EQ(HeightText(1250), "1.3 km");
  EXPECT_EQ(HeightText(1000), "1000 m") << "a thousand itself is not above it";
  EXPECT_EQ(EnergyText(0), "0 kJ");
  EXPECT_EQ(EnergyText(1000), "1000 kJ");
  EXPECT_EQ(EnergyText(1500), "1.5 MJ");
  EXPECT_EQ(EnergyText(2500000), "2.5 GJ");
  EXPECT_EQ(EnergyText(1000000), "1000 MJ");
}

class DiarySummaryTrips : public testing::Test {
 protected:
  TDenik diary{""};

  TVylet* Trip(TDateTime date, double distance, double rideHours) {
    auto* t = new TVylet;
    t->Date = date;
    t->Distance = distance;
    t->RideTime = rideHours / 24;
    diary.Add(t);
    return t;
  }
};

TEST_F(DiarySummaryTrips, EmptyDiaryGivesZeroesEverywhere) {
  const TDiarySummaryTexts t = SummaryTexts(SumTrips(diary, true, 0, 0));
  EXPECT_EQ(t.Count, "0");
  EXPECT_EQ(t.Distance, "0 km");
  EXPECT_EQ(t.Speed, "0 km/h");
  for (const AnsiString* time : {&t.RideTime, &t.LowZone, &t.MediumZone, &t.HighZone}) EXPECT_EQ(*time, "0 minut");
  EXPECT_EQ(t.Climb, "0 m");
  EXPECT_EQ(t.Descent, "0 m");
  EXPECT_EQ(t.Energy, "0 kJ");
  EXPECT_EQ(t.Cadence, "0 \x9Al\xE1pnut\xED/min");
  EXPECT_EQ(t.Pulse, "0 tep\xF9/min");
}

TEST_F(DiarySummaryTrips, CadenceIsWeightedByRideTimeAndTripsWithoutItStillCountInTheSpeed) {
  const TDateTime day = EncodeDate(2024, 5, 1);
  Trip(day, 20, 1)->Cadence = 80;
  Trip(day, 60, 3)->Cadence = 90;
  Trip(day, 20, 0);  // no ride time: its distance counts all the same
  const TDiarySummaryTexts t = SummaryTexts(SumTrips(diary, true, 0, 0));
  EXPECT_EQ(t.Cadence, "87.5 \x9Al\xE1pnut\xED/min");
  EXPECT_EQ(t.Speed, "25 km/h");
  EXPECT_EQ(t.Count, "3");
  EXPECT_EQ(t.Distance, "100 km");
  EXPECT_EQ(t.RideTime, "4 hodiny");
}

TEST_F(DiarySummaryTrips, RangeComparesWholeDays) {
  const TDateTime from = EncodeDate(2024, 5, 1);
  const TDateTime to = EncodeDate(2024, 5, 3);
  Trip(from, 1, 0);                 // read from a file: midnight of the first day
  Trip(to + 0.9, 2, 0);             // entered late on the last day
  Trip(from - 0.01, 4, 0);          // the evening before
  Trip(to + 1, 8, 0);               // the day after
  // Pickers carrying a time of day of their own.
  const TDiaryTotals s = SumTrips(diary, false, from + 0.6, to + 0.2);
  EXPECT_EQ(s.Count, 2);
  EXPECT_DOUBLE_EQ(s.Distance, 3);
  EXPECT_EQ(SumTrips(diary, true, from, to).Count, 4);
  EXPECT_EQ(SumTrips(diary, false, to, from).Count, 0);
}

}  // namespace

/*
 * Checks the walking speed model from its formulas to its stored form. Speeds start from the flat
 * speed, change with the slope, lose a share to fatigue on climbs and are held within a minimum
 * and a maximum; travel times then follow from them. The sliders map notches 0 to 10 onto a grid
 * of values for each model field, and the store keeps a value as whole hundredths. SliderCases
 * ties these parts together: the slider test and the storage test both walk it, so grid values
 * must survive the trip through hundredths exactly.
 */
#include "preferences/speed_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "preferences/speed_model_store.h"
#include "tests/preferences/settings_fixture.h"

namespace {

TEST(SpeedModel, DefaultExamples) {
  // The examples cover 5 km on the flat, up 5 % and 10 %, then down 5 % and 10 %. With the
  // defaults a climb of 10 % gives 10 - 0.5 * 10 = 5, and 5 km at that speed take 60 minutes.
  const auto examples = SpeedExamples(TSpeedModel{});
  const double speeds[] = {10, 7.5, 5, 12.5, 15};
  const double minutes[] = {30, 40, 60, 24, 20};
  for (std::size_t i = 0; i < SpeedExampleCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(examples[i].Speed, speeds[i]);
    ASSERT_TRUE(examples[i].Minutes.has_value());
    EXPECT_DOUBLE_EQ(*examples[i].Minutes, minutes[i]);
  }
}

TEST(SpeedModel, UphillNeverBelowTheMinimumDownhillNeverAboveTheMaximum) {
  TSpeedModel steep;
  steep.PoRovine = 5;
  steep.Zpomaleni = 1.0;
  // 5 - 1.0 * 10 is -5, which is raised to the minimum of 2.
  EXPECT_EQ(SpeedExamples(steep)[2].Speed, 2.0);

  TSpeedModel tired;
  tired.VlivUnavy = 30;  // at 500 m the fatigue factor is 100 - 150
  EXPECT_EQ(SpeedExamples(tired)[2].Speed, 2.0);
  // Both factors negative must not multiply into a positive speed.
  tired.PoRovine = 5;
  // The slope leaves 5 - 10 = -5 and fatigue a factor of -0.5. Their product of 2.5 would pass the
  // minimum of 2 unnoticed, so a negative part has to be caught before multiplying.
  tired.Zpomaleni = 1.0;
  EXPECT_EQ(SpeedExamples(tired)[2].Speed, 2.0);

  TSpeedModel fast;
  fast.Zrychleni = 1.0;
  fast.PoRovine = 15;
  fast.MaxRychlost = 20;
  // Down 5 % gives 15 + 5 = 20, just at the limit; down 10 % would give 25 and is cut to 20.
  EXPECT_EQ(SpeedExamples(fast)[3].Speed, 20.0);
  EXPECT_EQ(SpeedExamples(fast)[4].Speed, 20.0);
}

TEST(SpeedModel, FatigueCountsTheClimbBehind) {
  TSpeedModel m;
  // Fatigue is 0 by default, so the 100 m climbed change nothing: 10 - 5 = 5, or 12 minutes for
  // one kilometre.
  EXPECT_DOUBLE_EQ(*TravelMinutes(1, UphillSpeed(m, 10, 100)), 12);
  EXPECT_DOUBLE_EQ(*TravelMinutes(1, DownhillSpeed(m, 10)), 4);
  m.VlivUnavy = 10;
  EXPECT_DOUBLE_EQ(UphillSpeed(m, 4, 500), 4);  // (10 - 2) halved
  // Fatigue takes 10 % for every 100 m climbed: after 500 m half of 10 - 5 is left.
  EXPECT_DOUBLE_EQ(UphillSpeed(m, 10, 500), 2.5);
  EXPECT_DOUBLE_EQ(UphillSpeed(m, 10, 1000), 2);  // nothing left but the minimum
}

TEST(SpeedModel, NoTimeAtASpeedOfZeroOrBelow) {
  TSpeedModel m;
  // With the minimum at 0 the speed of 5 - 10 is raised to 0 only, and a division by it would give
  // no usable time.
  m.MinRychlost = 0;
  m.PoRovine = 5;
  m.Zpomaleni = 1.0;
  const auto examples = SpeedExamples(m);
  EXPECT_EQ(examples[2].Speed, 0.0);
  EXPECT_FALSE(examples[2].Minutes.has_value());
  EXPECT_FALSE(TravelMinutes(5, -1).has_value());
  // NaN compares false with everything, so a plain test for zero or less would let it through.
  EXPECT_FALSE(TravelMinutes(5, std::nan("")).has_value());
}

// Ties an enum value to its model field and to the slider's values at notches 0, 5 and 10.
struct TSliderCase {
  TSpeedModelValue value;
  double TSpeedModel::*field;
  double atZero, atFive, atTen;
};

const TSliderCase SliderCases[] = {
    {TSpeedModelValue::PoRovine, &TSpeedModel::PoRovine, 5, 10, 15},
    {TSpeedModelValue::Zpomaleni, &TSpeedModel::Zpomaleni, 0, 0.5, 1},
    {TSpeedModelValue::Zrychleni, &TSpeedModel::Zrychleni, 0, 0.5, 1},
    {TSpeedModelValue::MaxRychlost, &TSpeedModel::MaxRychlost, 10, 20, 30},
    {TSpeedModelValue::MinRychlost, &TSpeedModel::MinRychlost, 0.5, 2, 3.5},
    {TSpeedModelValue::VlivUnavy, &TSpeedModel::VlivUnavy, 0, 15, 30},
};

TEST(SpeedModel, SlidersShowRoundedGridValues) {
  for (const TSliderCase& c : SliderCases) {
    SCOPED_TRACE(static_cast<int>(c.value));
    EXPECT_EQ(SpeedSliderValue(c.value, 0), c.atZero);
    EXPECT_EQ(SpeedSliderValue(c.value, 5), c.atFive);
    EXPECT_EQ(SpeedSliderValue(c.value, 10), c.atTen);
    // A notch past the end counts as the last one.
    EXPECT_EQ(SpeedSliderValue(c.value, 11), c.atTen);
    TSpeedModel m;
    // A default model sits at the middle notch, apart from fatigue, whose default of 0 is the
    // start of its slider.
    EXPECT_EQ(SpeedSliderNotch(c.value, m.*c.field), c.value == TSpeedModelValue::VlivUnavy ? 0 : 5);
    // Comparing addresses proves that the field comes back by reference, so writing through it
    // changes the model itself.
    EXPECT_EQ(&SpeedModelField(m, c.value), &(m.*c.field));
  }
  EXPECT_EQ(SpeedSliderValue(TSpeedModelValue::MinRychlost, 6), 2.3);
  // Exact equality needs rounded grid values: in doubles 7 * 0.1 is 0.7000000000000001.
  EXPECT_EQ(SpeedSliderValue(TSpeedModelValue::Zpomaleni, 7), 0.7);
}

TEST(SpeedModel, ValuesOffTheGridGoToTheNearestNotch) {
  EXPECT_EQ(SpeedSliderNotch(TSpeedModelValue::PoRovine, 20), 10);
  // So large a value has to be limited before it becomes an int, as converting it directly is
  // undefined.
  EXPECT_EQ(SpeedSliderNotch(TSpeedModelValue::PoRovine, -1e300), 0);
  // Fatigue moves by 3 a notch, so 4.5 lies at 1.5 and the half goes up.
  EXPECT_EQ(SpeedSliderNotch(TSpeedModelValue::VlivUnavy, 4.5), 2);
  EXPECT_EQ(SpeedSliderNotch(TSpeedModelValue::MinRychlost, 2.29), 6);
  // NaN has no nearest notch and takes the middle one.
  EXPECT_EQ(SpeedSliderNotch(TSpeedModelValue::MaxRychlost, std::nan("")), 5);
}

TEST(SpeedModel, StoredAsHundredths) {
  EXPECT_EQ(SpeedValueToStored(10.5), 1050);
  // Rounded to the nearest hundredth, so binary fractions just below one store it too.
  EXPECT_EQ(SpeedValueToStored(10.559), 1056);
  EXPECT_EQ(SpeedValueToStored(10.554), 1055);
  EXPECT_EQ(SpeedValueToStored(-0.504), -50);
  EXPECT_EQ(SpeedValueToStored(2.3), 230);
  // 0.29 * 100 is slightly below 29 in doubles, so cutting off the fraction would store 28.
  EXPECT_EQ(SpeedValueToStored(0.29), 29);
  // Values beyond int are held at its maximum, and NaN is stored as 0.
  EXPECT_EQ(SpeedValueToStored(1e20), std::numeric_limits<int>::max());
  EXPECT_EQ(SpeedValueToStored(std::nan("")), 0);
  EXPECT_EQ(StoredToSpeedValue(1050), 10.5);
  for (int notch = 0; notch <= SpeedSliderMaxNotch; ++notch)
    for (const TSliderCase& c : SliderCases) {
      // No grid value may shift when saved and loaded, or a slider could drift from run to run.
      const double value = SpeedSliderValue(c.value, notch);
      EXPECT_EQ(StoredToSpeedValue(SpeedValueToStored(value)), value) << notch;
    }
}

class SpeedModelStore : public SettingsTest {};

TEST_F(SpeedModelStore, UnreadableFieldsKeepTheirValue) {
  TRegIniFile store(RegistryKeyPath, StoreFile());
  store.WriteString("Rychlost", "PoRovine", "1050");
  store.WriteString("Rychlost", "MaxRychlost", "fast");
  TSpeedModel defaults;
  // Differs from the built-in 20, so the result shows that an unreadable field falls back to the
  // caller's model.
  defaults.MaxRychlost = 22.22;
  const TSpeedModel m = ReadSpeedModel(store, defaults);
  EXPECT_EQ(m.PoRovine, 10.5);
  EXPECT_EQ(m.MaxRychlost, 22.22);
  EXPECT_EQ(m.Zpomaleni, 0.5);
}

}  // namespace

// Planning in the bundled sample region with the settings of a fresh installation: only
// ski-marked ways count, and every named place is reached from every other.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/place_list.h"
#include "platform/text/encoding.h"
#include "platform/settings/reg_ini_file.h"
#include "preferences/preference_values.h"
#include "routing/list_entries.h"
#include "routing/nearest_routable_place.h"
#include "tests/preferences/settings_fixture.h"
#include "tests/tools/generated_region_checks.h"
#include "tools/region_generator.h"

namespace {

class SampleRegionRoutesTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    // A fresh installation: nothing stored yet.
    preferences_.ReadSettings(TRegIniFile(RegistryKeyPath, StoreFile()));
    ASSERT_TRUE(SaveGeneratedRegion(*GenerateSampleRegion(SampleRegionSeed), dir_.Path()));
    region_ = Reloaded(dir_.Path(), std::to_string(SampleRegionNumber));
    for (TUzel* place : EntriesOf(*region_->Places)) {
      if (!place->Name.empty()) named_.push_back(place);
    }
  }

  TRouteWayFilter Filter() const {
    return {preferences_.TrasaTyp, preferences_.TrasaZnaceni, preferences_.TrasaPouzeZnaceneCesty,
            preferences_.TrasaZakaz};
  }

  // Whether the route search finds the leg: a route, or the direct ways the user chooses from.
  bool Found(TUzel* from, TUzel* to) {
    // Each leg afresh: a growing cache would only slow the search down.
    region_->LegCache->DeleteAll();
    TUkazateleNaUzly avoid;
    TUkazateleNaHrany directWays;
    const TTrasa* leg = region_->FindRoute(
        from, to, &avoid, preferences_.TrasaTyp, preferences_.TrasaZnaceni, preferences_.TrasaPouzeZnaceneCesty,
        preferences_.TrasaPreference, preferences_.TrasaSilaPreference, &directWays, false, nullptr, 0,
        preferences_.TrasaZakaz);
    const bool found = (leg != nullptr && leg->Complete) || directWays.Count() >= 2;
    // A single direct way comes as the caller's own leg.
    if (leg != nullptr && directWays.Count() == 1) delete leg;
    return found;
  }

  TNastaveni preferences_;
  std::unique_ptr<TOblast> region_;
  std::vector<TUzel*> named_;
};

TEST_F(SampleRegionRoutesTest, FreshInstallationPlansOnMarkedSkiTrailsOnly) {
  EXPECT_TRUE(preferences_.TrasaPouzeZnaceneCesty);
  int skiWays = 0, otherWays = 0;
  const TRouteWayFilter filter = Filter();
  for (const THrana* way : EntriesOf(*region_->Ways)) {
    const bool ski = !way->SkiCodes->IsEmpty();
    (ski ? skiWays : otherWays) += 1;
    if (!ski && way->WayType != CableCarWayType) {
      EXPECT_FALSE(filter.Allows(*way, nullptr)) << way->ID;
    }
  }
  // The hiking and cycle network stays beside the ski trails.
  EXPECT_GT(skiWays, 100);
  EXPECT_GT(otherWays, skiWays / 2);
}

TEST_F(SampleRegionRoutesTest, EveryNamedPlaceIsItsOwnStop) {
  ASSERT_GT(named_.size(), 200u);
  const TRouteWayFilter filter = Filter();
  for (TUzel* place : named_) {
    EXPECT_EQ(NearestRoutablePlace(*region_->Places, *place, nullptr, nullptr, filter), place)
        << AnsiToUtf8(place->Name);
  }
}

// Routes are found both ways between every named place and the biggest village, so that
// every named place reaches every other through it.
TEST_F(SampleRegionRoutesTest, EveryNamedPlaceReachesTheBiggestVillageAndBack) {
  ASSERT_GT(named_.size(), 200u);
  const auto biggest = std::find_if(named_.begin(), named_.end(),
                                    [](const TUzel* place) { return place->PlaceType == 3 && place->Importance == 1; });
  ASSERT_NE(biggest, named_.end());
  TUzel* hub = *biggest;
  for (TUzel* place : named_) {
    if (place == hub) continue;
    EXPECT_TRUE(Found(place, hub)) << "from " << AnsiToUtf8(place->Name);
    EXPECT_TRUE(Found(hub, place)) << "to " << AnsiToUtf8(place->Name);
  }
}

TEST_F(SampleRegionRoutesTest, EveryVillageReachesEveryOther) {
  std::vector<TUzel*> villages;
  std::copy_if(named_.begin(), named_.end(), std::back_inserter(villages),
               [](const TUzel* place) { return place->PlaceType == 3; });
  ASSERT_GE(villages.size(), 10u);
  for (TUzel* from : villages) {
    for (TUzel* to : villages) {
      if (from == to) continue;
      EXPECT_TRUE(Found(from, to)) << AnsiToUtf8(from->Name) << " to " << AnsiToUtf8(to->Name);
    }
  }
}

}  // namespace

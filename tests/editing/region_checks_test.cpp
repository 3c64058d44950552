// The region checker's findings on small maps, each edge case of the thresholds in a table,
// and the close-place search through cells against comparing every place with every other.

#include "editing/region_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "model/coordinates.h"
#include "model/media_item.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/ui/progress_bar.h"
#include "routing/route_list.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/support/region_builder.h"

namespace {

// "label: finding: detail" of each finding, in order.
using TFindings = std::vector<std::string>;

// Runs the ways, places, media and routes checks on small hand-built maps and compares their
// findings, flattened to strings by this sink, with the expected list in order. Table cases start
// from a map without findings and change one thing, so an extra finding fails as surely as a
// missing one. The returned sink keeps a reference to the caller's list, which must outlive the
// check. Further tests follow the progress bar through the checks and compare the cell search for
// close places with a plain search over all pairs.
TFindingSink Collect(TFindings& out) {
  return [&out](const TRegionFinding& f) { out.push_back(f.Label + ": " + f.Finding + ": " + f.Detail); };
}

// Two places 1 and 2 at 500 m and 600 m and one way 1 between them, 1 km, type 1; each case
// changes it.
struct TWayCase {
  const char* name;
  // Runs after the map is linked and the limits are set, so it may override either.
  std::function<void(TOblast&, THrana&, TCheckThresholds&)> change;
  // The complete list in order; an empty one means the check must stay silent.
  TFindings expected;
};

TFindings CheckOneWay(const TWayCase& c) {
  TOblast map;
  AddTestPlace(map, 1, "A", 16.0, 49.0)->Altitude = 500;
  AddTestPlace(map, 2, "B", 16.01, 49.0)->Altitude = 600;
  THrana* way = AddTestWay(map, 1, 1, 2);
  way->WayType = 1;
  way->Length = 1;
  // Ways are added with place ids; linking connects them to the places and has to come before the
  // check.
  map.LinkReferences(nullptr, 0);
  TCheckThresholds limits;
  // The plain way climbs 100 m over 1 km, a slope of 10%, so a limit of 100 keeps slope findings
  // out of cases about something else.
  limits.MaxSlope = 100;
  c.change(map, *way, limits);
  TFindings found;
  CheckWays(map, limits, nullptr, 30, Collect(found));
  return found;
}

TEST(RegionChecks, WayFindingsAtTheirThresholds) {
  const std::string steep = "Cesta 1: P\xF8\xEDli\x9A \x9Aikm\xFD profil: Sklon = ";
  // Limits are exclusive: 10 km is accepted and 10.001 km reported, and the 10% slope passes a
  // limit of 10 but not one of 9. A step with no distance to climb over, from a zero length or a
  // profile point lying on either end of the way, is reported as 999%.
  const TWayCase cases[] = {
      {"plain", [](TOblast&, THrana&, TCheckThresholds&) {}, {}},
      {"10 km is no finding", [](TOblast&, THrana& w, TCheckThresholds&) { w.Length = 10; }, {}},
      {"10.001 km",
       [](TOblast&, THrana& w, TCheckThresholds&) { w.Length = 10.001; },
       {"Cesta 1: P\xF8\xEDli\x9A dlouh\xE1: D\xE9lka = 10.001"}},
      {"zero length",
       [](TOblast&, THrana& w, TCheckThresholds&) { w.Length = 0; },
       {"Cesta 1: Nulov\xE1 d\xE9lka: D\xE9lka = 0", steep + "999%"}},
      {"no way type",
       [](TOblast&, THrana& w, TCheckThresholds&) { w.WayType = 0; },
       {"Cesta 1: Nen\xED vybr\xE1n druh cesty: Druh = (Nezn\xE1m\xE1)"}},
      {"first profile point at 0",
       [](TOblast&, THrana& w, TCheckThresholds&) { w.Profile->Add(0, 500); },
       {steep + "999%"}},
      {"profile point at the length",
       [](TOblast&, THrana& w, TCheckThresholds&) { w.Profile->Add(1, 600); },
       {steep + "999%"}},
      {"profile beyond the length, once",
       [](TOblast&, THrana& w, TCheckThresholds&) {
         // From -5 m at 1.5 km to 9000 m at 1.6 km is 9005 m over 100 m, so 9005%. That point is
         // passed over, and the last step runs from -5 m at 1.5 km back to 600 m at 1 km: 605 m
         // over 500 m, 121%. Only the first point beyond the end is named, and the heights of both
         // draw no finding of their own.
         w.Profile->Add(0.5, 550);
         w.Profile->Add(1.5, -5);
         w.Profile->Add(1.6, 9000);
       },
       // The slope walk goes on: up to 9000 m is steep, and so is the step back to the end.
       {"Cesta 1: P\xF8\xEDli\x9A dlouh\xFD profil: Vzd\xE1lenost = 1.5, p\xF8itom d\xE9lka cesty = 1",
        steep + "9005%", steep + "121%"}},
      {"profile too low",
       [](TOblast&, THrana& w, TCheckThresholds&) { w.Profile->Add(0.5, 0.5); },
       {"Cesta 1: P\xF8\xEDli\x9A n\xEDzk\xFD profil: V\xFD\x9Aka = 0.5", steep + "120%"}},
      {"profile too high",
       [](TOblast&, THrana& w, TCheckThresholds& l) {
         w.Profile->Add(0.5, 2600);
         // The climb to 2600 m is 2100 m over 500 m, 420%, and the descent 400%; the raised limit
         // leaves only the height to report.
         l.MaxSlope = 1000;
       },
       {"Cesta 1: P\xF8\xEDli\x9A vysok\xFD profil: V\xFD\x9Aka = 2600"}},
      {"heights cut to whole metres",
       [](TOblast& m, THrana& w, TCheckThresholds& l) {
         // Cut to 100 m and 101 m the places differ by 1 m over 100 m, which is 1%. Uncut it would
         // be 0.3 m, which is not 1%.
         m.Places->First()->Altitude = 100.9;
         m.Places->Next()->Altitude = 101.2;
         w.Length = 0.1;
         // With a limit of 0 even a slope of 1% is reported.
         l.MaxSlope = 0;
       },
       {steep + "1%"}},
      {"a steep point is passed over, the last step taken from the point before",
       [](TOblast&, THrana& w, TCheckThresholds& l) {
         // 550 m to 900 m over 100 m is 350%. The last step then starts from 550 m at 0.5 km: 50 m
         // over 500 m, 10%, under the limit of 30. Measured from the steep point it would be 300 m
         // over 400 m, 75%, and give a second finding.
         w.Profile->Add(0.5, 550);
         w.Profile->Add(0.6, 900);
         l.MaxSlope = 30;
       },
       {steep + "350%"}},
      {"slope equal to the threshold",
       [](TOblast&, THrana&, TCheckThresholds& l) { l.MaxSlope = 10; },
       {}},
      {"slope above the threshold",
       [](TOblast&, THrana&, TCheckThresholds& l) { l.MaxSlope = 9; },
       {steep + "10%"}},
  };
  for (const TWayCase& c : cases) EXPECT_EQ(CheckOneWay(c), c.expected) << c.name;
}

TEST(RegionChecks, DuplicateWaysOfOneTypeEitherWayRound) {
  TOblast map;
  AddTestPlace(map, 1, "A", 16.0, 49.0)->Altitude = 500;
  AddTestPlace(map, 2, "B", 16.01, 49.0)->Altitude = 500;
  AddTestPlace(map, 3, "C", 16.02, 49.0)->Altitude = 500;
  // Ways 1 and 2 join the same places in opposite directions with one type, so both are reported.
  // Ways 3 and 4 also share their places but differ in type, so neither is.
  const struct {
    int32_t id, from, to, type;
  } ways[] = {{1, 1, 2, 4}, {2, 2, 1, 4}, {3, 2, 3, 4}, {4, 2, 3, 5}};
  for (const auto& w : ways) {
    THrana* way = AddTestWay(map, w.id, w.from, w.to);
    way->WayType = w.type;
    // A length of 1 km and equal altitudes keep length and slope findings out of the result.
    way->Length = 1;
  }
  map.LinkReferences(nullptr, 0);
  TFindings found;
  CheckWays(map, TCheckThresholds{}, nullptr, 30, Collect(found));
  // Both findings name A before B, although way 2 is stored from B to A.
  const std::string duplicate = ": Duplicitn\xED cesta: Mezi m\xEDsty A a B vedou dv\xEC cesty stejn\xE9ho typu";
  EXPECT_EQ(found, (TFindings{"Cesta 1" + duplicate, "Cesta 2" + duplicate}));
}

// The latitude of a place north of (16, 49) at exactly metres by DistanceKm, or the first
// representable one past it.
double LatitudeAtMetres(double metres) {
  // The first guess divides by the kilometres in one degree, about 111.317, so 30 m is about
  // 0.0002695 degrees. Rounding can leave it a hair short, and the loop then steps up one double
  // at a time, so a place meant to be at 30 m is never found closer.
  double latitude = 49 + metres / 1000 / (40074.1558891914 / 360);
  while (DistanceKm(16, 49, 16, latitude) * 1000 < metres) latitude = std::nextafter(latitude, 90.0);
  return latitude;
}

struct TPlaceCase {
  const char* name;
  // Fills an empty map, and links it too when the case has ways.
  std::function<void(TOblast&)> build;
  TFindings expected;
};

// A place of a type that needs nothing, at a plain height, unless told otherwise.
TUzel* Place(TOblast& map, int32_t id, double longitude, double latitude, int32_t type = 39, double altitude = 300) {
  TUzel* p = AddTestPlace(map, id, "P" + std::to_string(id), longitude, latitude);
  p->PlaceType = type;
  p->Altitude = altitude;
  return p;
}

// Some expected texts are split in the middle of a word because a hex escape takes in all hex
// digits that follow it: "\xE8" directly before "et" would swallow the e.
TEST(RegionChecks, PlaceFindingsAtTheirThresholds) {
  const TPlaceCase cases[] = {
      {"29 m apart, found from both sides",
       [](TOblast& m) {
         Place(m, 1, 16, 49);
         // 29 m is below the default distance and each place reports the other; the next case, at
         // 30 m, shows that the limit itself is no longer close.
         Place(m, 2, 16, LatitudeAtMetres(29));
       },
       {"M\xEDsto 1: Podobn\xE1 poloha druh\xE9ho m\xEDsta: ID druh\xE9ho m\xEDsta = 2",
        "M\xEDsto 2: Podobn\xE1 poloha druh\xE9ho m\xEDsta: ID druh\xE9ho m\xEDsta = 1"}},
      {"30 m apart",
       [](TOblast& m) {
         Place(m, 1, 16, 49);
         Place(m, 2, 16, LatitudeAtMetres(30));
       },
       {}},
      {"heights of a stamp and of places",
       [](TOblast& m) {
         // Type 81 may have height 0 without a finding. Among the others 0.5 is too low and 2500.5
         // too high, while exactly 2500 passes. The places stand 0.1 degrees apart, kilometres
         // from each other, so none counts as close.
         Place(m, 1, 16, 49, 81, 0);
         Place(m, 2, 16.1, 49, 39, 0.5);
         Place(m, 3, 16.2, 49, 39, 2500.5);
         Place(m, 4, 16.3, 49, 39, 2500);
       },
       {"M\xEDsto 2: M\xEDsto p\xF8\xEDli\x9A n\xEDzko: V\xFD\x9Aka = 0.5",
        "M\xEDsto 3: M\xEDsto p\xF8\xEDli\x9A vysoko: V\xFD\x9Aka = 2500.5"}},
      {"no type, no ways, a crossing of two ways",
       [](TOblast& m) {
         Place(m, 1, 16, 49, 0);
         Place(m, 2, 16.1, 49, 1);
         // A place of type 21 needs three ways and has two. Place 4, with one way, and place 5, of
         // type 39, need no more than they have.
         Place(m, 3, 16.2, 49, 21);
         Place(m, 4, 16.3, 49, 3);
         Place(m, 5, 16.4, 49);
         AddTestWay(m, 1, 3, 4);
         AddTestWay(m, 2, 3, 5);
         m.LinkReferences(nullptr, 0);
       },
       {"M\xEDsto 1: Nezad\xE1n druh m\xEDsta: Druh = (Nezn\xE1m\xFD)",
        "M\xEDsto 2: Z m\xEDsta nevedou cesty: Po\xE8" "et cest = 0",
        "M\xEDsto 3: Z k\xF8i\x9Eovatky nevedou cesty: Po\xE8" "et cest < 3"}},
  };
  for (const TPlaceCase& c : cases) {
    TOblast map;
    c.build(map);
    TFindings found;
    CheckPlaces(map, TCheckThresholds{}, nullptr, 20, Collect(found));
    EXPECT_EQ(found, c.expected) << c.name;
  }
}

TEST(RegionChecks, MoreThanFortyMostImportantPlacesGiveOneRegionRow) {
  for (const int count : {40, 41}) {
    TOblast map;
    // Steps of 0.01 degrees are some 700 m at this latitude, so no pair is close enough to add
    // findings.
    for (int i = 0; i < count; ++i) Place(map, i + 1, 16 + i * 0.01, 49)->Importance = 1;
    // The findings are kept whole here, since Collect would drop the element and the image checked
    // below.
    std::vector<TRegionFinding> found;
    CheckPlaces(map, TCheckThresholds{}, nullptr, 20, [&](const TRegionFinding& f) { found.push_back(f); });
    if (count == 40) {
      EXPECT_TRUE(found.empty());
      continue;
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Label, "M\xEDsta");
    // The row concerns the region as a whole, so it points at no element and carries no image.
    EXPECT_EQ(found[0].Element, nullptr);
    EXPECT_EQ(found[0].Image, -1);
    EXPECT_EQ(found[0].Finding, "P\xF8\xEDli\x9A mnoho d\xF9le\x9Eitosti 1");
    EXPECT_EQ(found[0].Detail, "D\xF9le\x9Eitost=1 u 41 m\xEDst");
  }
}

TEST(RegionChecks, UnusedMediaAndRoutesThatLostAnElement) {
  TScratchFolder folder;
  TOblast map;
  map.SetFileName("7");
  TUzel* place = AddTestPlace(map, 1, "A", 16, 49);
  TData* shown = AddTestMedia(map, 1, "shown.jpg", mkWinterPhoto, "abc");
  AddTestMedia(map, 2, "lonely.jpg", mkWinterPhoto, "de");
  // Only medium 1 is attached to a place, which leaves medium 2 as the one finding.
  place->Media->Add(shown);
  TFindings found;
  CheckMedia(map, nullptr, 40, Collect(found));
  EXPECT_EQ(found, (TFindings{"M\xE9" "dium 2: M\xE9" "dium nen\xED p\xF8i\xF8" "azeno: "}));

  // Without a route list the map's list is read first; a missing file gives an empty one.
  found.clear();
  CheckRoutes(map, folder.Path(), nullptr, 10, Collect(found));
  ASSERT_NE(map.SavedRoutes, nullptr);
  EXPECT_TRUE(found.empty());
  auto* whole = new TTrasa;
  whole->ID = 1;
  auto* broken = new TTrasa;
  broken->ID = 2;
  broken->Name = "Okruh";
  broken->Complete = false;
  // The list now exists, so the second call checks these routes instead of reading the list again.
  map.SavedRoutes->Add(whole);
  map.SavedRoutes->Add(broken);
  CheckRoutes(map, folder.Path(), nullptr, 10, Collect(found));
  EXPECT_EQ(found, (TFindings{"Trasa 2: Odkaz na neexistuj\xED" "c\xED m\xEDsto/cestu: Trasu otev\xF8" "ete, zvolte "
                              "Hledat a ulo\x9Ete"}));
  map.SavedRoutes->DeleteAll();
}

TEST(RegionChecks, EachCheckAdvancesItsShareOfTheBar) {
  std::unique_ptr<TOblast> map = BuildSyntheticRegion({.Places = 50});
  TProgressBar bar;
  // Starting from 10 shows that a check adds its share to the current position: 10 + 30 is 40,
  // then + 20 is 60.
  bar.SetPosition(10);
  CheckWays(*map, TCheckThresholds{}, &bar, 30, [](const TRegionFinding&) {});
  EXPECT_EQ(bar.Position(), 40);
  CheckPlaces(*map, TCheckThresholds{}, &bar, 20, [](const TRegionFinding&) {});
  EXPECT_EQ(bar.Position(), 60);
  // Media count the index of the item just checked, so they stop short of their share.
  CheckMedia(*map, &bar, 40, [](const TRegionFinding&) {});
  EXPECT_LT(bar.Position(), 100);
  EXPECT_GE(bar.Position(), 60);
}

// The reference answer: for each place the indices of all others strictly nearer than metres, in
// ascending order. A close pair appears in both lists, and a place never in its own. ClosePlaces
// must match this order as well as the content.
std::vector<std::vector<int>> AllPairs(const std::vector<const TUzel*>& places, double metres) {
  std::vector<std::vector<int>> close(places.size());
  for (size_t i = 0; i < places.size(); ++i)
    for (size_t j = 0; j < places.size(); ++j)
      if (i != j && DistanceKm(places[i]->Longitude, places[i]->Latitude, places[j]->Longitude,
                               places[j]->Latitude) * 1000 < metres)
        close[i].push_back(static_cast<int>(j));
  return close;
}

TEST(RegionChecks, ClosePlacesThroughCellsAreThoseOfEveryPair) {
  // A fixed seed, so that a failure can be repeated.
  std::mt19937 random(7);
  struct TSpread {
    double latitude, spreadDegrees;
  };
  // Clusters so that many pairs are close, near the equator, at home and far north.
  for (const TSpread spread : {TSpread{0.5, 0.002}, TSpread{49.5, 0.003}, TSpread{49.5, 0.5}, TSpread{78, 0.004}}) {
    // The same offsets in degrees mean different distances: at latitude 78 a degree of longitude
    // is only about a fifth as long as at the equator, so a search through cells has to reach
    // further in longitude there. The spread of 0.5 gives sparse places instead of a cluster.
    std::uniform_real_distribution<double> offset(-spread.spreadDegrees, spread.spreadDegrees);
    std::vector<std::unique_ptr<TUzel>> owned;
    std::vector<const TUzel*> places;
    for (int i = 0; i < 600; ++i) {
      auto p = std::make_unique<TUzel>();
      p->Longitude = 16 + offset(random);
      p->Latitude = spread.latitude + offset(random);
      // Every fiftieth place copies the one before it, still the last in the list at this point.
      // Their distance is 0, which is close for 1 m but not for 0 m, as the comparison is strict.
      if (i % 50 == 0 && i > 0) {  // some at one position
        p->Longitude = places.back()->Longitude;
        p->Latitude = places.back()->Latitude;
      }
      // The raw pointer stays valid when the owner is moved, since the place itself does not move.
      places.push_back(p.get());
      owned.push_back(std::move(p));
    }
    for (const double metres : {0.0, 1.0, 30.0, 120.0, 500.0})
      EXPECT_EQ(ClosePlaces(places, metres), AllPairs(places, metres)) << spread.latitude << " " << metres;
  }
}

}  // namespace

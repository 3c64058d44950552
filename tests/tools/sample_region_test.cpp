// The bundled sample region: the same files every time, a region the full reader loads whole,
// the variety of a real trail map, and its saved route.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "model/constants.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/jpeg.h"
#include "routing/list_entries.h"
#include "tests/tools/generated_region_checks.h"
#include "tools/region_generator.h"

namespace {

// Generates the sample region once for the suite, writes it to a scratch folder, then checks it
// from two sides: the model still in memory and the copy read back from the files. SetUpTestSuite
// fills the three static pointers that the tests share, so a test must leave the region, the
// folder and the file bytes as it found them. Tests that need the loaded form call Reloaded and
// get a copy of their own. The static helpers turn the region into vectors, counts and numbers of
// connected pieces, which the tests compare mostly with bounds, so small changes to the layout
// need not break them.
class SampleRegionTest : public ::testing::Test {
 protected:
  // gtest calls this once, before the first test of the suite. The region and the folder must
  // exist before SavedFiles, which writes one into the other; release() passes the region to a raw
  // pointer that TearDownTestSuite deletes.
  static void SetUpTestSuite() {
    region_ = GenerateSampleRegion(SampleRegionSeed).release();
    folder_ = new TScratchFolder();
    files_ = new std::map<std::string, std::string>(SavedFiles(*region_, *folder_));
  }
  static void TearDownTestSuite() {
    delete files_;
    delete folder_;
    delete region_;
  }

  static std::vector<THrana*> Ways() { return EntriesOf(*region_->Ways); }
  static std::vector<TUzel*> Places() { return EntriesOf(*region_->Places); }
  // Holds only kinds that occur: count() gives 0 for a missing kind, while at() throws.
  static std::map<int32_t, int> PlaceKinds() {
    std::map<int32_t, int> kinds;
    for (const TUzel* place : Places()) ++kinds[place->PlaceType];
    return kinds;
  }
  // How many separate pieces the ways that pass the test make up.
  static int Pieces(const std::function<bool(const THrana&)>& belongs) {
    // Union-find over the ends of the ways: each place points towards the root of its piece, and a
    // root points to itself. Ways A-B, B-C and D-E give A to B, B to C and D to E, so the roots
    // are C and E and the answer is 2. With no matching way the answer is 0.
    std::map<const TUzel*, const TUzel*> parent;
    // Follows parents up to the root and points each visited place at its grandparent on the way,
    // which keeps later walks short. The place must already be a key of parent, because operator[]
    // would otherwise insert a null parent for it.
    std::function<const TUzel*(const TUzel*)> root = [&](const TUzel* place) {
      while (parent[place] != place) place = parent[place] = parent[parent[place]];
      return place;
    };
    for (const THrana* way : Ways()) {
      if (!belongs(*way)) continue;
      // emplace leaves a known place alone; assigning here would cut it off from the piece it has
      // already joined.
      for (const TUzel* end : {way->Place1, way->Place2}) parent.emplace(end, end);
      parent[root(way->Place1)] = root(way->Place2);
    }
    std::set<const TUzel*> roots;
    // root may rewrite parents during this loop but adds no keys, since every parent is a key
    // itself.
    for (const auto& entry : parent) roots.insert(root(entry.first));
    return static_cast<int>(roots.size());
  }

  static TOblast* region_;
  static TScratchFolder* folder_;
  static std::map<std::string, std::string>* files_;
};

TOblast* SampleRegionTest::region_ = nullptr;
TScratchFolder* SampleRegionTest::folder_ = nullptr;
std::map<std::string, std::string>* SampleRegionTest::files_ = nullptr;

TEST_F(SampleRegionTest, SameSeedWritesTheSameBytes) {
  // Comparing the whole set of names catches an extra file as well as a missing one.
  std::set<std::string> names;
  for (const auto& file : *files_) names.insert(file.first);
  EXPECT_EQ(names, (std::set<std::string>{"101.dat", "101.obl", "101.snt"}));

  // The second generation gets its own folder, so its files cannot be mistaken for the first ones.
  // Comparing with == inside EXPECT_TRUE keeps a failure from printing the files' bytes.
  TScratchFolder again;
  EXPECT_TRUE(SavedFiles(*GenerateSampleRegion(SampleRegionSeed), again) == *files_);
  TScratchFolder other;
  EXPECT_NE(SavedFiles(*GenerateSampleRegion(SampleRegionSeed + 1), other).at("101.obl"), files_->at("101.obl"));
}

TEST_F(SampleRegionTest, LoadsBackWholeAndLinked) {
  const auto loaded = Reloaded(folder_->Path(), "101");
  ExpectLoadedWhole(*region_, *loaded);
  EXPECT_EQ(loaded->ID, SampleRegionNumber);
  EXPECT_EQ(loaded->CountryCode, 1);
  const TCountryBox& czech = DefaultCountryBoxes[0];
  EXPECT_TRUE(loaded->West > czech.West && loaded->East < czech.East && loaded->South > czech.South &&
              loaded->North < czech.North);
  // The box test alone would accept swapped sides: in a box from 12 to 19, West 16 and East 15
  // both lie inside.
  EXPECT_LT(loaded->West, loaded->East);
  EXPECT_LT(loaded->South, loaded->North);
}

TEST_F(SampleRegionTest, HasThePlacesOfATrailMap) {
  const auto places = Places();
  EXPECT_GE(places.size(), 300u);
  EXPECT_LE(places.size(), 500u);
  const auto kinds = PlaceKinds();
  // Signposts, viewpoints, villages, pubs, castles, ruins, parking, bus stops, springs,
  // lookout towers, chapels, peaks.
  for (int32_t kind : {1, 2, 3, 5, 12, 14, 16, 18, 24, 30, 36, 39}) EXPECT_GE(kinds.count(kind), 1u) << kind;
  EXPECT_GE(kinds.at(3), 10);
  EXPECT_GE(kinds.at(1), 50);

  int named = 0;
  // Both start beyond any real altitude, so the first place replaces them. Without places the
  // difference stays negative and the last check of this test fails.
  double lowest = 1e9, highest = -1e9;
  for (const TUzel* place : places) {
    EXPECT_TRUE(place->PlaceType >= 0 && place->PlaceType < static_cast<int32_t>(PlaceTypeCount));
    EXPECT_TRUE(place->Importance >= 1 && place->Importance <= 5);
    EXPECT_FALSE(place->IsSuppressedType());
    if (!place->Name.empty()) ++named;
    lowest = std::min(lowest, place->Altitude);
    highest = std::max(highest, place->Altitude);
  }
  // Integer arithmetic rounds the limit down: 333 places give 1998 / 10 = 199, so at least 200
  // must be named.
  EXPECT_GT(named, static_cast<int>(places.size()) * 6 / 10);
  EXPECT_GT(lowest, 300);
  EXPECT_LT(highest, 1000);
  EXPECT_GT(highest - lowest, 150);
}

TEST_F(SampleRegionTest, HasWaysOfEveryCommonKindWithShapesAndProfiles) {
  std::set<int32_t> types, hiking, cycle, ski, specials;
  size_t shaped = 0, profiled = 0;
  for (const THrana* way : Ways()) {
    types.insert(way->WayType);
    specials.insert(way->Special);
    for (int32_t code : *way->HikingCodes) hiking.insert(code);
    for (int32_t code : *way->CycleCodes) cycle.insert(code);
    for (int32_t code : *way->SkiCodes) ski.insert(code);
    // The main code must agree with the list on every way, marked or not; MarkWay keeps the same
    // rule when it adds a code.
    EXPECT_EQ(way->HikingCode, way->HikingCodes->FirstCode());
    EXPECT_EQ(way->CycleCode, way->CycleCodes->FirstCode());
    EXPECT_EQ(way->SkiCode, way->SkiCodes->FirstCode());
    if (way->Shape->Count() >= 2) ++shaped;
    if (way->Profile->Count() >= 1) ++profiled;
    // Profile points lie inside the way in order, at heights of this country.
    double previous = 0;
    for (int32_t i = 0; i < way->Profile->Count(); ++i) {
      const TBod& point = *way->Profile->Item(i);
      // Both ends are excluded and equal distances fail. On a way of length 1.2, points at 0.4 and
      // 0.8 pass, but a first point at 0 does not, because previous starts at 0.
      EXPECT_TRUE(point.x > previous && point.x < way->Length) << way->ID;
      EXPECT_TRUE(point.y > 300 && point.y < 1000) << way->ID;
      previous = point.x;
    }
    EXPECT_GT(way->TimeThere, 0);
    EXPECT_GT(way->TimeBack, 0);
  }
  const size_t count = Ways().size();
  EXPECT_GT(count, Places().size());
  for (int32_t type : {1, 2, 3, 4, 5, 10, 11}) EXPECT_EQ(types.count(type), 1u) << type;
  // The sets are sorted, so checking the first and last elements bounds all the codes between
  // them.
  EXPECT_TRUE(*types.rbegin() < static_cast<int32_t>(WayTypeCount));
  for (int32_t code : {1, 2, 3, 4, 9, 12}) EXPECT_EQ(hiking.count(code), 1u) << code;
  EXPECT_TRUE(*hiking.begin() >= 1 && *hiking.rbegin() <= 12);
  EXPECT_GE(cycle.size(), 3u);
  EXPECT_TRUE(*cycle.begin() >= 1 && *cycle.rbegin() <= 12);
  EXPECT_GE(ski.size(), 3u);
  EXPECT_TRUE(*ski.begin() >= 1 && *ski.rbegin() <= 10);
  EXPECT_EQ(ski.count(PoleMarkingSkiCode), 1u);
  EXPECT_EQ(specials.count(1), 1u);  // bridges
  // Not every way needs a shape or a profile, only a large share of them: with 457 ways, 3656 / 10
  // = 365, so 366 must have a shape.
  EXPECT_GT(shaped, count * 8 / 10);
  EXPECT_GT(profiled, count * 7 / 10);
}

TEST_F(SampleRegionTest, TrailsContinueAcrossWays) {
  const auto marked = [](int32_t code) {
    // The code is captured by value because the returned predicate outlives this call's parameter.
    return [code](const THrana& way) { return way.HikingCodes->Contains(code); };
  };
  int redWays = 0;
  // A single red way would also count as one piece, so the trail must first prove to have enough
  // ways.
  for (const THrana* way : Ways()) redWays += way->HikingCodes->Contains(1) ? 1 : 0;
  EXPECT_GE(redWays, 15);
  // The red and blue trails run unbroken; the green and yellow ones are a few trails each.
  EXPECT_EQ(Pieces(marked(1)), 1);
  EXPECT_EQ(Pieces(marked(2)), 1);
  EXPECT_LE(Pieces(marked(3)), 3);
  EXPECT_LE(Pieces(marked(4)), 6);
  EXPECT_LE(Pieces([](const THrana& way) { return way.CycleCodes->Contains(6); }), 2);
  // The red ski trail is one loop, and the ski trails make one network with the cable car.
  EXPECT_EQ(Pieces([](const THrana& way) { return way.SkiCodes->Contains(1); }), 1);
  // Cable cars count as links here: ski trails that meet only through one form a single piece,
  // while a cable car apart from the trails would add a second piece and fail.
  EXPECT_EQ(Pieces([](const THrana& way) { return !way.SkiCodes->IsEmpty() || way.WayType == CableCarWayType; }), 1);
}

TEST_F(SampleRegionTest, HasObjectsAndMedia) {
  std::map<std::pair<int32_t, int32_t>, int> objects;
  // operator[] yields 0 for a pair that never occurred, so an absent kind fails its bound instead
  // of throwing. Use it only after the loop below has filled the map.
  const auto count = [&](int32_t kind, int32_t type) { return objects[{kind, type}]; };
  for (TEntita* object : EntriesOf(*region_->Objects)) {
    ++objects[{object->Kind, object->Type}];
    // A label needs just one point; an area or a line needs at least two.
    EXPECT_GE(object->Vertices->Count(), object->Kind == okLabel ? 1 : 2);
    EXPECT_NE(object->NameDisplayMode, ndmUnset);
  }
  EXPECT_GE(count(okArea, 0), 3);  // forests
  EXPECT_GE(count(okArea, 3), 1);  // water
  EXPECT_EQ(count(okLine, 6), 1);  // the river
  EXPECT_GE(count(okLine, 5), 1);  // brooks
  EXPECT_GE(count(okLabel, 0), 1);

  EXPECT_EQ(region_->Media->WinterPhotoCount(), 2);
  EXPECT_EQ(region_->Media->TextCount(), 2);
  for (int32_t i = 0; i < region_->Media->Count(); ++i) {
    const TData& item = *region_->Media->Item(i);
    std::string bytes;
    // Items share one stream and find their bytes by offset and size. A failed read ends the test,
    // since there would be nothing to decode.
    ASSERT_TRUE(region_->MediaStream->ReadRange(item.Offset, item.Size, bytes));
    if (!item.IsPhoto()) continue;
    // A fresh bitmap for each photo, so that Empty() judges this decoding and not an earlier one.
    TBitmap photo;
    EXPECT_NO_THROW(DecodeJpeg(bytes, photo)) << item.FileName;
    EXPECT_FALSE(photo.Empty());
  }
  int withMedia = 0;
  for (const TUzel* place : Places()) withMedia += place->Media->Count() > 0 ? 1 : 0;
  EXPECT_GE(withMedia, 2);
}

TEST_F(SampleRegionTest, SavedRouteFollowsTheRedTrailAndReadsBack) {
  ASSERT_NE(region_->SavedRoutes, nullptr);
  ASSERT_EQ(region_->SavedRoutes->Count(), 1);
  TTrasa& saved = *region_->SavedRoutes->First();

  const auto loaded = Reloaded(folder_->Path(), "101");
  // The loaded region keeps these routes, so it must stay alive as long as they are used.
  TUkazateleNaTrasy& routes = ReloadedRoutes(folder_->Path(), *loaded);
  ASSERT_EQ(routes.Count(), 1);
  TTrasa& route = *routes.First();
  EXPECT_EQ(route.Name, saved.Name);
  EXPECT_TRUE(route.Complete);
  EXPECT_DOUBLE_EQ(route.Length, saved.Length);
  EXPECT_DOUBLE_EQ(route.Climb, saved.Climb);
  EXPECT_GT(route.Length, 10);
  const auto places = EntriesOf(*route.Places);
  const auto ways = EntriesOf(*route.Ways);
  ASSERT_GE(places.size(), 10u);
  // A chain of n places has n - 1 ways, which also keeps places[i + 1] in range below.
  ASSERT_EQ(ways.size() + 1, places.size());
  for (size_t i = 0; i < ways.size(); ++i) {
    ASSERT_NE(ways[i], nullptr);
    // A route may follow a way against its stored direction, so either order of the ends is right
    // as long as it joins the two neighbouring places.
    EXPECT_TRUE((ways[i]->Place1 == places[i] && ways[i]->Place2 == places[i + 1]) ||
                (ways[i]->Place2 == places[i] && ways[i]->Place1 == places[i + 1]));
    EXPECT_TRUE(ways[i]->HikingCodes->Contains(1));
  }
  EXPECT_EQ(places.front()->PlaceType, 3);  // it starts in a village
}

}  // namespace

#include "model/place_list.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "model/way.h"

namespace {

// Places owned by the fixture; the lists under test only refer to them.
class PlaceListFixture : public ::testing::Test {
 protected:
  TUzel* Place(const char* name, double longitude, double latitude, int32_t type = 1) {
    TUzel& place = places_.emplace_back();
    place.Name = name;
    place.Longitude = longitude;
    place.Latitude = latitude;
    place.PlaceType = type;
    return &place;
  }
  static std::vector<TUzel*> Entries(TUkazateleNaUzly& list) {
    std::vector<TUzel*> out;
    for (TUzel* p = list.First(); p != nullptr; p = list.Next()) out.push_back(p);
    return out;
  }

  std::deque<TUzel> places_;
  TUkazateleNaUzly list_;
};

TEST_F(PlaceListFixture, InsertByNameKeepsOrderAndPutsAnEqualNameBeforeTheLastOfItsKind) {
  TUzel* b = Place("B", 0, 0);
  TUzel* a1 = Place("A", 0, 0);
  TUzel* c = Place("C", 0, 0);
  TUzel* a2 = Place("A", 0, 0);
  for (TUzel* p : {b, a1, c, a2}) list_.InsertSortedByName(p);
  EXPECT_EQ(Entries(list_), (std::vector<TUzel*>{a2, a1, b, c}));
  list_.First();
  list_.InsertSortedByName(Place("", 0, 0));  // "(-1)" before letters
  EXPECT_EQ(list_.Current(), nullptr);
  EXPECT_EQ(list_.First()->Name, "");
}

// Inserting many at once must leave exactly what the inserts one by one leave, on lists with
// many equal names, names that differ only in case or accents, an ignorable byte, unnamed
// places shown by ID, null entries, and lists out of name order (renamed, or never sorted).
TEST_F(PlaceListFixture, InsertingManyByNameLeavesWhatInsertsOneByOneLeave) {
  const std::vector<std::string> names = {"a", "A", "\xE1", "\xC1", "ab", "a\001b", "Ab", "c", "\xE8", "\xC8",
                                          "ch", "Ch", "h", "\xF8", "\xD8", "", "(3)"};
  std::mt19937 random(20261227);
  const auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  const auto newPlace = [&]() -> TUzel* {
    if (pick(40) == 0) return nullptr;
    TUzel* place = Place(names[pick(names.size())].c_str(), 0, 0);
    place->ID = static_cast<int32_t>(pick(5));
    return place;
  };
  const auto all = [](const TUkazateleNaUzly& list) { return std::vector<TUzel*>(list.begin(), list.end()); };
  for (int trial = 0; trial < 800; ++trial) {
    TUkazateleNaUzly oneByOne;
    const size_t own = pick(30);
    for (size_t i = 0; i < own; ++i) {
      if (trial % 4 == 3) {
        oneByOne.Add(newPlace());  // in no order at all
      } else {
        oneByOne.InsertSortedByName(newPlace());
      }
    }
    if (trial % 4 == 2 && own > 1) {
      if (TUzel* renamed = all(oneByOne)[pick(own)]) renamed->Name = names[pick(names.size())];
    }
    std::unique_ptr<TUkazateleNaUzly> atOnce = oneByOne.Clone();
    std::vector<TUkazateleNaUzly::TKeyedPlace> added;
    for (size_t i = pick(60); i > 0; --i) {
      TUzel* place = newPlace();
      added.push_back({place, TUkazateleNaUzly::NameKey(place)});
      oneByOne.InsertSortedByName(place);
    }
    atOnce->First();
    atOnce->InsertSortedByName(added);
    ASSERT_EQ(all(*atOnce), all(oneByOne)) << "trial " << trial;
  }
  // The cursor ends cleared, as after any insert.
  TUkazateleNaUzly list;
  list.Add(Place("b", 0, 0));
  list.First();
  TUzel* a = Place("a", 0, 0);
  list.InsertSortedByName({{a, TUkazateleNaUzly::NameKey(a)}});
  EXPECT_EQ(list.Current(), nullptr);
  EXPECT_EQ(list.First(), a);
}

// Inside a name batch the cached walk must leave exactly what the plain walk leaves, through
// runs of inserts, removals, deletes and renames done as a removal and a new insert, on lists
// in and out of name order, with equal names and a place listed twice.
TEST_F(PlaceListFixture, NameBatchLeavesWhatThePlainWalkLeaves) {
  const std::vector<std::string> names = {"a", "A", "\xE1", "ab", "a\001b", "c", "\xE8", "ch", "Ch", "h", "", "(3)"};
  std::mt19937 random(20261228);
  const auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  const auto all = [](const TUkazateleNaUzly& list) { return std::vector<TUzel*>(list.begin(), list.end()); };
  for (int trial = 0; trial < 300; ++trial) {
    // Names are shared by both lists' places: twin places of one index carry one name.
    std::vector<std::string> nameOf;
    std::deque<TUzel> plainPlaces;
    auto plain = std::make_unique<TUkazateleNaUzly>();
    auto batched = std::make_unique<TUkazateleNaUzly>();
    std::vector<TUzel*> plainByIndex;
    std::vector<TUzel*> batchByIndex;
    const auto index = [](const std::vector<TUzel*>& byIndex, const TUzel* place) {
      return static_cast<size_t>(std::find(byIndex.begin(), byIndex.end(), place) - byIndex.begin());
    };
    const auto make = [&](const std::string& name) {
      // The batch list's places are on the heap: its Delete frees them.
      plainByIndex.push_back(&plainPlaces.emplace_back());
      batchByIndex.push_back(new TUzel);
      for (TUzel* place : {plainByIndex.back(), batchByIndex.back()}) {
        place->Name = name;
        place->ID = static_cast<int32_t>(nameOf.size());
      }
      nameOf.push_back(name);
      return nameOf.size() - 1;
    };
    for (size_t i = pick(40); i > 0; --i) {
      const size_t n = make(names[pick(names.size())]);
      if (trial % 3 == 0) {
        plain->Add(plainByIndex[n]);  // out of name order
        batched->Add(batchByIndex[n]);
      } else {
        plain->InsertSortedByName(plainByIndex[n]);
        batched->InsertSortedByName(batchByIndex[n]);
      }
    }
    if (trial % 5 == 4 && !nameOf.empty()) {  // one place listed twice
      const size_t n = pick(nameOf.size());
      plain->Add(plainByIndex[n]);
      batched->Add(batchByIndex[n]);
    }
    {
      const TUkazateleNaUzly::TNameBatch batch(*batched);
      for (int step = 0; step < 60; ++step) {
        const std::vector<TUzel*> listed = all(*plain);
        const size_t action = pick(4);
        if (action == 0 || listed.empty()) {
          const size_t n = make(names[pick(names.size())]);
          plain->InsertSortedByName(plainByIndex[n]);
          batched->InsertSortedByName(batchByIndex[n]);
          continue;
        }
        const size_t n = index(plainByIndex, listed[pick(listed.size())]);
        if (action == 1) {
          plain->Remove(plainByIndex[n]);
          batched->Remove(batchByIndex[n]);
        } else if (action == 2) {
          // A rename: the name changes first, then the place is taken out and put back.
          plainByIndex[n]->Name = batchByIndex[n]->Name = names[pick(names.size())];
          plain->Remove(plainByIndex[n]);
          batched->Remove(batchByIndex[n]);
          plain->InsertSortedByName(plainByIndex[n]);
          batched->InsertSortedByName(batchByIndex[n]);
        } else {
          plain->Remove(plainByIndex[n]);
          batched->Delete(batchByIndex[n]);
          batchByIndex[n] = nullptr;
          plainByIndex[n] = nullptr;
        }
        std::vector<size_t> plainOrder;
        std::vector<size_t> batchOrder;
        for (const TUzel* place : all(*plain)) plainOrder.push_back(index(plainByIndex, place));
        for (const TUzel* place : all(*batched)) batchOrder.push_back(index(batchByIndex, place));
        ASSERT_EQ(batchOrder, plainOrder) << "trial " << trial << " step " << step;
      }
    }
    while (batched->Count() > 0) batched->RemoveLast();
    for (TUzel* place : batchByIndex) delete place;
  }
}

// An insert lands at the front, in the middle or at the end of a list in name order, with
// and without a name batch open, and leaves the cursor cleared.
TEST_F(PlaceListFixture, InsertByNameAtTheFrontMiddleAndEnd) {
  struct TCase {
    const char* name;
    size_t at;      // where the new place lands among b, d, f
    size_t twinAt;  // where a second one of the name lands then: before the last of the name
  };
  const std::vector<TCase> cases = {{"a", 0, 0}, {"c", 1, 1}, {"e", 2, 2}, {"g", 3, 3}, {"b", 0, 1}, {"f", 2, 3}};
  for (const bool batched : {false, true}) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (batched ? " in a batch" : ""));
      TUkazateleNaUzly list;
      std::vector<TUzel*> expected = {Place("b", 0, 0), Place("d", 0, 0), Place("f", 0, 0)};
      for (TUzel* p : expected) list.Add(p);
      const std::optional<TUkazateleNaUzly::TNameBatch> batch =
          batched ? std::optional<TUkazateleNaUzly::TNameBatch>(std::in_place, list) : std::nullopt;
      TUzel* added = Place(c.name, 0, 0);
      list.Last();
      list.InsertSortedByName(added);
      EXPECT_EQ(list.Current(), nullptr);
      expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(c.at), added);
      EXPECT_EQ(Entries(list), expected);
      TUzel* twin = Place(c.name, 0, 0);
      list.InsertSortedByName(twin);
      expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(c.twinAt), twin);
      EXPECT_EQ(Entries(list), expected);
    }
  }
}

// Within a name batch as without one, a removal keeps the cursor on its place unless it goes.
TEST_F(PlaceListFixture, RemovalsKeepTheCursorOnItsPlace) {
  for (const bool batched : {false, true}) {
    SCOPED_TRACE(batched ? "in a batch" : "no batch");
    TUkazateleNaUzly list;
    TUzel* a = Place("a", 0, 0);
    TUzel* b = Place("b", 0, 0);
    TUzel* c = Place("c", 0, 0);
    TUzel* d = Place("d", 0, 0);
    for (TUzel* p : {a, b, c, d}) list.Add(p);
    const std::optional<TUkazateleNaUzly::TNameBatch> batch =
        batched ? std::optional<TUkazateleNaUzly::TNameBatch>(std::in_place, list) : std::nullopt;
    list.First();
    list.Next();
    list.Next();  // on c
    list.Remove(a);
    EXPECT_EQ(list.Current(), c);
    list.Remove(d);  // the last, a member of the batch's chain
    EXPECT_EQ(list.Current(), c);
    EXPECT_EQ(list.Prev(), b);
    list.Remove(c);
    EXPECT_EQ(list.Current(), b);
    list.Remove(b);
    EXPECT_EQ(list.Current(), nullptr);
    EXPECT_EQ(list.Count(), 0);
    list.InsertSortedByName(d);
    list.InsertSortedByName(a);
    EXPECT_EQ(Entries(list), (std::vector<TUzel*>{a, d}));
  }
}

TEST_F(PlaceListFixture, InsertByCoordinatePutsAnEqualValueAfterThoseThere) {
  TUzel* first = Place("x", 17.0, 2);
  TUzel* low = Place("y", 16.0, 3);
  TUzel* second = Place("z", 17.0, 1);
  for (TUzel* p : {first, low, second}) list_.InsertSortedByCoordinate(p, false);
  EXPECT_EQ(Entries(list_), (std::vector<TUzel*>{low, first, second}));

  TUkazateleNaUzly byLatitude;
  for (TUzel* p : {first, low, second}) byLatitude.InsertSortedByCoordinate(p, true);
  EXPECT_EQ(Entries(byLatitude), (std::vector<TUzel*>{second, first, low}));
}

TEST_F(PlaceListFixture, NearestWeighsLatitudeOneAndAHalfAndPassesOverStamps) {
  EXPECT_EQ(list_.Nearest(16, 49), nullptr);
  list_.Add(Place("stamp", 16, 49, TouristStampPlaceType));
  EXPECT_EQ(list_.Nearest(16, 49), nullptr);
  TUzel* north = Place("north", 16, 49.01);
  TUzel* east = Place("east", 16.014, 49);
  list_.Add(north);
  list_.Add(east);
  EXPECT_EQ(list_.Nearest(16, 49), east);  // 0.014 east beats 0.01 north weighted 1.5
  TUzel* alsoEast = Place("also east", 16.014, 49);
  list_.Add(alsoEast);
  EXPECT_EQ(list_.Nearest(16, 49), east);  // of equally near places the first
  list_.First();
  list_.Nearest(16, 49);
  EXPECT_EQ(list_.Current(), nullptr);
}

TEST_F(PlaceListFixture, NearestPassableNeedsAPassableWayAndSkipsTheExcluded) {
  std::array<bool, 12> types{};
  types[3] = true;
  const std::array<bool, 12> markings{};
  TUzel* lonely = Place("no ways", 16, 49);
  TUzel* excluded = Place("excluded", 16.001, 49);
  TUzel* blocked = Place("blocked", 16.002, 49);
  TUzel* open = Place("open", 16.1, 49);
  THrana road, track;
  road.WayType = 3;
  track.WayType = 5;
  excluded->AddWay(&road);
  blocked->AddWay(&track);
  open->AddWay(&track);
  open->AddWay(&road);
  for (TUzel* p : {lonely, excluded, blocked, open}) list_.Add(p);
  EXPECT_EQ(list_.NearestPassable(16, 49, excluded, nullptr, types, markings, false), open);
  EXPECT_EQ(list_.NearestPassable(16, 49, nullptr, nullptr, types, markings, false), excluded);
  EXPECT_EQ(list_.NearestPassable(16, 49, nullptr, excluded, types, markings, true), nullptr);
}

TEST_F(PlaceListFixture, CloneSharesThePlaces) {
  list_.Add(Place("a", 0, 0));
  list_.Add(Place("b", 0, 0));
  list_.First();
  std::unique_ptr<TUkazateleNaUzly> copy = list_.Clone();
  EXPECT_EQ(list_.Current(), nullptr);
  EXPECT_EQ(Entries(*copy), Entries(list_));
}

}  // namespace

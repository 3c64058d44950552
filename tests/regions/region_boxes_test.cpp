#include "regions/region_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/map_object.h"
#include "model/place.h"
#include "model/way.h"
#include "model/way_polyline.h"
#include "regions/region.h"
#include "tests/support/region_builder.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TGeoBox Box(double west, double south, double east, double north) {
  return {.East = east, .North = north, .West = west, .South = south, .Empty = false};
}

// A way from place 1 to place 2 of the map with its shape points; linked.
THrana* AddLinkedWay(TOblast& map, int32_t id, TUzel* from, TUzel* to, std::vector<TBod> shape = {}) {
  THrana* way = AddTestWay(map, id, from != nullptr ? from->ID : -1, to != nullptr ? to->ID : -1);
  way->Place1 = from;
  way->Place2 = to;
  for (const TBod& point : shape) way->Shape->Add(point.x, point.y);
  return way;
}

std::vector<int32_t> IdsOf(const std::vector<THrana*>& ways) {
  std::vector<int32_t> ids;
  for (const THrana* way : ways) ids.push_back(way->ID);
  return ids;
}

std::vector<int32_t> IdsOf(const std::vector<TUzel*>& places) {
  std::vector<int32_t> ids;
  for (const TUzel* place : places) ids.push_back(place->ID);
  return ids;
}

// Every way of the map that has a segment not wholly beyond one edge of the box, by a walk of
// the list: what the copy must never leave out.
std::vector<int32_t> WaysWithSegmentsMeeting(TOblast& map, const TGeoBox& box) {
  std::vector<int32_t> ids;
  for (THrana* way = map.Ways->First(); way != nullptr; way = map.Ways->Next()) {
    bool meets = false;
    ForEachWaySegment(*way, [&](double lon1, double lat1, double lon2, double lat2) {
      const bool beyond = (lon1 < box.West && lon2 < box.West) || (lon1 > box.East && lon2 > box.East) ||
                          (lat1 < box.South && lat2 < box.South) || (lat1 > box.North && lat2 > box.North);
      if (!beyond) meets = true;
    });
    if (meets) ids.push_back(way->ID);
  }
  return ids;
}

TEST(RegionBoxes, WaysMeetingABoxInListOrderEdgesIncluded) {
  TOblast map;
  TUzel* a = AddTestPlace(map, 1, "A", 0, 0);
  TUzel* b = AddTestPlace(map, 2, "B", 10, 0);
  TUzel* c = AddTestPlace(map, 3, "C", 10, 10);
  TUzel* d = AddTestPlace(map, 4, "D", 0, 10);
  TUzel* e = AddTestPlace(map, 5, "E", 4, 4);
  AddLinkedWay(map, 10, a, b);                    // along the bottom edge
  AddLinkedWay(map, 11, a, c);                    // the diagonal, no point inside the box below
  AddLinkedWay(map, 12, c, d, {{5, 20, 0}});      // a shape point far north
  AddLinkedWay(map, 13, e, nullptr);              // one point: a place with a missing end
  AddLinkedWay(map, 14, nullptr, nullptr, {});    // no points at all
  AddLinkedWay(map, 15, d, a, {{-3, 5, 0}});      // bulges west
  const auto boxes = TRegionBoxes::Current(map);
  ASSERT_EQ(boxes->WayCount(), 6);
  std::vector<THrana*> ways;

  struct TCase {
    std::string Name;
    TGeoBox Box;
    std::vector<int32_t> Ways;
  };
  const TCase cases[] = {
      {"the middle", Box(3, 3, 7, 7), {11, 13}},
      {"touching the bottom edge", Box(2, -5, 6, 0), {10, 11}},
      {"just below it", Box(2, -5, 6, -1e-9), {}},
      {"west of everything but the bulge", Box(-4, 4, -2, 6), {15}},
      {"north, on the shape point's line", Box(4, 15, 6, 25), {12}},
      {"the whole map", Box(-10, -10, 30, 30), {10, 11, 12, 13, 15}},
  };
  for (const TCase& t : cases) {
    boxes->WaysMeeting(t.Box, ways);
    EXPECT_EQ(IdsOf(ways), t.Ways) << t.Name;
  }
}

TEST(RegionBoxes, BoxesThatAreNotBoxesCullNothing) {
  TOblast map;
  TUzel* a = AddTestPlace(map, 1, "A", 0, 0);
  TUzel* b = AddTestPlace(map, 2, "B", 1, 1);
  AddLinkedWay(map, 10, a, b);
  AddLinkedWay(map, 11, nullptr, nullptr);
  AddLinkedWay(map, 12, a, nullptr, {{kNaN, 5, 0}});  // a coordinate that is not a number
  const auto boxes = TRegionBoxes::Current(map);
  std::vector<THrana*> ways;
  std::vector<TUzel*> places;
  for (const TGeoBox& box : {Box(kNaN, 0, 1, 1), Box(5, 0, 1, 1), Box(0, 5, 1, 1)}) {
    boxes->WaysMeeting(box, ways);
    EXPECT_EQ(IdsOf(ways), (std::vector<int32_t>{10, 12}));
    boxes->PlacesWithin(box, places);
    EXPECT_EQ(IdsOf(places), (std::vector<int32_t>{1, 2}));
  }
  // A way with a coordinate that is not a number meets any box.
  boxes->WaysMeeting(Box(50, 50, 51, 51), ways);
  EXPECT_EQ(IdsOf(ways), (std::vector<int32_t>{12}));
}

TEST(RegionBoxes, PlacesWithinABoxInListOrder) {
  TOblast map;
  AddTestPlace(map, 1, "A", 0, 0);
  AddTestPlace(map, 2, "B", 5, 5);
  AddTestPlace(map, 3, "C", 10, 10);
  TUzel* lost = AddTestPlace(map, 4, "D", 3, 3);
  lost->Latitude = kNaN;
  const auto boxes = TRegionBoxes::Current(map);
  std::vector<TUzel*> places;
  boxes->PlacesWithin(Box(0, 0, 5, 5), places);
  EXPECT_EQ(IdsOf(places), (std::vector<int32_t>{1, 2, 4}));
  boxes->PlacesWithin(Box(6, 6, 9, 9), places);
  EXPECT_EQ(IdsOf(places), (std::vector<int32_t>{4}));
}

// On a generated map the copy lists every way a list walk finds with a segment in the box,
// for boxes of every size, some with edges on the ways' own points.
TEST(RegionBoxes, NeverLeavesOutAWayThatAListWalkFinds) {
  const auto map = BuildSyntheticRegion({.Places = 3000, .PlacesPerMedia = 0});
  map->LinkReferences(nullptr, 0);
  const auto boxes = TRegionBoxes::Current(*map);
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<THrana*> ways;
  for (int i = 0; i < 200; ++i) {
    const double width = (map->East - map->West) * std::pow(unit(random), 2);
    const double height = (map->North - map->South) * std::pow(unit(random), 2);
    double west = map->West + (map->East - map->West - width) * unit(random);
    double south = map->South + (map->North - map->South - height) * unit(random);
    if (i % 4 == 0) {
      // An edge through a place.
      const TUzel* place = map->Places->First();
      for (int k = i; k > 0 && place != nullptr; --k) place = map->Places->Next();
      if (place != nullptr) west = place->Longitude, south = place->Latitude;
    }
    const TGeoBox box = Box(west, south, west + width, south + height);
    boxes->WaysMeeting(box, ways);
    const std::vector<int32_t> listed = IdsOf(ways);
    for (const int32_t id : WaysWithSegmentsMeeting(*map, box))
      EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end()) << "way " << id << " in box " << i;
  }
}

TEST(RegionBoxes, MadeAfreshOnceTheMapHasChanged) {
  TOblast map;
  TUzel* a = AddTestPlace(map, 1, "A", 0, 0);
  TUzel* b = AddTestPlace(map, 2, "B", 1, 1);
  AddLinkedWay(map, 10, a, b);
  const auto first = TRegionBoxes::Current(map);
  EXPECT_EQ(TRegionBoxes::Current(map), first) << "nothing changed";

  std::vector<TUzel*> places;
  // A place moved and the move noted.
  b->Longitude = 20;
  map.NoteChange();
  const auto moved = TRegionBoxes::Current(map);
  EXPECT_NE(moved, first);
  moved->PlacesWithin(Box(19, 0, 21, 2), places);
  EXPECT_EQ(IdsOf(places), (std::vector<int32_t>{2}));

  // A place added, then one taken off the list: the count alone would not tell.
  AddTestPlace(map, 3, "C", 5, 5);
  const auto added = TRegionBoxes::Current(map);
  EXPECT_NE(added, moved);
  map.Places->Remove(a);
  const auto removed = TRegionBoxes::Current(map);
  EXPECT_EQ(removed->PlaceCount(), 2);
  map.Places->Add(a);

  // A journal line.
  const auto beforeLine = TRegionBoxes::Current(map);
  map.AddJournalEntry("H;10");
  EXPECT_NE(TRegionBoxes::Current(map), beforeLine);

  // The map's own operations note their changes.
  const auto beforeUnlink = TRegionBoxes::Current(map);
  map.UnlinkReferences();
  const auto unlinked = TRegionBoxes::Current(map);
  EXPECT_NE(unlinked, beforeUnlink);
  std::vector<THrana*> ways;
  unlinked->WaysMeeting(Box(-100, -100, 100, 100), ways);
  EXPECT_TRUE(ways.empty()) << "an unlinked way without shape points has no line";
}

}  // namespace

// Journalled edits as the dialogs and the map make them, each followed by undo and redo: after
// every step the copy kept through the journal must equal one made afresh, and must have been
// kept, not made again.
TEST(RegionBoxes, KeptThroughJournalledEditsUndoAndRedo) {
  TSyntheticRegionSize size;
  size.Places = 400;
  std::unique_ptr<TOblast> map = BuildSyntheticRegion(size);
  std::mt19937 random(3);
  const auto nth = [&](auto& list) {
    auto* element = list.First();
    for (uint32_t n = random() % static_cast<uint32_t>(list.Count()); n > 0; --n) element = list.Next();
    return element;
  };
  // Each changes the map and journals it; the name tells the failure.
  const std::vector<std::pair<const char*, std::function<void()>>> edits = {
      {"a place moved and renamed, sorted in again",
       [&] {
         TUzel* place = nth(*map->Places);
         const AnsiString before = place->ToText();
         place->Longitude += 0.05;
         place->Latitude -= 0.03;
         place->Name = "Aaa " + std::to_string(random());
         map->Places->Remove(place);
         map->Places->InsertSortedByName(place);
         map->AddJournalEntry("UPRAVA " + before + "@@@" + place->ToText());
       }},
      {"a way reshaped",
       [&] {
         THrana* way = nth(*map->Ways);
         const AnsiString before = way->ToText();
         way->Shape->Add(way->Place1->Longitude + 1, way->Place1->Latitude + 1);
         map->AddJournalEntry("UPRAVA " + before + "@@@" + way->ToText());
       }},
      {"a place created",
       [&] {
         auto* place = new TUzel;
         place->ID = map->Places->MaxId() + 1;
         place->Name = "Mmm " + std::to_string(random());
         place->Longitude = 16.3;
         place->Latitude = 49.2;
         map->Places->InsertSortedByName(place);
         map->AddJournalEntry("VYTVORENI " + place->ToText());
       }},
      {"a way deleted",
       [&] {
         map->DeleteWay(nth(*map->Ways), nullptr, "", nullptr, "", "", {});
       }},
      {"a place and its ways deleted",
       [&] {
         map->DeletePlace(nth(*map->Places), nullptr, "", nullptr, "", "", {});
       }},
      {"an object moved",
       [&] {
         TEntita* object = nth(*map->Objects);
         const AnsiString before = object->ToText();
         object->Vertices->Add(17, 50);
         map->AddJournalEntry("UPRAVA " + before + "@@@" + object->ToText());
       }},
      {"an object deleted", [&] { map->DeleteObject(nth(*map->Objects)); }},
  };
  TRegionBoxes::Current(*map);
  const auto expectKept = [&](const std::string& what) {
    const TRegionBoxes* kept = map->Boxes.get();
    const auto current = TRegionBoxes::Current(*map);
    EXPECT_EQ(current.get(), kept) << what << ": made again";
    EXPECT_TRUE(current->SameAs(TRegionBoxes(*map))) << what;
  };
  for (int round = 0; round < 3; ++round) {
    for (const auto& [what, edit] : edits) {
      edit();
      expectKept(what);
      int32_t kind = 0;
      map->Undo(nullptr, kind);
      expectKept(std::string(what) + ", undone");
      map->Redo(nullptr, kind);
      expectKept(std::string(what) + ", redone");
    }
  }
  // Two undos before the next drawing, then an edit that drops the redo tail.
  int32_t kind = 0;
  map->Undo(nullptr, kind);
  map->Undo(nullptr, kind);
  edits[1].second();
  expectKept("undone twice, then edited");
}

// Changes the journal does not tell make the copy afresh, and it is still right.
TEST(RegionBoxes, ChangesBesideTheJournalMakeItAfresh) {
  TSyntheticRegionSize size;
  size.Places = 200;
  std::unique_ptr<TOblast> map = BuildSyntheticRegion(size);
  TRegionBoxes::Current(*map);
  // A place moved in its list without a line, and a journalled edit of another.
  TUzel* moved = map->Places->First();
  map->Places->Remove(moved);
  map->Places->Add(moved);
  TUzel* edited = map->Places->Last();
  const AnsiString before = edited->ToText();
  edited->Latitude += 1;
  map->AddJournalEntry("UPRAVA " + before + "@@@" + edited->ToText());
  EXPECT_TRUE(TRegionBoxes::Current(*map)->SameAs(TRegionBoxes(*map))) << "a list changed beside the journal";
  // A noted change beside a journal line.
  THrana* way = map->Ways->First();
  way->Shape->Add(30, 60);
  map->NoteChange();
  map->AddJournalEntry("H;10");
  EXPECT_TRUE(TRegionBoxes::Current(*map)->SameAs(TRegionBoxes(*map))) << "a noted change";
}

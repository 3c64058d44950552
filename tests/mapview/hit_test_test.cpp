/*
 * Checks how a map view turns a pixel into the places, ways, objects, tracks, waypoints and region
 * frames under it. The At queries read the view's screen lists, which must be filled first: the
 * generated-map tests do it by a real draw and a rebuilt way list, the others push entries by
 * hand. PointNear and the NearestSegment calls project coordinates instead. Hand-made entries give
 * y before x (a segment is y1, y2, x1, x2, a frame top, bottom, left, right, a point y, x), while
 * the queries take x first.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "gps/gps_data.h"
#include "mapview/map_view.h"
#include "platform/graphics/recording_canvas.h"
#include "regions/region.h"
#include "tests/mapview/map_view_fixture.h"
#include "tests/support/region_builder.h"

namespace {

// ---- A generated map, zoomed in to about a tenth of it, its ways projected as the way
// layer stores them.

class GeneratedMapHits : public ::testing::Test {
 protected:
  // The order matters: the region must be attached before the zooms, which aim at the middle of
  // the 800 x 600 view, and Draw fills ScreenPlaces at the final zoom. The ways are added last so
  // that they are projected at that same zoom.
  GeneratedMapHits() : region(BuildSyntheticRegion({.Places = 400})) {
    view.Attach(region.get(), nullptr, &canvas, nullptr, 0, 0, 800, 600, 10, 1.0, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr);
    view.ZoomToRegion();
    for (int i = 0; i < 8; ++i) view.ZoomIn(400, 300);
    view.Draw(nullptr, nullptr, true, 2);
    // Every way, on screen or not, in place of the drawing's clipped pieces.
    view.ClearScreenWays();
    for (THrana* way = region->Ways->First(); way != nullptr; way = region->Ways->Next()) AddScreenWay(view, *way);
  }
  std::unique_ptr<TOblast> region;
  TRecordingCanvas canvas;
  // Declared last so that it is destroyed first, while the region and the canvas it was given
  // pointers to still exist.
  TMapa view;
};

TEST_F(GeneratedMapHits, EveryPlaceOnScreenIsFoundAtItsPixel) {
  // The lower bound keeps the loops over ScreenPlaces from passing on an empty list; the upper one
  // proves that the zoom really left some places off the screen.
  ASSERT_GT(view.ScreenPlaces.size(), 10u);
  ASSERT_LT(view.ScreenPlaces.size(), static_cast<size_t>(region->Places->Count()));
  for (const TUzelMapy& p : view.ScreenPlaces) {
    EXPECT_EQ(view.PlaceAt(p.x, p.y, 10, true, true, true), p.place);
    const auto found = view.PlacesAt(p.x, p.y, 10, 0, true);
    ASSERT_EQ(found->Count(), 1);
    EXPECT_EQ(found->Item(0), p.place);
  }
}

TEST_F(GeneratedMapHits, TheWaysMeetingAtAPlaceAreFoundThereEachOnce) {
  for (const TUzelMapy& p : view.ScreenPlaces) {
    const auto found = view.WaysAt(p.x, p.y, 10, 0);
    const std::set<THrana*> expected(p.place->Ways.begin(), p.place->Ways.end());
    EXPECT_EQ(std::set<THrana*>(found->begin(), found->end()), expected);
    // The sets above would hide a way listed twice, so the plain count is compared too.
    EXPECT_EQ(static_cast<size_t>(found->Count()), expected.size());
  }
}

TEST_F(GeneratedMapHits, AWayIsFoundBetweenItsEndPlaces) {
  int tried = 0;
  for (const TUzelMapy& p : view.ScreenPlaces) {
    for (THrana* way : p.place->Ways) {
      // The middle of the way's middle piece.
      const auto pieces = std::count_if(view.ScreenWays.begin(), view.ScreenWays.end(),
                                        [&](const THranaMapy& w) { return w.way == way; });
      const auto first = std::find_if(view.ScreenWays.begin(), view.ScreenWays.end(),
                                      [&](const THranaMapy& w) { return w.way == way; });
      // Counting on from the first piece works only while a way's pieces lie next to each other in
      // the list, as they do when the ways are added one after another. Of 3 pieces this takes
      // index 1, of 4 index 2.
      const THranaMapy& piece = *(first + pieces / 2);
      const int x = static_cast<int>((piece.x1 + piece.x2) / 2), y = static_cast<int>((piece.y1 + piece.y2) / 2);
      EXPECT_EQ(view.WayAt(x, y, 10), way);
      ++tried;
    }
  }
  EXPECT_GT(tried, 10);
}

TEST_F(GeneratedMapHits, NothingIsFoundFarFromEverything) {
  EXPECT_EQ(view.PlaceAt(-100, -100, 10, true, true, true), nullptr);
  // Ways are tried farther out than places because their list also holds the parts beyond the
  // screen's edge.
  EXPECT_EQ(view.WayAt(-1000, -1000, 20), nullptr);
  EXPECT_EQ(view.WaysAt(-1000, -1000, 20, 5)->Count(), 0);
}

// ---- Hand-made screen lists for the rules.

class Hits : public MapViewTest {
 protected:
  // With this scale a point lies at pixel ((lon - 16) * 1000, (49.1 - lat) * 1500), so 16.1/49.0
  // is at 100, 150. Places whose Importance is above 3 are found only when the caller admits them.
  Hits() {
    AttachView();
    view.ScaleX = 1000;
    view.ScaleY = 1500;
    view.ViewLon = 16.0;
    view.ViewLat = 49.1;
    view.MaxImportance = 3;
  }
  THrana a, b, c;
};

TEST_F(Hits, ALongSegmentIsHitAlongItsLengthButNotPastItsLastSample) {
  // A segment is tried at samples 5 pixels apart from its start, here x 0, 5, ... 195, and a
  // sample counts when both its x and y are less than the radius away.
  view.ScreenWays.push_back({100, 100, 0, 200, &a});
  EXPECT_EQ(view.WayAt(150, 104, 5), &a);
  EXPECT_EQ(view.WayAt(150, 105, 5), nullptr);  // the square's bounds are strict
  EXPECT_EQ(view.WayAt(199, 100, 5), &a);       // 4 pixels past the last sample at 195
  EXPECT_EQ(view.WayAt(200, 100, 5), nullptr);  // the end point itself is no sample
  EXPECT_EQ(view.WayAt(-4, 100, 5), &a);
}

TEST_F(Hits, OnATieTheFirstSegmentInTheListWins) {
  view.ScreenWays.push_back({95, 95, 0, 200, &a});
  view.ScreenWays.push_back({105, 105, 0, 200, &b});
  EXPECT_EQ(view.WayAt(100, 100, 10), &a);
  std::swap(view.ScreenWays[0], view.ScreenWays[1]);
  EXPECT_EQ(view.WayAt(100, 100, 10), &b);
  EXPECT_EQ(view.WayAt(100, 102, 10), &b);  // nearer wins
  EXPECT_EQ(view.WayAt(100, 98, 10), &a);
}

TEST_F(Hits, SamplesAreTakenEveryFivePixelsWithTheirOffsetsTruncated) {
  // From (0, 0) toward (10, 7): samples at (0, 0), (4, 2) and (8, 5), the offsets 4.1, 2.9
  // and 8.2, 5.7 truncated.
  view.ScreenWays.push_back({0, 7, 0, 10, &a});
  // A radius of 1 admits only the exact pixel, which shows where each sample falls: rounding
  // instead of truncating would put the second one at (4, 3).
  EXPECT_EQ(view.WayAt(4, 2, 1), &a);
  EXPECT_EQ(view.WayAt(4, 3, 1), nullptr);
  EXPECT_EQ(view.WayAt(5, 3, 1), nullptr);
  EXPECT_EQ(view.WayAt(8, 5, 1), &a);
  // A segment rising on screen samples upward: (0, 40), (3, 36), ... (15, 20).
  TTrack rising, flat;
  view.ScreenTracks.push_back({40, 0, 0, 30, &rising});
  view.ScreenTracks.push_back({21, 21, 0, 30, &flat});
  // The rising sample lies on the pixel and the flat one a row below. Two rows lower the flat one
  // is 1 away and the rising one 2, so it wins although it is second in the list.
  EXPECT_EQ(view.TrackAt(15, 20, 3), &rising);
  EXPECT_EQ(view.TrackAt(15, 22, 3), &flat);
}

TEST_F(Hits, ASegmentOfNoLengthIsTriedAtItsStart) {
  view.ScreenWays.push_back({50, 50, 50, 50, &a});
  EXPECT_EQ(view.WayAt(52, 50, 3), &a);
  EXPECT_EQ(view.WayAt(53, 50, 3), nullptr);
}

TEST_F(Hits, APlaceExactlyTheRadiusAwayIsNotFound) {
  middle->Importance = 1;
  view.ScreenPlaces.push_back({100, 110, middle});
  EXPECT_EQ(view.PlaceAt(100, 100, 10, false, false, false), nullptr);
  // The place is at x 110, y 100. From x 101 it is 9 away, inside; at y 90 the 10 rows alone put
  // it outside, since each axis is tested against the radius.
  EXPECT_EQ(view.PlaceAt(101, 100, 10, false, false, false), middle);
  EXPECT_EQ(view.PlaceAt(101, 91, 10, false, false, false), middle);
  EXPECT_EQ(view.PlaceAt(101, 90, 10, false, false, false), nullptr);
}

TEST_F(Hits, PlaceAtPassesOverWhatItsFlagsDoNotAdmitEvenWhenNearest) {
  TUzel junction, lonely, minor;
  junction.AddWay(&a);  // unnamed
  junction.Importance = 1;
  lonely.Name = "Samota";
  lonely.Importance = 1;
  minor.Name = "Mal\xE9";
  minor.AddWay(&a);
  minor.Importance = 4;  // above the limit of 3
  middle->Importance = 3;
  // Nearest first, at x 101, 102, 103 and 106. The flags admit, in order, places without a name,
  // places without ways and places above the importance limit; middle passes with none of them,
  // its 3 being still within the limit.
  view.ScreenPlaces = {{100, 101, &junction}, {100, 102, &lonely}, {100, 103, &minor}, {100, 106, middle}};
  EXPECT_EQ(view.PlaceAt(100, 100, 10, false, false, false), middle);
  EXPECT_EQ(view.PlaceAt(100, 100, 10, true, false, false), &junction);
  EXPECT_EQ(view.PlaceAt(100, 100, 10, false, true, false), &lonely);
  EXPECT_EQ(view.PlaceAt(100, 100, 10, false, false, true), &minor);
  EXPECT_EQ(view.PlaceAt(100, 100, 10, true, true, true), &junction);
}

TEST_F(Hits, PlacesAtTakesTheFirstInListOrderUpToTheLimit) {
  std::vector<std::unique_ptr<TUzel>> places;
  // The farthest first, the nearest last.
  for (int i = 0; i < 6; ++i) {
    places.push_back(std::make_unique<TUzel>());
    places.back()->Importance = i == 2 ? 5 : 1;
    view.ScreenPlaces.push_back({100, 106 - i, places.back().get()});
  }
  // The limit cuts by list order, not by distance: the one left out is the last place, the nearest
  // of all at x 101. A limit of 0 means no limit.
  const auto five = view.PlacesAt(100, 100, 10, 5, true);
  ASSERT_EQ(five->Count(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(five->Item(i), places[static_cast<size_t>(i)].get());
  EXPECT_EQ(view.PlacesAt(100, 100, 10, 0, true)->Count(), 6);
  // The importance limit, unless admitted: the unimportant one is skipped, not counted.
  const auto important = view.PlacesAt(100, 100, 10, 5, false);
  ASSERT_EQ(important->Count(), 5);
  EXPECT_EQ(important->Item(2), places[3].get());
  EXPECT_EQ(view.PlacesAt(100, 100, 6, 0, true)->Count(), 5);  // 106 is on the square's edge
}

TEST_F(Hits, WaysAtListsEachWayOnceInTheOrderOfItsFirstHitSegment) {
  view.ScreenWays.push_back({0, 0, 0, 50, &a});        // far away
  view.ScreenWays.push_back({100, 100, 90, 110, &b});  // hit
  view.ScreenWays.push_back({100, 100, 95, 105, &a});  // hit: a comes after b
  view.ScreenWays.push_back({98, 98, 90, 110, &b});    // b again
  view.ScreenWays.push_back({103, 103, 90, 110, &c});
  const auto all = view.WaysAt(100, 100, 5, 0);
  ASSERT_EQ(all->Count(), 3);
  EXPECT_EQ(all->Item(0), &b);
  EXPECT_EQ(all->Item(1), &a);
  EXPECT_EQ(all->Item(2), &c);
  // The limit counts different ways, and the list stops at b and a although c is hit as well.
  const auto two = view.WaysAt(100, 100, 5, 2);
  EXPECT_EQ(two->Count(), 2);
  EXPECT_EQ(two->Item(1), &a);
}

class ObjectHits : public Hits {
 protected:
  ObjectHits() {
    area.Kind = okArea;
    line.Kind = okLine;
    label.Kind = okLabel;
    other.Kind = 7;
  }
  TEntita area, line, label, other;
};

TEST_F(ObjectHits, AnAreaCountsByItsScreenBoxAndTouchingEdgesCount) {
  // The box reaches from x 110 to 200: it touches the square of 100 +- 10.
  view.ScreenObjects.push_back({0, 300, 110, 200, {}, &area});
  // This object is not counted in either query, although its box encloses the pixel and its
  // diagonal outline passes close by.
  view.ScreenObjects.push_back({0, 300, 0, 300, {{0, 300, 0, 300, false}}, &other});
  EXPECT_EQ(view.ObjectsAt(100, 100, 10, 5)->Count(), 1);
  EXPECT_EQ(view.ObjectsAt(99, 100, 10, 5)->Count(), 0);
  EXPECT_EQ(view.ObjectAt(100, 100, 10), nullptr);  // never an area
}

TEST_F(ObjectHits, LinesAndLabelsCountByTheirOutlinesButOnlyLinesAreHitAlone) {
  // All three have an outline through the pixel.
  for (TEntita* object : {&area, &label, &line}) {
    // The empty box at 0, 0 does not keep the label and the line from being found, as only areas
    // are judged by it.
    view.ScreenObjects.push_back({0, 0, 0, 0, {{50, 50, 0, 200, true}}, object});
  }
  const auto found = view.ObjectsAt(100, 50, 5, 0);
  ASSERT_EQ(found->Count(), 2);  // the area's box lies at 0, 0
  EXPECT_EQ(found->Item(0), &label);
  EXPECT_EQ(found->Item(1), &line);
  EXPECT_EQ(view.ObjectAt(100, 50, 5), &line);
  EXPECT_EQ(view.ObjectsAt(100, 50, 5, 1)->Count(), 1);
}

TEST_F(ObjectHits, AnOutlineIsHitByAnyOfItsSegmentsNotOnlyTheFirst) {
  // Two segments well away from the pixel, the one through it, and one more away again.
  const TObrysyEntityMapy outline = {{300, 300, 0, 200, true},
                                     {200, 400, 300, 300, true},
                                     {50, 50, 0, 200, true},
                                     {400, 500, 300, 300, true}};
  for (TEntita* object : {&label, &line}) view.ScreenObjects.push_back({0, 0, 0, 0, outline, object});
  const auto found = view.ObjectsAt(100, 50, 5, 0);
  ASSERT_EQ(found->Count(), 2);
  EXPECT_EQ(found->Item(0), &label);
  EXPECT_EQ(found->Item(1), &line);
}

TEST_F(ObjectHits, ObjectAtTakesTheNearestLine) {
  TEntita second;
  second.Kind = okLine;
  view.ScreenObjects.push_back({0, 0, 0, 0, {{50, 50, 0, 100, true}, {57, 57, 100, 200, true}}, &line});
  view.ScreenObjects.push_back({0, 0, 0, 0, {{53, 53, 0, 200, true}}, &second});
  // An object's distance is that of its nearest segment: here the line's second one is 1 away
  // against 3 for the other object. At 50, 52 the line is 2 away and the other 1.
  EXPECT_EQ(view.ObjectAt(150, 56, 5), &line);
  EXPECT_EQ(view.ObjectAt(50, 52, 5), &second);
}

TEST_F(Hits, WaypointsByTheirPixelNearestFirst) {
  TWpt near, far;
  view.ScreenWaypoints = {{100, 115, &far}, {100, 95, &near}, {100, 80, &far}};
  // The distances are 15, 5 and 20, and the last lies on the square's edge, so it does not count
  // at all.
  EXPECT_EQ(view.WaypointAt(100, 100, 20), &near);
  EXPECT_EQ(view.WaypointAt(130, 100, 15), nullptr);
  EXPECT_EQ(view.WaypointAt(129, 100, 15), &far);
}

TEST_F(Hits, RegionFramesContainThePixelStrictlyAndTheNearestCentreWins) {
  THlavickaOblasti big, small;
  view.ScreenRegions.push_back({0, 400, 0, 600, &big});     // centre 300, 200
  view.ScreenRegions.push_back({100, 201, 50, 151, &small});  // centre 100, 150
  // Both frames contain the pixel; small's centre is 20, 10 away and big's 180, 40. RegionsAt
  // below gives both in list order, whichever is nearer.
  EXPECT_EQ(view.RegionAt(120, 160), &small);
  EXPECT_EQ(view.RegionAt(290, 190), &big);
  EXPECT_EQ(view.RegionAt(50, 150), &big);  // on small's edge: outside it
  EXPECT_EQ(view.RegionAt(0, 150), nullptr);
  const auto both = view.RegionsAt(120, 160);
  ASSERT_EQ(both->Count(), 2);
  EXPECT_EQ(both->Item(0), &big);
  EXPECT_EQ(both->Item(1), &small);
  EXPECT_EQ(view.RegionsAt(700, 10)->Count(), 0);
}

TEST_F(Hits, PointNearFindsTheNearestPointOfAListWithinTheRadius) {
  TBody points;
  // The extra half pixel in the degrees (100.5, 150.45 before truncation) keeps rounding errors
  // from moving the point to the neighbouring pixel.
  points.Add(16.1005, 48.9997);  // pixel 100, 150
  points.Add(16.1035, 48.9997);  // pixel 103, 150
  points.Add(16.2005, 48.9997);
  EXPECT_EQ(view.PointNear(102, 150, &points, 5), points.Item(1));
  EXPECT_EQ(view.PointNear(101, 150, &points, 5), points.Item(0));
  EXPECT_EQ(view.PointNear(150, 150, &points, 5), nullptr);
  EXPECT_EQ(view.PointNear(150, 150, nullptr, 5), nullptr);
}

TEST_F(Hits, NearestWaySegmentNumbersTheGapsBetweenShapePoints) {
  // End place 1 at 16.1/49.05, shape 16.12/49.09 and 16.18/49.095, end place 2 16.2/49.1.
  const TPoint start = Pixel(16.1, 49.05), first = Pixel(16.12, 49.09), second = Pixel(16.18, 49.095),
               end = Pixel(16.2, 49.1);
  EXPECT_EQ(view.NearestWaySegment((start.x + first.x) / 2, (start.y + first.y) / 2, middleEast), 0);
  // There is no radius here: 30 pixels below the middle gap is still nearer to it than to the
  // steep first one, about 37 away.
  EXPECT_EQ(view.NearestWaySegment((first.x + second.x) / 2, (first.y + second.y) / 2 + 30, middleEast), 1);
  EXPECT_EQ(view.NearestWaySegment(end.x + 50, end.y, middleEast), 2);
  EXPECT_EQ(view.NearestWaySegment(500, 500, westMiddle), 0);  // no shape: one segment
  EXPECT_EQ(view.NearestWaySegment(500, 500, nullptr), 0);
}

TEST_F(ObjectHits, NearestObjectSegmentClosesAreasAndLeavesLinesOpen) {
  for (TEntita* object : {&area, &line}) {
    object->Vertices->Add(16.1, 49.0);  // pixel 100, 150
    object->Vertices->Add(16.2, 49.0);  // 200, 150
    object->Vertices->Add(16.2, 48.9);  // 200, 300
    object->Vertices->Add(16.1, 48.9);  // 100, 300
  }
  // Numbers start at 1, unlike those of NearestWaySegment: edge 1 joins the first two vertices,
  // and an area of four vertices has a closing edge 4.
  EXPECT_EQ(view.NearestObjectSegment(150, 140, &area), 1);
  EXPECT_EQ(view.NearestObjectSegment(210, 220, &area), 2);
  EXPECT_EQ(view.NearestObjectSegment(90, 220, &area), 4);  // the edge back to the first vertex
  // The open line has no edge at x 100, so its ends compete: the first vertex is about 71 pixels
  // away, the last about 81.
  EXPECT_EQ(view.NearestObjectSegment(90, 220, &line), 1);  // open: the first edge is nearer than the third's end
  EXPECT_EQ(view.NearestObjectSegment(150, 310, &line), 3);
  TEntita empty;
  // With no edge to measure the answer is still 1, so a result of 1 does not prove that an edge
  // exists.
  EXPECT_EQ(view.NearestObjectSegment(0, 0, &empty), 1);
  EXPECT_EQ(view.NearestObjectSegment(0, 0, nullptr), 1);
}

TEST_F(Hits, EmptyListsFindNothing) {
  EXPECT_EQ(view.WayAt(0, 0, 10), nullptr);
  EXPECT_EQ(view.ObjectAt(0, 0, 10), nullptr);
  EXPECT_EQ(view.TrackAt(0, 0, 10), nullptr);
  EXPECT_EQ(view.WaypointAt(0, 0, 10), nullptr);
  EXPECT_EQ(view.PlaceAt(0, 0, 10, true, true, true), nullptr);
  EXPECT_EQ(view.RegionAt(0, 0), nullptr);
  EXPECT_EQ(view.PlacesAt(0, 0, 10, 5, true)->Count(), 0);
  EXPECT_EQ(view.ObjectsAt(0, 0, 10, 5)->Count(), 0);
}

}  // namespace

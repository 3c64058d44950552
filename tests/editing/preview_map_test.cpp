// The editors' preview map: panning by the scroll bars, anti-aliasing only when a pan ends,
// wheel steps, the redraw at the end of a scroll and the marker-drag rectangle; a map bound
// again to its region measures the region afresh exactly when it has changed.

#include "editing/preview_map.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "mapview/map_view.h"
#include "model/place.h"
#include "model/point_list.h"
#include "model/way.h"
#include "platform/ui/progress_bar.h"
#include "tests/support/region_builder.h"
#include "tests/support/seam_regions.h"

namespace {

// Drives the preview map the way an editor does, through a small synthetic region and a 300 x 200
// image, and checks what the map shows and how often it paints. The Paint and Changed callbacks
// count their calls in draws and changes, and the tests compare these counts as well as view
// positions and flags. The later tests free and bind the map again and compare what each binding
// measured with a map attached from scratch. The region is shared between fixture and map, so it
// is declared first and outlives the preview.
class PreviewMapTest : public testing::Test {
 protected:
  std::unique_ptr<TOblast> region = BuildSyntheticRegion({.Places = 200});
  TPreviewMap preview;
  TProgressBar progress;
  int draws = 0;
  int changes = 0;

  PreviewMapTest() {
    preview.Progress = &progress;
    preview.Image.SetSize(300, 200);
    preview.Paint = [this](TMapa& map) {
      ++draws;
      // Painting leaves the bar at 40, so a test can tell whether the caller puts it back to 0
      // afterwards.
      progress.SetPosition(40);
      map.Draw(nullptr, nullptr, true, 2);
    };
    preview.Changed = [this] { ++changes; };
    TMapa& map = preview.Create(region.get(), nullptr);
    // Zooming to one way makes the map larger than the image, which leaves at least one scroll bar
    // enabled; BeginPan is refused when neither is.
    map.ZoomToWay(region->Ways->First());
  }

  TMapa& Map() { return *preview.Map(); }
};

TEST_F(PreviewMapTest, ANewMapStartsWithoutAntialiasingAndBindsTheBars) {
  EXPECT_FALSE(Map().Antialiasing);
  EXPECT_EQ(Map().HorzBar, &preview.HorzBar);
  EXPECT_EQ(Map().VertBar, &preview.VertBar);
  EXPECT_EQ(Map().Margin, TPreviewMap::Margin);
  EXPECT_TRUE(preview.HorzBar.Enabled() || preview.VertBar.Enabled());
}

TEST_F(PreviewMapTest, ADragPansWithoutAntialiasingAndTheReleaseDrawsWithIt) {
  ASSERT_TRUE(preview.BeginPan(100, 100));
  const double lon = Map().ViewLon;
  const double lat = Map().ViewLat;
  preview.PanTo(80, 90);  // drag left and up: the view moves right and down
  EXPECT_FALSE(Map().Antialiasing);
  EXPECT_EQ(draws, 1);
  // The zoomed way may overflow the image in one direction only, so each axis is checked only when
  // its bar can move.
  if (preview.HorzBar.Enabled()) {
    EXPECT_GT(Map().ViewLon, lon);
  }
  if (preview.VertBar.Enabled()) {
    EXPECT_LT(Map().ViewLat, lat);
  }
  preview.PanTo(80, 90);  // no movement, no drawing
  EXPECT_EQ(draws, 1);
  preview.EndPan();
  EXPECT_TRUE(Map().Antialiasing);
  EXPECT_EQ(draws, 2);
  // Paint set 40 during the release's draw; 0 shows that EndPan cleared the bar after it.
  EXPECT_EQ(progress.Position(), 0);
  EXPECT_FALSE(preview.Panning());
}

TEST_F(PreviewMapTest, NoPanWhileBothBarsAreDisabled) {
  preview.HorzBar.SetEnabled(false);
  preview.VertBar.SetEnabled(false);
  EXPECT_FALSE(preview.BeginPan(10, 10));
  // After a refused BeginPan the following mouse events still arrive, and neither may draw.
  preview.PanTo(0, 0);
  preview.EndPan();
  EXPECT_EQ(draws, 0);
}

TEST_F(PreviewMapTest, EachStartedNotchOfTheWheelZoomsOnce) {
  struct TCase {
    int delta;
    int steps;
  };
  // A notch is 120, and a started one counts whole: 60 gives one step, -130 gives two steps
  // outwards, and 0 gives none and draws nothing.
  for (const TCase c : {TCase{240, 2}, TCase{60, 1}, TCase{120, 1}, TCase{-130, 2}, TCase{0, 0}}) {
    const double before = Map().ScaleX;
    const int drawn = draws;
    EXPECT_EQ(preview.Wheel(c.delta, 150, 100), c.steps) << c.delta;
    double expected = before;
    // Each step scales by 1.2, so a delta of 240 multiplies the scale by 1.44 and -130 divides it
    // by the same.
    for (int i = 0; i < c.steps; ++i) expected = c.delta > 0 ? expected * 1.2 : expected / 1.2;
    EXPECT_NEAR(Map().ScaleX, expected, expected * 1e-9) << c.delta;
    // Several steps of one wheel event share a single draw.
    EXPECT_EQ(draws - drawn, c.steps > 0 ? 1 : 0) << c.delta;
  }
}

TEST_F(PreviewMapTest, TheEndOfAScrollAppliesTheBarsAndDraws) {
  const double lon = Map().ViewLon;
  preview.HorzBar.SetPosition(preview.HorzBar.Position() + 30);
  // Moving the bar alone leaves the view where it was; the view takes the bar's position only in
  // ScrollEnded.
  EXPECT_EQ(Map().ViewLon, lon);
  preview.ScrollEnded();
  EXPECT_GT(Map().ViewLon, lon);
  EXPECT_EQ(draws, 1);
}

TEST_F(PreviewMapTest, TheDragRectangleFollowsTheMouseUntilHidden) {
  preview.ShowDragRect(40, 50);
  EXPECT_TRUE(preview.DragRectShown());
  EXPECT_EQ(preview.DragRectX(), 40);
  preview.ShowDragRect(45, 52);
  EXPECT_EQ(preview.DragRectY(), 52);
  preview.HideDragRect();
  EXPECT_FALSE(preview.DragRectShown());
  // Two shows and one hide, each reported once through Changed.
  EXPECT_EQ(changes, 3);
}

TEST_F(PreviewMapTest, AResizeKeepsTheViewAndBindsTheNewSize) {
  const double scale = Map().ScaleX;
  preview.Resize(400, 260);
  EXPECT_EQ(Map().Right, 400);
  EXPECT_EQ(Map().Bottom, 260);
  EXPECT_EQ(Map().ScaleX, scale);
  EXPECT_EQ(preview.Image.Width(), 400);
}

TEST_F(PreviewMapTest, ARenewedMapIsKeptWhileRegionAndSizeStay) {
  TMapa* first = preview.Map();
  first->ShowMarker = true;
  first->Antialiasing = true;
  first->EditedWay = region->Ways->First();
  // The same map object comes back, but with the marker, the anti-aliasing and the edited way
  // reset, so nothing from an earlier use shows through.
  EXPECT_EQ(&preview.Renew(region.get(), nullptr), first);
  EXPECT_FALSE(first->ShowMarker);
  EXPECT_FALSE(first->Antialiasing);
  EXPECT_EQ(first->EditedWay, nullptr);
  // The image no longer matches the size the map was bound to, so Renew has to bind again. The
  // pointer first is not used from here on, as the map behind it may have been replaced.
  preview.Image.SetSize(320, 200);
  TMapa* resized = &preview.Renew(region.get(), nullptr);
  EXPECT_EQ(resized->Right, 320);
  preview.Free();
  EXPECT_EQ(preview.Map(), nullptr);
  EXPECT_NE(&preview.Renew(region.get(), nullptr), nullptr);
}

// What binding measured of the region: the extent, the place-label table and the seam chains.
using TMeasures = std::tuple<double, double, double, double, int32_t, std::vector<std::vector<int32_t>>>;

// Chains are copied as place IDs rather than pointers, so the result stays valid after the map is
// freed and can be compared between maps.
TMeasures MeasuresOf(const TMapa& map) {
  std::vector<std::vector<int32_t>> chains;
  for (const auto& chain : map.SeamChains) {
    chains.emplace_back();
    for (const TUzel* place : *chain) chains.back().push_back(place->ID);
  }
  return {map.ExtentWest, map.ExtentNorth, map.ExtentEast, map.ExtentSouth, map.LabelMode, chains};
}

// What a map bound without kept measures finds.
TMeasures FreshMeasures(TOblast& region) {
  // The size and margin are those of the fixture's preview, so both sides of a comparison are
  // bound alike.
  TMapa map;
  map.Attach(&region, nullptr, nullptr, nullptr, 0, 0, 300, 200, TPreviewMap::Margin, 1, nullptr, nullptr, nullptr,
             nullptr, nullptr, nullptr);
  return MeasuresOf(map);
}

// Returns a pointer the region still owns, or null when no place has the id. The callers here use
// the result unchecked, so they must pass an existing id.
TUzel* PlaceWithId(TOblast& region, int32_t id) {
  for (TUzel* place : *region.Places) {
    if (place->ID == id) return place;
  }
  return nullptr;
}

// A place moved as an editor moves it: changed, then journalled with its old record.
void MovePlaceJournalled(TOblast& region, int32_t id, double east, double north) {
  TUzel* place = PlaceWithId(region, id);
  // The old record must be taken before the coordinates change, because the journal line holds old
  // and new text around "@@@" and undo needs the old one.
  const AnsiString old = place->ToText();
  place->Longitude += east;
  place->Latitude += north;
  region.AddJournalEntry("UPRAVA " + old + "@@@" + place->ToText());
}

TEST_F(PreviewMapTest, AMapBoundAgainAfterAnEditMeasuresTheEditedRegion) {
  int32_t kind = 0;
  struct TCase {
    const char* edit;
    std::function<void(TOblast&)> apply;
  };
  // The cases run in order on one region, each starting from what the one before left: the undo
  // needs the journalled move, the redo needs the undo, and place 5000 must be added before it is
  // taken off.
  const TCase cases[] = {
      {"a place moved far east, journalled", [](TOblast& r) { MovePlaceJournalled(r, 7, 3, 0); }},
      {"the move undone", [&kind](TOblast& r) { r.Undo(nullptr, kind); }},
      {"the move redone", [&kind](TOblast& r) { r.Redo(nullptr, kind); }},
      {"a place added in the north", [](TOblast& r) { AddTestPlace(r, 5000, "Sever", 16.5, 52); }},
      {"that place taken off the list",
       [](TOblast& r) {
         // The pointer takes over ownership, so the place is freed when the lambda ends, after
         // Remove has dropped it from the list.
         const std::unique_ptr<TUzel> place(PlaceWithId(r, 5000));
         r.Places->Remove(place.get());
       }},
      {"a way's shape point moved south, the change noted",
       [](TOblast& r) {
         // The shape is written directly, which leaves no trace in the journal; NoteChange is what
         // makes the next binding measure again.
         r.Ways->First()->Shape->Item(0)->y -= 2;
         r.NoteChange();
       }},
      {"every place made most important, journalled",
       [](TOblast& r) {
         for (TUzel* place : *r.Places) place->Importance = 1;
         r.AddJournalEntry("H;10");
       }},
  };
  for (const TCase& c : cases) {
    const TMeasures before = MeasuresOf(Map());
    c.apply(*region);
    preview.Free();
    preview.Create(region.get(), nullptr);
    const TMeasures after = MeasuresOf(Map());
    // Both checks are needed: the first shows that the edit changed the measures at all, the
    // second that the new ones are right.
    EXPECT_NE(after, before) << c.edit;
    EXPECT_EQ(after, FreshMeasures(*region)) << c.edit;
  }
}

TEST_F(PreviewMapTest, AMapBoundAgainToTheUnchangedRegionTakesTheKeptMeasures) {
  const TMeasures first = MeasuresOf(Map());
  // A box other code gave the region is not the one measured: the region is measured again.
  region->West -= 1;
  preview.Free();
  preview.Create(region.get(), nullptr);
  // The altered edge was put back to the measured value, so the box itself is part of what decides
  // whether kept measures still fit.
  EXPECT_EQ(region->West, std::get<0>(first));
  EXPECT_EQ(MeasuresOf(Map()), first);
  // A move nobody notes is not seen: the region is not walked again, nor on a resize.
  region->Places->First()->Longitude += 5;
  preview.Free();
  preview.Create(region.get(), nullptr);
  EXPECT_EQ(MeasuresOf(Map()), first);
  preview.Resize(320, 210);
  EXPECT_EQ(MeasuresOf(Map()), first);
  // The 5 degree move has been in place since before the last two bindings; only this call makes
  // it count.
  region->NoteChange();
  preview.Free();
  preview.Create(region.get(), nullptr);
  EXPECT_NE(MeasuresOf(Map()), first);
  EXPECT_EQ(MeasuresOf(Map()), FreshMeasures(*region));

  // Another region is measured, seam chains and all, and they come back on the next binding.
  const std::unique_ptr<TOblast> seamed = BuildSeamRegion({}, 0);
  preview.Create(seamed.get(), nullptr);
  const TMeasures measured = MeasuresOf(Map());
  // Without a chain in the region the comparisons below would say nothing about chains.
  ASSERT_FALSE(std::get<5>(measured).empty());
  preview.Free();
  preview.Create(seamed.get(), nullptr);
  EXPECT_EQ(MeasuresOf(Map()), measured);
  EXPECT_EQ(measured, FreshMeasures(*seamed));
}

TEST_F(PreviewMapTest, APreviewRecordsNoPlacesForHitTests) {
  preview.Redraw();
  EXPECT_TRUE(Map().ScreenPlaces.empty());
  TMapa main;
  // This map gets the same region, canvas, size and zoom as the preview, so the recorded places
  // can only come from how the preview sets up its map.
  main.Attach(region.get(), nullptr, &preview.Image.Canvas(), nullptr, 0, 0, 300, 200, TPreviewMap::Margin, 1,
              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  main.ZoomToWay(region->Ways->First());
  main.Draw(nullptr, nullptr, true, 2);
  EXPECT_FALSE(main.ScreenPlaces.empty()) << "a map of its own records them";
}

}  // namespace

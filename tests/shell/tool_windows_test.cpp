// The GPS records, geocaching and ruler windows stay open while the main window replaces its
// route or its maps: each draws the route, map view, working map and catalogue the main window
// has now, never a freed one (the sanitizers catch a stale pointer the moment it is drawn).

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <functional>
#include <string>

#include "editing/ui/way_split_dialog.h"
#include "gps/ui/geocaching_window.h"
#include "gps/ui/gps_window.h"
#include "mapview/ui/ruler_window.h"
#include "model/place.h"
#include "model/point_list.h"
#include "model/way.h"
#include "platform/files/atomic_file.h"
#include "platform/files/folders.h"
#include "platform/text/numbers.h"
#include "platform/ui/qt_list_view.h"
#include "regions/catalogue.h"
#include "routing/route.h"
#include "platform/thread/worker_threads.h"
#include "tests/shell/editing_fixture.h"
#include "tests/support/region_builder.h"
#include "tools/region_generator.h"

namespace {

// Checks that the GPS, geocaching and ruler windows follow the main window when its route or maps
// are replaced. Each test changes the main window step by step and calls DrawFromEachWindow around
// the changes; that goes through ShowWindows, which loads two tracks and two caches once and
// brings closed windows back. The windows are reached through the globals FGps, FGeocaching and
// FPravitko; SetUp creates the first two. What counts is pointer identity: after drawing, each
// window must hold the very objects the form holds at that moment.
class ToolWindows : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    FGps = new TFGps;
    FGeocaching = new TFGeocaching;
  }
  // The wait comes first because it reads FGps->Loading, so FGps must still exist. The two windows
  // outlive the base class's teardown and are deleted after it, and the globals are then cleared
  // so that none points at a deleted window.
  void TearDown() override {
    WaitForLoad();
    EditingTest::TearDown();
    delete FGeocaching;
    FGeocaching = nullptr;
    delete FGps;
    FGps = nullptr;
  }
  // Keeps events running until the GPS window has stopped loading and no worker is counted, since
  // either may outlast the other. After 20 seconds it returns without reporting anything, so a
  // load that hangs shows up in the checks that follow the call.
  static void WaitForLoad() {
    QElapsedTimer timer;
    timer.start();
    while ((FGps->Loading || TRunningWorker::Count() > 0) && timer.elapsed() < 20000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }

  // Two tracks and two caches beside the working map's first and last places, listed in the
  // windows; then the windows shown as the user shows them again after a map closed them.
  void ShowWindows(TForm1& form) {
    // The files are written and opened only while the track list is empty; later calls find the
    // rows already there and just show the windows.
    if (FGps->LVTracks->List().Count() == 0) {
      const TUzel* a = form.WorkingMap->Places->First();
      const TUzel* b = form.WorkingMap->Places->Last();
      std::string gpx = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"t\">";
      std::string loc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<loc version=\"1.0\" src=\"Groundspeak\">\n";
      int serial = 0;
      // The serial number makes the names differ: the first place gives cache GC1 and track TGC1,
      // the last gives GC2 and TGC2.
      for (const TUzel* place : {a, b}) {
        const std::string lat = FloatToStr(place->Latitude), lon = FloatToStr(place->Longitude);
        // 0.01 degree east of the place. The track runs from the place to this longitude on the
        // same latitude, and the cache lies at the track's far end.
        const std::string lon2 = FloatToStr(place->Longitude + 0.01);
        const std::string code = "GC" + std::to_string(++serial);
        gpx += "<trk><name>T" + code + "</name><trkseg><trkpt lat=\"" + lat + "\" lon=\"" + lon + "\"></trkpt><trkpt lat=\"" +
               lat + "\" lon=\"" + lon2 + "\"></trkpt></trkseg></trk>";
        loc += "<waypoint><name id=\"" + code + "\"><![CDATA[" + code + "]]></name><coord lat=\"" + lat + "\" lon=\"" +
               lon2 + "\"/><type>Geocache</type><link>https://example.net/" + code + "</link></waypoint>\n";
      }
      gpx += "</gpx>\n";
      loc += "</loc>\n";
      const AnsiString tracks = PrivateTempFolder() + "dve_stopy.gpx";
      const AnsiString caches = PrivateTempFolder() + "dve_kese.loc";
      ASSERT_TRUE(WriteFileAtomic(tracks, gpx));
      ASSERT_TRUE(WriteFileAtomic(caches, loc));
      form.OpenGpsFile(tracks, false);
      // The rows are counted only once loading has finished; counting straight after the open call
      // could come too early.
      WaitForLoad();
      ASSERT_EQ(FGps->LVTracks->List().Count(), 2);
      form.OpenGeocacheFileAtStart(caches);
      ASSERT_EQ(FGeocaching->Rows().Count(), 2);
    }
    if (!FGps->isVisible()) form.MGpsClick();
    if (!FGeocaching->isVisible()) form.MGeocachingClick();
    if (!FPravitko->isVisible()) form.MPravitkoClick();
    ASSERT_TRUE(FGps->isVisible());
    ASSERT_TRUE(FGeocaching->isVisible());
    ASSERT_TRUE(FPravitko->isVisible());
  }

  // Each window draws the map as a user's click makes it: a track row, a cache row, the ruler's
  // "remove all" during a measurement. They see the main window's objects of now.
  void DrawFromEachWindow(TForm1& form, const char* what) {
    SCOPED_TRACE(what);
    ShowWindows(form);
    for (int row : {0, 1}) {
      // The selection is emptied before each row is chosen, so the row chosen in the previous
      // pass, or left over from an earlier call, is not still selected.
      FGps->LVTracks->List().ClearSelection();
      FGps->LVTracks->List().SetItemIndex(row);
      FGeocaching->Rows().ClearSelection();
      FGeocaching->Rows().SetItemIndex(row);
    }
    // The button is pressed with a measurement marked as running, so no points have to be clicked
    // on the map first.
    FPravitko->Active = true;
    FPravitko->BOdstranitVseClick();
    // The form's pointers are read here, after the drawing, and not kept from before a
    // replacement. If the form has no route now, the windows must hold null too.
    EXPECT_EQ(FGps->DrawnRoute(), form.Route.get());
    EXPECT_EQ(FGps->Map, form.MapView.get());
    EXPECT_EQ(FGps->Region, form.WorkingMap.get());
    EXPECT_EQ(FGps->Catalogue, form.Catalogue.get());
    EXPECT_EQ(FGeocaching->DrawnRoute(), form.Route.get());
    EXPECT_EQ(FGeocaching->Map, form.MapView.get());
    EXPECT_EQ(FGeocaching->Region, form.WorkingMap.get());
    EXPECT_EQ(FGeocaching->Catalogue, form.Catalogue.get());
    EXPECT_EQ(FPravitko->DrawnRoute(), form.Route.get());
    EXPECT_EQ(FPravitko->Map, form.MapView.get());
  }

  // A place in the middle of the route's first way splits it; then the split is undone.
  void SplitAndUndo(TForm1& form) {
    if (!form.EditingEnabled()) form.MRezimUpravClick();
    ASSERT_TRUE(form.EditingEnabled());
    THrana* way = form.Route->Ways->First();
    TOblast& map = *form.WorkingMap;
    // The middle point of the way's shape: with 5 points the index is 2. When Item gives null, the
    // point halfway between the end places is used instead, so longitudes 14.0 and 14.2 give 14.1.
    const TBod* middle = way->Shape->Item(way->Shape->Count() / 2);
    const double longitude = middle != nullptr ? middle->x : (way->Place1->Longitude + way->Place2->Longitude) / 2;
    const double latitude = middle != nullptr ? middle->y : (way->Place1->Latitude + way->Place2->Latitude) / 2;
    // One above the highest ID, so the new place cannot share an ID with a place of the map.
    TUzel* divider = AddTestPlace(map, map.Places->MaxId() + 1, "P\xF9lka", longitude, latitude);
    // The split command is given exactly one place and one way; whatever earlier mouse work left
    // in the two lists is cleared first.
    form.PlacesUnderCursor->Clear();
    form.PlacesUnderCursor->Add(divider);
    form.WaysUnderCursor->Clear();
    form.WaysUnderCursor->Add(way);
    Answer<TFRozdeleni>(true);
    const int ways = map.Ways->Count();
    form.PopUpMapaRozdelHranuClick(0);
    ASSERT_EQ(map.Ways->Count(), ways + 1);
    // Taken after the split, so the undo has to bring the journal position below it.
    const int position = map.JournalPosition;
    form.MZpetClick();
    EXPECT_LT(map.JournalPosition, position);
  }
};

// The replacements run one after another on the same form, so each starts from what the one before
// left behind.
TEST_F(ToolWindows, TheyDrawTheCurrentRouteAndMapsAfterEachReplacement) {
  const struct {
    const char* what;
    std::function<void(TForm1&)> replace;
  } replacements[] = {
      {"new route", [](TForm1& form) { form.MNovaTrasaClick(); }},
      {"route opened",
       [this](TForm1& form) {
         const AnsiString file = dir_ / "ulozena.t";
         ASSERT_TRUE(form.WorkingMap->SaveRouteFile(file, *form.Route));
         form.OpenRouteFile(file, false);
         ASSERT_NE(form.Route, nullptr);
       }},
      {"route closed", [](TForm1& form) { form.MUzavritTrasuClick(); }},
      {"map opened again", [this](TForm1&) { OpenMaps({SampleRegionNumber}); }},
      {"language and route settings changed",
       [this](TForm1& form) {
         // The flags are raised just for this ApplySettings call and lowered again, so the later
         // replacements do not run with them set.
         preferences.LanguageChanged = true;
         preferences.RouteSettingsChanged = true;
         form.ApplySettings();
         preferences.LanguageChanged = false;
         preferences.RouteSettingsChanged = false;
       }},
      {"split undone", [this](TForm1& form) { SplitAndUndo(form); }},
  };
  TForm1& form = Shown();
  for (const auto& replacement : replacements) {
    SCOPED_TRACE(replacement.what);
    // An earlier replacement may have left the form without a route, and the next one needs one to
    // replace.
    if (form.Route == nullptr) PlanShortRoute(form);
    ASSERT_NE(form.Route, nullptr);
    // Drawing beforehand makes the windows take the present objects; only then can the second
    // drawing show that they let go of them.
    DrawFromEachWindow(form, "before");
    form.RouteModified = false;
    replacement.replace(form);
    DrawFromEachWindow(form, replacement.what);
  }
}

TEST_F(ToolWindows, TheyFollowAMapJoinedAndDetached) {
  InstallSeamMaps();
  OpenMaps({105});
  TForm1& form = Window();
  form.resize(1280, 800);
  form.show();
  QApplication::processEvents();
  ASSERT_NE(form.WorkingMap, nullptr);
  PlanShortRoute(form);
  DrawFromEachWindow(form, "map 105");
  form.MPripojOblastClick(106);
  ASSERT_EQ(form.Catalogue->OpenHeaders->Count(), 2);
  DrawFromEachWindow(form, "map 106 joined");
  // Joining may have left no route; one is planned so that the detaching also happens with a route
  // present.
  if (form.Route == nullptr) PlanShortRoute(form);
  form.RouteModified = false;
  form.MOdpojOblastClick(106);
  ASSERT_EQ(form.Catalogue->OpenHeaders->Count(), 1);
  DrawFromEachWindow(form, "map 106 detached");
}

}  // namespace

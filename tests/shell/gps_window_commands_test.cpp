// The GPS records window from the main window: its commands, the command-line and diary
// files, following the map view, the clicks on GPS records of the map, and the main window's
// close waiting for a load.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QToolButton>
#include <iostream>
#include <string>
#include <vector>

#include "gps/ui/gps_window.h"
#include "mapview/map_view.h"
#include "platform/files/path_names.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/numbers.h"
#include "platform/ui/qt_list_view.h"
#include "model/constants.h"
#include "regions/catalogue.h"
#include "shell/command_line.h"
#include "platform/thread/worker_threads.h"
#include "tests/gps/gps_test_files.h"
#include "tests/gps/held_elevation_lookup.h"
#include "tests/shell/planning_fixture.h"
#include "tools/region_generator.h"

namespace {

// Runs the main window and the GPS window FGps through their own handlers, on GPX text that the
// tests build with Gpx and Point and write to scratch files. The answer to a file dialog is queued
// before the command that opens it, then WaitForLoad lets the loading worker finish before the
// lists are read. Positions for the click test come from pixels of the shown map, so they hold
// only in the view they were taken in. FGps is a global that the fixture creates and deletes
// around each test.
std::string Gpx(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"t\">" + body + "</gpx>\n";
}

// A point on the sample region, whose box the window zooms to.
constexpr double OnMapLon = 15.69;
constexpr double OnMapLat = 49.6;

// The element is left open after its elevation, so the caller can add a name or a time and must
// append the closing tag that matches the given one. Because the elevation is filled in, a test
// that needs a point without one writes its element by hand.
std::string Point(const char* tag, double lon, double lat) {
  return "<" + std::string(tag) + " lat=\"" + FloatToStr(lat) + "\" lon=\"" + FloatToStr(lon) + "\"><ele>500</ele>";
}

class GpsCommands : public PlanningTest {
 protected:
  // FGps has to exist before the main window is shown, because a start with a navigation file on
  // the command line already loads into it.
  void SetUp() override {
    PlanningTest::SetUp();
    FGps = new TFGps;
  }
  // The load is waited for first, so no worker is still running when the windows go. FGps is
  // deleted after the base teardown and set to null, so nothing later finds a dangling pointer.
  void TearDown() override {
    WaitForLoad();
    PlanningTest::TearDown();
    delete FGps;
    FGps = nullptr;
  }
  void WaitForLoad() {
    QElapsedTimer timer;
    timer.start();
    // Both conditions count: the window's own flag and any worker still registered. After 20
    // seconds the loop gives up without a failure of its own, so a stuck load shows up in the
    // expectations that follow.
    while ((FGps->Loading || TRunningWorker::Count() > 0) && timer.elapsed() < 20000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  // A pixel of the map picture, on the map, with no place, way or line object within a click's
  // reach.
  QPoint FreePixel(int from) {
    // Scans row by row on a 13 pixel grid, one more than the 12 pixel reach it tests. The argument
    // shifts the start, so 0, 120 and 240 begin at 60, 180 and 300; these differ by no multiple of
    // 13, hence the three grids share no pixel. When nothing is free the failure is recorded and
    // the null point is returned.
    const TMapa& map = *Window().MapView;
    for (int y = 60 + from; y < 700; y += 13)
      for (int x = 60 + from; x < 800; x += 13)
        if (map.IsInsideRegion(x, y) && map.PlaceAt(x, y, 12, true, true, false) == nullptr &&
            map.WayAt(x, y, 12) == nullptr && map.ObjectAt(x, y, 12) == nullptr)
          return {x, y};
    ADD_FAILURE() << "no free pixel";
    return {};
  }
  // Valid for the current view only: after a zoom the same pixel stands for another position.
  std::pair<double, double> Geo(QPoint pixel) {
    double lon = 0, lat = 0;
    Window().MapView->PixelToGeo(pixel.x(), pixel.y(), lon, lat);
    return {lon, lat};
  }
  // The click timer's handler is called directly after the release, so the click is acted on at
  // once and the test does not depend on the timer's interval.
  void ClickAt(QPoint at) {
    TForm1& form = Window();
    Move(form.PBMapa, at);
    Press(form.PBMapa, at);
    Release(form.PBMapa, at);
    form.TMapaClickTimer();
  }
  QString TabText(int tab) { return FGps->PCGpx->tabText(tab); }
};

TEST_F(GpsCommands, TheCommandAsksForFilesOnlyWhileTheWindowIsEmpty) {
  TForm1& form = Shown();
  ASSERT_TRUE(form.MGps->isEnabled());
  // Queued before the command, since the dialog opens and returns inside the click handler.
  CancelFile();
  form.MGpsClick();
  EXPECT_TRUE(FGps->isVisible());  // it stays open when the dialog is cancelled
  EXPECT_TRUE(form.MGps->isChecked());
  EXPECT_FALSE(form.BGps->isEnabled());
  EXPECT_EQ(FGps->Map, form.MapView.get());
  // The command is a toggle: the window is visible now, so this click hides it, and the menu mark
  // and the button follow.
  form.MGpsClick();
  EXPECT_FALSE(FGps->isVisible());
  EXPECT_FALSE(form.MGps->isChecked());
  EXPECT_TRUE(form.BGps->isEnabled());

  AnswerFile(WriteTestFile("a.gpx", Gpx(Point("wpt", OnMapLon, OnMapLat) + "<name>A</name></wpt>")));
  form.GPSsouboru1Click();
  WaitForLoad();
  EXPECT_TRUE(FGps->isVisible());
  EXPECT_EQ(FGps->LVWpts->List().Count(), 1);
  // Hides the window that the load left open; the next click shows it again.
  form.MGpsClick();
  form.MGpsClick();  // with a listed waypoint no dialog is shown
  EXPECT_TRUE(FGps->isVisible());
  // The cancelled open command is tried from both states, first visible and then hidden, and each
  // time the window must end as it was before.
  CancelFile();
  form.GPSsouboru1Click();  // shown already: stays
  EXPECT_TRUE(FGps->isVisible());
  FGps->close();
  CancelFile();
  form.GPSsouboru1Click();  // hidden before: closed again
  EXPECT_FALSE(FGps->isVisible());
}

TEST_F(GpsCommands, ANavigationFileOnTheCommandLineOpensTheWindowThenTheMaps) {
  const AnsiString path = WriteTestFile(
      "track.gpx", Gpx("<trk><name>Hřeben</name><trkseg>" + Point("trkpt", OnMapLon, OnMapLat) + "</trkpt>" +
                       Point("trkpt", OnMapLon + 0.01, OnMapLat) + "</trkpt></trkseg></trk>"));
  // Set before Shown, because the window's start is what reads the command line.
  SetCommandLine({"snehostopy", path});
  TForm1& form = Shown();
  WaitForLoad();
  EXPECT_TRUE(FGps->isVisible());
  ASSERT_EQ(FGps->LVTracks->List().Count(), 1);
  EXPECT_EQ(TabText(0), "Stopy (1)");
  // The loaded track is also in the catalogue that the main window holds, not just a row of the
  // list.
  EXPECT_EQ(form.Catalogue->Tracks->Count(), 1);
  EXPECT_NE(form.WorkingMap, nullptr);  // the start went on to open the map
  EXPECT_EQ(FGps->Map, form.MapView.get());
}

TEST_F(GpsCommands, AMissingFileOnTheCommandLineLeavesTheWindowClosed) {
  // The file is never written, so the path is well formed but leads nowhere; the start must still
  // go on to open the map.
  SetCommandLine({"snehostopy", PrivateTempFolder() + "chybi.PLT"});
  TForm1& form = Shown();
  EXPECT_FALSE(FGps->isVisible());
  EXPECT_FALSE(form.MGps->isChecked());
  EXPECT_NE(form.WorkingMap, nullptr);
}

TEST_F(GpsCommands, ClicksOnAWaypointOrATrackSelectTheirRows) {
  TForm1& form = Shown();
  // The pixels are chosen first and turned into positions, so the records of the file land exactly
  // under the later clicks.
  const QPoint wpt = FreePixel(0);
  const QPoint trk = FreePixel(120);
  const auto [wlon, wlat] = Geo(wpt);
  const auto [tlon, tlat] = Geo(trk);
  // The track's second point lies 4 pixels to the right of the first, so a click on the first
  // falls on the track.
  const auto [tlon2, tlat2] = Geo(trk + QPoint(4, 0));
  // A second waypoint on the map, away from the first.
  const auto [vlon, vlat] = Geo(FreePixel(240));
  SetCommandLine({});
  // With V listed too, the caption W checked below proves that the clicked waypoint's row was
  // found and not merely the only one there.
  AnswerFile(WriteTestFile("obe.gpx", Gpx(Point("wpt", wlon, wlat) + "<name>W</name></wpt>" +
                                          Point("wpt", vlon, vlat) + "<name>V</name></wpt>" +
                                          "<trk><name>T</name><trkseg>" + Point("trkpt", tlon, tlat) + "</trkpt>" +
                                          Point("trkpt", tlon2, tlat2) + "</trkpt></trkseg></trk>")));
  form.GPSsouboru1Click();
  WaitForLoad();
  // Closed so that the click on the waypoint has to bring the window back.
  FGps->close();
  // The selection zoomed to the track; back to the view the pixels were taken in.
  form.MapView->ZoomToRegion();
  form.RedrawMap(true);
  // The load left the track selected; without clearing it the later count of one could come from
  // the load and not from the click.
  FGps->LVTracks->List().ClearSelection();

  ClickAt(wpt);
  EXPECT_TRUE(FGps->isVisible());
  EXPECT_EQ(FGps->ActiveTab(), GpsWaypointsTab);
  ASSERT_EQ(FGps->LVWpts->List().SelCount(), 1);
  EXPECT_EQ(FGps->LVWpts->List().Selected()->Caption, "W");

  // The view is reset again before the second click, since the track's pixel means its position
  // only in that view.
  form.MapView->ZoomToRegion();
  form.RedrawMap(true);
  ClickAt(trk);
  EXPECT_EQ(FGps->ActiveTab(), GpsTracksTab);
  ASSERT_EQ(FGps->LVTracks->List().SelCount(), 1);
  EXPECT_EQ(FGps->LVTracks->List().Selected()->Caption, "T");
}

TEST_F(GpsCommands, ClosingTheMapClosesTheWindowAndARebuildHandsItTheNewView) {
  TForm1& form = Shown();
  CancelFile();
  form.MGpsClick();
  ASSERT_TRUE(FGps->isVisible());
  OpenMaps({SampleRegionNumber});
  // The map view and the region belong to the main window and are replaced on opening maps, so the
  // GPS window must be handed the new pointers each time and null on closing.
  EXPECT_EQ(FGps->Map, form.MapView.get());
  EXPECT_EQ(FGps->Region, form.WorkingMap.get());
  form.CloseMap();
  EXPECT_EQ(FGps->Map, nullptr);
  EXPECT_FALSE(FGps->isVisible());
  EXPECT_FALSE(form.MGps->isEnabled());
}

TEST_F(GpsCommands, TheMainWindowClosesOnlyOnceALoadHasEnded) {
  TForm1& form = Shown();
  THeldElevationLookup held;
  // The held lookup stops the load at its request for an elevation, which keeps it running for as
  // long as the test wants.
  FGps->ElevationLookup = &held;
  // Written without an elevation, unlike the points from Point, so the load has to ask the lookup.
  AnswerFile(WriteTestFile("bez.gpx", Gpx("<wpt lat=\"49.6\" lon=\"15.69\"><name>A</name></wpt>")));
  form.GPSsouboru1Click();
  // Only from here is the load certain to be under way; closing earlier could come before it.
  held.WaitUntilAsked();
  EXPECT_FALSE(FGps->close());
  // Refused now but remembered: after the release the main window goes away with no second call to
  // close.
  EXPECT_FALSE(form.close());
  EXPECT_TRUE(form.isVisible());
  held.Release();
  WaitForLoad();
  // One more round of events, for a close that was posted as the load ended.
  QCoreApplication::processEvents();
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(FGps->isVisible());
}

TEST_F(GpsCommands, TheWindowsSortOrderFolderAndGeometryGoIntoItsSection) {
  TForm1& form = Shown();
  // Adds the GPS window's save steps to the main window's list, which SaveFormSettings then runs.
  FGps->RegisterStateSteps(form.StateSteps);
  FGps->LVTracks->List().ColumnClick(1);
  FGps->OpenFolder = "/data/gps/";
  FGps->resize(500, 300);
  FGps->LVWpts->List().SetColumnWidth(3, 120);
  form.SaveFormSettings();
  const TRegIniFile store(RegistryKeyPath);
  EXPECT_EQ(store.ReadInteger("FGps", "TracksRaditSloupec", -1), 1);
  EXPECT_TRUE(store.ReadBool("FGps", "TracksRaditVzestupne", false));
  EXPECT_EQ(store.ReadString("FGps", "AdresarOtevreni", ""), "/data/gps/");
  // Sizes are stored as at 96 pixels per inch with integer division: a width of 500 is kept as 500
  // at 96 and as 333 at 144. The default of -1 tells a missing key from a stored value.
  EXPECT_EQ(store.ReadInteger("FGps", "Sirka", -1), 500 * 96 / FGps->MonitorPpi);
  EXPECT_EQ(store.ReadInteger("FGps", "LVWpts3", -1), 120 * 96 / FGps->MonitorPpi);
  EXPECT_GT(store.ReadInteger("FGps", "LVTracks4", -1), 0);
  // Taken out by section name, so that a later save no longer runs steps that use FGps.
  form.StateSteps.Unregister("FGps");
}

// Shots of the three tabs and of the main window drawing the loaded tracks and waypoints,
// saved as PNGs beside the test program.
TEST_F(GpsCommands, ScreenshotsOfTheTabsAndOfTheMapWithTracks) {
  TForm1& form = Shown();
  const std::vector<TUzel*> places = DrawnPlaces(9);
  std::string body;
  // Each track takes three places in a row: with nine places i is 0, 3 and 6, which gives Stopa 1
  // to 3, the three tracks expected below.
  for (size_t i = 0; i + 2 < places.size(); i += 3) {
    body += "<trk><name>Stopa " + std::to_string(i / 3 + 1) + "</name><trkseg>";
    for (size_t j = i; j < i + 3; ++j)
      body += Point("trkpt", places[j]->Longitude, places[j]->Latitude) + "<time>2024-01-1" + std::to_string(j % 10) +
              "T09:30:00Z</time></trkpt>";
    body += "</trkseg></trk>";
  }
  body += "<rte><name>Trasa</name>" + Point("rtept", places[0]->Longitude, places[0]->Latitude) + "</rtept>" +
          Point("rtept", places[8]->Longitude, places[8]->Latitude) + "</rtept></rte>";
  // Every second place gets a waypoint, so j is 1, 3, 5 and 7; the small shift east keeps its mark
  // off the place itself.
  for (size_t j = 1; j < places.size(); j += 2)
    body += Point("wpt", places[j]->Longitude + 0.002, places[j]->Latitude) + "<name>Bod " + std::to_string(j) +
            "</name></wpt>";
  AnswerFile(WriteTestFile("vylet.gpx", Gpx(body)));
  form.GPSsouboru1Click();
  WaitForLoad();
  ASSERT_EQ(FGps->LVTracks->List().Count(), 3);
  FGps->resize(560, 260);
  const char* names[] = {"gps_window_tracks.png", "gps_window_routes.png", "gps_window_waypoints.png"};
  // The names stand in the order of the tab indexes, since the index picks both the tab and the
  // file.
  for (int tab = 0; tab < 3; ++tab) {
    FGps->SetActiveTab(tab);
    QApplication::processEvents();
    const QImage shot = FGps->grab().toImage();
    EXPECT_TRUE(shot.save(QDir::current().absoluteFilePath(names[tab]), "PNG"));
    std::cout << "Screenshot: " << QDir::current().absoluteFilePath(names[tab]).toStdString() << std::endl;
  }
  FGps->close();
  // Goes back to the whole map, because the load had zoomed the view to its selection.
  form.BCelaMapaClick();
  QApplication::processEvents();
  const QImage main = form.grab().toImage();
  EXPECT_TRUE(main.save(QDir::current().absoluteFilePath("main_window_gps_tracks.png"), "PNG"));
  // Saving a picture succeeds even for an empty map, so the view's own lists must show that
  // records were drawn.
  EXPECT_FALSE(form.MapView->ScreenTracks.empty());
  EXPECT_FALSE(form.MapView->ScreenWaypoints.empty());
}

}  // namespace

// The GPS records window driven headless: loads through its thread, the lists and tabs it
// fills, the map drawn for a selected row, deleting, "&Nové", sorting, a load during a load,
// faulty files and the saved state.

#include "gps/ui/gps_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "language/message_texts.h"
#include "mapview/map_view.h"
#include "model/ui/message_box.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/graphics/recording_canvas.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/thread/worker_threads.h"
#include "platform/ui/modal.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/form_state_steps.h"
#include "regions/catalogue.h"
#include "tests/gps/gps_list_rows.h"
#include "tests/gps/gps_test_files.h"
#include "tests/gps/held_elevation_lookup.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/support/region_builder.h"

namespace {

// Puts the given elements into one gpx root. The body may hold tracks, routes and waypoints
// together, or be cut or malformed on purpose.
std::string Gpx(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"t\">" + body + "</gpx>\n";
}

// The name is a whole name element, or empty for a track without one. Every point carries a
// height, so the reader need not ask the elevation lookup. Latitudes run 49.01, 49.02 and so on.
// The tenth point is written 49.010, which equals the first but still counts as a point.
std::string Track(const char* name, int points, const char* time = "2024-01-10T08:00:00Z") {
  std::string text = "<trk>" + std::string(name) + "<trkseg>";
  for (int i = 0; i < points; ++i)
    text += "<trkpt lat=\"49.0" + std::to_string(i + 1) + "\" lon=\"16.1\"><ele>500</ele><time>" + time + "</time></trkpt>";
  return text + "</trkseg></trk>";
}

// As in Track, the name is a complete element or empty. The height is always written, so the
// lookup is not needed.
std::string Waypoint(const char* name, const char* ele, const char* lat = "49.05") {
  return "<wpt lat=\"" + std::string(lat) + "\" lon=\"16.1\"><ele>" + ele + "</ele>" + name + "</wpt>";
}

// Runs the real window with its loading thread. The end of a load is taken over in the event loop,
// so a test must process events through WaitForLoad before it looks at the lists.
class GpsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The two places are opposite corners of the map: 16.0 to 16.2 east and 49.0 to 49.1 north.
    // The points made by Track and Waypoint lie inside unless a test says otherwise.
    AddTestPlace(region, 1, "A", 16.0, 49.0);
    AddTestPlace(region, 2, "B", 16.2, 49.1);
    region.LinkReferences(nullptr, 0);
    view.Attach(&region, &catalogue, &canvas, nullptr, 0, 0, 800, 600, 10, 1.0, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr);
    // Zooming needs the region and the 800 by 600 size given to Attach, so it comes after it.
    view.ZoomToRegion();
    // Without this the action would ignore the mark the window sets on it when it opens.
    menuItem.setCheckable(true);
    form.ElevationLookup = &lookup;
    // The window lets its selection go after drawing, so it is noted during the drawing. Each
    // drawing adds one entry to both lists, null where nothing of that kind is highlighted.
    form.OnMapDrawn = [this] {
      drawnTracks.push_back(view.SelectedTrack);
      drawnWaypoints.push_back(view.SelectedWaypoint);
    };
    form.Open(&region, &view, &catalogue, nullptr, &menuItem, &toolButton, nullptr, nullptr, &progress, nullptr,
              nullptr);
    FZprava = &box;
  }
  // The thread must end first, while the form, the lookup and the message box it may lead to still
  // exist.
  void TearDown() override {
    WaitForLoad();
    FZprava = nullptr;
  }

  // Waits for the loading thread's end to be taken over.
  void WaitForLoad() {
    // Both conditions count: Loading is the window's own flag, and the worker count covers a
    // thread still finishing. After 20 seconds the loop gives up without a failure of its own, and
    // the checks that follow have to show it.
    QElapsedTimer timer;
    timer.start();
    while ((form.Loading || TRunningWorker::Count() > 0) && timer.elapsed() < 20000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  // The files chosen in the open dialog, loaded to the end; the dialog's filters kept.
  bool LoadChosen(const std::vector<AnsiString>& paths) {
    // The hook must outlive WaitForLoad, as the message about faulty files appears only when the
    // load ends.
    TModalHookScope hook([&](QDialog& shown) {
      if (auto* open = dynamic_cast<QFileDialog*>(&shown)) {
        filters = open->nameFilters();
        title = open->windowTitle();
        open->setDirectory(ToQString(ExtractFilePath(paths[0])));
        QStringList names;
        for (const AnsiString& p : paths) names << ToQString(ExtractFileName(p));
        // One name goes in plain. Several are joined in quotes, which the dialog splits again into
        // separate files.
        open->selectFile(names.size() == 1 ? names[0] : "\"" + names.join("\" \"") + "\"");
        static_cast<QDialog*>(open)->accept();
      } else if (auto* message = dynamic_cast<TFZprava*>(&shown)) {
        messages.push_back(FromQString(message->LText->text()));
        message->accept();
      }
    });
    // The result says only that a load was started, not that anything was read from the files.
    const bool started = form.LoadFiles("");
    WaitForLoad();
    return started;
  }
  // Wraps the body into a GPX file and loads it through the open dialog, so the dialog's path is
  // used here too.
  bool Load(const std::string& name, const std::string& body) {
    return LoadChosen({WriteTestFile(name, Gpx(body))});
  }
  TListView& Tracks() { return form.LVTracks->List(); }
  TListView& Routes() { return form.LVRoutes->List(); }
  TListView& Waypoints() { return form.LVWpts->List(); }
  QString TabText(int tab) { return form.PCGpx->tabText(tab); }

  TOblast region;
  TStat catalogue;
  TRecordingCanvas canvas;
  TMapa view;
  QAction menuItem;
  QToolButton toolButton;
  TProgressBar progress;
  TFakeElevationLookup lookup;
  TFZprava box;
  // Declared after the region, the catalogue, the view and the lookup it works with, so it is
  // destroyed before them.
  TFGps form;
  std::vector<const TTrack*> drawnTracks;
  std::vector<const TWpt*> drawnWaypoints;
  std::vector<AnsiString> messages;
  QStringList filters;
  QString title;
};

TEST_F(GpsWindow, TwoFilesFillBothListsAndTheActiveTabKeepsItsFirstNewRow) {
  EXPECT_TRUE(menuItem.isChecked());
  EXPECT_FALSE(toolButton.isEnabled());
  // One older track is loaded first, so the new one lands at row 1 and a selection of row 0 would
  // be noticed.
  ASSERT_TRUE(Load("stara.gpx", Track("<name>Stará</name>", 2)));
  const AnsiString tracks = WriteTestFile("stopy.gpx", Gpx(Track("<name>Nová</name>", 3)));
  const AnsiString points = WriteTestFile("body.gpx", Gpx(Waypoint("<name>Chata</name>", "500")));
  // Forgets the drawing of the first load, so the count below belongs to the second one.
  drawnTracks.clear();
  ASSERT_TRUE(LoadChosen({tracks, points}));
  EXPECT_EQ(title, "Import GPS");
  EXPECT_EQ(filters.size(), 4);
  // The tracks tab was active and got a new row, so it stays, although the waypoints were filled
  // too.
  EXPECT_EQ(form.ActiveTab(), GpsTracksTab);
  ASSERT_EQ(Tracks().Count(), 2);
  EXPECT_EQ(Tracks().ItemIndex(), 1);
  EXPECT_EQ(Tracks().SelCount(), 1);
  EXPECT_EQ(Waypoints().Count(), 1);
  // A tab shows its count in brackets only when its list has rows.
  EXPECT_EQ(TabText(0), "Stopy (2)");
  EXPECT_EQ(TabText(1), "Trasy");
  EXPECT_EQ(TabText(2), "Body (1)");
  EXPECT_EQ(form.OpenFolder, ExtractFilePath(tracks));
  EXPECT_EQ(catalogue.Tracks->Count(), 2);
  EXPECT_EQ(catalogue.Waypoints->Count(), 1);
  EXPECT_TRUE(form.BNovy->isEnabled());
  EXPECT_TRUE(form.BOdstranit->isEnabled());
  EXPECT_TRUE(form.BDetail->isEnabled());
  EXPECT_EQ(progress.Position(), 0);
  // The selection drew the map once with the new track highlighted, then let it go.
  ASSERT_EQ(drawnTracks.size(), 1u);
  // The highlighted track is the very object the new row points at.
  EXPECT_EQ(drawnTracks[0], Tracks().Item(1)->Data);
  EXPECT_EQ(view.SelectedTrack, nullptr);
  EXPECT_FALSE(canvas.Calls().empty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(GpsWindow, WaypointsOnlySwitchToTheirTabAndZoomToTheFirstNewOne) {
  ASSERT_TRUE(Load("body.gpx", Waypoint("<name>A</name>", "0") + Waypoint("", "245.5") + Waypoint("", "-0.5")));
  // The active tracks tab got nothing from this file, so the window moves to the tab that did.
  EXPECT_EQ(form.ActiveTab(), GpsWaypointsTab);
  EXPECT_EQ(Waypoints().ItemIndex(), 0);
  EXPECT_FALSE(form.BDetail->isEnabled());  // no track window for a waypoint
  ASSERT_EQ(drawnWaypoints.size(), 1u);
  EXPECT_EQ(drawnWaypoints[0], Waypoints().Item(0)->Data);
  EXPECT_EQ(view.SelectedWaypoint, nullptr);
  EXPECT_EQ(Captions(Waypoints()), (std::vector<AnsiString>{"A", "(bod)", "(bod)"}));
  const std::vector<AnsiString> heights{Waypoints().Item(0)->SubItems[0], Waypoints().Item(1)->SubItems[0],
                                        Waypoints().Item(2)->SubItems[0]};
  // A height of 0 is shown as empty. Halves round away from zero: 245.5 gives 246 and -0.5 gives
  // -1.
  EXPECT_EQ(heights, (std::vector<AnsiString>{"", "246", "-1"}));
}

TEST_F(GpsWindow, UnnamedTracksAndRoutesAndTheRouteTab) {
  ASSERT_TRUE(Load("trasy.gpx", "<rte><rtept lat=\"49.01\" lon=\"16.1\"/><rtept lat=\"49.02\" lon=\"16.1\"/></rte>"));
  EXPECT_EQ(form.ActiveTab(), GpsRoutesTab);
  EXPECT_EQ(Captions(Routes()), (std::vector<AnsiString>{"(trasa)"}));
  const AnsiString path = WriteTestFile("stopa.gpx", Gpx(Track("", 2)));
  ASSERT_TRUE(LoadChosen({path}));
  // The routes tab was active, so this is a switch back to the tab that got the new row.
  EXPECT_EQ(form.ActiveTab(), GpsTracksTab);
  EXPECT_EQ(Captions(Tracks()), (std::vector<AnsiString>{"(stopa)"}));
  // The cells are the point count, the date without leading zeros, a third cell and the file name.
  // The third is taken from the row itself, so its content is not checked here.
  EXPECT_EQ(Tracks().Item(0)->SubItems.Text(), "2\r\n10.1.2024\r\n" + Tracks().Item(0)->SubItems[2] + "\r\n" + ExtractFileName(path) + "\r\n");
}

TEST_F(GpsWindow, ARecordOffTheMapLeavesTheViewAndSaysSoWhileOneOnItIsZoomedTo) {
  struct TCase {
    const char* Name;
    std::string Body;
    int Tab;
    // True where no part of the record touches the map, so the view must stay and a message must
    // appear.
    bool Outside;
  };
  // The map's box runs from 16.0 to 16.2 east and from 49.0 to 49.1 north.
  const TCase cases[] = {
      {"track far west",
       "<trk><trkseg><trkpt lat=\"50.01\" lon=\"14.1\"/><trkpt lat=\"50.02\" lon=\"14.2\"/></trkseg></trk>",
       GpsTracksTab, true},
      {"route north", "<rte><rtept lat=\"49.5\" lon=\"16.1\"/><rtept lat=\"49.6\" lon=\"16.1\"/></rte>",
       GpsRoutesTab, true},
      {"waypoint south", "<wpt lat=\"48.5\" lon=\"16.1\"><name>Jih</name></wpt>", GpsWaypointsTab, true},
      {"track half on the map",
       "<trk><trkseg><trkpt lat=\"49.05\" lon=\"16.1\"/><trkpt lat=\"49.12\" lon=\"16.15\"/></trkseg></trk>",
       GpsTracksTab, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // An earlier case may have moved the view, so each starts from the whole region and its
    // position and scale are noted afresh.
    view.ZoomToRegion();
    const double lon = view.ViewLon, lat = view.ViewLat, scale = view.ScaleX;
    messages.clear();
    drawnTracks.clear();
    drawnWaypoints.clear();
    ASSERT_TRUE(Load("mimo.gpx", c.Body));
    // Earlier cases leave another tab active, and each load must still end on the tab of its own
    // record.
    EXPECT_EQ(form.ActiveTab(), c.Tab);
    // Drawn with the record highlighted either way.
    EXPECT_EQ(drawnTracks.size() + drawnWaypoints.size(), 2u);
    if (c.Outside) {
      // Compared exactly, because the view must not be moved at all.
      EXPECT_EQ(view.ViewLon, lon);
      EXPECT_EQ(view.ViewLat, lat);
      EXPECT_EQ(view.ScaleX, scale);
      ASSERT_EQ(messages.size(), 1u);
      // Tracks and routes share one text, while waypoints have their own.
      EXPECT_EQ(messages[0], form.Messages->Text(c.Tab == GpsWaypointsTab ? "BodMimoMapu" : "StopaMimoMapu"));
    } else {
      // One point at 49.05 lies on the map and the other at 49.12 beyond its northern edge. A part
      // on the map is enough for zooming in.
      EXPECT_GT(view.ScaleX, scale);
      EXPECT_TRUE(messages.empty());
    }
  }
}

TEST_F(GpsWindow, ASecondLoadDuringALoadDoesNothingAndClosingIsRefused) {
  THeldElevationLookup blocking;
  form.ElevationLookup = &blocking;
  // Without heights, so that the reader asks the lookup and waits there.
  ASSERT_TRUE(form.LoadFiles(WriteTestFile("a.gpx", Gpx("<wpt lat=\"49.05\" lon=\"16.1\"><name>A</name></wpt>"))));
  // Returns once the thread is held inside the lookup, so the checks below cannot race with a load
  // that ends early.
  blocking.WaitUntilAsked();
  EXPECT_TRUE(form.Loading);
  EXPECT_EQ(TRunningWorker::Count(), 1);
  // The result is true although nothing starts. That B was not read shows only later, when the
  // list holds just A.
  EXPECT_TRUE(form.LoadFiles(WriteTestFile("b.gpx", Gpx(Waypoint("<name>B</name>", "1")))));
  // The window refuses to close while its thread runs, so it stays visible and its menu item stays
  // checked.
  EXPECT_FALSE(form.FormCloseQuery());
  EXPECT_FALSE(form.close());
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(menuItem.isChecked());
  bool noneRuns = false;
  // The callback must wait for the thread held above, so it has not run by the next line.
  TRunningWorker::WhenNoneRuns([&] { noneRuns = true; });
  EXPECT_FALSE(noneRuns);
  // The thread must be let go before the wait, which would otherwise run out its 20 seconds.
  blocking.Release();
  WaitForLoad();
  // One more round of events, so a callback queued by the end of the worker is delivered.
  QCoreApplication::processEvents();
  EXPECT_TRUE(noneRuns);
  EXPECT_EQ(Captions(Waypoints()), (std::vector<AnsiString>{"A"}));
  EXPECT_TRUE(form.close());
  EXPECT_FALSE(menuItem.isChecked());
  EXPECT_TRUE(toolButton.isEnabled());
}

TEST_F(GpsWindow, AMissingFileOrACancelledDialogStartsNothing) {
  EXPECT_FALSE(form.LoadFiles(PrivateTempFolder() + "chybi.gpx"));
  EXPECT_FALSE(form.Loading);
  // An empty path opens the dialog, and the hook rejects it.
  TModalHookScope hook([](QDialog& shown) { shown.reject(); });
  EXPECT_FALSE(form.LoadFiles(""));
  EXPECT_FALSE(form.Loading);
}

TEST_F(GpsWindow, OtherExtensionsAreSkipped) {
  // The content is good GPX, so only the extension keeps it out. The load itself starts and ends
  // without a message.
  ASSERT_TRUE(LoadChosen({WriteTestFile("poznamky.txt", Gpx(Waypoint("<name>A</name>", "1")))}));
  EXPECT_TRUE(form.Lists().Empty());
  EXPECT_EQ(TabText(2), "Body");
  EXPECT_FALSE(form.BNovy->isEnabled());
  EXPECT_TRUE(messages.empty());
}

TEST_F(GpsWindow, FaultyFilesAreNamedOnceAndWhatCameBeforeAFaultStays) {
  const std::string whole = Gpx(Waypoint("<name>A</name>", "1") + Waypoint("<name>B</name>", "2"));
  // Cut short inside the second waypoint: the first one stays.
  const AnsiString cut = WriteTestFile("cut.gpx", whole.substr(0, whole.find("<wpt", whole.find("<wpt") + 1) + 8));
  const AnsiString good = WriteTestFile("dobry.gpx", whole);
  ASSERT_TRUE(LoadChosen({cut, good}));
  // The first A comes from the cut file, the second A and B from the whole one, so the load goes
  // on after a fault.
  EXPECT_EQ(Captions(Waypoints()), (std::vector<AnsiString>{"A", "A", "B"}));
  EXPECT_EQ(Waypoints().Item(0)->SubItems[5], ExtractFileName(cut));
  // One box serves the whole load and names just the faulty file.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(ExtractFileName(cut)), AnsiString::npos);
  EXPECT_EQ(messages[0].find(ExtractFileName(good)), AnsiString::npos);
}

TEST_F(GpsWindow, AFileThatHoldsNothingIsNamedNotShownAsRead) {
  // This is well-formed XML with no GPX record in it, which is reported like a damaged file.
  const AnsiString other = WriteTestFile("jiny.gpx", "<?xml version=\"1.0\"?><catalog><book/></catalog>");
  const AnsiString good = WriteTestFile("dobry.gpx", Gpx(Waypoint("<name>A</name>", "1")));
  ASSERT_TRUE(LoadChosen({other, good}));
  EXPECT_EQ(Captions(Waypoints()), (std::vector<AnsiString>{"A"}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(ExtractFileName(other)), AnsiString::npos);
  EXPECT_EQ(messages[0].find(ExtractFileName(good)), AnsiString::npos);
  messages.clear();
  // A later load of the good file alone says nothing, so names of faulty files do not carry over.
  ASSERT_TRUE(LoadChosen({good}));
  EXPECT_TRUE(messages.empty());
}

TEST_F(GpsWindow, DeletingAMiddleRowSelectsTheNextAndTheLastEmptiesTheList) {
  ASSERT_TRUE(Load("tri.gpx", Track("<name>a</name>", 2) + Track("<name>b</name>", 2) + Track("<name>c</name>", 2)));
  Tracks().SetItemIndex(1);
  drawnTracks.clear();
  form.BOdstranitClick();
  EXPECT_EQ(Captions(Tracks()), (std::vector<AnsiString>{"a", "c"}));
  // Row 1 is now c, which moved up into the place of b.
  EXPECT_EQ(Tracks().ItemIndex(), 1);
  EXPECT_EQ(catalogue.Tracks->Count(), 2);
  ASSERT_EQ(drawnTracks.size(), 1u);
  // The map is drawn once, already without b and with c highlighted.
  EXPECT_EQ(drawnTracks[0], catalogue.Tracks->Item(1));
  EXPECT_EQ(TabText(0), "Stopy (2)");
  Tracks().SelectRows({0, 1});
  drawnTracks.clear();
  form.BOdstranitClick();
  EXPECT_EQ(Tracks().Count(), 0);
  EXPECT_EQ(catalogue.Tracks->Count(), 0);
  EXPECT_EQ(drawnTracks, (std::vector<const TTrack*>{nullptr}));  // redrawn without the tracks
  EXPECT_EQ(TabText(0), "Stopy");
  EXPECT_FALSE(form.BNovy->isEnabled());
  EXPECT_FALSE(form.BOdstranit->isEnabled());
}

TEST_F(GpsWindow, NewRemovesWhatTheWindowListsButKeepsTheGeocaches) {
  auto* cache = new TWpt;
  // A kind other than 0 marks a geocache here. It shares the catalogue's waypoints with the
  // records of this window but is not listed in it.
  cache->CacheKind = 2;
  catalogue.Waypoints->Add(cache);
  ASSERT_TRUE(Load("vse.gpx", Track("<name>t</name>", 2) + Waypoint("<name>w</name>", "1")));
  drawnTracks.clear();
  form.BNovyClick();
  EXPECT_TRUE(form.Lists().Empty());
  EXPECT_EQ(catalogue.Tracks->Count(), 0);
  ASSERT_EQ(catalogue.Waypoints->Count(), 1);
  // The same object is still there, not a copy of it.
  EXPECT_EQ(catalogue.Waypoints->Item(0), cache);
  EXPECT_EQ(drawnTracks.size(), 1u);
  EXPECT_FALSE(form.BNovy->isEnabled());
  EXPECT_EQ(TabText(0), "Stopy");
  EXPECT_EQ(TabText(2), "Body");
}

TEST_F(GpsWindow, FirstClicksOnNameAndPointsSortDescendingAndAscending) {
  ASSERT_TRUE(Load("tri.gpx", Track("<name>b</name>", 3) + Track("<name>a</name>", 10) + Track("<name>c</name>", 2)));
  struct TCase {
    int column;
    std::vector<AnsiString> order;
  } cases[] = {{0, {"c", "b", "a"}}, {0, {"a", "b", "c"}}, {1, {"c", "b", "a"}}, {1, {"a", "b", "c"}}};
  for (const TCase& c : cases) {
    Tracks().ColumnClick(c.column);
    EXPECT_EQ(Captions(Tracks()), c.order) << c.column;
  }
}

TEST_F(GpsWindow, KeysOfTheListsSelectAllDeleteOpenAndClose) {
  ASSERT_TRUE(Load("tri.gpx", Track("<name>a</name>", 2) + Track("<name>b</name>", 2) + Track("<name>c</name>", 2)));
  // The lists act on the release of a key, so only that event is sent.
  const auto release = [this](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(form.LVTracks, &event);
  };
  release(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Tracks().SelCount(), 3);
  release(Qt::Key_Delete);
  EXPECT_EQ(Tracks().Count(), 0);
  bool asked = false;
  {
    // This hook ends with its block, so it covers just the dialog that Insert opens. A dialog of
    // another kind would leave asked false.
    TModalHookScope hook([&](QDialog& shown) {
      asked = dynamic_cast<QFileDialog*>(&shown) != nullptr;
      shown.reject();
    });
    release(Qt::Key_Insert);
  }
  EXPECT_TRUE(asked);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Escape is sent as a press to a button and still closes the whole window.
  QCoreApplication::sendEvent(form.BNacist, &escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(menuItem.isChecked());
}

TEST_F(GpsWindow, SortOrdersAndTheOpenFolderAreKeptBetweenRuns) {
  TScratchFolder scratch;
  const AnsiString ini = scratch / "stav.ini";
  {
    TFormStateSteps steps;
    form.RegisterStateSteps(steps);
    // The first click on a column other than the current one sorts ascending, as the restored
    // state shows below.
    Waypoints().ColumnClick(3);
    Routes().ColumnClick(0);
    form.OpenFolder = "/data/gps/";
    TRegIniFile store(ini);
    steps.WriteAll(store);
    // The file must be on the disk before the second store opens the same path.
    ASSERT_TRUE(store.Flush());
    // The fallbacks are the opposite of what is expected, so a key missing from the file is
    // noticed.
    EXPECT_EQ(store.ReadInteger("FGps", "WptsRaditSloupec", -1), 3);
    EXPECT_FALSE(store.ReadBool("FGps", "RoutesRaditVzestupne", true));
    EXPECT_TRUE(store.ReadBool("FGps", "TracksRaditVzestupne", false));
  }
  // A fresh window that was never opened takes the state from the file alone.
  TFGps next;
  TFormStateSteps steps;
  next.RegisterStateSteps(steps);
  steps.ReadAll(TRegIniFile(ini));
  EXPECT_EQ(next.LVWpts->List().SortColumn(), 3);
  EXPECT_FALSE(next.LVWpts->List().SortDescending());
  EXPECT_TRUE(next.LVRoutes->List().SortDescending());
  EXPECT_EQ(next.OpenFolder, "/data/gps/");
}

}  // namespace

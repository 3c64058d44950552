// The geocaching window from the main window over the sample region: its two commands and
// where the window opens, a ".loc" file at start-up, the save question at close, the window
// following the working map, a click on a cache on the map, and screenshots.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <iostream>
#include <string>

#include "gps/ui/geocaching_window.h"
#include "language/message_texts.h"
#include "mapview/map_view.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/files/folders.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"
#include "platform/ui/qt_list_view.h"
#include "regions/catalogue.h"
#include "shell/command_line.h"
#include "tests/shell/planning_fixture.h"
#include "tools/region_generator.h"

namespace {

// Fixture for tests that drive the geocaching window through the main window. It creates the
// global window that the commands show, writes small LOC files as input, and turns cache positions
// into pixels for clicks on the map.
class GeocachingCommands : public PlanningTest {
 protected:
  void SetUp() override {
    PlanningTest::SetUp();
    FGeocaching = new TFGeocaching;
  }
  // The base is torn down first, while FGeocaching still exists; the pointer is then cleared so
  // that it does not dangle into the next test.
  void TearDown() override {
    PlanningTest::TearDown();
    delete FGeocaching;
    FGeocaching = nullptr;
  }

  TListView& Rows() { return FGeocaching->Rows(); }

  // A LOC file of caches at these positions (longitude, latitude), named GC1, GC2, ...
  AnsiString LocFile(const char* name, std::initializer_list<std::pair<double, double>> positions) {
    // The pairs hold longitude first, though the file writes latitude first: {16.3, 49.5} becomes
    // lat="49.5" lon="16.3". The codes restart at GC1 with each file, so two files contain the
    // same codes.
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<loc version=\"1.0\" src=\"Groundspeak\">\n";
    int serial = 0;
    for (const auto& [lon, lat] : positions) {
      const std::string code = "GC" + std::to_string(++serial);
      text += "<waypoint><name id=\"" + code + "\"><![CDATA[Ke\xC5\xA1 " + code + "]]></name><coord lat=\"" +
              FloatToStr(lat) + "\" lon=\"" + FloatToStr(lon) + "\"/><type>Geocache</type><link>https://example.net/" +
              code + "</link></waypoint>\n";
    }
    text += "</loc>\n";
    const AnsiString path = PrivateTempFolder() + name;
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(WriteFileAtomic(path, text));
    return path;
  }
  // Positions a little north-east of places that the map shows.
  std::vector<std::pair<double, double>> BesidePlaces(int count) {
    std::vector<std::pair<double, double>> spots;
    // The offset puts each cache next to its place and not on it, so the two symbols can be told
    // apart.
    for (const TUzel* place : DrawnPlaces(count)) spots.push_back({place->Longitude + 0.003, place->Latitude + 0.002});
    return spots;
  }
  // The result holds only for the present view; after a move or zoom of the map it has to be
  // worked out again.
  QPoint PixelOfCache(const TWpt* cache) {
    int x = 0, y = 0;
    Shown().MapView->GeoToPixel(cache->Longitude, cache->Latitude, x, y);
    return {x, y};
  }
  QImage Shot(QWidget& widget, const char* name) {
    // Lets pending layout and paint events run first, so that the picture shows the finished
    // window.
    QApplication::processEvents();
    const QImage shot = widget.grab().toImage();
    // Saved in the working directory and not in the test's temporary folder, with the path printed
    // so that the picture can be found.
    const QString file = QDir::current().absoluteFilePath(name);
    EXPECT_TRUE(shot.save(file, "PNG"));
    std::cout << "Screenshot: " << file.toStdString() << std::endl;
    return shot;
  }
};

TEST_F(GeocachingCommands, TheCommandsWaitForAMapAndTheWindowOpensBelowTheToolBar) {
  {
    // A window without a map comes first, and it is dropped at the end of the block so that
    // Shown() starts with a new one.
    TForm1& bare = Window();
    EXPECT_FALSE(bare.MGeocaching->isEnabled());
    EXPECT_FALSE(bare.BGeocaching->isEnabled());
    ASSERT_NE(bare.MImport, nullptr);
    EXPECT_FALSE(bare.MImport->menuAction()->isEnabled());
    EXPECT_EQ(bare.Geocache1->parent(), bare.MImport);
    window.reset();
  }
  TForm1& form = Shown();
  EXPECT_TRUE(form.MGeocaching->isEnabled());
  EXPECT_TRUE(form.BGeocaching->isEnabled());
  EXPECT_TRUE(form.MImport->menuAction()->isEnabled());

  // On an empty list the window asks for files; cancelled, it stays open.
  CancelFile();
  form.MGeocaching->trigger();
  EXPECT_TRUE(FGeocaching->isVisible());
  EXPECT_TRUE(form.MGeocaching->isChecked());
  EXPECT_FALSE(form.BGeocaching->isEnabled());
  // The window's corner meets the lower left corner of PHorni, converted to screen coordinates
  // because a top-level window's position is given in those.
  EXPECT_EQ(FGeocaching->pos(), form.PHorni->mapToGlobal(QPoint(0, form.PHorni->height())));
  EXPECT_EQ(FGeocaching->Map, form.MapView.get());
  EXPECT_EQ(FGeocaching->Catalogue, form.Catalogue.get());
  EXPECT_EQ(FGeocaching->Region, form.WorkingMap.get());

  // The same command closes the window again, and the tool button, disabled while the window was
  // open, comes back.
  form.MGeocaching->trigger();
  EXPECT_FALSE(FGeocaching->isVisible());
  EXPECT_FALSE(form.MGeocaching->isChecked());
  EXPECT_TRUE(form.BGeocaching->isEnabled());

  // With caches listed it opens without asking.
  ASSERT_TRUE(FGeocaching->LoadFiles(LocFile("jedna.loc", {{16.3, 49.5}})));
  form.BGeocaching->click();
  EXPECT_TRUE(FGeocaching->isVisible());
}

TEST_F(GeocachingCommands, TheImportCommandClosesAWindowItOpenedWhenTheDialogIsCancelled) {
  TForm1& form = Shown();
  // The window was opened only for this import, so a cancelled dialog must close it again and
  // clear the menu's check mark.
  CancelFile();
  form.Geocache1->trigger();
  EXPECT_FALSE(FGeocaching->isVisible());
  EXPECT_FALSE(form.MGeocaching->isChecked());

  AnswerFile(LocFile("import.loc", {{16.3, 49.5}, {16.31, 49.51}}));
  form.Geocache1->trigger();
  EXPECT_TRUE(FGeocaching->isVisible());
  EXPECT_EQ(Rows().Count(), 2);
  // The caches are the catalogue's, and the map draws them.
  EXPECT_EQ(form.Catalogue->Waypoints->Count(), 2);

  // Shown already: a cancel leaves it open.
  CancelFile();
  form.Geocache1->trigger();
  EXPECT_TRUE(FGeocaching->isVisible());
  EXPECT_EQ(Rows().Count(), 2);
}

TEST_F(GeocachingCommands, ALocFileAtStartOpensOnlyTheGeocachingWindow) {
  InstallSeamMaps();
  // Neither the diary nor the open-map dialog comes up.
  preferences.ProstrediOtevreniDeniku = true;
  // The upper-case extension checks that case does not matter when the argument is recognised.
  const AnsiString path = LocFile("start.LOC", {{16.3, 49.5}});
  // The first entry stands for the program's own name; the file is the second.
  SetCommandLine({"snehostopy", path});
  TForm1& form = Window();
  form.show();
  // Calls the start-up timer's handler directly, so the test need not wait for the timer.
  form.TUvodTimer();
  EXPECT_TRUE(FGeocaching->isVisible());
  EXPECT_TRUE(form.MGeocaching->isChecked());
  EXPECT_EQ(Rows().Count(), 1);
  EXPECT_EQ(form.WorkingMap, nullptr);
  // Loading one file into an empty list leaves nothing to save.
  EXPECT_FALSE(FGeocaching->Changed);
}

TEST_F(GeocachingCommands, AMissingLocFileAtStartLeavesTheWindowClosed) {
  InstallSeamMaps();
  // This file is never written, so loading it has to fail.
  SetCommandLine({"snehostopy", PrivateTempFolder() + "chybi.loc"});
  TForm1& form = Window();
  form.show();
  form.TUvodTimer();
  EXPECT_FALSE(FGeocaching->isVisible());
  EXPECT_FALSE(form.MGeocaching->isChecked());
  // Without a map the tool button stays as the map commands are.
  EXPECT_FALSE(form.BGeocaching->isEnabled());
}

TEST_F(GeocachingCommands, ClosingAsksAboutAChangedListAfterTheMapAndRoute) {
  TForm1& form = Shown();
  // Stops the start-up timer, so that its handler cannot step in while the test closes the window.
  form.TUvod->stop();
  // One file into an empty list: nothing to ask.
  ASSERT_TRUE(FGeocaching->LoadFiles(LocFile("a.loc", {{16.3, 49.5}})));
  ASSERT_FALSE(FGeocaching->Changed);
  // A second file marks it.
  ASSERT_TRUE(FGeocaching->LoadFiles(LocFile("b.loc", {{16.31, 49.51}})));
  ASSERT_TRUE(FGeocaching->Changed);
  MarkMapModified();
  AnswerButton(1);  // the map: No
  AnswerButton(2);  // the caches: Cancel
  // Cancel at the second question keeps the main window open even though the first was already
  // answered with No.
  EXPECT_FALSE(form.close());
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1], FGeocaching->SaveQuestion);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(Rows().Count(), 2);

  // Both questions come again, since the earlier attempt saved nothing. No to the caches drops the
  // mark, so Changed is false afterwards.
  AnswerButton(1);
  AnswerButton(1);
  EXPECT_TRUE(form.close());
  EXPECT_FALSE(FGeocaching->Changed);
}

TEST_F(GeocachingCommands, ClosingWithAnUnchangedListAsksNothing) {
  TForm1& form = Shown();
  form.TUvod->stop();
  ASSERT_TRUE(FGeocaching->LoadFiles(LocFile("a.loc", {{16.3, 49.5}})));
  EXPECT_TRUE(form.close());
  EXPECT_TRUE(asked.empty());
}

TEST_F(GeocachingCommands, TheWindowFollowsTheWorkingMapAndClosesWithIt) {
  TForm1& form = Shown();
  CancelFile();
  form.MGeocachingClick();
  EXPECT_TRUE(FGeocaching->isVisible());
  // The geocaching window has to be given the view that belongs to the rebuilt map; a pointer to a
  // replaced view would dangle.
  form.BuildWorkingMap(true);
  EXPECT_EQ(FGeocaching->Map, form.MapView.get());
  EXPECT_TRUE(FGeocaching->isVisible());
  form.CloseMap();
  // The pointer is cleared along with the map, so the window keeps no reference to a view that has
  // been closed.
  EXPECT_EQ(FGeocaching->Map, nullptr);
  EXPECT_FALSE(FGeocaching->isVisible());
  EXPECT_FALSE(form.MGeocaching->isChecked());
}

TEST_F(GeocachingCommands, AClickOnACacheOnTheMapSelectsItsRow) {
  TForm1& form = Shown();
  const TUzel* place = DrawnPlaces(1).front();
  // Two caches on either side of a place; the load centres the map on the first, close
  // enough to show the second.
  ASSERT_TRUE(FGeocaching->LoadFiles(LocFile("mapa.loc", {{place->Longitude + 0.003, place->Latitude + 0.002},
                                                           {place->Longitude - 0.003, place->Latitude - 0.002}})));
  // Closes the window and clears the selection left by the load, so that what is seen below can
  // only come from the click.
  FGeocaching->close();
  Rows().ClearSelection();
  const TWpt* second = form.Catalogue->Waypoints->Item(1);
  const QPoint at = PixelOfCache(second);
  // Makes sure that no place is found at that pixel, because the click should reach the cache and
  // not a place beside it.
  ASSERT_EQ(form.MapView->PlaceAt(at.x(), at.y(), 10, true, true, false), nullptr);
  Press(form.PBMapa, at);
  Release(form.PBMapa, at);
  // The click is handled by a timer after the release; its handler is called here directly,
  // without the wait.
  form.TMapaClickTimer();
  EXPECT_TRUE(FGeocaching->isVisible());
  EXPECT_TRUE(form.MGeocaching->isChecked());
  EXPECT_EQ(Rows().SelCount(), 1);
  ASSERT_NE(Rows().Selected(), nullptr);
  // The row refers to the catalogue's own waypoint object, so comparing pointers is enough.
  EXPECT_EQ(Rows().Selected()->Data, second);
}

TEST_F(GeocachingCommands, TheWindowIsInTheLanguageFileAtItsPlaceInTheCreationOrder) {
  TForm1& form = Window();
  const AnsiString file = PrivateTempFolder() + "jazyk_geocaching.ini";
  // Queues the file name for the dialog that the language command opens.
  AnswerFile(file);
  form.MJazykClick();
  const AnsiString text = ReadFileBytes(file).value_or(std::string());
  const std::size_t section = text.find("[FGeocaching]");
  ASSERT_NE(section, AnsiString::npos);
  // Before the ruler window, made after it.
  const std::size_t ruler = text.find("[FPravitko]");
  ASSERT_NE(ruler, AnsiString::npos);
  EXPECT_LT(section, ruler);
  // The file is in Windows-1250, so the accented letters are single bytes: \x9A is š and \xF8 is
  // ř. The literal is split after \xF8 because the following "e" would be read as another
  // hexadecimal digit. The search starts at the section, so that the same key of an earlier window
  // is not taken for this one.
  for (const char* line : {"UlozitKese=Seznam ke\x9A\xED byl zm\xECn\xECn, p\xF8" "ejete si jej ulo\x9Eit?", "BNovy=&Nov\xFD",
                           "BWeb=&Info na webu", "KeseNeulozeny="})
    EXPECT_NE(text.find(line, section), AnsiString::npos) << line;
}

TEST_F(GeocachingCommands, ScreenshotsOfTheWindowAndOfTheMapWithCaches) {
  TForm1& form = Shown();
  FGeocaching->SetIcons(&form.ILItinerar);
  const auto spots = BesidePlaces(3);
  // LocFile takes an initializer list, so the three positions are named one by one.
  ASSERT_TRUE(FGeocaching->LoadFiles(LocFile("obrazky.loc", {spots[0], spots[1], spots[2]})));
  FGeocaching->Rows().Item(1)->SubItems[0] = "Pod hradem";
  // Shows the whole map, so that all three caches are in view for the second picture.
  form.BCelaMapaClick();
  form.MGeocaching->setChecked(false);
  form.MGeocachingClick();
  const QImage window = Shot(*FGeocaching, "geocaching_window.png");
  EXPECT_GT(window.width(), 300);
  FGeocaching->close();
  const QImage main = Shot(form, "main_window_geocaches.png");
  EXPECT_EQ(main.size(), QSize(1280, 800));
  // Checked after the shot, because taking it has painted the map with the three caches.
  EXPECT_EQ(form.MapView->ScreenWaypoints.size(), 3u);
}

}  // namespace

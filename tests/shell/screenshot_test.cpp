// The main window at 1280 x 800 with the sample region, as a user first sees it and with a
// planned route: saved as PNGs beside the test program and checked to show a map, and the
// route with its profile.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/encoding.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"
#include "routing/list_entries.h"
#include "shell/bitmap_view.h"
#include "tests/shell/planning_fixture.h"
#include "tests/support/list_columns.h"
#include "tools/region_generator.h"

namespace {

// Each test brings the window into a state, takes one picture of it and then measures areas of
// that picture, so anything to be seen has to be set up before the shot. Widgets are found in the
// picture by their place within the window. The checks are lower bounds on drawn pixels and
// colours and not a comparison with stored pictures, so small changes in drawing do not break
// them. The Czech dialog test differs in that it takes its picture of the dialog, from inside the
// answer to it.
class Screenshot : public PlanningTest {
 protected:
  QImage Shot(const char* name) {
    // Pending layout and paint events are handled first, otherwise the picture could show the
    // state before the last command.
    QApplication::processEvents();
    const QImage shot = window->grab().toImage();
    const QString file = QDir::current().absoluteFilePath(name);
    EXPECT_TRUE(shot.save(file, "PNG"));
    std::cout << "Screenshot: " << file.toStdString() << std::endl;
    // Besides the window's size this makes sure that one pixel of the picture is one unit of
    // widget coordinates, on which reading areas by widget rectangles depends.
    EXPECT_EQ(shot.size(), QSize(1280, 800));
    return shot;
  }

  // The part of the shot that a widget covers.
  QRect AreaOf(const QWidget* widget) const { return {widget->mapTo(window.get(), QPoint(0, 0)), widget->size()}; }

  // Pixels other than white, and the number of colours, in an area of the shot.
  static std::pair<long long, size_t> Drawn(const QImage& shot, const QRect& area) {
    std::set<QRgb> colours;
    long long drawn = 0;
    // The bottom and right of a QRect are its last row and column, hence the comparison with <=.
    // The area has to lie within the shot.
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        // The alpha byte is set to opaque, so that equal colours count once and white compares
        // equal to qRgb's white.
        const QRgb pixel = shot.pixel(x, y) | 0xFF000000u;
        colours.insert(pixel);
        if (pixel != qRgb(255, 255, 255)) ++drawn;
      }
    }
    return {drawn, colours.size()};
  }
};

TEST_F(Screenshot, TheMainWindowShowsTheSampleRegion) {
  TForm1& form = Shown();
  ASSERT_EQ(form.WorkingMap->ID, SampleRegionNumber);
  const QImage shot = Shot("main_window_sample_region.png");

  // The map picture: most of the window, and more than the background colour.
  const QRect area = AreaOf(form.IMapa);
  EXPECT_GT(area.width(), 800);
  EXPECT_GT(area.height(), 600);
  const auto [drawn, colours] = Drawn(shot, area);
  // At least one pixel in fifty must differ from white: for an area of 800 x 600 that means more
  // than 9600.
  EXPECT_GT(drawn, static_cast<long long>(area.width()) * area.height() / 50) << "hardly anything of the map was drawn";
  EXPECT_GT(colours, 50u) << "the map has too few colours to be a map";
}

TEST_F(Screenshot, TheMainWindowShowsTheSampleRegionAtAHikingScale) {
  TForm1& form = Shown();
  form.CMeritkoMapySelect(4);  // 1:20.000
  const QImage shot = Shot("main_window_hiking_scale.png");
  const QRect area = AreaOf(form.IMapa);
  const auto [drawn, colours] = Drawn(shot, area);
  EXPECT_GT(drawn, static_cast<long long>(area.width()) * area.height() / 50);
  EXPECT_GT(colours, 50u);
  // Colours alone could come from the ground, so the list of ways on the screen is checked as
  // well.
  EXPECT_FALSE(form.MapView->ScreenWays.empty());
}

TEST_F(Screenshot, TheMainWindowShowsAPlannedRoute) {
  TForm1& form = Shown();
  const std::vector<TUzel*> places = DrawnPlaces(3);
  for (TUzel* place : places) DoubleClick(form.PBMapa, PixelOf(place));
  ASSERT_NE(form.Route, nullptr);
  // Zooms to the route before the picture is taken, so that its band is there to be counted.
  form.BZoomTrasaClick();
  const QImage shot = Shot("main_window_planned_route.png");

  const QRect map = AreaOf(form.IMapa);
  const QRect profile = AreaOf(form.PProfil);
  EXPECT_GT(map.height(), 300) << "the route panel leaves the map room";
  EXPECT_GT(profile.height(), 80);
  const auto [mapDrawn, mapColours] = Drawn(shot, map);
  EXPECT_GT(mapColours, 50u);
  const TColor band = preferences.MapaBarvaTrasy;
  // Red sits in the lowest byte of the preference's colour, and qRgb gives an opaque value, which
  // is why the pixels below are made opaque before comparing.
  const QRgb route = qRgb(band & 0xFF, (band >> 8) & 0xFF, (band >> 16) & 0xFF);
  long long routePixels = 0;
  for (int y = map.top(); y <= map.bottom(); ++y) {
    for (int x = map.left(); x <= map.right(); ++x) routePixels += (shot.pixel(x, y) | 0xFF000000u) == route;
  }
  EXPECT_GT(routePixels, 500) << "the route's band is not on the map";
  const auto [profileDrawn, profileColours] = Drawn(shot, profile);
  // A quarter of the panel has to be other than white: at 900 x 100 more than 22500 pixels, which
  // axes and captions alone would hardly reach.
  EXPECT_GT(profileDrawn, static_cast<long long>(profile.width()) * profile.height() / 4) << "the profile is blank";
  EXPECT_GT(profileColours, 10u);
  EXPECT_GT(form.LVPruchoziMista->List().Count(), 2);
}

// The settings of a fresh installation plan on the ski trails (and the cable car): the two
// villages farthest apart of those drawn are the stops themselves, and the route joins them.
TEST_F(Screenshot, TheMainWindowShowsASkiRouteBetweenTwoVillages) {
  preferences.TrasaPouzeZnaceneCesty = true;  // as a fresh installation has it
  TForm1& form = Shown();
  std::vector<TUzel*> villages;
  for (const TUzelMapy& drawn : form.MapView->ScreenPlaces) {
    if (drawn.place->PlaceType == 3) villages.push_back(drawn.place);
  }
  // With a single village the first and the last would be the same place and there would be
  // nothing to plan.
  ASSERT_GE(villages.size(), 2u);
  // Only longitude is compared, so the two ends are the westernmost and the easternmost village; a
  // distance from north to south does not count.
  std::sort(villages.begin(), villages.end(),
            [](const TUzel* a, const TUzel* b) { return a->Longitude < b->Longitude; });
  const std::vector<TUzel*> ends{villages.front(), villages.back()};
  for (TUzel* village : ends) DoubleClick(form.PBMapa, PixelOf(village));
  ASSERT_NE(form.Route, nullptr);
  // Shows that the double clicks hit the villages themselves and not some place drawn close by.
  EXPECT_EQ(Stops(), ends);
  EXPECT_TRUE(form.Route->Complete);
  for (const THrana* way : EntriesOf(*form.Route->Ways)) {
    // Either a ski code or the cable car's type is enough; on failure the ID names the way that
    // has neither.
    EXPECT_TRUE(!way->SkiCodes->IsEmpty() || way->WayType == CableCarWayType) << way->ID;
  }
  form.BZoomTrasaClick();
  Shot("main_window_ski_route.png");
}

TEST_F(Screenshot, TheMainWindowAfterTheRouteIsDropped) {
  TForm1& form = Shown();
  for (TUzel* place : DrawnPlaces(3)) DoubleClick(form.PBMapa, PixelOf(place));
  ASSERT_NE(form.Route, nullptr);
  // Dropping a changed route asks about saving it, so the answer is ready before the command.
  AnswerButton(1);
  form.MNovaTrasaClick();
  ASSERT_FALSE(form.PTrasa->isVisible());
  const QImage shot = Shot("main_window_route_dropped.png");

  // The map reaches the bottom of its splitter again, drawn there too.
  const QRect map = AreaOf(form.IMapa);
  // Compared with the splitter around the map, so the check holds whatever height the route panel
  // had.
  EXPECT_EQ(map.bottom(), AreaOf(form.SDolni).bottom());
  // A strip 60 pixels high just above the map's last row: with the bottom at 799 it covers rows
  // 739 to 798. If the map grew without being drawn again, this strip would have hardly any
  // colours.
  const QRect bottom(map.left(), map.bottom() - 60, map.width(), 60);
  EXPECT_GT(Drawn(shot, bottom).second, 20u) << "the panel's old room is blank";
}

// Every itinerary column shown at its design width, the statistics and the places list: the
// captions whole, and rows of a place name of 25 letters, "1 234.5 km" and "12:34" too.
TEST_F(Screenshot, TheListsShowTheirCaptionsAndTypicalRowsWholeAtTheirDesignWidths) {
  // All columns are switched on, so that the itinerary shows each one whose width is to be
  // checked.
  preferences.ItinerarSloupec.fill(true);
  TForm1& form = Shown();
  for (TUzel* place : DrawnPlaces(3)) DoubleClick(form.PBMapa, PixelOf(place));
  ASSERT_NE(form.Route, nullptr);
  const AnsiString name = Utf8ToAnsi("Hostýnské vrchy, rozcestí");
  // Holds only if each letter takes one byte after the conversion; in UTF-8 the three accented
  // letters would make it 28.
  ASSERT_EQ(name.size(), 25u);
  // Texts belong to columns by their position, so the empty strings keep the later ones in the
  // right columns.
  std::vector<AnsiString> itinerary = {name,
                                       "1 234.5 km",
                                       "12:34",
                                       "1234 m n.m.",
                                       Utf8ToAnsi("49°12'34.56''N"),
                                       Utf8ToAnsi("16°12'34.56''E"),
                                       "",
                                       "",
                                       Utf8ToAnsi("U studánky"),
                                       "1 234.5 km",
                                       Utf8ToAnsi("Lesní/polní"),
                                       "",
                                       "",
                                       "0001, 0002",
                                       Utf8ToAnsi("Kamenitá"),
                                       "1234 m",
                                       "1234 m",
                                       "12.3 %",
                                       "12.3 %",
                                       "12345 m",
                                       "12345 m",
                                       "1 234.5 km",
                                       "1 234.5 km"};
  // The typical rows are added before the pictures are taken, and each list is kept with the
  // number of its new row for the check of cut texts.
  const std::pair<TQtListView*, int> rows[] = {
      {form.LVItinerar, AddTypicalRow(*form.LVItinerar, itinerary)},
      {form.LVStatistika,
       AddTypicalRow(*form.LVStatistika, {Utf8ToAnsi("Úseky cesty typu \"Silnice III.třídy/MK\""),
                                          Utf8ToAnsi("12.3 % (v úseku 123 m, ") + name + ")"})},
      {form.LVMista, AddTypicalRow(*form.LVMista, {name})}};
  // The itinerary and the statistics lie on different tabs, so each tab is brought to the front
  // before its own picture.
  form.TSTrasa->setCurrentIndex(1);
  Shot("main_window_itinerary.png");
  form.TSTrasa->setCurrentIndex(2);
  Shot("main_window_statistics.png");
  for (const auto& [list, row] : rows) {
    // ADD_FAILURE does not stop the test, so one run reports every cut column of all three lists.
    for (const std::string& cut : CutColumns(*list, row)) ADD_FAILURE() << cut;
  }
  // The places list's one column fills the list but for its frame.
  EXPECT_EQ(form.LVMista->List().Column(0).Width,
            form.LVMista->width() - PlaceListFrame(ScreenPixelsPerInch(form.LVMista)));
}

TEST_F(Screenshot, QtsFileDialogSpeaksCzech) {
  TForm1& form = Shown();
  // The byte C8 is the first letter of the language's name in the Windows code page 1250. The
  // literal is split because an e directly after the escape would be read as another hex digit.
  ASSERT_EQ(preferences.ProstrediJazyk, "\xC8" "esky");
  std::set<QString> buttons;
  // Set up before the import command, because the dialog holds that command until it is closed and
  // the answer runs meanwhile.
  AnswerDialog([&](QDialog& dialog) {
    dialog.resize(800, 500);
    dialog.show();
    QApplication::processEvents();
    const QImage shot = dialog.grab().toImage();
    const QString file = QDir::current().absoluteFilePath("file_dialog_czech.png");
    EXPECT_TRUE(shot.save(file, "PNG"));
    std::cout << "Screenshot: " << file.toStdString() << std::endl;
    // The texts are collected while the dialog exists, as its buttons may be gone once the command
    // returns.
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) buttons.insert(button->text());
    // Rejecting the dialog lets the import command return without a chosen file.
    dialog.reject();
  });
  form.MImportTrasyClick();
  EXPECT_TRUE(buttons.count(QString::fromUtf8("Zrušit"))) << "Qt's own buttons are not in Czech";
  // The English text must be absent too, so a dialog with both languages mixed does not pass.
  EXPECT_FALSE(buttons.count(QString::fromLatin1("Cancel")));
}

}  // namespace

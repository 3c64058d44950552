// The route panel of the main window: the itinerary's pop-up switches, statistics rows shown
// on the map, the mouse over the lists, and the map taking the room back when the panel goes.

#include <gtest/gtest.h>

#include <QAction>
#include <QSplitter>
#include <vector>

#include "model/constants.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/qt_list_view.h"
#include "shell/bitmap_view.h"
#include "tests/shell/planning_fixture.h"

namespace {

class RoutePanel : public PlanningTest {
 protected:
  // A route over three places far apart, so that it passes unnamed junctions.
  TForm1& Planned() {
    TForm1& form = Shown();
    // Each double click adds a place to the route. The pixel is worked out right before its click,
    // so it follows a map picture that changed after the one before.
    for (TUzel* place : DrawnPlaces(3)) DoubleClick(form.PBMapa, PixelOf(place));
    // An ASSERT cannot be used here because it needs a function that returns void. After a failure
    // the test goes on with the form as it is.
    EXPECT_NE(form.Route, nullptr);
    return form;
  }

  static int UnnamedRows(const TForm1& form) {
    int rows = 0;
    const TListView& itinerary = form.LVItinerar->List();
    for (int i = 0; i < itinerary.Count(); ++i) {
      const auto* place = static_cast<const TUzel*>(itinerary.Item(i)->Data);
      // Rows without a place are left out, so only junctions whose own name is empty are counted,
      // whatever caption they show.
      rows += place != nullptr && place->Name.empty() ? 1 : 0;
    }
    return rows;
  }

  // The first statistics row that names a place.
  static TListItem* PlaceRow(TForm1& form) {
    TListView& statistics = form.LVStatistika->List();
    for (int i = 0; i < statistics.Count(); ++i) {
      if (statistics.Item(i)->Data != nullptr) return statistics.Item(i);
    }
    // The result is null when no row names a place, so the caller has to test it before use.
    return nullptr;
  }
};

TEST_F(RoutePanel, TheUnnamedJunctionsSwitchRefillsTheItineraryWithoutWritingTheSettings) {
  TForm1& form = Planned();
  ASSERT_TRUE(preferences.ItinerarNepojmenovane);
  EXPECT_TRUE(form.MNepojmenovane->isChecked());
  // The full number of rows is kept, so the end of the test can show that switching back restores
  // the same itinerary.
  const int shown = form.LVItinerar->List().Count();
  ASSERT_GT(UnnamedRows(form), 0) << "the route passes no unnamed junction";

  form.MNepojmenovane->trigger();
  EXPECT_FALSE(preferences.ItinerarNepojmenovane);
  EXPECT_FALSE(form.MNepojmenovane->isChecked());
  EXPECT_EQ(UnnamedRows(form), 0);
  EXPECT_LT(form.LVItinerar->List().Count(), shown);
  EXPECT_GT(form.LVStatistika->List().Count(), 1);
  EXPECT_EQ(form.Progress.Position(), 0);
  // The stored value must still read as true, or be absent and give the default, although the
  // preference in memory is now false.
  EXPECT_TRUE(TRegIniFile(RegistryKeyPath).ReadBool("Itinerar", "Nepojmenovane", true))
      << "the switch is stored with the other settings, not here";

  // The handler is called directly this time and must flip both the preference and the check mark.
  form.MNepojmenovaneClick();
  EXPECT_TRUE(preferences.ItinerarNepojmenovane);
  EXPECT_TRUE(form.MNepojmenovane->isChecked());
  EXPECT_EQ(form.LVItinerar->List().Count(), shown);
}

TEST_F(RoutePanel, TheJunctionNamesSwitchNamesTheJunctionsByTheirWaysOrNot) {
  TForm1& form = Planned();
  ASSERT_TRUE(preferences.ItinerarAutoNazev);
  // Junctions are recognised by the empty name of their place and not by the caption, because the
  // caption is what the switch changes.
  auto junctionCaptions = [&form] {
    std::vector<AnsiString> captions;
    const TListView& itinerary = form.LVItinerar->List();
    for (int i = 0; i < itinerary.Count(); ++i) {
      const auto* place = static_cast<const TUzel*>(itinerary.Item(i)->Data);
      if (place != nullptr && place->Name.empty()) captions.push_back(itinerary.Item(i)->Caption);
    }
    return captions;
  };
  const std::vector<AnsiString> named = junctionCaptions();
  ASSERT_FALSE(named.empty());

  form.MAutoNazev->trigger();
  EXPECT_FALSE(preferences.ItinerarAutoNazev);
  EXPECT_FALSE(form.MAutoNazev->isChecked());
  const std::vector<AnsiString> plain = junctionCaptions();
  // The switch may change only the captions. With equal counts the two lists can differ in nothing
  // but the texts.
  ASSERT_EQ(plain.size(), named.size());
  EXPECT_NE(plain, named);
  const TListView& itinerary = form.LVItinerar->List();
  for (int i = 0; i < itinerary.Count(); ++i) {
    const auto* place = static_cast<const TUzel*>(itinerary.Item(i)->Data);
    if (place != nullptr) {
      EXPECT_EQ(itinerary.Item(i)->Caption, place->DisplayName());
    }
  }

  form.MAutoNazev->trigger();
  EXPECT_TRUE(preferences.ItinerarAutoNazev);
  EXPECT_EQ(junctionCaptions(), named);
}

TEST_F(RoutePanel, TheSwitchesWithoutARouteOnlyChangeTheSettings) {
  TForm1& form = Shown();
  // There is no itinerary to refill here, so the handlers must cope without a route and still
  // change the preferences.
  form.MNepojmenovane->trigger();
  form.MAutoNazev->trigger();
  EXPECT_FALSE(preferences.ItinerarNepojmenovane);
  EXPECT_FALSE(preferences.ItinerarAutoNazev);
  EXPECT_EQ(form.LVItinerar->List().Count(), 0);
}

TEST_F(RoutePanel, AStatisticsRowWithAPlaceBringsThePlaceOnTheMap) {
  TForm1& form = Planned();
  TListItem* row = PlaceRow(form);
  ASSERT_NE(row, nullptr);
  const auto* place = static_cast<const TUzel*>(row->Data);
  // The map far from the place: zoomed in on the corner of the picture away from it.
  const QPoint at = PixelOf(place);
  // The square is put at the edge opposite the place. On a picture 600 wide, a place at 100 is
  // left of the middle at 300, so x becomes 570. A place at 400 gives 0.
  const int x = at.x() < form.PBMapa->width() / 2 ? form.PBMapa->width() - 30 : 0;
  const int y = at.y() < form.PBMapa->height() / 2 ? form.PBMapa->height() - 30 : 0;
  form.MapView->ZoomToPixelRect(x, y, x + 30, y + 30);
  form.RedrawMap(true);
  const QRect picture(0, 0, form.PBMapa->width(), form.PBMapa->height());
  // If the place were still in view, the test could pass without the map having moved.
  ASSERT_FALSE(picture.contains(PixelOf(place)));
  // The value 30 serves as a marker. Bringing the place into view ends with the progress at 0, and
  // the next test uses the same marker to show that nothing happened.
  form.Progress.SetPosition(30);

  // Clearing first makes the selection of the row a real change, even if it was selected already.
  form.LVStatistika->List().ClearSelection();
  row->SetSelected(true);
  EXPECT_TRUE(picture.contains(PixelOf(place)));
  EXPECT_EQ(form.Progress.Position(), 0);
}

TEST_F(RoutePanel, AStatisticsRowWithoutAPlaceLeavesTheMap) {
  TForm1& form = Planned();
  TListItem* first = form.LVStatistika->List().Item(0);
  ASSERT_EQ(first->Data, nullptr);
  form.Progress.SetPosition(30);
  first->SetSelected(true);
  EXPECT_EQ(form.Progress.Position(), 30);
}

TEST_F(RoutePanel, TheMouseOverAnyListIsTheListsHoverSurface) {
  TForm1& form = Planned();
  for (TQtListView* list : {form.LVPruchoziMista, form.LVZakazanaMista, form.LVMista, form.LVItinerar,
                            form.LVStatistika}) {
    SCOPED_TRACE(list->objectName().toStdString());
    // The mouse goes over the map before each list. Otherwise the value 2 from the list before
    // would still be there and the check would prove nothing.
    Move(form.PBMapa, QPoint(10, 10));
    ASSERT_EQ(form.HoverSurface, 0);
    // In Qt item views the mouse events arrive at the viewport, the inner widget that draws the
    // rows.
    Move(list->viewport(), QPoint(5, 5));
    EXPECT_EQ(form.HoverSurface, 2);
  }
}

// Rows of the map picture drawn in nothing but one colour, from the bottom up.
int BlankRowsAtTheBottom(const QImage& picture) {
  int rows = 0;
  for (int y = picture.height() - 1; y >= 0; --y, ++rows) {
    // Each row is compared with its own first pixel, so plain rows of different colours all count.
    // The first row with two colours ends the count, and a wholly plain picture gives its full
    // height.
    const QRgb first = picture.pixel(0, y);
    for (int x = 1; x < picture.width(); ++x) {
      if (picture.pixel(x, y) != first) return rows;
    }
  }
  return rows;
}

void ExpectTheMapFillsItsPanel(const TForm1& form, int heightWithPanel) {
  EXPECT_EQ(form.Route, nullptr);
  EXPECT_FALSE(form.PTrasa->isVisible());
  EXPECT_EQ(form.IMapa->height(), form.SDolni->height());
  EXPECT_GT(form.IMapa->height(), heightWithPanel);
  const QImage& picture = BitmapImage(form.IMapa->Bitmap());
  // The widget could grow while its bitmap kept the old size, so the bitmap is measured as well.
  EXPECT_EQ(picture.height(), form.IMapa->height());
  // A plain strip of up to 19 rows is accepted. A larger one means the map was made taller without
  // drawing the added part.
  EXPECT_LT(BlankRowsAtTheBottom(picture), 20) << "the room of the panel is not drawn";
}

TEST_F(RoutePanel, TheMapTakesBackTheRoomOfThePanelOfANewRoute) {
  TForm1& form = Planned();
  ASSERT_TRUE(form.PTrasa->isVisible());
  // The height is taken while the panel is visible, since the check at the end needs it to show
  // that the map grew.
  const int withPanel = form.IMapa->height();
  AnswerButton(1);  // the planned route is not saved
  form.MNovaTrasaClick();
  ExpectTheMapFillsItsPanel(form, withPanel);
}

TEST_F(RoutePanel, TheMapTakesBackTheRoomOfThePanelWhenTheStopsGo) {
  TForm1& form = Planned();
  const int withPanel = form.IMapa->height();
  TListView& via = form.LVPruchoziMista->List();
  // The stops are removed from the last one upwards, and the loop ends as soon as either the route
  // or the last row is gone. Each pass must remove a row, or the loop would not end.
  while (form.Route != nullptr && via.Count() > 0) {
    via.ClearSelection();
    via.Item(via.Count() - 1)->SetSelected(true);
    form.RemoveSelectedViaPlaces();
  }
  ExpectTheMapFillsItsPanel(form, withPanel);
}

}  // namespace

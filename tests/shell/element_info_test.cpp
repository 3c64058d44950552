// The main window's entries into the place dialog in view mode: a single click on a place of
// the map, Ctrl on a place of the profile, "Informace" of the map's pop-up, and the double
// click and "Informace" of the itinerary, the via and the avoid list; the dialog changes nothing.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <vector>

#include "editing/ui/object_dialog.h"
#include "editing/ui/place_dialog.h"
#include "mapview/map_view.h"
#include "model/place.h"
#include "platform/ui/qt_list_view.h"
#include "regions/region.h"
#include "routing/place_rows.h"
#include "routing/profile.h"
#include "tests/shell/planning_fixture.h"

namespace {

class ElementInfo : public PlanningTest {
 protected:
  void SetUp() override {
    PlanningTest::SetUp();
    FMisto = new TFMisto;
    FObjekt = new TFObjekt;
  }
  void TearDown() override {
    delete FObjekt;
    FObjekt = nullptr;
    delete FMisto;
    FMisto = nullptr;
    PlanningTest::TearDown();
  }

  // Answers the next dialog when it is the place dialog, telling its mode and place.
  void ExpectView(const TUzel* place, bool& shown) {
    AnswerDialog([place, &shown](QDialog& dialog) {
      auto* editor = qobject_cast<TFMisto*>(&dialog);
      ASSERT_NE(editor, nullptr);
      EXPECT_EQ(editor->Mode, 2);
      EXPECT_EQ(editor->Place, place);
      shown = true;
      editor->BOK->click();
    });
  }

  // Drawn places, the route planned from the first to the second by double clicks on the map.
  std::vector<TUzel*> RouteOverPlaces(int count) {
    TForm1& form = Shown();
    const std::vector<TUzel*> places = DrawnPlaces(count);
    DoubleClick(form.PBMapa, PixelOf(places[0]));
    DoubleClick(form.PBMapa, PixelOf(places[1]));
    return places;
  }
};

TEST_F(ElementInfo, ASingleClickOnAPlaceOutsideTheStopsShowsIt) {
  TForm1& form = Shown();
  TUzel* place = DrawnPlaces(1, true).front();
  const AnsiString record = place->ToText();
  const int journal = form.WorkingMap->Journal.Count();
  bool shown = false;
  ExpectView(place, shown);
  Press(form.PBMapa, PixelOf(place));
  Release(form.PBMapa, PixelOf(place));
  form.TMapaClickTimer();
  EXPECT_TRUE(shown);
  EXPECT_EQ(place->ToText(), record);
  EXPECT_EQ(form.WorkingMap->Journal.Count(), journal);
}

TEST_F(ElementInfo, TheProfileItineraryAndPopUpShowAPlaceOfTheRoute) {
  TForm1& form = Shown();
  const std::vector<TUzel*> places = DrawnPlaces(2);
  DoubleClick(form.PBMapa, PixelOf(places[0]));
  DoubleClick(form.PBMapa, PixelOf(places[1]));
  ASSERT_NE(form.Profile, nullptr);
  // Ctrl on the profile's first column finds the start place and no way.
  int x = form.Profile->OriginX;
  TUzel* found = nullptr;
  for (; x < form.Profile->OriginX + form.Profile->PixelWidth(); ++x) {
    THrana* way = nullptr;
    found = nullptr;
    form.Profile->FindAtPixel(x, 10, true, found, way);
    if (found != nullptr && way == nullptr) break;
  }
  ASSERT_NE(found, nullptr);
  bool shown = false;
  ExpectView(found, shown);
  form.IProfilMouseDown(Qt::LeftButton, Qt::ControlModifier, x, form.Profile->OriginY + 5);
  EXPECT_TRUE(shown);

  TListView& itinerary = form.LVItinerar->List();
  int row = 0;
  while (row < itinerary.Count() && PlaceOfRow(*itinerary.Item(row)) == nullptr) ++row;
  ASSERT_LT(row, itinerary.Count());
  itinerary.SetItemIndex(row);
  shown = false;
  ExpectView(PlaceOfRow(*itinerary.Item(row)), shown);
  form.MInformace2->trigger();
  EXPECT_TRUE(shown);

  // Selecting the row scrolled its place into view: the whole map again.
  form.MapView->ZoomToRegion();
  form.RedrawMap(true);
  const QPoint at = PixelOf(places[1]);
  Press(form.PBMapa, at, Qt::RightButton);
  Release(form.PBMapa, at, Qt::RightButton);
  ASSERT_FALSE(form.MLocalInformace->actions().isEmpty());
  form.PopUpMapa->hide();
  shown = false;
  ExpectView(form.PlacesUnderCursor->Item(0), shown);
  form.MLocalInformace->actions().first()->trigger();
  EXPECT_TRUE(shown);
}

// Each list's double click and pop-up "Informace" open the selected row's place; without a
// selected row the item is not offered and the double click opens nothing.
TEST_F(ElementInfo, TheRouteListsShowTheSelectedRowsPlace) {
  const std::vector<TUzel*> places = RouteOverPlaces(3);
  TForm1& form = Shown();
  TUkazateleNaUzly avoided;
  avoided.Add(places[2]);
  form.AddAvoidedPlaces(avoided);
  ASSERT_EQ(Stops().size(), 2u);
  ASSERT_EQ(AvoidedPlaces().size(), 1u);

  const struct {
    const char* name;
    TQtListView* TForm1::*list;
    QAction* TForm1::*item;
    void (TForm1::*doubleClick)();
  } cases[] = {
      {"via", &TForm1::LVPruchoziMista, &TForm1::MInformacePruchozi, &TForm1::LVPruchoziMistaDblClick},
      {"avoid", &TForm1::LVZakazanaMista, &TForm1::MInformaceZakazane, &TForm1::LVZakazanaMistaDblClick},
      {"itinerary", &TForm1::LVItinerar, &TForm1::MInformace2, &TForm1::LVItinerarDblClick},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TQtListView* view = form.*c.list;
    QAction* item = form.*c.item;
    TListView& list = view->List();
    list.ClearSelection();
    EXPECT_FALSE(item->isEnabled() && item->isVisible());
    (form.*c.doubleClick)();  // an unexpected dialog fails the test

    int row = 0;
    while (row < list.Count() && PlaceOfRow(list, row) == nullptr) ++row;
    ASSERT_LT(row, list.Count());
    TUzel* place = PlaceOfRow(list, row);
    list.SetItemIndex(row);
    EXPECT_TRUE(item->isEnabled() && item->isVisible());
    bool shown = false;
    ExpectView(place, shown);
    item->trigger();
    EXPECT_TRUE(shown);

    shown = false;
    ExpectView(place, shown);
    DoubleClick(view->viewport(), view->visualRect(view->Model().index(row, 0)).center());
    EXPECT_TRUE(shown);
  }
}

// Switching a column setting refills the itinerary without a selection change; its pop-up then
// offers no row items.
TEST_F(ElementInfo, TheItineraryPopUpHidesTheRowItemsAfterARefill) {
  RouteOverPlaces(2);
  TForm1& form = Shown();
  TListView& itinerary = form.LVItinerar->List();
  ASSERT_GT(itinerary.Count(), 0);
  itinerary.SetItemIndex(0);
  ASSERT_TRUE(form.MInformace2->isVisible());
  form.MNepojmenovane->trigger();
  ASSERT_EQ(itinerary.Selected(), nullptr);
  emit form.PopUpItinerar->aboutToShow();
  for (QAction* item : {form.MInformace2, form.MOznacitVMape2, form.MZakazanyUzel4}) EXPECT_FALSE(item->isVisible());
  EXPECT_TRUE(form.MNepojmenovane->isVisible());
}

}  // namespace

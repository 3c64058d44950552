// Planning a route in the main window over the sample region: stops by double clicks on the
// map, the route with its itinerary, statistics and profile, via and avoided places, round
// trips, the way back, reversing, dragging stops, instant search and the "Hledat" button,
// gaps, plans of no length, and the choice among direct ways.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "language/message_texts.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"
#include "routing/list_entries.h"
#include "routing/place_rows.h"
#include "routing/ui/direct_way_dialog.h"
#include "shell/bitmap_view.h"
#include "tests/shell/planning_fixture.h"

namespace {

// The tests act on the shown window through double clicks at the pixels of places or through the
// form's own handlers, then read the outcome back as stops, route places and the form's route,
// lists and panels. Stops keep the order in which they were added, so expected lists are written
// in click order. The global preferences steer both the planning and the colour looked for in the
// picture. A command that asks a question does so inside its call, so the answer is set up before
// the command runs.
class RoutePlanning : public PlanningTest {
 protected:
  // Stops by double clicks on the map.
  void AddStops(std::initializer_list<TUzel*> places) {
    // The pixel is worked out just before each double click, so a view changed by the stop before
    // does not send the click to an old position.
    for (TUzel* place : places) DoubleClick(Shown().PBMapa, PixelOf(place));
  }

  // Places are compared by address, so a place taken from a map that has since been rebuilt would
  // not be found here.
  bool RoutePasses(const TUzel* place) {
    const std::vector<TUzel*> places = RoutePlaces();
    return std::find(places.begin(), places.end(), place) != places.end();
  }

  // Pixels of the route's colour on the map picture.
  long RoutePixels() {
    TForm1& form = Shown();
    const QImage& picture = BitmapImage(form.IMapa->Bitmap());
    const TColor colour = preferences.MapaBarvaTrasy;
    // The colour keeps red in its lowest byte while qRgb takes red first, so the bytes are picked
    // apart: 0x0000FF gives red 255, green 0, blue 0.
    const QRgb route = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    long count = 0;
    for (int y = 0; y < picture.height(); ++y) {
      // The mask drops the alpha byte, which qRgb sets to 255 and the picture may hold otherwise.
      // Only exact matches count, so a blended edge pixel is left out, while anything else drawn
      // in the same colour is counted too. Callers therefore compare two counts instead of
      // expecting zero.
      for (int x = 0; x < picture.width(); ++x) count += (picture.pixel(x, y) & 0xFFFFFFu) == (route & 0xFFFFFFu);
    }
    return count;
  }

  // A place of the route that is no stop, with ways enough to be gone round.
  TUzel* PlaceInsideRoute() {
    const std::vector<TUzel*> stops = Stops();
    for (TUzel* place : RoutePlaces()) {
      // A route takes one way into a place and one out of it, so a third way is the least that
      // leaves another way through its surroundings. Null entries are skipped before they are
      // dereferenced.
      if (place != nullptr && std::find(stops.begin(), stops.end(), place) == stops.end() && place->WayCount() >= 3)
        return place;
    }
    // Null means that no place on the route fits, so a caller has to check before using the
    // result.
    return nullptr;
  }

  // Every place one way away from the place.
  static std::vector<TUzel*> Neighbours(TUzel* place) {
    std::vector<TUzel*> neighbours;
    // Ways are numbered from 1 up to and including WayCount.
    for (int i = 1; i <= place->WayCount(); ++i) {
      const THrana* way = place->Way(i);
      // A way may hold the place at either end, so the end that is not the place is taken. Two
      // parallel ways to the same neighbour put it in the list twice.
      neighbours.push_back(way->Place1 == place ? way->Place2 : way->Place1);
    }
    return neighbours;
  }

  // All the places go over in a single call, and the tests read the route right after it with no
  // search command between.
  void Avoid(const std::vector<TUzel*>& places) {
    TUkazateleNaUzly list;
    for (TUzel* place : places) list.Add(place);
    Shown().AddAvoidedPlaces(list);
  }
};

using Places = std::vector<TUzel*>;

TEST_F(RoutePlanning, TwoPlacesDoubleClickedOnTheMapGiveTheRouteItsItineraryStatisticsAndProfile) {
  TForm1& form = Shown();
  const Places places = DrawnPlaces(2);
  // Counted before any stop exists, because the map itself may already hold pixels of the route's
  // colour.
  const long before = RoutePixels();
  AddStops({places[0]});
  EXPECT_EQ(Stops(), Places{places[0]});
  // One stop makes no leg: there is no route yet and the search button has nothing to offer.
  EXPECT_EQ(form.Route, nullptr);
  EXPECT_FALSE(form.BNajdiTrasu->isEnabled());
  AddStops({places[1]});

  EXPECT_EQ(Stops(), places);
  ASSERT_NE(form.Route, nullptr);
  EXPECT_TRUE(form.Route->Complete);
  EXPECT_GT(form.Route->Length, 0);
  EXPECT_EQ(RoutePlaces().front(), places[0]);
  EXPECT_EQ(RoutePlaces().back(), places[1]);
  EXPECT_TRUE(form.RouteModified);
  EXPECT_TRUE(form.PTrasa->isVisible());
  EXPECT_GE(form.LVItinerar->List().Count(), 2);
  EXPECT_GT(form.LVStatistika->List().Count(), 0);
  ASSERT_NE(form.Profile, nullptr);
  EXPECT_GT(form.Profile->PixelWidth(), 0);
  EXPECT_TRUE(form.IProfil->isVisible());
  // The profile's bitmap has to be as wide as the widget that shows it.
  EXPECT_EQ(form.IProfil->Bitmap().Width(), form.IProfil->width());
  EXPECT_FALSE(form.CMeritkoProfilu.Text().empty()) << "the profile's scale is shown";
  // A margin of 100 pixels keeps a few stray matches from passing for a drawn route.
  EXPECT_GT(RoutePixels(), before + 100) << "the route is drawn on the map";
  // The casts give the braced list one element type; with different widget classes the loop's list
  // type could not be deduced.
  for (QWidget* command : {static_cast<QWidget*>(form.BNajdiTrasu), static_cast<QWidget*>(form.BOtocitTrasu),
                           static_cast<QWidget*>(form.BUzavritTrasu), static_cast<QWidget*>(form.BZoomTrasa),
                           static_cast<QWidget*>(form.BUlozitTrasu), static_cast<QWidget*>(form.CMeritkoProfiluWidget)})
    EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
  EXPECT_TRUE(form.MNovaTrasa->isVisible());
  // A double click starts no single click.
  EXPECT_FALSE(form.TMapaClick->isActive());
}

TEST_F(RoutePlanning, TheMapTellsASingleClickFromADoubleClick) {
  TForm1& form = Shown();
  const Places places = DrawnPlaces(2);
  const QPoint a = PixelOf(places[0]);
  const QPoint b = PixelOf(places[1]);

  Press(form.PBMapa, a);
  Release(form.PBMapa, a);
  EXPECT_TRUE(form.TMapaClick->isActive()) << "a click waits whether a second one follows";
  EXPECT_TRUE(Stops().empty());
  // Stopped by hand, so that the next check of the timer speaks of the drag alone and not of this
  // click still waiting.
  form.TMapaClick->stop();

  Press(form.PBMapa, a);
  // Five pixels with the button held are enough to make the press a drag, and its release must not
  // start the timer.
  Move(form.PBMapa, a + QPoint(5, 0), Qt::LeftButton);
  Release(form.PBMapa, a + QPoint(5, 0));
  EXPECT_FALSE(form.TMapaClick->isActive()) << "a drag is no click";

  DoubleClick(form.PBMapa, a);
  EXPECT_FALSE(form.TMapaClick->isActive());
  EXPECT_EQ(Stops(), Places{places[0]});
  // Both flags have to be cleared once the double click is over. A flag left set could swallow the
  // next press, which the press at the second place then checks.
  EXPECT_FALSE(form.MapDoubleClicked);
  EXPECT_FALSE(form.SkipNextMapPress);
  // The press after a double click is a press again.
  Press(form.PBMapa, b);
  // The form noted where the button went down, so this press was handled and not skipped.
  EXPECT_EQ(form.MouseDownX, b.x());
  Release(form.PBMapa, b);
  EXPECT_TRUE(form.TMapaClick->isActive());
}

TEST_F(RoutePlanning, ASingleClickOnAStopSelectsItsRow) {
  TForm1& form = Shown();
  const Places places = DrawnPlaces(2, true);
  AddStops({places[0], places[1]});
  // The stop added last is the selected row, so the later change to row 0 can only come from the
  // click.
  ASSERT_EQ(form.LVPruchoziMista->List().ItemIndex(), 1);
  Press(form.PBMapa, PixelOf(places[0]));
  Release(form.PBMapa, PixelOf(places[0]));
  // The release only starts the timer and the selection comes with its handler. Calling the
  // handler directly spares the test the wait.
  form.TMapaClickTimer();
  EXPECT_EQ(form.LVPruchoziMista->List().ItemIndex(), 0);
  EXPECT_EQ(form.LVPruchoziMista->List().SelCount(), 1);
  EXPECT_TRUE(form.TPuntik->isActive()) << "the marker dots follow the one selected stop";
  // The dots start hidden, and the first tick of their timer shows the one on the map and the one
  // on the profile together.
  EXPECT_FALSE(form.PuntikProfil.Visible());
  form.TPuntikTimer();
  EXPECT_TRUE(form.PuntikProfil.Visible());
  EXPECT_TRUE(form.PuntikMapa.Visible());
  const QPoint stop = PixelOf(places[0]);
  // The dot is placed by its middle. Halving a width in whole numbers can lose half a pixel, hence
  // the tolerance of 1: with Left 96 and Width 9 the middle comes to 96 + 4 = 100.
  EXPECT_NEAR(form.PuntikMapa.Left() + form.PuntikMapa.Width() / 2, stop.x(), 1);
  // The first stop's dot stands at the profile's start.
  EXPECT_LT(form.PuntikProfil.Left(), form.Profile->OriginX + form.Profile->PixelWidth() / 2);
}

TEST_F(RoutePlanning, AViaPlaceIsPassedAndAnAvoidedPlaceGoneRound) {
  TForm1& form = Shown();
  const Places places = DrawnPlaces(3);
  AddStops({places[0], places[2]});
  // Row 1 lies between the two stops already there, so the stops become places 0, 1 and 2 in that
  // order.
  ASSERT_TRUE(form.InsertViaPlace(1, places[1]));
  EXPECT_EQ(Stops(), places);
  EXPECT_TRUE(RoutePasses(places[1]));
  // Kept to show later that lifting the ban brings back a route of the same length.
  const double through = form.Route->Length;

  // Taken from the route as it runs now and never one of the stops, so avoiding it forces a detour
  // without touching the stop list.
  TUzel* avoided = PlaceInsideRoute();
  ASSERT_NE(avoided, nullptr);
  Avoid({avoided});
  EXPECT_EQ(AvoidedPlaces(), Places{avoided});
  EXPECT_TRUE(form.PZakazanaMista->isVisible());
  ASSERT_NE(form.Route, nullptr);
  EXPECT_FALSE(RoutePasses(avoided));
  EXPECT_EQ(Stops(), places);

  form.LVZakazanaMista->List().SetItemIndex(0);
  // Works on the selected rows, so the row is selected first. The panel hides again once its list
  // is empty.
  form.RemoveSelectedAvoidedPlaces();
  EXPECT_TRUE(AvoidedPlaces().empty());
  EXPECT_FALSE(form.PZakazanaMista->isVisible());
  EXPECT_DOUBLE_EQ(form.Route->Length, through);
}

TEST_F(RoutePlanning, RoundTripWayBackAndReversing) {
  TForm1& form = Shown();
  const Places places = DrawnPlaces(3);
  AddStops({places[0], places[1]});
  form.MUzavritTrasuClick();
  // Closing appends the first stop to the end: 0, 1 becomes 0, 1, 0.
  EXPECT_EQ(Stops(), (Places{places[0], places[1], places[0]}));
  EXPECT_EQ(RoutePlaces().front(), RoutePlaces().back());
  form.MUzavritTrasuClick();
  EXPECT_EQ(Stops().size(), 3u) << "a closed route stays as it is";

  AnswerButton(1);  // the changed route is not saved
  // The route from the first part was changed and not saved, so this command asks; the answer set
  // above keeps the test from waiting on it.
  form.MNovaTrasaClick();
  EXPECT_TRUE(Stops().empty());
  EXPECT_EQ(form.Route, nullptr);
  EXPECT_FALSE(form.PTrasa->isVisible());

  AddStops({places[0], places[1], places[2]});
  form.MStejnouCestouZpetClick();
  // The way back repeats the stops in reverse without doubling the turning point, so three stops
  // become five.
  EXPECT_EQ(Stops(), (Places{places[0], places[1], places[2], places[1], places[0]}));
  EXPECT_EQ(RoutePlaces().back(), places[0]);

  AnswerButton(1);
  form.MNovaTrasaClick();
  AddStops({places[0], places[1], places[2]});
  // Copied before reversing, since the command replaces the places that are read from the form.
  const std::vector<TUzel*> forward = RoutePlaces();
  const double length = form.Route->Length;
  form.MOtocitTrasuClick();
  EXPECT_EQ(Stops(), (Places{places[2], places[1], places[0]}));
  ASSERT_NE(form.Route, nullptr);
  // Reversing keeps the very same places in opposite order, not just the same ends, which is why
  // the length can be compared as equal.
  EXPECT_EQ(RoutePlaces(), std::vector<TUzel*>(forward.rbegin(), forward.rend()));
  EXPECT_DOUBLE_EQ(form.Route->Length, length);
  EXPECT_TRUE(form.MUlozitTrasu->isEnabled());
}

TEST_F(RoutePlanning, WithoutInstantSearchTheHledatButtonPlans) {
  // Switched off before the stops are added, otherwise the second double click would plan at once.
  preferences.TrasaOkamzite = false;
  TForm1& form = Shown();
  const Places places = DrawnPlaces(2);
  AddStops({places[0], places[1]});
  EXPECT_EQ(form.Route, nullptr);
  ASSERT_TRUE(form.BNajdiTrasu->isEnabled());
  form.BNajdiTrasu->click();
  ASSERT_NE(form.Route, nullptr);
  // The map fits the route.
  for (const TUzel* place : places) {
    // Worked out after the search, so it follows the view the button has set; each stop must fall
    // within the map widget's own rectangle.
    const QPoint at = PixelOf(place);
    EXPECT_TRUE(QRect(QPoint(0, 0), form.PBMapa->size()).contains(at));
  }
  // Stops change, the route waits for the button.
  const double length = form.Route->Length;
  form.LVPruchoziMista->List().SetItemIndex(0);
  form.RemoveSelectedViaPlaces();
  EXPECT_EQ(Stops(), Places{places[1]});
  ASSERT_NE(form.Route, nullptr);
  // The removed stop leaves the old route standing with its old length, though only one stop
  // remains in the list.
  EXPECT_DOUBLE_EQ(form.Route->Length, length);

  // The switch by itself plans nothing here; the next added stop does, over the stops 1, 0 as the
  // list then holds them.
  preferences.TrasaOkamzite = true;
  AddStops({places[0]});
  ASSERT_NE(form.Route, nullptr);
  EXPECT_EQ(RoutePlaces().front(), places[1]);
  EXPECT_EQ(RoutePlaces().back(), places[0]);
}

TEST_F(RoutePlanning, DraggingAStopPlansAgainWhileTheButtonsOnlyReorder) {
  TForm1& form = Shown();
  const Places places = DrawnPlaces(3);
  AddStops({places[0], places[1], places[2]});
  TListView& via = form.LVPruchoziMista->List();

  via.SetItemIndex(0);
  EXPECT_TRUE(form.BPruchoziZa->isEnabled());
  // The first row has nothing before it to change places with.
  EXPECT_FALSE(form.BPruchoziPred->isEnabled());
  form.BPruchoziZa->click();
  EXPECT_EQ(Stops(), (Places{places[1], places[0], places[2]}));
  // The list now starts with place 1 while the route still starts with place 0, which shows that
  // it was not planned again.
  EXPECT_EQ(RoutePlaces().front(), places[0]) << "the buttons plan nothing";

  via.SetItemIndex(0);
  // The dragged row is the selected one, place 1. Taken out of 1, 0, 2 it leaves 0, 2, and put in
  // at row 2 it gives 0, 2, 1.
  form.LVPruchoziMistaDragDrop(form.LVPruchoziMista, 2);
  EXPECT_EQ(Stops(), (Places{places[0], places[2], places[1]}));
  EXPECT_EQ(RoutePlaces().front(), places[0]);
  EXPECT_EQ(RoutePlaces().back(), places[1]);
  EXPECT_TRUE(RoutePasses(places[2]));

  // A place found by name and dropped on no row goes first.
  TUzel* found = places[2];
  form.EMisto->setText(ToQString(found->Name));
  ASSERT_GT(form.LVMista->List().Count(), 0);
  // The row is looked up by the place it holds and not by its text, since several rows may match
  // the typed name.
  form.LVMista->List().SetItemIndex(form.LVMista->List().IndexOf(form.LVMista->List().FindData(found)));
  form.LVPruchoziMistaDragDrop(form.LVMista, -1);
  EXPECT_EQ(Stops().front(), found);
  EXPECT_EQ(RoutePlaces().front(), found);
}

TEST_F(RoutePlanning, OnlyThePlaceListsMayDropOnTheStops) {
  TForm1& form = Shown();
  struct TCase {
    const QObject* Source;
    // Both target lists take the same sources. The avoided list accepts no drag even from itself,
    // and a null source is what Qt reports for a drag from another program.
    bool Accepted;
  } const cases[] = {{form.LVMista, true},
                     {form.LVPruchoziMista, true},
                     {form.LVZakazanaMista, false},
                     {form.LVItinerar, false},
                     {nullptr, false}};
  for (const TCase& c : cases) {
    EXPECT_EQ(form.LVPruchoziMistaDragOver(c.Source), c.Accepted);
    EXPECT_EQ(form.LVZakazanaMistaDragOver(c.Source), c.Accepted);
  }
}

TEST_F(RoutePlanning, ALegWithoutARouteLeavesAGapInAnIncompleteRoute) {
  TForm1& form = Shown();
  const Places places = DrawnPlaces(3);
  // The last place cut off from every other.
  Avoid(Neighbours(places[2]));
  // The first leg can still be planned and only the leg to the last place fails, so a route exists
  // but is marked incomplete.
  AddStops({places[0], places[1], places[2]});
  ASSERT_NE(form.Route, nullptr);
  EXPECT_FALSE(form.Route->Complete);
  EXPECT_EQ(RoutePlaces().back(), places[2]);
  const std::vector<THrana*> ways = EntriesOf(*form.Route->Ways);
  // A gap is a null entry among the ways, while the stop behind it stays in the list of places.
  // Code that walks the ways has to allow for null.
  EXPECT_EQ(ways.back(), nullptr) << "the last leg is a gap";
  EXPECT_TRUE(form.PTrasa->isVisible());
  EXPECT_GT(form.LVItinerar->List().Count(), 0);

  AnswerButton(0);
  form.BNajdiTrasuClick();
  // Reading the last element of an empty vector is undefined, so the test stops here if nothing
  // was asked.
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back(), Message("SpojeniNenalezeno"));
}

TEST_F(RoutePlanning, APlanOfNoLengthTakesTheRouteOfTheOtherStopsOffTheScreen) {
  TForm1& form = Shown();
  const Places places = DrawnPlaces(2);
  AddStops({places[0], places[1]});
  ASSERT_NE(form.Route, nullptr);
  const long shown = RoutePixels();

  // With only two stops the single leg is the whole route. Once it is cut off nothing of any
  // length remains, so the route goes away instead of being kept with a gap.
  Avoid(Neighbours(places[1]));
  EXPECT_EQ(Stops(), places);
  EXPECT_EQ(form.Route, nullptr);
  EXPECT_EQ(form.Profile, nullptr);
  EXPECT_FALSE(form.PTrasa->isVisible());
  EXPECT_EQ(form.LVItinerar->List().Count(), 0);
  EXPECT_FALSE(form.BOtocitTrasu->isEnabled());
  // Only fewer pixels are asked for, not none, as other things on the map may share the colour.
  EXPECT_LT(RoutePixels(), shown) << "the map no longer shows the route";
}

TEST_F(RoutePlanning, SeveralDirectWaysAreChosenAmongOnceUntilTheCacheEmpties) {
  TForm1& form = Shown();
  const Places places = DrawnPlaces(2);
  AddStops({places[0], places[1]});
  const std::vector<TUzel*> route = RoutePlaces();
  // Read while the route still exists. This way joins the first two places of the route, which
  // become the stops further down.
  THrana* way = EntriesOf(*form.Route->Ways).front();
  AnswerButton(1);
  form.MNovaTrasaClick();

  THrana* twin = TwinWay(way);
  int candidates = 0;
  // The answer refers to local variables and runs while the command below has the dialog open. A
  // failed ASSERT in it leaves only the lambda, not the test.
  AnswerDialog([&](QDialog& dialog) {
    auto* choice = dynamic_cast<TFViceCest*>(&dialog);
    ASSERT_NE(choice, nullptr);
    candidates = choice->CCesta->count();
    // Index 1 is the second way on offer, and the route is then expected to consist of the twin
    // alone.
    choice->CCesta->setCurrentIndex(1);
    choice->BOK->click();
  });
  // One stop has no leg, so it is the second insertion that has two direct ways to choose from.
  ASSERT_TRUE(form.InsertViaPlace(0, route[0]));
  ASSERT_TRUE(form.InsertViaPlace(1, route[1]));
  EXPECT_EQ(candidates, 2);
  ASSERT_NE(form.Route, nullptr);
  EXPECT_EQ(EntriesOf(*form.Route->Ways), std::vector<THrana*>{twin});

  // Planned again from the cache: no question.
  form.BNajdiTrasuClick();
  EXPECT_EQ(EntriesOf(*form.Route->Ways), std::vector<THrana*>{twin});
}

TEST_F(RoutePlanning, TwoEqualStopsInARowAreToldWithTheWindowsText) {
  TForm1& form = Shown();
  const Places places = DrawnPlaces(2);
  AddStops({places[0], places[1]});
  // The text is replaced to show that the message comes from the window's own table, with the
  // stop's caption put in for the #.
  form.Messages->SetText("MistaVTrase", "Dvakrat #");
  // Equal stops side by side come only from outside the list's own commands.
  TListView& via = form.LVPruchoziMista->List();
  // The same place goes in at row 2, right behind row 1, under another caption.
  InsertPlaceRow(via, 2, *places[1], "Druhe");
  AnswerButton(0);
  form.BNajdiTrasuClick();
  ASSERT_FALSE(asked.empty());
  // The message names the first of the two equal rows, not the inserted one called Druhe.
  EXPECT_EQ(asked.back(), "Dvakrat " + via.Item(1)->Caption);
}

TEST_F(RoutePlanning, RebuildingTheMapKeepsTheStopsAndPlansThemAgain) {
  TForm1& form = Shown();
  const Places places = DrawnPlaces(2);
  AddStops({places[0], places[1]});
  // Name and difficulty belong to the route and do not follow from planning, so they have to be
  // carried over to the route planned after the rebuild.
  form.Route->Name = "Hrebenovka";
  form.Route->Difficulty = 2;
  const double length = form.Route->Length;
  Avoid({PlaceInsideRoute()});
  const double around = form.Route->Length;
  EXPECT_GE(around, length);

  form.RebuildMapKeepingStops(-1);
  ASSERT_NE(form.Route, nullptr);
  EXPECT_EQ(form.Route->Name, "Hrebenovka");
  EXPECT_EQ(form.Route->Difficulty, 2);
  // Equal to the detour's length, so the avoided place still counted when the stops were planned
  // again.
  EXPECT_DOUBLE_EQ(form.Route->Length, around);
  EXPECT_EQ(Stops().size(), 2u);
  EXPECT_EQ(AvoidedPlaces().size(), 1u);
  // The rows hold places of the new map.
  for (TUzel* place : Stops()) EXPECT_EQ(form.WorkingMap->Places->FindById(place->ID), place);
  // An ID outlives the rebuild but an address does not: finding the place by ID and comparing
  // pointers catches a row that still holds a place of the map before.
  for (TUzel* place : AvoidedPlaces()) EXPECT_EQ(form.WorkingMap->Places->FindById(place->ID), place);
}

TEST_F(RoutePlanning, ClosingTheMapLeavesNoRowOfItsPlaces) {
  TForm1& form = Shown();
  const Places places = DrawnPlaces(3);
  AddStops({places[0], places[1]});
  Avoid({places[2]});
  // Rebuilt from the same maps without closing first, as an update of the open maps does.
  form.BuildWorkingMap(true);
  // The rows hold plain pointers to places of the map, so both lists must be emptied when that map
  // is replaced, and the route goes with them.
  EXPECT_TRUE(Stops().empty());
  EXPECT_TRUE(AvoidedPlaces().empty());
  EXPECT_EQ(form.Route, nullptr);

  // The places of the map before may be gone: take them anew.
  AddStops({DrawnPlaces(1).front()});
  ASSERT_EQ(Stops().size(), 1u);
  // Closing the form has to drop the rows and the route as well, here with a single stop and so no
  // route planned.
  form.FormClose();
  EXPECT_TRUE(Stops().empty());
  EXPECT_EQ(form.Route, nullptr);
}

}  // namespace

// The via and avoid lists: inserting stops with their refusals and substitutes, removing and
// moving them, avoiding places, the rows of places that leave the map, the list commands, and
// the rows the program selects while the selection handlers are kept quiet.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "model/place.h"
#include "model/way.h"
#include "platform/text/encoding.h"
#include "platform/ui/list_view.h"
#include "routing/place_rows.h"
#include "routing/route_list.h"
#include "routing/via_list_commands.h"
#include "tests/routing/route_driver_fixture.h"

namespace {

// A -1- B -1- C along a line of longitudes; I alone at 16.31 with no way; F at 16.35 with
// one footpath (type 0), which the settings of some tests forbid.
class ViaListTest : public RouteDriverTest {
 protected:
  TUzel* a = Place("A", 16.0);
  TUzel* b = Place("B", 16.1);
  TUzel* c = Place("C", 16.2);
  TUzel* isolated = Place("I", 16.31);
  TUzel* f = Place("F", 16.35);
  TUzel* g = Place("G", 16.4);
  THrana* ab = Way(a, b, 1);
  THrana* bc = Way(b, c, 1);
  THrana* fg = Way(f, g, 1, 0);
};

TEST(PlaceRowsTest, ARowByNameGoesBeforeTheFirstCaptionNotBelowIt) {
  struct TCase {
    std::vector<const char*> Captions;  // UTF-8
    const char* Name;
    int Row;
  };
  const TCase cases[] = {
      {{"Beta", "Beta", "Gama"}, "Beta", 0}, {{"Alfa", "Beta", "Beta"}, "Beta", 1},
      {{"Beta", "Gama"}, "Alfa", 0},         {{"Beta", "Gama"}, "Zeta", 2},
      {{}, "Alfa", 0},                       {{"Hlinsko", "Ivančice"}, "Chrudim", 1},
  };
  for (const TCase& c : cases) {
    TListView list;
    std::vector<TUzel> others(c.Captions.size());
    for (size_t i = 0; i < c.Captions.size(); ++i) {
      others[i].Name = Utf8ToAnsi(c.Captions[i]);
      InsertPlaceRow(list, list.Count(), others[i], others[i].Name);
    }
    TUzel place;
    place.Name = Utf8ToAnsi(c.Name);
    const TListItem* row = InsertPlaceRowByName(list, place);
    EXPECT_EQ(list.IndexOf(row), c.Row) << c.Name;
    EXPECT_EQ(PlaceOfRow(list, c.Row), &place) << c.Name;
  }
}

TEST_F(ViaListTest, PlaceEqualToANeighbouringStopIsRefused) {
  SetStops({a, b});
  EXPECT_FALSE(driver.InsertViaPlace(1, b));  // between A and B
  EXPECT_FALSE(driver.InsertViaPlace(2, b));  // after B, the last stop
  EXPECT_EQ(Names(via), "A B");
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>(2, driver.Messages.DveStejnaMista)));
  EXPECT_TRUE(window.Events.empty());
}

TEST_F(ViaListTest, InsertedStopIsSelectedCaptionedAndPlannedAtOnce) {
  bool quietWhenSelected = false;
  via.OnSelectItem = [&](TListItem*, bool selected) {
    if (selected) quietWhenSelected = ignoreSelection;
  };
  SetStops({a});
  ASSERT_TRUE(driver.InsertViaPlace(5, c));
  EXPECT_EQ(Names(via), "A C");
  EXPECT_EQ(via.Item(1)->Caption, c->DescriptiveName(true));
  EXPECT_EQ(via.Item(1)->ImageIndex, c->PlaceType);
  EXPECT_EQ(via.ItemIndex(), 1);
  EXPECT_EQ(window.LastFocusRow, 1);
  EXPECT_TRUE(quietWhenSelected);
  EXPECT_FALSE(ignoreSelection);
  EXPECT_EQ(RouteWalk(), "A B C");
  EXPECT_TRUE(window.NewRouteCommands);
  EXPECT_TRUE(window.PropertiesEnabled);
  // Without instant search nothing is planned.
  settings.TrasaOkamzite = false;
  window.Events.clear();
  driver.InsertAfterSelectedStop(a);
  EXPECT_EQ(Names(via), "A C A");
  EXPECT_TRUE(window.Events.empty());
}

TEST_F(ViaListTest, PlaceThatNoAllowedWayLeavesGivesWayToTheNearestThatOneDoes) {
  // A place without ways is replaced silently by the nearest routable place.
  SetStops({a});
  ASSERT_TRUE(driver.InsertViaPlace(1, isolated));
  EXPECT_EQ(Names(via), "A F");
  EXPECT_TRUE(window.Messages.empty());

  // A place whose only way the settings forbid is replaced, and the user is told; the stop
  // before the insertion point (C) never counts. Closed to bikes under the no-entry option
  // counts as forbidden too.
  const auto forbidFootpaths = [&] { settings.TrasaTyp[0] = false; };
  const auto closeToBikes = [&] {
    settings.TrasaZakaz = true;
    fg->CycleCodes->Add(8);
  };
  for (const auto& forbid : {std::function<void()>(forbidFootpaths), std::function<void()>(closeToBikes)}) {
    settings.TrasaTyp.fill(true);
    settings.TrasaZakaz = false;
    fg->CycleCodes->Clear();
    forbid();
    window.Messages.clear();
    SetStops({a, c});
    ASSERT_TRUE(driver.InsertViaPlace(2, f));
    EXPECT_EQ(Names(via), "A C B");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{driver.Messages.JinePruchoziMisto});
  }
  // With nothing routable at all nothing is inserted.
  settings.TrasaTyp.fill(false);
  SetStops({});
  EXPECT_FALSE(driver.InsertViaPlace(0, a));
  EXPECT_EQ(via.Count(), 0);
}

TEST_F(ViaListTest, InsertingAnAvoidedPlaceTakesItOutOfTheAvoidList) {
  SetRows(avoid, {b});
  SetStops({a});
  ASSERT_TRUE(driver.InsertViaPlace(1, b));
  EXPECT_EQ(avoid.Count(), 0);
  EXPECT_GT(window.AvoidListChanges, 0);
}

TEST_F(ViaListTest, RemovingStopsMergesEqualNeighbours) {
  SetStops({a, b, a, c});
  via.Item(1)->SetSelected(true);
  driver.RemoveSelectedViaPlaces();
  EXPECT_EQ(Names(via), "A C");
  EXPECT_EQ(via.ItemIndex(), 1);  // the noted row, or the last
  EXPECT_EQ(RouteWalk(), "A B C");
  // Removing everything hides the new-route commands once no route is left.
  window.NewRouteCommands = true;
  via.SelectRows({0, 1});
  driver.RemoveSelectedViaPlaces();
  EXPECT_EQ(via.Count(), 0);
  EXPECT_EQ(route, nullptr);
  EXPECT_FALSE(window.NewRouteCommands);
}

TEST_F(ViaListTest, RemovingTheSecondOfTwoStopsDropsTheRouteAndKeepsTheRest) {
  SetStops({a, c});
  SetRows(avoid, {isolated});
  driver.SearchRoute(false, false);
  ASSERT_NE(route, nullptr);
  via.SetItemIndex(1);
  driver.RemoveSelectedViaPlaces();
  EXPECT_EQ(route, nullptr);
  EXPECT_EQ(Names(via), "A");
  EXPECT_EQ(Names(avoid), "I");
  EXPECT_EQ(window.Events.back(), "dropped");
}

TEST_F(ViaListTest, MovedStopLandsAfterTheRowBelowOrBeforeTheRowAbove) {
  struct TCase {
    int from, to;
    std::string stops;
  };
  for (const TCase& m : {TCase{0, 2, "B C A G"}, TCase{3, 1, "A G B C"}, TCase{1, 1, "A B C G"}}) {
    SetStops({a, b, c, g});
    const TUzel* moved = PlaceOfRow(via, m.from);
    via.SetItemIndex(m.from);
    driver.MoveViaRow(m.from, m.to);
    EXPECT_EQ(Names(via), m.stops) << m.from << " to " << m.to;
    EXPECT_EQ(via.SelCount(), 1);
    EXPECT_EQ(PlaceOfRow(*via.Selected()), moved);
  }
}

TEST_F(ViaListTest, ButtonsMoveAStopWithoutPlanningAndDraggingPlans) {
  SetStops({a, c, b});
  via.SetItemIndex(1);
  driver.MoveSelectedStop(1);
  EXPECT_EQ(Names(via), "A B C");
  EXPECT_EQ(via.ItemIndex(), 2);
  EXPECT_TRUE(window.Events.empty());
  driver.MoveSelectedStop(1);  // already the last
  EXPECT_EQ(Names(via), "A B C");
  driver.DragViaRow(0);
  EXPECT_EQ(Names(via), "C A B");
  EXPECT_EQ(RouteWalk(), "C B A B");
  // A place dropped on no row goes first.
  ASSERT_TRUE(driver.DropPlaceOnViaList(g, -1));
  EXPECT_EQ(Names(via), "G C A B");
}

TEST_F(ViaListTest, AvoidingAStopRemovesItAndACachedLegThroughThePlaceEmptiesTheCache) {
  TUzel* x = Place("X");
  Way(a, x, 2);
  Way(x, c, 2);
  SetStops({a, c});
  driver.SearchRoute(false, false);
  ASSERT_EQ(RouteWalk(), "A B C");
  ASSERT_GT(map->LegCache->Count(), 0);
  TUkazateleNaUzly places;
  places.Add(b);
  places.Add(b);  // a place already avoided is passed over
  driver.AddAvoidedPlaces(places);
  EXPECT_EQ(Names(avoid), "B");
  EXPECT_EQ(avoid.Item(0)->Caption, b->DescriptiveName(true));
  EXPECT_EQ(RouteWalk(), "A X C");
  EXPECT_TRUE(window.NewRouteCommands);

  // Avoiding a stop takes it out of the via list; equal stops left side by side are merged,
  // and the route through the avoided place goes with them.
  SetStops({a, x, a});
  driver.SearchRoute(false, false);
  ASSERT_EQ(RouteWalk(), "A X A");
  via.SetItemIndex(1);
  driver.AvoidSelectedStops();
  EXPECT_EQ(Names(via), "A");
  EXPECT_EQ(Names(avoid), "B X");
  EXPECT_EQ(route, nullptr);
}

TEST_F(ViaListTest, RemovingAvoidedPlacesEmptiesTheCacheAndPlansAgain) {
  TUzel* x = Place("X");
  Way(a, x, 2);
  Way(x, c, 2);
  SetRows(avoid, {b, isolated});
  SetStops({a, c});
  driver.SearchRoute(false, false);
  ASSERT_EQ(RouteWalk(), "A X C");
  avoid.SetItemIndex(0);
  driver.RemoveSelectedAvoidedPlaces();
  EXPECT_EQ(Names(avoid), "I");
  EXPECT_EQ(avoid.ItemIndex(), 0);
  EXPECT_EQ(RouteWalk(), "A B C");
}

TEST_F(ViaListTest, RowsOfPlacesLeavingTheMapGoBeforeThePlacesAreFreed) {
  SetStops({a, isolated, a, c});
  SetRows(avoid, {g, isolated});
  const TUzel* leaving[] = {isolated};
  driver.RemovePlaceRows(leaving);
  map->Places->Delete(isolated);
  EXPECT_EQ(Names(via), "A C");
  EXPECT_EQ(Names(avoid), "G");
  // Nothing left points at the freed place.
  RefreshPlaceCaptions(via);
  RefreshPlaceCaptions(avoid);
  driver.SearchRoute(false, false);
  EXPECT_EQ(RouteWalk(), "A B C");
}

TEST_F(ViaListTest, CommandsFollowTheRowsAndTheSelection) {
  struct TCase {
    std::vector<int> selected;
    bool search, popUp, information, startCircuit, earlier, later, remove;
  };
  SetStops({a, b, c, a});
  for (const TCase& k : {TCase{{}, true, false, false, false, false, false, false},
                         TCase{{0}, true, true, true, false, false, true, true},
                         TCase{{1}, true, true, true, true, true, true, true},
                         TCase{{3}, true, true, true, false, true, false, true},
                         TCase{{1, 2}, true, true, false, false, false, false, true}}) {
    via.SelectRows(k.selected);
    const TViaListCommands commands = ViaListCommands(via);
    SCOPED_TRACE(testing::Message() << "selected " << testing::PrintToString(k.selected));
    EXPECT_EQ(commands.Search, k.search);
    EXPECT_EQ(commands.PopUp, k.popUp);
    EXPECT_EQ(commands.Information, k.information);
    EXPECT_EQ(commands.StopMarker, k.information);
    EXPECT_EQ(commands.StartCircuitHere, k.startCircuit);
    EXPECT_EQ(commands.Earlier, k.earlier);
    EXPECT_EQ(commands.Later, k.later);
    EXPECT_EQ(commands.Remove, k.remove);
  }
  // The last stop of a route that does not close a circuit may start one.
  SetStops({a, b, c});
  via.SetItemIndex(2);
  EXPECT_TRUE(ViaListCommands(via).StartCircuitHere);
  SetStops({a});
  EXPECT_FALSE(ViaListCommands(via).Search);
}

TEST(PlaceRows, SwapExchangesDataImageCaptionAndSelection) {
  TListView list;
  list.SetMultiSelect(true);
  TUzel p;
  TUzel q;
  p.PlaceType = 3;
  q.PlaceType = 7;
  InsertPlaceRow(list, 0, p, "P")->SetSelected(true);
  InsertPlaceRow(list, 1, q, "Q");
  SwapListItems(*list.Item(0), *list.Item(1));
  EXPECT_EQ(PlaceOfRow(list, 0), &q);
  EXPECT_EQ(list.Item(0)->Caption, "Q");
  EXPECT_EQ(list.Item(0)->ImageIndex, 7);
  EXPECT_FALSE(list.Item(0)->Selected());
  EXPECT_TRUE(list.Item(1)->Selected());
  // Captions are refreshed to the display names.
  q.Name = "Quelle";
  p.ID = 12;
  RefreshPlaceCaptions(list);
  EXPECT_EQ(list.Item(0)->Caption, "Quelle");
  EXPECT_EQ(list.Item(1)->Caption, "(12)");
}

}  // namespace

/*
 * Replaces the route driver's main window with a recorder and builds the small maps and stop lists
 * its tests plan on. A test adds places and ways to the map, fills the via and avoid lists, and
 * calls the driver, which shares those lists, the settings and the route with the fixture. What
 * the driver reports ends up in the window's records, and the route is read back as a short text.
 */
#include "tests/routing/route_driver_fixture.h"

#include "model/place.h"
#include "model/way.h"
#include "routing/list_entries.h"
#include "routing/place_rows.h"
#include "tests/routing/route_search_test_map.h"

int TRecordingRouteWindow::ShowMessage(const AnsiString& text, int kind, int) {
  Messages.push_back({text, kind});
  return 0;
}

// Choice counts from 0, so 1 takes the second way. An index past the end gives null.
THrana* TRecordingRouteWindow::ChooseDirectWay(TOblast&, TUkazateleNaHrany& ways) {
  ChoicesAsked.push_back(ways.Count());
  THrana* way = ways.First();
  for (int i = 0; i < Choice && way != nullptr; ++i) way = ways.Next();
  return way;
}

void TRecordingRouteWindow::RefreshRoute(bool, bool, bool, TProgressBar*, int) { Events.push_back("refresh"); }

RouteDriverTest::RouteDriverTest() {
  settings.TrasaTyp.fill(true);
  settings.TrasaZnaceni.fill(true);
  settings.TrasaPouzeZnaceneCesty = false;
  settings.TrasaZakaz = false;
  settings.TrasaOkamzite = true;
  via.SetMultiSelect(true);
  avoid.SetMultiSelect(true);
}

TUzel* RouteDriverTest::Place(const char* name, double longitude, double latitude) {
  return AddSearchTestPlace(*map, name, longitude, latitude, 0);
}

THrana* RouteDriverTest::Way(TUzel* a, TUzel* b, double length, int32_t wayType) {
  return AddSearchTestWay(*map, a, b, length, wayType);
}

void RouteDriverTest::SetRows(TListView& list, std::initializer_list<TUzel*> places) {
  list.Clear();
  // Inserting at the current count appends, which keeps the stops in the given order.
  for (TUzel* place : places) InsertPlaceRow(list, list.Count(), *place, place->DisplayName());
}

std::string RouteDriverTest::Names(const TListView& list) {
  std::string names;
  for (int i = 0; i < list.Count(); ++i) {
    if (i > 0) names += ' ';
    names += PlaceOfRow(list, i)->Name;
  }
  return names;
}

std::string RouteDriverTest::RouteWalk() const {
  if (route == nullptr) return "none";
  const auto places = EntriesOf(*route->Places);
  const auto ways = EntriesOf(*route->Ways);
  std::string walk;
  for (size_t i = 0; i < places.size(); ++i) {
    // Way i - 1 leads to place i. A null one prints as a gap, as in "A B | D", whereas a missing
    // entry prints as a blank.
    if (i > 0) walk += i - 1 < ways.size() && ways[i - 1] == nullptr ? " | " : " ";
    walk += places[i] != nullptr ? places[i]->Name.str() : "?";
  }
  return walk;
}

std::vector<std::string> RouteDriverTest::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& message : window.Messages) texts.push_back(message.Text);
  return texts;
}

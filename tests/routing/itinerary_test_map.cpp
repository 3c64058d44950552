/*
 * Prepares the walk that the row tests read back, and passes their fill requests on to the route.
 * The header's initialisers have already built places and ways when the constructor adds kinds,
 * markings and notes.
 */
#include "tests/routing/itinerary_test_map.h"

#include "model/constants.h"
#include "platform/text/encoding.h"

std::vector<AnsiString> Ansi(const std::vector<std::string>& utf8) {
  std::vector<AnsiString> texts;
  for (const std::string& text : utf8) texts.push_back(Utf8ToAnsi(text));
  return texts;
}

AnsiString Ansi(const std::string& utf8) { return Utf8ToAnsi(utf8); }

ItineraryTest::ItineraryTest() {
  names.RouteStatisticsCaptions = DefaultRouteStatisticsCaptions();
  names.WayTypeNames = DefaultWayTypeNames();
  names.HikingMarkingNames = DefaultHikingMarkingNames();
  names.SkiMarkingNames = DefaultSkiMarkingNames();
  a->PlaceType = 7;
  a->Latitude = 49.5;
  a->Longitude = 16.25;
  // Stored in lower case, while the rows are expected to show "Hrad" and "Bahno".
  a->BriefNote = "hrad";
  j->PlaceType = 25;  // a kind whose pictogram the itinerary leaves out
  c->PlaceType = 3;
  w1->Name = Ansi("Lesní");
  w1->WayType = 1;
  w1->SetMarkingCode(mkHiking, 1);
  w1->TrailNumbers = "0123";
  w1->BriefNote = "bahno";
  w2->WayType = 3;
  w2->SetMarkingCode(mkSki, 2);
}

void ItineraryTest::Fill(TTrasa& route, bool withItinerary, bool withSpeed, bool showUnnamed, bool autoName) {
  // A null list or speed model switches that part off; the statistics list is passed every time.
  route.FillItinerary(withItinerary ? &itinerary : nullptr, names, withSpeed ? &speed : nullptr, statistics,
                      showUnnamed, autoName, 0, nullptr, 0);
}

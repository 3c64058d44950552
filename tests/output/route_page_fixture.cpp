/*
 * Builds a map, a route over it and the two filled lists, then points the page context at them.
 * Tests adjust the context, options or look after construction and call Write, which makes a new
 * writer each time, so the changes take effect on the next call.
 */
#include "tests/output/route_page_fixture.h"

#include "platform/text/encoding.h"
#include "routing/itinerary_columns.h"
#include "tests/support/region_builder.h"

RoutePageTest::RoutePageTest() {
  // The Czech names the program has without a language file.
  names.FillFromFile("");
  map.FileStem = "test";
  TUzel* a = AddTestPlace(map, 1, "Start", 14.50, 50.10);
  TUzel* b = AddTestPlace(map, 2, "", 14.53, 50.11);
  TUzel* c = AddTestPlace(map, 3, "<b>&\"'", 14.56, 50.12);
  TUzel* d = AddTestPlace(map, 4, Utf8ToAnsi("Cíl"), 14.60, 50.15);
  a->Altitude = 300, b->Altitude = 350, c->Altitude = 420, d->Altitude = 380;
  THrana* ways[] = {AddTestWay(map, 10, 1, 2), AddTestWay(map, 11, 2, 3), AddTestWay(map, 12, 3, 4)};
  for (THrana* way : ways) way->Length = 2.5;
  // Ways name their ends by place number, so linking waits until the places and ways are all in
  // the map.
  map.LinkReferences(nullptr, 0);
  route = std::make_unique<TTrasa>();
  route->Name = "Okruh";
  route->Start(a);
  // Each leg must continue from the previous place: 1 to 2, 2 to 3, 3 to 4.
  route->AppendLeg(ways[0], b);
  route->AppendLeg(ways[1], c);
  route->AppendLeg(ways[2], d);

  FillTestIcons(icons, 150);
  AddItineraryColumns(itinerary, true);
  statistics.AddColumn("", 100);
  statistics.AddColumn("", 100);
  route->FillItinerary(&itinerary, names, &settings.Rychlost, statistics, true, false, 0, nullptr, 0);
  // One flag per column, sized after the columns were added so that the counts agree.
  options.ItineraryColumns.assign(itinerary.ColumnCount(), true);

  // The context holds plain pointers into the fixture; replacing the route would require setting
  // this one again.
  context.Route = route.get();
  context.Region = &map;
  context.ItineraryView = &itinerary;
  context.ItineraryIcons = &icons;
  context.StatisticsView = &statistics;
  context.StatisticsIcons = &icons;
  context.Names = &names;
  context.Settings = &settings;
}

bool RoutePageTest::Write(const AnsiString& path, const AnsiString& title, const AnsiString& back,
                          const AnsiString& source, double speed) {
  writer = std::make_unique<TRoutePageWriter>(context, options, look, texts, gpx);
  const bool written = writer->WriteRoutePage(path, title, back, source, 45000.5, speed);
  // Copied from a fresh writer, so the list describes the latest call alone.
  failures = writer->Failures;
  return written;
}

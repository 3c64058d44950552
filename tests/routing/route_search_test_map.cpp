/*
 * Builds small maps for route-search tests and turns a leg into text that a test can compare.
 * Places come before the ways that join them, since a way copies the IDs of its two ends.
 */
#include "tests/routing/route_search_test_map.h"

TUzel* AddSearchTestPlace(TOblast& map, const char* name, double longitude, double latitude, double altitude) {
  auto place = std::make_unique<TUzel>();
  // Counted before the place joins the list, so the first one gets 1.
  place->ID = map.Places->Count() + 1;
  place->Name = name;
  place->Longitude = longitude;
  place->Latitude = latitude;
  place->Altitude = altitude;
  map.Places->Add(place.get());
  return place.release();
}

THrana* AddSearchTestWay(TOblast& map, TUzel* a, TUzel* b, double length, int32_t wayType) {
  auto way = std::make_unique<THrana>();
  way->ID = map.Ways->Count() + 1;
  way->Length = length;
  way->WayType = wayType;
  way->Place1 = a;
  way->Place2 = b;
  way->Place1Id = a->ID;
  way->Place2Id = b->ID;
  // Both ends list the way, whichever of them is its end place 1.
  a->AddWay(way.get());
  b->AddWay(way.get());
  map.Ways->Add(way.get());
  return way.release();
}

TUzel* TSearchTestMap::Place(const char* name, double longitude, double latitude, double altitude) {
  return AddSearchTestPlace(map, name, longitude, latitude, altitude);
}

THrana* TSearchTestMap::Way(TUzel* a, TUzel* b, double length, int32_t wayType) {
  return AddSearchTestWay(map, a, b, length, wayType);
}

std::string Walk(TTrasa* leg) {
  if (leg == nullptr) return "none";
  std::string text;
  // A null place ends the walk; a leg without places gives an empty text, not "none".
  for (TUzel* place = leg->Places->First(); place != nullptr; place = leg->Places->Next()) {
    if (!text.empty()) text += ' ';
    text += place->Name;
  }
  return text;
}

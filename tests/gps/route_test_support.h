#pragma once
// A small route for the writer tests: places joined by ways with shapes, owned by the route.

#include <memory>
#include <utility>
#include <vector>

#include "gps/track_route.h"

struct TTestLeg {
  const char* name;  // of the place the leg leads to
  double lon, lat, height;
  std::vector<std::pair<double, double>> shape;  // lon, lat in walking order
  bool storedBackward = false;                   // the way runs from the leg's end to its start
  double length = 1.0;
};

inline std::unique_ptr<TTrackRoute> TestRoute(const char* startName, double lon, double lat, double height,
                                              const std::vector<TTestLeg>& legs) {
  auto route = std::make_unique<TTrackRoute>();
  auto start = std::make_unique<TUzel>();
  start->ID = 1, start->Name = startName, start->Longitude = lon, start->Latitude = lat,
  start->Altitude = height;
  TUzel* previous = start.get();
  route->StartAt(std::move(start));
  int id = 1;
  for (const TTestLeg& leg : legs) {
    auto place = std::make_unique<TUzel>();
    place->ID = ++id, place->Name = leg.name, place->Longitude = leg.lon, place->Latitude = leg.lat;
    place->Altitude = leg.height;
    auto way = std::make_unique<THrana>();
    way->ID = id - 1;
    way->Length = leg.length;
    way->SetPlace(leg.storedBackward ? 2 : 1, previous);
    way->SetPlace(leg.storedBackward ? 1 : 2, place.get());
    if (leg.storedBackward) {
      for (auto it = leg.shape.rbegin(); it != leg.shape.rend(); ++it) way->Shape->Add(it->first, it->second);
    } else {
      for (const auto& p : leg.shape) way->Shape->Add(p.first, p.second);
    }
    previous->AddWay(way.get());
    place->AddWay(way.get());
    previous = place.get();
    route->AppendOwnedLeg(std::move(way), std::move(place));
  }
  return route;
}

// Start 14.5 E 50.123456 N at 300 m, three shape points to an unnamed place, then a way
// stored backward with two shape points to "Lom".
inline std::unique_ptr<TTrackRoute> SampleRoute() {
  return TestRoute("Start", 14.5, 50.123456, 300,
                   {{"", 14.6, 50.2, 0, {{14.52, 50.13}, {14.55, 50.15}, {14.58, 50.18}}},
                    {"Lom", 14.7, 50.25, 410.5, {{14.62, 50.21}, {14.66, 50.23}}, true}});
}

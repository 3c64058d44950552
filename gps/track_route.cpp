/*
 * Walks a track's points and builds the matching chain of places and ways. MakeRoute starts from
 * an empty route and leaves the work to RebuildRoute, which calls BeginRebuild, draws objects from
 * the owned pools, links them and ends with EndRebuild. The route is given raw pointers, so the
 * objects must stay in the owning vectors as long as it uses them.
 */
#include "gps/track_route.h"

#include <cmath>

#include "gps/gps_data.h"
#include "model/coordinates.h"

void TTrackRoute::StartAt(std::unique_ptr<TUzel> place) {
  // The raw pointer is taken before the move empties the unique_ptr; the object itself stays put
  // when the vector grows.
  Start(place.get());
  ownedPlaces_.push_back(std::move(place));
}

void TTrackRoute::AppendOwnedLeg(std::unique_ptr<THrana> way, std::unique_ptr<TUzel> place) {
  AppendLeg(way.get(), place.get());
  ownedWays_.push_back(std::move(way));
  ownedPlaces_.push_back(std::move(place));
}

void TTrackRoute::BeginRebuild() {
  Clear();
  Length = 0;
  Climb = 0;
  Descent = 0;
  placesUsed_ = 0;
  waysUsed_ = 0;
}

TUzel* TTrackRoute::NextPlace() {
  if (placesUsed_ < ownedPlaces_.size()) {
    TUzel* place = ownedPlaces_[placesUsed_++].get();
    // Ties to ways of the previous walk would otherwise mix with the new ones.
    place->Ways.clear();
    place->Altitude = 0;
    return place;
  }
  ownedPlaces_.push_back(std::make_unique<TUzel>());
  ++placesUsed_;
  return ownedPlaces_.back().get();
}

THrana* TTrackRoute::NextWay() {
  if (waysUsed_ < ownedWays_.size()) return ownedWays_[waysUsed_++].get();
  ownedWays_.push_back(std::make_unique<THrana>());
  ++waysUsed_;
  return ownedWays_.back().get();
}

void TTrackRoute::EndRebuild() {
  // Cuts only the unused tail: with 500 places owned and 300 handed out, the last 200 are freed
  // and the route's own stay valid.
  ownedPlaces_.resize(placesUsed_);
  ownedWays_.resize(waysUsed_);
}

std::unique_ptr<TTrackRoute> TTrack::MakeRoute(int mode, double* highestSpeed) const {
  auto route = std::make_unique<TTrackRoute>();
  RebuildRoute(*route, mode, highestSpeed);
  return route;
}

void TTrack::RebuildRoute(TTrackRoute& route, int mode, double* highestSpeed) const {
  route.BeginRebuild();
  route.Name = Name;
  double highest = 0;
  double speed = 0;  // of the last pair of points with time between them
  const TPlt* previousPoint = nullptr;
  TUzel* previousPlace = nullptr;
  // Places are numbered from 1, and way i joins places i - 1 and i, so the first way has ID 2.
  for (int i = 1; i <= Count(); ++i) {
    const TPlt& point = *Point(i - 1);
    TUzel* place = route.NextPlace();
    place->ID = i;
    place->Name = point.Name;
    place->Note = point.Comment;
    place->Longitude = point.Longitude;
    place->Latitude = point.Latitude;
    if (mode == 1) {
      // Since speed is updated further down, places 1 and 2 get 0 and place 3 gets the speed from
      // point 1 to point 2.
      place->Altitude = speed;  // the speed up to the previous point
    } else if (point.Altitude != 0) {
      place->Altitude = point.Altitude;
    } else if (previousPlace != nullptr) {
      place->Altitude = previousPlace->Altitude;  // an unknown altitude keeps the last one
    }
    if (previousPlace == nullptr) {
      route.Start(place);
    } else {
      // Dates and times count in days: half an hour is about 0.0208, times 24 gives 0.5.
      const double hours = ((point.Date + point.Time) - (previousPoint->Date + previousPoint->Time)) * 24;
      const double km = DistanceKm(previousPoint->Longitude, previousPoint->Latitude, point.Longitude, point.Latitude);
      // Equal or backward times keep the last speed and avoid a division by zero.
      if (hours > 0) {
        speed = km / hours;
        if (speed > highest) highest = speed;
      }
      // The speed is over the flat distance; the way's length counts the climb too.
      // A step to or from a point of unknown height counts flat, not as a climb from 0 m.
      const bool heightsKnown = !previousPoint->AltitudeUnknown && !point.AltitudeUnknown;
      const double climbKm = heightsKnown ? (previousPoint->Altitude - point.Altitude) / 1000 : 0;
      THrana* way = route.NextWay();
      way->ID = i;
      // 0.3 km flat with 400 m of height gives 0.5 km; squaring makes climb and descent count
      // alike.
      way->Length = std::sqrt(km * km + climbKm * climbKm);
      way->Place1Id = previousPlace->ID;
      way->Place2Id = place->ID;
      previousPlace->AddWay(way);
      place->AddWay(way);
      way->SetPlace(1, previousPlace);
      way->SetPlace(2, place);
      route.AppendLeg(way, place);
    }
    previousPoint = &point;
    previousPlace = place;
  }
  route.EndRebuild();
  if (highestSpeed != nullptr) *highestSpeed = highest;
}

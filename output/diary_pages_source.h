#pragma once
// What the diary site needs of the diary window: its trips in the window's order, each
// trip's route loaded with its map and the window's itinerary and statistics lists filled
// from it, and the trip list's weather and wind icons.

#include <vector>

#include "platform/text/ansi_string.h"

class TImageList;
class TOblast;
class TProgressBar;
class TTrasa;
class TVylet;

class TDiaryPagesSource {
 public:
  virtual ~TDiaryPagesSource() = default;
  // Sorts the trip list by date, newest first (the window keeps that order), and gives the
  // trips in it.
  virtual std::vector<TVylet*> SortTripsNewestFirst() = 0;
  // Loads the trip's route, with its map when withMap, and fills the itinerary and
  // statistics lists from it; TripRouteFile is empty afterwards when it has none.
  virtual void LoadTripRoute(TVylet& trip, bool withMap, TProgressBar* progress) = 0;
  // The loaded route's file (a ".t", ".gpx", ".kml", ".kmz" or ".plt"), route and map.
  virtual AnsiString TripRouteFile() const = 0;
  virtual TTrasa* TripRoute() const = 0;
  virtual TOblast* TripMap() const = 0;
  // Weather w at index w - 1, wind v at index v + 6.
  virtual const TImageList* TripIcons() const = 0;
};

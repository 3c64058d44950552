/*
 * Walks the track once, keeping at most one way open. A node point finds or makes a place, closes
 * the open way there and, unless it is the last point, opens the next from the same place. Points
 * between nodes add to the open way's shape and, where their height is known and not 0, to its
 * profile. The running length restarts with each way.
 */
#include "gps/track_conversion.h"

#include <cmath>
#include <memory>

#include "gps/gps_data.h"
#include "gps/reader_support.h"
#include "model/coordinates.h"
#include "model/place.h"
#include "model/way.h"
#include "regions/region.h"

namespace {

// A point this near to a place of the map ends its way there.
constexpr double kJoinKm = 0.05;

const char* const kCreated = "VYTVORENI ";

// The place a node ends and starts its ways at: the map's nearest within reach, else a new one.
TUzel* NodePlace(const TPlt& point, TOblast& region, int& nextId, TTrackConversion& made) {
  // Places made earlier in this run are in the same list, so a track that returns to its start can
  // join the place made there.
  TUzel* nearest = region.Places->Nearest(point.Longitude, point.Latitude);
  if (nearest != nullptr &&
      DistanceKm(nearest->Longitude, nearest->Latitude, point.Longitude, point.Latitude) <= kJoinKm)
    return nearest;
  auto place = std::make_unique<TUzel>();
  place->Longitude = point.Longitude;
  place->Latitude = point.Latitude;
  place->Altitude = point.Altitude;
  place->Name = point.Name;
  place->ID = nextId++;
  TUzel* added = place.release();
  region.Places->InsertSortedByName(added);
  region.AddJournalEntry(kCreated + added->ToText());
  ++made.PlacesCreated;
  return added;
}

}  // namespace

TTrackConversion ConvertTrackToMap(const TTrack& track, const std::vector<bool>& nodes, TOblast& region) {
  TTrackConversion made;
  int nextPlaceId = region.Places->MaxId() + 1;
  int nextWayId = region.Ways->MaxId() + 1;
  THrana* open = nullptr;
  double length = 0;
  const TPlt* previous = nullptr;
  const int last = track.Count() - 1;
  for (int i = 0; i <= last; ++i) {
    const TPlt& point = *track.Point(i);
    if (previous != nullptr) {
      const double d = DistanceKm(previous->Longitude, previous->Latitude, point.Longitude, point.Latitude);
      // A point whose height nobody knows is no climb from or to sea level.
      const bool heightsKnown = !previous->AltitudeUnknown && !point.AltitudeUnknown;
      // Metres become kilometres to match d. With d = 0.04 and heights 120 and 150, climb is -0.03
      // and the step is 0.05 km; squaring drops the sign.
      const double climb = heightsKnown ? (previous->Altitude - point.Altitude) / 1000 : 0;
      length += std::sqrt(d * d + climb * climb);
    }
    previous = &point;
    // Both ends are nodes whatever the marks say, so an opened way is closed by the last point at
    // the latest. A track of one point gives a place and no way.
    const bool node = i == 0 || i == last || (static_cast<size_t>(i) < nodes.size() && nodes[static_cast<size_t>(i)]);
    if (!node) {
      if (open == nullptr) continue;
      open->Shape->Add(point.Longitude, point.Latitude);
      if (point.Altitude != 0 && !point.AltitudeUnknown) open->Profile->Add(length, point.Altitude);
      continue;
    }
    TUzel* place = NodePlace(point, region, nextPlaceId, made);
    if (open != nullptr) {
      open->Length = RoundKm(length);
      open->Place2Id = place->ID;
      open->SetPlace(2, place);
      place->AddWay(open);
      // Journalled only now, when the way has its length and both places.
      region.AddJournalEntry(kCreated + open->ToText());
      open = nullptr;
    }
    if (i == last) break;
    auto way = std::make_unique<THrana>();
    way->ID = nextWayId++;
    way->Place1Id = place->ID;
    way->SetPlace(1, place);
    place->AddWay(way.get());
    open = way.release();
    region.Ways->Add(open);
    ++made.WaysCreated;
    length = 0;
  }
  return made;
}

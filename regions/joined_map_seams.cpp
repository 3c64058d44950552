// Trimming joined maps along their borders and stitching them at their seams.

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/coordinates.h"
#include "regions/joined_map_parts.h"
#include "regions/list_prune.h"

namespace {

// A seam place this near its map's edge extends the border to the edge.
constexpr double kBorderToEdgeKm = 5.0;

bool BorderRunsNorthSouth(int side) { return side == jsWest || side == jsEast; }

int OppositeSide(int side) {
  switch (side) {
    case jsNorth: return jsSouth;
    case jsSouth: return jsNorth;
    case jsWest: return jsEast;
    case jsEast: return jsWest;
    default: return side;
  }
}

// The first seam of the place to the map with this ID, or null.
const TSev* FirstSeamTo(const TUzel& place, int32_t mapId) {
  for (int32_t i = 0; i < place.Seams->Count(); ++i) {
    if (const TSev* seam = place.Seams->Item(i); seam->RegionId == mapId) return seam;
  }
  return nullptr;
}

// Places in order along a border: by latitude when it runs north to south, else by longitude,
// a place equal to others going after them.
class TBorderPlaces {
 public:
  explicit TBorderPlaces(int side) : byLatitude_(BorderRunsNorthSouth(side)) {}
  void Insert(TUzel* place) { list_.InsertSortedByCoordinate(place, byLatitude_); }
  std::vector<TUzel*> InOrder() { return ElementsOf(list_); }

 private:
  bool byLatitude_;
  TUkazateleNaUzly list_;  // refers to the map's places
};

// One pair of maps tied by a join of the first: the first map's places with a seam to the
// second, in order along the border, and the second map's places those seams name.
struct TSeamPair {
  std::vector<TUzel*> SeamPlaces;
  std::vector<TUzel*> Partners;
};

TSeamPair FindSeamPair(const TJoinSource& first, const TJoinSource& second, int side) {
  TBorderPlaces seamPlaces(side);
  ForEachElement(*first.Map->Places, [&](TUzel& place) {
    if (FirstSeamTo(place, second.StoredId) != nullptr) seamPlaces.Insert(&place);
  });
  TSeamPair pair;
  pair.SeamPlaces = seamPlaces.InOrder();

  // The first place of each ID the seams name, as a search by ID would find it.
  std::unordered_map<int32_t, TUzel*> named;
  for (const TUzel* place : pair.SeamPlaces) named.emplace(FirstSeamTo(*place, second.StoredId)->PlaceId, nullptr);
  ForEachElement(*second.Map->Places, [&](TUzel& place) {
    if (const auto found = named.find(place.ID); found != named.end() && found->second == nullptr) {
      found->second = &place;
    }
  });
  TBorderPlaces partners(side);
  for (const TUzel* place : pair.SeamPlaces) {
    if (TUzel* partner = named.at(FirstSeamTo(*place, second.StoredId)->PlaceId)) partners.Insert(partner);
  }
  pair.Partners = partners.InOrder();
  return pair;
}

// Trims the map along the border through its places on that side, which are in order along
// it. The border reaches the map's edge past a first or last place near the edge.
void TrimMap(TOblast& map, const std::vector<TUzel*>& border, int side) {
  if (border.empty()) return;
  const TUzel& first = *border.front();
  const TUzel& last = *border.back();
  double low = 0, high = 0;
  if (BorderRunsNorthSouth(side)) {
    low = DistanceKm(first.Longitude, first.Latitude, first.Longitude, map.South) < kBorderToEdgeKm ? map.South
                                                                                                 : first.Latitude;
    high = DistanceKm(last.Longitude, last.Latitude, last.Longitude, map.North) < kBorderToEdgeKm ? map.North
                                                                                               : last.Latitude;
  } else {
    low = DistanceKm(first.Longitude, first.Latitude, map.West, first.Latitude) < kBorderToEdgeKm ? map.West
                                                                                               : first.Longitude;
    high = DistanceKm(last.Longitude, last.Latitude, map.East, last.Latitude) < kBorderToEdgeKm ? map.East
                                                                                             : last.Longitude;
  }
  map.CropAtBorder(border, side, low, high);
}

// Calls handle(first, second, join) for every join of every source that names another open
// source, in source and join order.
template <class Handle>
void ForEachJoinedPair(std::vector<TJoinSource>& sources, Handle handle) {
  for (TJoinSource& first : sources) {
    for (const TSpojOblast* join : *first.Map->Joins) {
      for (TJoinSource& second : sources) {
        // A map that names itself among its neighbours is not joined to itself.
        if (&second != &first && second.StoredId == join->MapId) handle(first, second, *join);
      }
    }
  }
}

TSpojOblast* FirstJoinTo(const TOblast& map, int32_t mapId) {
  for (TSpojOblast* join : *map.Joins) {
    if (join->MapId == mapId) return join;
  }
  return nullptr;
}

}  // namespace

int32_t JoinedId(int32_t mapId, int32_t localId) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(mapId) * JoinedIdFactor + localId));
}

void TrimAlongJoins(std::vector<TJoinSource>& sources) {
  ForEachJoinedPair(sources, [](TJoinSource& first, TJoinSource& second, const TSpojOblast& join) {
    // Both lists are taken before either map is trimmed, so no seam place is read once freed.
    const TSeamPair pair = FindSeamPair(first, second, join.Side);
    TrimMap(*first.Map, pair.SeamPlaces, join.Side);
    TrimMap(*second.Map, pair.Partners, OppositeSide(join.Side));
    second.Map->Joins->Delete(FirstJoinTo(*second.Map, first.StoredId));
  });
}

void StitchSeams(std::vector<TJoinSource>& sources) {
  ForEachJoinedPair(sources, [](TJoinSource& first, TJoinSource& second, const TSpojOblast& join) {
    const TSeamPair pair = FindSeamPair(first, second, join.Side);
    // Each partner's ways move to the first seam place, in border order, that names it: once
    // moved, an end no longer names the partner.
    std::unordered_map<int32_t, int32_t> movedTo;
    for (const TUzel* place : pair.SeamPlaces) {
      movedTo.emplace(FirstSeamTo(*place, second.StoredId)->PlaceId, JoinedId(first.Map->ID, place->ID));
    }
    ForEachElement(*second.Map->Ways, [&](THrana& way) {
      if (const auto to = movedTo.find(way.Place1Id); to != movedTo.end()) way.Place1Id = to->second;
      if (const auto to = movedTo.find(way.Place2Id); to != movedTo.end()) way.Place2Id = to->second;
    });
    const std::unordered_set<const TUzel*> partners(pair.Partners.begin(), pair.Partners.end());
    DeleteWhere(*second.Map->Places, [&](const TUzel& place) { return partners.contains(&place); });
  });
}

#include "regions/journal_elements.h"

#include <array>
#include <optional>

#include "model/coordinates.h"
#include "model/map_object_list.h"
#include "model/one_line_record.h"
#include "model/weighted_distance.h"
#include "platform/text/numbers.h"
#include "regions/journal_lines.h"
#include "regions/list_walk.h"
#include "routing/route_list.h"

namespace {

// Below any difference of positions a record can express (15 significant digits).
constexpr double kSamePositionDegrees = 1e-9;

// How many fields a record needs before it is acted on; older writers may leave off the
// fields behind these.
constexpr size_t kPlaceFieldsNeeded = 6;   // up to the latitude
constexpr size_t kWayFieldsNeeded = 4;     // up to the length
constexpr size_t kObjectFieldsNeeded = 5;  // up to the vertices
constexpr size_t kMediaFieldsNeeded = 7;   // up to the source path

bool HasFields(std::string_view record, std::string_view prefix, size_t needed) {
  return RecordFields(record, prefix).size() >= needed;
}

struct TPosition {
  double Longitude = 0;
  double Latitude = 0;
};

// The end positions of a way record, "longitude;latitude" in fields 1 and 2.
std::array<std::optional<TPosition>, 2> WayEndPositions(std::string_view record) {
  std::array<std::optional<TPosition>, 2> ends;
  const std::vector<std::string_view> fields = RecordFields(record, WayRecordPrefix);
  for (size_t n = 0; n < 2 && n + 1 < fields.size(); ++n) {
    const std::string_view text = fields[n + 1];
    const size_t semicolon = text.find(';');
    TPosition position;
    if (semicolon == std::string_view::npos || !TryStrToFloat(text.substr(0, semicolon), position.Longitude) ||
        !TryStrToFloat(text.substr(semicolon + 1), position.Latitude)) {
      continue;
    }
    ends[n] = position;
  }
  return ends;
}

}  // namespace

TUzel* PlaceAtPosition(TUkazateleNaUzly& places, double longitude, double latitude, double maxKm) {
  // Of places standing exactly there a tourist stamp is taken only when it stands alone.
  TUzel* exact = nullptr;
  TUzel* stamp = nullptr;
  for (TUzel* place = places.First(); place != nullptr; place = places.Next()) {
    if (WeightedDegreeDistance(longitude, latitude, place->Longitude, place->Latitude) > kSamePositionDegrees) continue;
    TUzel*& first = place->PlaceType == TouristStampPlaceType ? stamp : exact;
    if (first == nullptr) first = place;
  }
  if (exact != nullptr) return exact;
  if (stamp != nullptr) return stamp;
  TUzel* nearest = places.Nearest(longitude, latitude);
  if (nearest == nullptr || maxKm == AnyDistanceKm) return nearest;
  return DistanceKm(longitude, latitude, nearest->Longitude, nearest->Latitude) <= maxKm ? nearest : nullptr;
}

std::unique_ptr<TUzel> ParsePlaceRecord(std::string_view record, const TUkazateleNaData& media) {
  auto place = std::make_unique<TUzel>();
  if (!HasFields(record, PlaceRecordPrefix, kPlaceFieldsNeeded) || !place->FromText(record, media)) return nullptr;
  return place;
}

std::unique_ptr<TEntita> ParseObjectRecord(std::string_view record) {
  auto object = std::make_unique<TEntita>();
  if (!HasFields(record, ObjectRecordPrefix, kObjectFieldsNeeded) || !object->FromText(record)) return nullptr;
  return object;
}

std::unique_ptr<TData> ParseMediaRecord(std::string_view record) {
  auto item = std::make_unique<TData>();
  if (!HasFields(record, MediaRecordPrefix, kMediaFieldsNeeded) || !item->FromText(record)) return nullptr;
  return item;
}

std::unique_ptr<THrana> ParseWayRecord(std::string_view record, TUkazateleNaUzly& places, double maxKm,
                                       const THrana* base) {
  if (!HasFields(record, WayRecordPrefix, kWayFieldsNeeded)) return nullptr;
  std::unique_ptr<THrana> way = base != nullptr ? base->Clone() : std::make_unique<THrana>();
  for (int n = 1; n <= 2; ++n) way->SetPlace(n, nullptr);
  way->Place1Id = -1;
  way->Place2Id = -1;
  // Read against no places, so that nothing is attached; the ends are found here instead,
  // exact positions first, which also finds tourist stamps.
  TUkazateleNaUzly none;
  if (!way->FromText(record, none)) return nullptr;
  const auto ends = WayEndPositions(record);
  for (int n = 1; n <= 2; ++n) {
    const std::optional<TPosition>& end = ends[static_cast<size_t>(n - 1)];
    // A changed way whose end still stands there keeps it: no walk over all the places.
    TUzel* kept = base != nullptr ? base->Place(n) : nullptr;
    const bool stays = kept != nullptr && end && kept->PlaceType != TouristStampPlaceType &&
                       WeightedDegreeDistance(end->Longitude, end->Latitude, kept->Longitude, kept->Latitude) <=
                           kSamePositionDegrees;
    TUzel* place = stays ? kept : end ? PlaceAtPosition(places, end->Longitude, end->Latitude, maxKm) : nullptr;
    way->SetPlace(n, place);
    (n == 1 ? way->Place1Id : way->Place2Id) = place != nullptr ? place->ID : -1;
  }
  return way;
}

bool HasBothEnds(const THrana& way) {
  return way.Place1 != nullptr && way.Place2 != nullptr && way.Place1 != way.Place2;
}

void AttachWay(THrana& way) {
  for (int n = 1; n <= 2; ++n) {
    if (TUzel* place = way.Place(n)) place->AddWay(&way);
  }
}

void DetachWay(THrana& way) {
  for (int n = 1; n <= 2; ++n) {
    if (TUzel* place = way.Place(n)) place->RemoveWay(&way);
  }
}

bool LoadWayRecord(THrana& way, std::string_view record, TUkazateleNaUzly& places, double maxKm) {
  std::unique_ptr<THrana> loaded = ParseWayRecord(record, places, maxKm, &way);
  if (loaded == nullptr || !HasBothEnds(*loaded)) return false;
  DetachWay(way);
  way.CopyTo(*loaded, true);
  AttachWay(way);
  return true;
}

bool RouteUsesPlace(const TTrasa* route, const TUzel& place) {
  return route != nullptr && route->Places->FindById(place.ID) != nullptr;
}

bool RouteUsesWay(const TTrasa* route, const THrana& way) {
  return route != nullptr && route->Ways->FindById(way.ID) != nullptr;
}

void ReleaseRoutesThrough(TOblast& map, const TUzel* place, const THrana* way) {
  map.LegCache->DeleteAll();
  if (map.SavedRoutes == nullptr) return;
  bool used = false;
  ForEachElement(*map.SavedRoutes, [&](TTrasa& route) {
    used = used || (place != nullptr && route.Places->FindById(place->ID) == place) ||
           (way != nullptr && route.Ways->FindById(way->ID) == way);
  });
  if (!used) return;
  map.SavedRoutes->DeleteAll();
  map.SavedRoutes.reset();
}

bool ParseJoinsChecked(TOblast& map, std::string_view text) {
  // Every join ends with ";": anything after the last one is a damaged text.
  if (!text.empty() && text.back() != ';') return false;
  // Parsed aside first: a failing parse keeps the joins read before the failure.
  TSpojOblasti check;
  try {
    check.Parse(text);
  } catch (const EConvertError&) {
    return false;
  }
  map.Joins->Parse(text);
  return true;
}

void ResortPlace(TOblast& map, TUzel& place) {
  map.Places->Remove(&place);
  map.Places->InsertSortedByName(&place);
}

TData* FindMediaItem(const TUkazateleNaData& media, int32_t id) {
  for (int32_t i = 0; i < media.Count(); ++i) {
    if (TData* item = media.Item(i); item != nullptr && item->ID == id) return item;
  }
  return nullptr;
}

bool ImportMediaItem(TOblast& map, std::unique_ptr<TData> item) {
  if (map.MediaStream == nullptr) map.MediaStream = TMediaStream::Create();
  if (map.MediaStream == nullptr || item->SourcePath.empty() ||
      !item->AppendFile(*map.MediaStream, item->SourcePath, map.NextMediaId())) {
    return false;
  }
  map.Media->Add(item.release());
  return true;
}

void RemoveMediaItem(TOblast& map, TData* item) {
  // Offsets move only when the bytes really went; an item whose bytes lie elsewhere (merged
  // from another map's file) leaves the stream alone.
  if (item->CutFromStream(map.MediaStream)) map.ShiftMediaOffsets(item);
  map.DetachMediaFromPlaces(item, false);
  map.Media->Remove(item);
  delete item;
}

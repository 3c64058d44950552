// Fuzzes the route readers: a region's route list, the records of a one-route file (the older
// route file, and what follows the route section of a stand-alone route file) and the header
// list. Whatever the bytes, reading must not crash, every route read must keep its places and
// ways paired, and a route read must write a record that reads back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "routing/list_entries.h"
#include "routing/route_header_list.h"
#include "routing/route_list.h"
#include "routing/route_record_reader.h"
#include "tests/model/element_records.h"

namespace {

// Places 1-4 in a ring of ways 10-13, one of them one-way, some with profiles; IDs the input
// names beyond these become gaps and missing places.
struct TFuzzMap {
  TUkazateleNaUzly Places;
  TUkazateleNaHrany Ways;

  TFuzzMap() {
    TUzel* places[4];
    for (int32_t i = 0; i < 4; ++i) {
      places[i] = new TUzel();
      places[i]->ID = i + 1;
      places[i]->Name = i % 2 == 0 ? "P" + std::to_string(i + 1) : "";
      places[i]->Altitude = 100.0 * (i + 1);
      Places.Add(places[i]);
    }
    for (int32_t i = 0; i < 4; ++i) {
      auto* way = new THrana();
      way->ID = 10 + i;
      way->Length = 0.5 + i;
      way->Place1 = places[i];
      way->Place2 = places[(i + 1) % 4];
      way->Place1Id = way->Place1->ID;
      way->Place2Id = way->Place2->ID;
      for (int32_t p = 0; p < i; ++p) way->Profile->Add(0.1 * (p + 1), 50.0 * p);
      if (i == 2) way->HikingCodes->Add(OneWayHikingCode);
      way->Place1->AddWay(way);
      way->Place2->AddWay(way);
      Ways.Add(way);
    }
  }
  ~TFuzzMap() {
    Ways.DeleteAll();
    Places.DeleteAll();
  }
};

std::string RecordOf(const TTrasa& route) {
  return RecordBytes([&](FILE* stream) { route.WriteRecord(stream); });
}

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void CheckRoute(TTrasa& route, TRouteElementLookup& lookup) {
  const int32_t places = route.Places->Count();
  Check(places == 0 ? route.Ways->Count() == 0 : route.Ways->Count() == places - 1);
  Check(route.ProfilePoints->Count() >= places);

  const std::string written = RecordOf(route);
  TRouteDataState state{};
  std::unique_ptr<TTrasa> again = ReadRouteRecord(written, lookup, &state);
  Check(state == TRouteDataState::Whole && again != nullptr);
  Check(RecordOf(*again) == written);

  route.DisplayName("");
  route.MaxHeight();
  if (std::unique_ptr<TTrasa> reversed = route.Reversed()) Check(reversed->Places->Count() == places);
  std::unique_ptr<TTrasa> copy = route.Clone(true);
  while (copy->Ways->Count() > 0) copy->RemoveLastLeg();
  Check(copy->ProfilePoints->Count() == (places > 0 ? 1 : 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TFuzzMap map;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TRouteElementLookup lookup(map.Places, map.Ways);

  TUkazateleNaTrasy routes;
  ReadRouteRecords(bytes, lookup, routes);
  for (TTrasa* route : EntriesOf(routes)) CheckRoute(*route, lookup);
  routes.DeleteAll();

  if (std::unique_ptr<TTrasa> route = ReadRouteRecord(bytes, lookup)) CheckRoute(*route, lookup);

  THlavickyTras headers;
  headers.LoadFromData(bytes);
  return 0;
}

// Splitting a way in two at a place that comes to lie on it.

#include <memory>

#include "platform/text/numbers.h"
#include "regions/change_note.h"
#include "regions/region.h"

namespace {

// Lengths are kept to whole metres: 1.23456 km becomes 1235 m and so 1.235 km.
double RoundToMetres(double km) { return static_cast<double>(RoundHalfAway(km * 1000)) / 1000; }

}  // namespace

// Shortens way to the part from its Place1 to place and returns a new way for the part from place
// to the old Place2.
THrana* TOblast::SplitWayAtPlace(THrana* way, TUzel* place, double firstLength, int32_t firstTimeThere,
                                 int32_t firstTimeBack) {
  const TChangeNote changing(*this);
  // Taken while the shape is still whole; both halves are cut by it below.
  const int32_t k = way->BestInsertIndex(place->Longitude, place->Latitude);
  // Cloned before any change, so rest starts with the full profile, shape and far end.
  THrana* rest = way->Clone().release();
  rest->ID = Ways->MaxId() + 1;
  Ways->Add(rest);

  const double first = RoundToMetres(firstLength);
  // Uses the whole length, so it precedes the overwriting of way->Length; the times below follow
  // the same order. Splitting 5 km at 1.2344 gives 1.234 and 3.766.
  rest->Length = RoundToMetres(way->Length - firstLength);
  way->Length = first;
  rest->TimeThere = way->TimeThere - firstTimeThere;
  rest->TimeBack = way->TimeBack - firstTimeBack;
  way->TimeThere = firstTimeThere;
  way->TimeBack = firstTimeBack;

  rest->SetPlace(1, place);
  rest->Place1Id = place->ID;
  // way->Place2 is still the old far end here; after SetPlace(2, place) it could no longer be
  // reached to swap its ways.
  if (TUzel* end = way->Place2) {
    end->RemoveWay(way);
    end->AddWay(rest);
  }
  way->SetPlace(2, place);
  way->Place2Id = place->ID;
  place->AddWay(way);
  place->AddWay(rest);

  // Profile distances count from the start of the way. Split at 1.2, a point at 1.5 leaves way and
  // stands at 0.3 in rest.
  while (way->Profile->Count() > 0 && way->Profile->Item(way->Profile->Count() - 1)->x > first) {
    way->Profile->DeleteLast();
  }
  auto profile = std::make_unique<TBody>();
  for (int32_t i = 0; i < rest->Profile->Count(); ++i) {
    const TBod* point = rest->Profile->Item(i);
    // Rounded, so that a point standing exactly at the place stays with the first part only.
    const double at = RoundToMetres(point->x - first);
    if (at > 0) profile->Add(at, point->y);
  }
  rest->Profile = std::move(profile);

  // The first k - 1 shape points stay with way: k = 3 leaves it points 0 and 1, and rest begins at
  // 2.
  if (way->Shape->Count() > 0) {
    while (way->Shape->Count() > k - 1) way->Shape->DeleteLast();
    auto shape = std::make_unique<TBody>();
    for (int32_t i = k - 1; i < rest->Shape->Count(); ++i) shape->Add(rest->Shape->Item(i)->x, rest->Shape->Item(i)->y);
    rest->Shape = std::move(shape);
  }
  return rest;
}

/*
 * Ties a way's ends to places, keeping the place's list of ways and the way's pointer and ID in
 * step. AttachShapeEnds finds the places from the shape's end points, first end 1, then end 2.
 */
#include "editing/way_ends.h"

#include <memory>

#include "model/place.h"
#include "model/place_list.h"
#include "model/way.h"

void SetWayEnd(THrana& way, int n, TUzel* place) {
  if (TUzel* old = way.Place(n); old != nullptr) old->RemoveWay(&way);
  if (place != nullptr) place->AddWay(&way);
  way.SetPlace(n, place);
  (n == 1 ? way.Place1Id : way.Place2Id) = place != nullptr ? place->ID : -1;
}

namespace {

void SnapEnd(THrana& way, int n, TUkazateleNaUzly& places) {
  TBody& shape = *way.Shape;
  if (shape.Count() == 0) return;
  const int32_t index = n == 1 ? 0 : shape.Count() - 1;
  // A copy, because the shape holding the point is replaced before the search.
  const TBod point = *shape.Item(index);
  // The shape without that point: the ones after it move up.
  auto rest = std::make_unique<TBody>();
  for (int32_t i = 0; i < shape.Count(); ++i) {
    if (i != index) rest->Add(shape.Item(i)->x, shape.Item(i)->y, shape.Item(i)->flag);
  }
  // The point goes even when no place is found.
  way.Shape = std::move(rest);
  if (TUzel* place = places.NearestWayEnd(point.x, point.y); place != nullptr) SetWayEnd(way, n, place);
}

}  // namespace

void AttachShapeEnds(THrana& way, TUkazateleNaUzly& places) {
  SnapEnd(way, 1, places);
  SnapEnd(way, 2, places);
}

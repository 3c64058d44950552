// The creation tools of the ruler window: the clicks that place a new place, draw a new way
// from place to place or a new map object, or place a place that splits a way, and the
// finishers that hand the new element to its dialog.

#include <memory>

#include "editing/drawn_way_heights.h"
#include "editing/ui/object_dialog.h"
#include "editing/ui/place_dialog.h"
#include "editing/ui/way_dialog.h"
#include "editing/ui/way_split_dialog.h"
#include "editing/way_split_action.h"
#include "gps/elevation_lookup.h"
#include "mapview/ruler_rows.h"
#include "mapview/ui/ruler_window.h"
#include "model/map_object.h"
#include "model/place.h"
#include "model/point_list.h"
#include "model/way.h"
#include "preferences/ui/settings_dialog.h"
#include "routing/route_list.h"
#include "shell/main_window.h"

namespace {

// The place tools' place type: "Křižovatka/křížení".
constexpr int32_t CrossingPlaceType = 21;
// How near a drawn place a click of the way tool must come to start or end a way there.
constexpr int32_t WayEndRadius = 8;

bool RouteHasWay(const TTrasa* route, const THrana& way) {
  if (route == nullptr) return false;
  for (const THrana* leg : *route->Ways) {
    if (leg != nullptr && leg->ID == way.ID) return true;
  }
  return false;
}

}  // namespace

void TForm1::DropToolElements() {
  delete NewWay;
  NewWay = nullptr;
  NewWayHeights.reset();
  delete NewObject;
  NewObject = nullptr;
}

TUzel* TForm1::NewPlaceAt(double lon, double lat) {
  auto place = std::make_unique<TUzel>();
  place->Longitude = ClickCoordinate(lon);
  place->Latitude = ClickCoordinate(lat);
  place->Altitude = PointHeight(lon, lat, DefaultElevationLookup());
  place->PlaceType = CrossingPlaceType;
  return place.release();
}

void TForm1::CreationToolClick(int x, int y) {
  TFPravitko& tool = *FPravitko;
  const int mode = tool.Mode;
  if (tool.Active && x == tool.LastX && y == tool.LastY) {
    // The same pixel again, as by a double click.
    if (mode == 3)
      FinishNewObject();
    else
      EndRulerLine();  // an unfinished way's outline is abandoned
    return;
  }
  double lon = 0, lat = 0;
  MapView->PixelToGeo(x, y, lon, lat);
  if (tool.Active) {
    if (mode == 2 && NewWay != nullptr) {
      if (TUzel* end = MapView->PlaceAt(x, y, WayEndRadius, true, true, true)) {
        AddRulerPoint(x, y, lon, lat);
        NewWay->Length = tool.Length;
        NewWay->Place2Id = end->ID;
        NewWay->SetPlace(2, end);
        NewWay->Place1->AddWay(NewWay);
        end->AddWay(NewWay);
        // One request for all the shape points; points whose lookup failed go, 0 m stays.
        if (NewWayHeights != nullptr) FillDrawnWayHeights(*NewWay->Profile, *NewWayHeights, DefaultElevationLookup());
        NewWayHeights.reset();
        FinishNewWay();
        return;
      }
      AddRulerPoint(x, y, lon, lat);
      const TBod* shape = NewWay->Shape->Add(ClickCoordinate(lon), ClickCoordinate(lat));
      NewWay->Profile->Add(tool.Length, 0);
      if (NewWayHeights == nullptr) NewWayHeights = std::make_unique<TVyskySrtm>();
      NewWayHeights->AddCopy(shape->x, shape->y);
      return;
    }
    AddRulerPoint(x, y, lon, lat);
    if (mode == 3 && NewObject != nullptr) NewObject->Vertices->Add(ClickCoordinate(lon), ClickCoordinate(lat));
    return;
  }
  switch (mode) {
    case 1: FinishNewPlace(NewPlaceAt(lon, lat)); return;
    case 4: FinishWaySplit(NewPlaceAt(lon, lat)); return;
    case 2: {
      TUzel* start = MapView->PlaceAt(x, y, WayEndRadius, true, true, true);
      if (start == nullptr) return;
      delete NewWay;
      NewWay = new THrana;
      NewWayHeights = std::make_unique<TVyskySrtm>();
      NewWay->Place1Id = start->ID;
      NewWay->SetPlace(1, start);
      // From the place itself, not from the click.
      int32_t px = 0, py = 0;
      MapView->GeoToPixel(start->Longitude, start->Latitude, px, py);
      AddRulerPoint(px, py, start->Longitude, start->Latitude);
      return;
    }
    case 3:
      delete NewObject;
      NewObject = new TEntita;
      NewObject->Vertices->Add(ClickCoordinate(lon), ClickCoordinate(lat));
      AddRulerPoint(x, y, lon, lat);
      return;
    default: return;
  }
}

void TForm1::EndCreationTool() {
  CancelRuler();
  if (RulerShown()) FPravitko->close();
}

void TForm1::FinishNewPlace(TUzel* place) {
  EndCreationTool();
  TOblast& map = *WorkingMap;
  map.Places->Add(place);
  if (FMisto != nullptr && FMisto->Execute(0, &map, place, Catalogue.get(), &Names)) {
    map.Places->Remove(place);
    map.Places->InsertSortedByName(place);
    RefreshAfterPlaceCreate(place);
    return;
  }
  map.Places->Delete(place);
  map.ComputeBoundingBox();
}

void TForm1::FinishNewWay() {
  EndCreationTool();
  THrana* way = NewWay;
  NewWay = nullptr;
  if (way == nullptr) return;
  WorkingMap->Ways->Add(way);
  if (FCesta != nullptr && FCesta->Execute(0, WorkingMap.get(), Catalogue.get(), way, &Names)) {
    RefreshAfterWayEdit();
    return;
  }
  // The dialog undid the end places' links already; without one they are undone here.
  for (int n : {1, 2}) {
    if (TUzel* place = way->Place(n)) place->RemoveWay(way);
  }
  WorkingMap->Ways->Delete(way);
  RedrawMap(false);
}

void TForm1::FinishNewObject() {
  EndCreationTool();
  TEntita* object = NewObject;
  NewObject = nullptr;
  if (object == nullptr) return;
  WorkingMap->Objects->Add(object);
  if (FObjekt != nullptr && FObjekt->Execute(0, WorkingMap.get(), Catalogue.get(), object, &Names, &ILItinerar)) {
    RefreshAfterObjectEdit();
    return;
  }
  WorkingMap->Objects->Delete(object);
  RedrawMap(false);
}

void TForm1::FinishWaySplit(TUzel* place) {
  EndCreationTool();
  std::unique_ptr<TUzel> made(place);
  THrana* way = WayToSplit;
  if (way == nullptr || FRozdeleni == nullptr || FMisto == nullptr || !FRozdeleni->Execute(way, made.get())) return;
  const TWaySplitValues values{FRozdeleni->Distance, FRozdeleni->TimeThere, FRozdeleni->TimeBack};
  TOblast& map = *WorkingMap;
  const TWaySplit split = SplitWayAtNewPlace(
      map, *way, values,
      [this, &map](TUzel& dividing) { return FMisto->Execute(0, &map, &dividing, Catalogue.get(), &Names); },
      std::move(made));
  if (split.Place == nullptr) {
    map.ComputeBoundingBox();
    return;
  }
  // Cached legs along the way would still run over it whole.
  if (RouteHasWay(Route.get(), *way)) map.LegCache->DeleteAll();
  RefreshAfterWayEdit();
}

/*
 * Collects the map objects near the canvas, projects their vertices to pixels and paints the areas
 * and lines in paint order. Both passes take their candidates from ObjectsNearScreen, and
 * AddScreenObject turns each into an entry of ScreenObjects, the list the names are written from.
 * An object that yields no entry is not painted. Within a pass one pixel buffer carries the
 * projection from AddScreenObject to the drawing call.
 */
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "mapview/map_view.h"
#include "mapview/object_symbology.h"
#include "mapview/screen_object.h"
#include "model/map_object.h"
#include "regions/region.h"
#include "regions/region_boxes.h"

namespace {

void ProjectInto(const TMapa& view, const TEntita& object, std::vector<TPoint>& pixels) {
  // Clearing first lets one buffer serve object after object; the result holds one pixel per
  // vertex, in vertex order.
  pixels.clear();
  for (int32_t i = 0; i < object.Vertices->Count(); ++i) {
    const TBod& vertex = *object.Vertices->Item(i);
    TPoint p;
    view.GeoToPixel(vertex.x, vertex.y, p.x, p.y);
    pixels.push_back(p);
  }
}

}  // namespace

TEntitaMapy* TMapa::AddScreenObject(TEntita* object) {
  if (object == nullptr) return nullptr;
  std::vector<TPoint> pixels;
  return AddScreenObject(*object, pixels);
}

// The buffer is an output too: it holds this object's projection even when nullptr comes back, and
// the passes draw from it straight afterwards.
TEntitaMapy* TMapa::AddScreenObject(TEntita& object, std::vector<TPoint>& pixels) {
  ProjectInto(*this, object, pixels);
  std::optional<TEntitaMapy> element = ScreenObjectOf(object, pixels, Right, Bottom);
  if (!element) return nullptr;
  ScreenObjects.push_back(std::move(*element));
  return &ScreenObjects.back();
}

// The objects that may stand on the canvas's area: those whose vertices' box meets its box,
// two pixels wider all round than the pixels' truncation needs.
std::vector<TEntita*> TMapa::ObjectsNearScreen() const {
  const TGeoBox box{.East = ViewLon + (Right - Left + 2) / ScaleX,
                    .North = ViewLat + (Top + 2) / ScaleY,
                    .West = ViewLon - (Left + 2) / ScaleX,
                    .South = ViewLat - (Bottom - Top + 2) / ScaleY,
                    .Empty = false};
  std::vector<TEntita*> objects;
  // Region is dereferenced unchecked, so a caller must test it for null first.
  TRegionBoxes::Current(*Region)->ObjectsMeeting(box, objects);
  return objects;
}

// Every vertex is drawn: a large forest or a long border has more than any fixed buffer
// would hold, and a polygon cut short closes across the map.
void TMapa::DrawAreaObjects() {
  if (Region == nullptr || Canvas == nullptr) return;
  const double s = ObjectWidthFactor(ScaleX, DrawsOnPrinter());
  std::vector<TPoint> pixels;
  ForEachAreaInPaintOrder(ObjectsNearScreen(), EditMode && ShowMarkingObjects, [&](TEntita& area) {
    if (AddScreenObject(area, pixels) == nullptr) return;
    DrawAreaObject(*Canvas, area, pixels, Background, s, DpiFactor, Icons);
  });
  // The marks come last so that no area covers them; DrawLineObjects draws them again over its
  // lines.
  DrawEditedObjectVertices();
}

void TMapa::DrawLineObjects() {
  if (Region == nullptr || Canvas == nullptr) return;
  const double s = LineWidthFactor(ScaleX, DrawsOnPrinter());
  std::vector<TPoint> pixels;
  ForEachLineInPaintOrder(ObjectsNearScreen(), [&](TEntita& line) {
    if (AddScreenObject(line, pixels) == nullptr) return;
    DrawLineObject(*Canvas, line, pixels, Background, s, DpiFactor, ScaleX, Antialiasing);
  });
  DrawEditedObjectVertices();
}

// Canvas must have been checked by the caller. The object is projected afresh and gets no screen
// entry here.
void TMapa::DrawEditedObjectVertices() {
  if (EditedObject == nullptr) return;
  std::vector<TPoint> pixels;
  ProjectInto(*this, *EditedObject, pixels);
  DrawVertexMarks(*Canvas, pixels);
}

// Compares pointers, so an equal copy of a place does not count; with no screen places the answer
// is false.
bool TMapa::IsPlaceOnScreen(const TUzel* place) const {
  return std::any_of(ScreenPlaces.begin(), ScreenPlaces.end(),
                     [place](const TUzelMapy& element) { return element.place == place; });
}

#pragma once
// How map objects look: the pen and brush of every area and line type, the tile brushes of
// the areas drawn with a picture, the patterned overlays of some line types, and the order
// in which the map paints the types. The map view projects the vertices; everything here
// works on pixels.

#include <cstdint>
#include <optional>
#include <span>

#include "model/constants.h"
#include "model/map_object.h"
#include "model/map_object_list.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image_list.h"

// Marking areas are painted only while editing with them shown.
inline constexpr int32_t MarkingAreaType = 19;

// Sets the canvas's pen and brush for the object: areas by type (a solid 1-pixel pen first;
// the tile types keep the brush, the others lose any tile), lines by type with the width
// dpiFactor x f(widthFactor). A clear pen still takes the type's colour, which the object
// labels derive their text colour from. Labels, and lines of an unknown type, change
// nothing; areas of an unknown type get only the pen.
void SetDrawStyle(const TEntita& object, TCanvas& canvas, TColor background, double widthFactor,
                  double dpiFactor);

// The icon-list picture an area type is tiled with; -1 for a type without one.
int AreaTileIcon(int32_t areaType);

// The width factor the object passes give SetDrawStyle at the view's ScaleX; lines hold it
// at 15.
double ObjectWidthFactor(double scaleX, bool printer);
double LineWidthFactor(double scaleX, bool printer);

// A line type's pattern drawn over its pen line.
struct TLineOverlay {
  int Pattern = 0;  // a TLinePattern
  int32_t Width = 0;
  int32_t Period = 0;  // at least 1
  TColor Colour = clBlack;
};
// The overlay of a line type at the view's ScaleX, line width factor s and DPI factor; none
// for the types without one, and for the state border and the narrow-gauge railway until
// their zoom.
std::optional<TLineOverlay> LineOverlay(int32_t lineType, double scaleX, double s, double dpiFactor);

// One area through all its pixel points with its style and, for the tile types, a brush
// tiled with the icon's picture, made for this polygon only. Without the picture (no icon
// list, or one too short) the tile types fill nothing.
void DrawAreaObject(TCanvas& canvas, const TEntita& area, std::span<const TPoint> points, TColor background,
                    double s, double dpiFactor, const TImageList* icons);

// One line through all its pixel points, then its overlay segment by segment with one phase
// from the first point to the last.
void DrawLineObject(TCanvas& canvas, const TEntita& line, std::span<const TPoint> points, TColor background, double s,
                    double dpiFactor, double scaleX, bool antialiased);

// The vertices of the object or way being edited: red dots with a black rim.
void DrawVertexMarks(TCanvas& canvas, std::span<const TPoint> points);

// Calls paint(object) for every area of objects (the map's list, or those of it a view found
// in its box) that the map paints, in paint order: type by type in AreaDrawOrder, within a type
// in the order given; only areas of more than 2 vertices, marking areas only with
// showMarkingAreas.
template <class Objects, class Paint>
void ForEachAreaInPaintOrder(const Objects& objects, bool showMarkingAreas, Paint paint) {
  for (const int type : AreaDrawOrder) {
    if (type == MarkingAreaType && !showMarkingAreas) continue;
    for (TEntita* object : objects) {
      if (object != nullptr && object->Kind == okArea && object->Type == type && object->Vertices->Count() > 2)
        paint(*object);
    }
  }
}

// The same for lines of at least 2 vertices in LineDrawOrder.
template <class Objects, class Paint>
void ForEachLineInPaintOrder(const Objects& objects, Paint paint) {
  for (const int type : LineDrawOrder) {
    for (TEntita* object : objects) {
      if (object != nullptr && object->Kind == okLine && object->Type == type && object->Vertices->Count() >= 2)
        paint(*object);
    }
  }
}

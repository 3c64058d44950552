/*
 * Turns an object's kind and type into pen, brush, tile and overlay settings and draws areas,
 * lines and vertex marks with them. The looks sit in constant tables indexed by type, so the
 * position of a row is its meaning. SetDrawStyle puts a row onto the canvas; the drawing functions
 * call it first, then lay a tile brush or a patterned overlay on top. Widths are linear in a
 * factor derived from the view's scale and are multiplied by the DPI factor last.
 */
#include "mapview/object_symbology.h"

#include <algorithm>
#include <array>

#include "mapview/pictograms.h"
#include "mapview/pixel_size.h"
#include "model/drawing.h"
#include "platform/graphics/bitmap.h"

namespace {

// Stands in the tables for the caller's background colour.
constexpr TColor Background = static_cast<TColor>(0xFE000000u);

struct TAreaSymbol {
  bool Tiled;  // keeps the brush for its tile
  TBrushStyle BrushStyle;
  TColor BrushColour;
  TPenStyle PenStyle;
  TColor PenColour;
};

// The outline takes the fill's colour, so it merges with the area.
constexpr TAreaSymbol Solid(TColor colour) { return {false, bsSolid, colour, psSolid, colour}; }
constexpr TAreaSymbol Hatch(TBrushStyle hatch, TColor colour, TPenStyle pen) {
  return {false, hatch, colour, pen, colour};
}
// The brush fields are only fillers: SetAreaStyle returns before it reads them for a tiled type.
// The pen colour counts even with a clear pen, since names are coloured from it.
constexpr TAreaSymbol Tile(TPenStyle pen, TColor colour) { return {true, bsSolid, clBlack, pen, colour}; }

constexpr TColor Marsh = RGB(93, 177, 255);
constexpr TColor Orchard = RGB(198, 231, 148);
constexpr TColor Water = RGB(137, 174, 213);

// Indexed by area type. The Tile rows, 5, 8, 9, 10 and 15, must be the very types for which
// AreaTileIcon has a picture, and row 19 is MarkingAreaType. Missing rows at the end would be
// filled with zeros without a compile error.
constexpr std::array<TAreaSymbol, AreaTypeCount> AreaSymbols = {
    Solid(RGB(204, 220, 204)),                 // forest
    Solid(Background),                         // field
    Solid(RGB(209, 194, 160)),                 // built-up
    Solid(Water),                              // water
    Hatch(bsBDiagonal, clGray, psClear),       // military area
    Tile(psClear, Background),                 // dwarf pine
    Hatch(bsHorizontal, Marsh, psClear),       // marsh
    Hatch(bsCross, Marsh, psClear),            // peat bog
    Tile(psSolid, Orchard),                    // orchard
    Tile(psSolid, Orchard),                    // vineyard
    Tile(psSolid, Orchard),                    // hop field
    Solid(Background),                         // island
    Hatch(bsBDiagonal, clBlue, psSolid),       // blue ski slope
    Hatch(bsBDiagonal, clRed, psSolid),        // red ski slope
    Hatch(bsBDiagonal, clBlack, psSolid),      // black ski slope
    Tile(psSolid, RGB(195, 245, 214)),         // park
    Solid(RGB(211, 211, 211)),                 // industrial zone
    Solid(RGB(207, 148, 105)),                 // rock
    Solid(RGB(63, 124, 255)),                  // avalanche slope
    Hatch(bsFDiagonal, clGreen, psSolid),      // marking
    Solid(RGB(214, 229, 244)),                 // glacier
    Hatch(bsDiagCross, clGray, psClear)};      // military area with access

// a x s / b + c, kept as a division where the width is given as one so that the
// truncation sees the same value.
struct TScaled {
  // B must not be zero, which is why widths that don't scale use 0, 1, c. The railway's 1, 3, 4
  // gives 6 / 3 + 4 = 6 at s = 6.
  double A, B, C;
  double At(double s) const { return A * s / B + C; }
};

struct TLineSymbol {
  TScaled Width;
  TColor Colour;
  bool Clear;  // seen only through its overlay
};

constexpr TLineSymbol Line(TScaled width, TColor colour) { return {width, colour, false}; }
// The width is never applied, as SetLineStyle gives a clear line a pen width of 0.
constexpr TLineSymbol OverlayOnly(TColor colour) { return {{0, 1, 0}, colour, true}; }

// Indexed by line type, in step with Overlays. The last three rows draw no line of their own, so
// without their overlay rows they would be invisible.
constexpr std::array<TLineSymbol, LineTypeCount> LineSymbols = {
    Line({1.5, 1, 7}, RGB(255, 128, 128)),    // state border
    Line({1.5, 1, 7}, RGB(45, 72, 10)),       // national park border
    Line({1.5, 1, 7}, RGB(81, 125, 17)),      // protected landscape border
    Line({1, 1, 5}, RGB(109, 177, 25)),       // nature park border
    Line({1, 3, 4}, clGray),                  // railway
    Line({1, 3, 1}, Water),                   // brook
    Line({1, 1.5, 2}, Water),                 // river
    Line({1, 3, 2}, RGB(109, 177, 25)),       // protected area
    Line({1, 5, 1}, clBlack),                 // ski lift
    Line({1, 5, 1}, RGB(255, 128, 128)),      // fence
    Line({1, 4, 2}, clGray),                  // narrow gauge
    Line({1, 3, 1}, Water),                   // mill race
    OverlayOnly(Water),                       // intermittent stream
    OverlayOnly(Water),                       // underground stream
    OverlayOnly(clRed)};                      // underground railway

struct TOverlaySymbol {
  int Pattern;  // 0: none
  TScaled Width;
  TScaled Period;
  TColor Colour;
};

// Pattern 0 is what LineOverlay tests; the other values are there only to fill the row.
constexpr TOverlaySymbol NoOverlay{0, {0, 1, 0}, {0, 1, 0}, clBlack};
constexpr TScaled DotWidth{1, 1.7, 2};
constexpr TScaled DotPeriod{1, 1.3, 5};

constexpr std::array<TOverlaySymbol, LineTypeCount> Overlays = {
    TOverlaySymbol{lpDashDot, {0, 1, 3}, {0, 1, 20}, clGray},
    NoOverlay, NoOverlay, NoOverlay,
    TOverlaySymbol{lpDashed, {1, 4, 2}, DotPeriod, clWhite},
    NoOverlay, NoOverlay, NoOverlay,
    TOverlaySymbol{lpDotted, DotWidth, DotPeriod, clBlack},
    NoOverlay,
    TOverlaySymbol{lpDashed, {1, 6, 1}, {1, 2, 3}, RGB(224, 224, 224)},
    TOverlaySymbol{lpDotted, DotWidth, DotPeriod, Water},
    TOverlaySymbol{lpDashed, {1, 3, 1}, {1, 1.5, 5}, Water},
    TOverlaySymbol{lpDotted, {1, 3, 1}, {1, 2.5, 3}, Water},
    TOverlaySymbol{lpDotted, DotWidth, DotPeriod, clRed}};

// Row numbers in LineSymbols and Overlays; they must move with their rows.
constexpr int32_t StateBorderType = 0;
constexpr int32_t NarrowGaugeType = 10;

template <class T, std::size_t N>
const T* Entry(const std::array<T, N>& table, int32_t type) {
  // The negative test comes first because the cast would turn -1 into a huge index.
  if (type < 0 || static_cast<std::size_t>(type) >= N) return nullptr;
  return &table[static_cast<std::size_t>(type)];
}

TColor Resolved(TColor colour, TColor background) { return colour == Background ? background : colour; }

void SetAreaStyle(int32_t type, TCanvas& canvas, TColor background) {
  // Set before the lookup, so an unknown type still gets a plain thin pen, though in whatever
  // colour the last object left.
  canvas.Pen.Style = psSolid;
  canvas.Pen.Width = 1;
  const TAreaSymbol* symbol = Entry(AreaSymbols, type);
  if (symbol == nullptr) return;
  canvas.Pen.Style = symbol->PenStyle;
  canvas.Pen.Color = Resolved(symbol->PenColour, background);
  // Leaves the brush to TTileBrush, which needs the picture. The other types replace the whole
  // brush, and the null bitmap drops any tile.
  if (symbol->Tiled) return;
  canvas.Brush = TBrush{Resolved(symbol->BrushColour, background), symbol->BrushStyle, nullptr};
}

void SetLineStyle(int32_t type, TCanvas& canvas, double s, double dpiFactor) {
  const TLineSymbol* symbol = Entry(LineSymbols, type);
  if (symbol == nullptr) return;
  // Ahead of the clear case on purpose: ObjectNameColour reads this colour even for lines whose
  // pen is not seen.
  canvas.Pen.Color = symbol->Colour;
  if (symbol->Clear) {
    canvas.Pen.Width = 0;
    canvas.Pen.Style = psClear;
    canvas.Brush.Style = bsClear;
    return;
  }
  canvas.Pen.Style = psSolid;
  canvas.Pen.Width = PixelSize(dpiFactor * symbol->Width.At(s));
}

// A tile brush lives only while its polygon is drawn; the brush must not keep pointing at it.
class TTileBrush {
 public:
  // The icon number must not be negative; only the upper end is checked. Without a picture the
  // brush turns clear, so the polygon gets its outline but no fill.
  TTileBrush(TCanvas& canvas, int icon, const TImageList* icons) : canvas_(canvas) {
    if (icons != nullptr && icon < icons->Count()) {
      icons->GetBitmap(icon, tile_);
      canvas_.Brush.Bitmap = &tile_;
    } else {
      canvas_.Brush = TBrush{canvas_.Brush.Color, bsClear, nullptr};
    }
  }
  // The destructor body runs before the members are destroyed, so the brush lets go of the bitmap
  // while it still exists.
  ~TTileBrush() { canvas_.Brush.Bitmap = nullptr; }
  // A copy would leave two objects resetting one brush, which points at the bitmap inside just one
  // of them.
  TTileBrush(const TTileBrush&) = delete;
  TTileBrush& operator=(const TTileBrush&) = delete;

 private:
  TCanvas& canvas_;
  TBitmap tile_;
};

}  // namespace

void SetDrawStyle(const TEntita& object, TCanvas& canvas, TColor background, double widthFactor,
                  double dpiFactor) {
  // Areas ignore both factors and keep their 1-pixel pen at every zoom.
  if (object.Kind == okArea) {
    SetAreaStyle(object.Type, canvas, background);
  } else if (object.Kind == okLine) {
    SetLineStyle(object.Type, canvas, widthFactor, dpiFactor);
  }
}

// The offsets follow the order of TileFiles in pictograms.cpp: orchard, vineyard, hop field, park,
// dwarf pine.
int AreaTileIcon(int32_t areaType) {
  switch (areaType) {
    case 5: return AreaTileIconBase + 4;
    case 8: return AreaTileIconBase;
    case 9: return AreaTileIconBase + 1;
    case 10: return AreaTileIconBase + 2;
    case 15: return AreaTileIconBase + 3;
    default: return -1;
  }
}

// At a scale of 20000 the screen's factor is 10 and the printer's 2.
double ObjectWidthFactor(double scaleX, bool printer) { return printer ? scaleX / 10000 : scaleX / 2000; }

// The cap stops lines from widening further: on screen it is reached at a scale of 30000, where
// the railway is 15 / 3 + 4 = 9 wide before the DPI factor.
double LineWidthFactor(double scaleX, bool printer) { return std::min(15.0, ObjectWidthFactor(scaleX, printer)); }

std::optional<TLineOverlay> LineOverlay(int32_t lineType, double scaleX, double s, double dpiFactor) {
  const TOverlaySymbol* symbol = Entry(Overlays, lineType);
  if (symbol == nullptr || symbol->Pattern == 0) return std::nullopt;
  // These two are thresholds of the view's own scale, on the printer too.
  if (lineType == StateBorderType && !(scaleX / 2000 > 2)) return std::nullopt;
  // The comparisons are strict: the state border needs a scale above 4000 and the narrow gauge one
  // above 10000. Until then just the pen line shows.
  if (lineType == NarrowGaugeType && !(scaleX / 1000 > 10)) return std::nullopt;
  return TLineOverlay{symbol->Pattern, PixelSize(symbol->Width.At(s) * dpiFactor),
                      std::max(1, PixelSize(symbol->Period.At(s) * dpiFactor)), symbol->Colour};
}

void DrawAreaObject(TCanvas& canvas, const TEntita& area, std::span<const TPoint> points, TColor background,
                    double s, double dpiFactor, const TImageList* icons) {
  // Must precede the tile brush: for a tiled type it sets the pen, while for the others it would
  // overwrite the tile.
  SetDrawStyle(area, canvas, background, s, dpiFactor);
  const int icon = AreaTileIcon(area.Type);
  if (icon < 0) {
    canvas.Polygon(points);
    return;
  }
  // Has to be a named local, so that the bitmap lives until Polygon has returned; a temporary
  // would be gone before the drawing.
  const TTileBrush tile(canvas, icon, icons);
  canvas.Polygon(points);
}

void DrawLineObject(TCanvas& canvas, const TEntita& line, std::span<const TPoint> points, TColor background, double s,
                    double dpiFactor, double scaleX, bool antialiased) {
  SetDrawStyle(line, canvas, background, s, dpiFactor);
  canvas.Polyline(points);
  const std::optional<TLineOverlay> overlay = LineOverlay(line.Type, scaleX, s, dpiFactor);
  if (!overlay) return;
  // Kept outside the loop so that the pattern runs on through the vertices instead of starting
  // anew on each segment. With fewer than two points the loop draws nothing.
  int phase = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    DrawPatternLine(canvas, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, overlay->Pattern,
                    overlay->Width, overlay->Period, phase, overlay->Colour, antialiased);
  }
}

void DrawVertexMarks(TCanvas& canvas, std::span<const TPoint> points) {
  // Pen and brush are replaced whole, so no width, hatch or tile from the object drawn before
  // shows in the marks. Each mark's box reaches 3 pixels either side of the vertex at any DPI.
  canvas.Pen = TPen{clBlack, 1, psSolid, pmCopy};
  canvas.Brush = TBrush{clRed, bsSolid, nullptr};
  for (const TPoint& p : points) canvas.Ellipse(p.x - 3, p.y - 3, p.x + 3, p.y + 3);
}

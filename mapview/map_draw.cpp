#include <algorithm>
#include <cmath>
#include <optional>

#include "mapview/layer_sizes.h"
#include "mapview/map_view.h"
#include "model/constants.h"
#include "model/coordinates.h"
#include "platform/text/numbers.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/shape.h"
#include "preferences/whole_number.h"
#include "regions/region.h"
#include "regions/region_boxes.h"

namespace {

// The density setting 1..5 as a factor of the zoom the detail level is judged by.
double DensityFactor(int32_t density) {
  switch (density) {
    case 1: return 0.5;
    case 2: return 0.75;
    case 4: return 1.5;
    case 5: return 2;
    default: return 1;
  }
}

}  // namespace

double TMapa::SymbolZoom() const { return DrawsOnPrinter() ? PlainZoom() * PrinterZoomFactor : PlainZoom(); }

// The layers in the order they cover each other.
void TMapa::Draw(TTrasa* route, TZakladniInfo* highlight, bool rebuild, int32_t mode) {
  if (Canvas == nullptr) return;
  // Anti-aliased lines read the pixels they blend with, so they are drawn as they come.
  std::optional<TCanvasBatch> batch;
  if (!Antialiasing) batch.emplace(*Canvas);
  struct TDrawing {
    TMapa& view;
    explicit TDrawing(TMapa& v) : view(v) { view.drawing_ = true; }
    ~TDrawing() {
      view.drawing_ = false;
      view.drawPlacesFound_ = false;
      view.drawPlaces_.clear();
    }
  } drawing(*this);
  FillBackground();
  ComputeDetailLevel();
  const double s = PlainZoom();
  const double r = SymbolZoom();
  if (ShowRegionFrames) {
    ClearScreenRegions();
    DrawRegionFrames();
  }
  if (ScreenWays.empty() || rebuild) {
    ClearScreenWays();
    ClipWays(DetailLevel, route);
  }
  ClearScreenObjects();
  DrawAreaObjects();
  // Lines are clutter at small scales.
  if (s > 800) DrawLineObjects();
  if (EditMode) DrawSeamChains();
  ClearScreenTracks();
  if (mode >= 2 && mode <= 4) DrawTracks(mode);
  DrawRoute(route);
  if ((ShowHikingMarkings || ShowCycleMarkings) && DetailLevel <= 0)
    DrawMarkings(MarkingStripeWidth(ScaleX), ShowHikingMarkings, ShowCycleMarkings);
  DrawTunnels();
  DrawWays(Progress != nullptr ? 100 - Progress->Position() : 100);
  DrawBridges(DetailLevel);
  ClearScreenWaypoints();
  if (mode == 1 || mode == 2 || mode == 4) DrawWaypoints();
  MaxImportance = std::max(0, 6 - DetailLevel);
  if (SteepSlopeThreshold > 0 && r > 4000) DrawSteepSlopes();
  // Pictograms are scaled with the DPI factor rather than left out on dense screens.
  if (MaxImportance > 0) DrawPictograms(MaxImportance);
  if (ShowTrailNumbers && DetailLevel <= 1) {
    if (const int32_t size = TrailNumberFontSize(r)) DrawTrailNumbers(size);
  }
  if (const int32_t size = ObjectNameFontSize(s)) DrawObjectNames(size);
  DrawLabelObjects();
  if (const int32_t size = WayNameFontSize(s)) DrawWayNames(size);
  if (ShowTrackStart) DrawTrackStarts(mode);
  if (ShowRouteStart) DrawRouteStart(route);
  if (const TPlaceLabelSizes* row = PlaceLabelSizes(LabelMode, s, r)) DrawPlaceLabels(highlight, *row, route);
  if (rebuild && RecordsScreenPlaces) CollectVisiblePlaces();
  if (rebuild && !RecordsScreenPlaces) ClearScreenPlaces();
  if (ShowScaleBar) DrawScaleBar();
  DrawMarker();
  DrawRulerLine();
  if (ScaleBox != nullptr) ScaleBox->SetText(ScaleText());
  if (ShowWebAddress) DrawWebAddress();
  if (ListMarker != nullptr && ViaList != nullptr) UpdateListMarker();
  if (Progress != nullptr) Progress->SetPosition(0);
}

void TMapa::ComputeDetailLevel() {
  const double zoom = ScaleX * DensityFactor(Density) / DpiFactor;
  double waysPerArea = 0;
  if (Region != nullptr) {
    const double area = (Region->East - Region->West) * (Region->North - Region->South);
    // A map of one place, or of places on one line, has no area to spread its ways over; its
    // level then follows the zoom alone.
    if (area > 0) waysPerArea = Region->Ways->Count() / (area * 20000);
  }
  const double q = zoom + 1000 > 0 ? std::sqrt(zoom + 1000) / (std::fabs(waysPerArea) + 8) : 0;
  const int level = WholePart(11 - q);
  DetailLevel = level <= 1 ? 0 : std::min(level, 12);
}

void TMapa::FillBackground() {
  Canvas->Brush.Color = Background;
  Canvas->Brush.Style = bsSolid;
  Canvas->Brush.Bitmap = nullptr;
  Canvas->FillRect(TRect{0, 0, Right, Bottom});
}

void TMapa::CollectVisiblePlaces() {
  ClearScreenPlaces();
  if (Region == nullptr) return;
  // A pixel's margin about the view: the copy's box test must not drop a place the pixel
  // test below would keep.
  std::vector<TUzel*> own;
  for (TUzel* place : PlacesFor(ViewBoxWithMargin(), own)) {
    // From the area's origin, without Left and Top.
    const int32_t x = WholePart((place->Longitude - ViewLon) * ScaleX);
    const int32_t y = WholePart((ViewLat - place->Latitude) * ScaleY);
    if (!(0 < x && x < Right && 0 < y && y < Bottom)) continue;
    if (place->WayCount() == 0 && place->IsSuppressedType()) continue;
    ScreenPlaces.push_back({y, x, place});
  }
}

TGeoBox TMapa::ViewBoxWithMargin() const {
  TGeoBox box = ViewBox();
  box.West -= 1 / ScaleX;
  box.East += 1 / ScaleX;
  box.South -= 1 / ScaleY;
  box.North += 1 / ScaleY;
  return box;
}

const std::vector<TUzel*>& TMapa::PlacesFor(const TGeoBox& box, std::vector<TUzel*>& own) {
  if (!drawing_) {
    TRegionBoxes::Current(*Region)->PlacesWithin(box, own);
    return own;
  }
  if (!drawPlacesFound_) {
    TRegionBoxes::Current(*Region)->PlacesWithin(ViewBoxWithMargin(), drawPlaces_);
    drawPlacesFound_ = true;
  }
  return drawPlaces_;
}

void TMapa::DrawMarker() {
  if (!ShowMarker) return;
  UpdateMarkerPixel();
  Canvas->Pen = TPen{clBlack, 1, psSolid, pmCopy};
  Canvas->Brush.Color = clRed;
  Canvas->Brush.Style = bsSolid;
  Canvas->Brush.Bitmap = nullptr;
  Canvas->Ellipse(MarkerX - 5, MarkerY - 5, MarkerX + 5, MarkerY + 5);
}

void TMapa::UpdateListMarker() {
  if (ListMarker == nullptr) return;
  ListMarker->SetVisible(false);
  const TListItem* item = ViaList != nullptr && ViaList->SelCount() == 1 ? ViaList->Selected() : nullptr;
  const auto* place = item != nullptr ? static_cast<const TUzel*>(item->Data) : nullptr;
  if (place == nullptr) {
    ListMarker->SetEnabled(false);
    return;
  }
  int32_t x = 0, y = 0;
  GeoToPixel(place->Longitude, place->Latitude, x, y);
  ListMarker->SetPosition(x - ListMarker->Width() / 2, y - ListMarker->Height() / 2);
  ListMarker->SetColours(PlaceColour, LabelFont != nullptr ? LabelFont->Color : clBlack);
  ListMarker->SetVisible(true);
  ListMarker->SetEnabled(true);
}

AnsiString TMapa::ScaleText() const {
  const double km = DistanceKm(ViewLon, ViewLat, ViewLon + Right / ScaleX, ViewLat);
  const double thousands = km * 100 / (Right / PixelsPerCm);
  // A view without width or scale has no scale to show.
  AnsiString text = IntToStr(std::isfinite(thousands) ? RoundHalfAway(thousands) : 0);
  if (text.size() > 3) text.insert(text.size() - 3, ".");
  return "1:" + text + ".000";
}

void TMapa::DrawWebAddress() {
  Canvas->Font.Name = "Calibri";
  Canvas->Font.Charset = 238;
  Canvas->Font.Style = 0;
  Canvas->Font.Orientation = 0;
  Canvas->Font.Size = DrawsOnPrinter() ? 10 : WholePart(10 * DpiFactor);
  // The halo's four copies must not paint the text's cell over each other.
  Canvas->Brush.Style = bsClear;
  const AnsiString& text = ProductWebAddress;
  const int x = Right - Canvas->TextWidth(text) - 5;
  const int y = Top;
  Canvas->Font.Color = LabelFont != nullptr ? LabelFont->Color : clBlack;
  Canvas->HaloedTextOut(x, y, text, LabelBackColour);
}

/*
 * Prepares a map view for one surface: it stores the display options, binds the map, canvas and
 * controls, and derives the scroll extent, the label mode and the seam chains. Attach is the hub:
 * it either adopts the caller's kept measures or measures the map afresh and hands the results
 * over to be kept. Scale and view origin are left alone here, so a zoom call has to follow the
 * first Attach.
 */
#include "mapview/map_view.h"

#include <algorithm>
#include <cmath>

#include "mapview/region_measures.h"
#include "regions/catalogue.h"
#include "regions/region.h"

namespace {

// Regions with few most important places get the large place-label table, crowded ones the
// small one.
int32_t LabelModeFor(TOblast& region) {
  // The walk runs on the list's own cursor, so it must not be started inside another walk of the
  // same list. With 40 places of importance 1 the mode is 2, with 41 to 200 it is 1, from 201 on
  // it is 0.
  int32_t mostImportant = 0;
  for (TUzel* place = region.Places->First(); place != nullptr; place = region.Places->Next()) {
    if (place->Importance == 1) ++mostImportant;
  }
  if (mostImportant <= 40) return 2;
  return mostImportant <= 200 ? 1 : 0;
}

// The catalogue's box once it holds maps; before that it is no box at all.
// A catalogue not scanned yet holds zeros, which are no box either.
bool IsBox(const TStat& catalogue) {
  const bool unscanned = catalogue.West == 0 && catalogue.East == 0 && catalogue.South == 0 && catalogue.North == 0;
  // Equal edges pass, so a box of a single point counts; reversed edges fail, and the extent then
  // comes from the map.
  return !unscanned && catalogue.West <= catalogue.East && catalogue.South <= catalogue.North;
}

}  // namespace

TMapa::TMapa() : RulerPoints(std::make_unique<TBody>()) {}

TMapa::~TMapa() = default;

void TMapa::SetOptions(bool showHikingMarkings, bool showCycleMarkings, bool showRegionFrames, bool showScaleBar,
                       bool showCertifiedPlaces, bool showStamps, const TFont* labelFont, bool labelBackground,
                       bool showTrailNumbers, TColor labelBackColour, TColor placeColour, TColor routeColour,
                       int32_t routeWidth, TColor trackColour, int32_t trackWidth, TColor waypointColour,
                       int32_t waypointSize, bool editMode, bool showMarkingObjects, bool showRouteStart,
                       bool showTrackStart, int32_t steepSlopeThreshold, bool showMedia, bool showWebAddress,
                       int32_t density, bool antialiasing) {
  ShowHikingMarkings = showHikingMarkings;
  ShowCycleMarkings = showCycleMarkings;
  ShowRegionFrames = showRegionFrames;
  ShowScaleBar = showScaleBar;
  ShowCertifiedPlaces = showCertifiedPlaces;
  ShowStamps = showStamps;
  // Only the pointer is kept, so the font has to live as long as the view draws with it.
  LabelFont = labelFont;
  LabelBackground = labelBackground;
  ShowTrailNumbers = showTrailNumbers;
  LabelBackColour = labelBackColour;
  PlaceColour = placeColour;
  RouteColour = routeColour;
  RouteWidth = routeWidth;
  TrackColour = trackColour;
  TrackWidth = trackWidth;
  WaypointColour = waypointColour;
  WaypointSize = waypointSize;
  EditMode = editMode;
  ShowMarkingObjects = showMarkingObjects;
  ShowRouteStart = showRouteStart;
  ShowTrackStart = showTrackStart;
  SteepSlopeThreshold = steepSlopeThreshold;
  ShowMedia = showMedia;
  ShowWebAddress = showWebAddress;
  Density = density;
  Antialiasing = antialiasing;
}

void TMapa::Attach(TOblast* region, TStat* catalogue, TCanvas* canvas, TImageList* icons, int32_t left, int32_t top,
                   int32_t right, int32_t bottom, int32_t margin, double dpiFactor, TScrollBar* horzBar,
                   TScrollBar* vertBar, TComboBox* scaleBox, TListView* viaList, TShape* listMarker,
                   TProgressBar* progress) {
  Region = region;
  Catalogue = catalogue;
  Canvas = canvas;
  Icons = icons;
  Left = left;
  Top = top;
  Right = right;
  Bottom = bottom;
  Margin = margin;
  // Sizes and the detail level divide by the factor.
  DpiFactor = std::isfinite(dpiFactor) && dpiFactor > 0 ? dpiFactor : 1.0;
  HorzBar = horzBar;
  VertBar = vertBar;
  ScaleBox = scaleBox;
  ViaList = viaList;
  ListMarker = listMarker;
  Progress = progress;
  // Reset by every attach, so a different background has to be assigned after it.
  Background = clWhite;
  // This short path skips both ComputeBoundingBox and the count of places; the extent therefore
  // rests on the map's box as it stands.
  if (KeptMeasures != nullptr && Region != nullptr && KeptMeasures->IsCurrentFor(*Region)) {
    ExtentFromBoxes();
    LabelMode = KeptMeasures->LabelMode;
    SeamChains.clear();
    // Cloned because the view owns its chains, while the kept ones remain for the next view.
    for (const auto& chain : KeptMeasures->SeamChains) SeamChains.push_back(chain->Clone());
    // This path returns before BuildSeamChains, so the list and stamp that the chains belong to
    // are noted here.
    seamPlaceList_ = Region->Places.get();
    seamPlaceStamp_ = Region->Places->Stamp();
    return;
  }
  UpdateExtent();
  if (Region != nullptr) LabelMode = LabelModeFor(*Region);
  BuildSeamChains();
  // Runs last because it takes the label mode and the chains computed just above.
  if (KeptMeasures != nullptr && Region != nullptr) KeptMeasures->Take(*Region, LabelMode, SeamChains);
}

void TMapa::UpdateExtent() {
  if (Region != nullptr) Region->ComputeBoundingBox();
  ExtentFromBoxes();
}

void TMapa::ExtentFromBoxes() {
  // The catalogue's box takes precedence over the map's. With neither at hand the extent keeps its
  // former values.
  if (Catalogue != nullptr && IsBox(*Catalogue)) {
    ExtentNorth = Catalogue->North;
    ExtentSouth = Catalogue->South;
    ExtentEast = Catalogue->East;
    ExtentWest = Catalogue->West;
  } else if (Region != nullptr) {
    ExtentNorth = Region->North;
    ExtentSouth = Region->South;
    ExtentEast = Region->East;
    ExtentWest = Region->West;
  }
}

// A page under 2000 pixels would get 0 from the division, and the drawing divides by the factor.
double PrintedMapDpiFactor(int pageWidth) { return std::max(1, pageWidth / 2000); }

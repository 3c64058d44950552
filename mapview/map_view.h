#pragma once
// The map view: one per map surface (the main window, the editors' previews, printed and
// exported maps). It draws one map, optionally over the catalogue of installed maps, onto a
// canvas in an equirectangular projection in degrees, and remembers in screen lists what it
// drew, for the hit tests. GUI thread only.
//
// Every surface uses it in one order: construct, SetOptions (the editors' previews keep the
// defaults), Attach, one zoom call, UpdateScrollBars (every zoom call does it), and Draw
// after every change. The hit tests answer for the last drawing.
//
// The operations live by topic: map_view.cpp (set-up and the screen lists), projection.cpp
// (conversions, scale and the marker), map_zoom.cpp (zooming and fitting), map_scroll.cpp
// (scrolling and the scroll bars), map_draw.cpp (the drawing pipeline and its own steps),
// hit_test.cpp (what lies under a pixel); the layers of the picture: object_layer.cpp (the
// area and line objects), way_layer.cpp and marking_stripes.cpp (the ways), gps_layers.cpp
// (the route, tracks and waypoints), place_labels.cpp (pictograms and place names).

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "mapview/label_room.h"
#include "mapview/layer_sizes.h"
#include "mapview/screen_lists.h"
#include "model/geo_box.h"
#include "model/map_object_list.h"
#include "model/named_entity.h"
#include "model/place_list.h"
#include "model/point_list.h"
#include "model/pointer_vector.h"
#include "model/way_list.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/color.h"
#include "platform/graphics/rect.h"
#include "platform/text/ansi_string.h"

class TComboBox;
class TImageList;
class TListView;
class TOblast;
class TProgressBar;
class TScrollBar;
struct TRegionMeasures;
class TShape;
class TStat;
class TTrack;
class TTrasa;
class THlavickaOblasti;
struct TPlt;
struct TWpt;

// Region headers found under a pixel; the headers stay the catalogue's.
using TVektorOblasti = TPointerVector<THlavickaOblasti>;

// Pixels per centimetre at 96 dots per inch: the unit of the map's scale 1:n.
inline constexpr double PixelsPerCm = 37.79527559055118;

class TMapa {
 public:
  TMapa();
  ~TMapa();
  TMapa(const TMapa&) = delete;
  TMapa& operator=(const TMapa&) = delete;

  // ---- What is drawn, and where. Pointers are not owned.

  TStat* Catalogue = nullptr;  // may be null: then the map's box is the extent, no frames, no GPS data
  TOblast* Region = nullptr;
  TImageList* Icons = nullptr;  // place pictograms and waypoint symbols
  int32_t DetailLevel = 0;      // 0 or 2..12, set by each drawing; higher draws less
  int32_t Left = 0;             // the map area on the canvas
  int32_t Top = 0;
  int32_t Margin = 0;       // kept free around the extent when fitting and scrolling
  double DpiFactor = 1.0;   // line widths, font sizes and the zoom limit; 1.0 at 96 dots per inch
  int32_t Density = 3;      // 1..5
  double ScaleX = 0;        // pixels per degree of longitude
  double ScaleY = 0;        // pixels per degree of latitude: LatitudeScaleRatio x ScaleX
  double ViewLon = 0;       // longitude at the area's left edge
  double ViewLat = 0;       // latitude at the area's top edge
  TProgressBar* Progress = nullptr;
  TScrollBar* HorzBar = nullptr;
  TScrollBar* VertBar = nullptr;
  TComboBox* ScaleBox = nullptr;    // receives the scale text after each drawing
  TListView* ViaList = nullptr;     // the route's via places; row data are TUzel*
  TShape* ListMarker = nullptr;     // placed over the via place selected in ViaList
  TCanvas* Canvas = nullptr;
  int32_t LabelMode = 1;  // 0, 1 or 2: which place-label table; set by Attach

  // ---- What the last drawing put on screen.

  TUzlyMapy ScreenPlaces;
  TWptsMapy ScreenWaypoints;
  THranyMapy ScreenWays;
  TEntityMapy ScreenObjects;
  TTracksMapy ScreenTracks;
  TOblastiMapy ScreenRegions;
  // One chain per neighbour map: the places with a seam to it, in border order.
  std::vector<std::unique_ptr<TUkazateleNaUzly>> SeamChains;

  // The scroll extent in degrees: the catalogue's box, or the map's.
  double ExtentNorth = 0;
  double ExtentSouth = 0;
  double ExtentEast = 0;
  double ExtentWest = 0;
  int32_t Right = 0;  // the map area's right and bottom edges on the canvas
  int32_t Bottom = 0;

  // ---- Display options (SetOptions), with the defaults of the editors' previews.

  bool ShowHikingMarkings = true;
  bool ShowCycleMarkings = true;  // the second (sport) marking stripes
  bool ShowRegionFrames = false;
  bool ShowScaleBar = false;
  bool ShowMarker = false;
  bool ShowTrailNumbers = true;
  bool ShowCertifiedPlaces = true;  // stored with the options; no drawing reads it
  bool ShowMedia = false;
  bool ShowStamps = true;
  bool ShowRouteStart = false;
  bool ShowTrackStart = false;
  bool ShowWebAddress = false;
  int32_t SteepSlopeThreshold = 15;  // percent; 0 off
  const TFont* LabelFont = nullptr;  // the settings' font; null: "Calibri" 10 black
  TColor Background = clWhite;
  TColor PlaceColour = 0xFF00FF;
  TColor RouteColour = 0x0080FF;
  int32_t RouteWidth = 20;
  TColor TrackColour = 0x719AF7;
  int32_t TrackWidth = 15;
  TColor WaypointColour = 0x00FFFF;
  int32_t WaypointSize = 15;
  TColor LabelBackColour = clWhite;
  bool LabelBackground = true;
  bool EditMode = false;
  bool ShowMarkingObjects = false;

  // ---- Set between drawings by the tools and windows that use the map.

  TBod MarkerPoint;  // x longitude, y latitude of the click marker
  std::unique_ptr<TBody> RulerPoints;  // ruler and creation-tool points; owned, never null
  int32_t MarkerX = 0;  // the marker's pixel at the last computation
  int32_t MarkerY = 0;
  int32_t MaxImportance = 0;  // the largest place importance whose pictogram the last drawing drew
  TWpt* SelectedWaypoint = nullptr;
  TTrack* SelectedTrack = nullptr;  // the only track drawn in output modes 3 and 4
  THrana* EditedWay = nullptr;
  TEntita* EditedObject = nullptr;
  bool Antialiasing = false;
  // The printer's canvas when this map prints; a drawing on it takes the printed sizes.
  TCanvas* PrinterCanvas = nullptr;

  // ---- Set-up (map_view.cpp).

  // The display options, each copied into its field; nothing is drawn or recomputed.
  void SetOptions(bool showHikingMarkings, bool showCycleMarkings, bool showRegionFrames, bool showScaleBar,
                  bool showCertifiedPlaces, bool showStamps, const TFont* labelFont, bool labelBackground,
                  bool showTrailNumbers, TColor labelBackColour, TColor placeColour, TColor routeColour,
                  int32_t routeWidth, TColor trackColour, int32_t trackWidth, TColor waypointColour,
                  int32_t waypointSize, bool editMode, bool showMarkingObjects, bool showRouteStart,
                  bool showTrackStart, int32_t steepSlopeThreshold, bool showMedia, bool showWebAddress,
                  int32_t density, bool antialiasing);
  // Binds the map to a surface and recomputes the extent and the label mode. The scale and
  // the view origin stay, so a resized surface attaches again. A DPI factor that is not a
  // positive number counts as 1.
  void Attach(TOblast* region, TStat* catalogue, TCanvas* canvas, TImageList* icons, int32_t left, int32_t top,
              int32_t right, int32_t bottom, int32_t margin, double dpiFactor, TScrollBar* horzBar,
              TScrollBar* vertBar, TComboBox* scaleBox, TListView* viaList, TShape* listMarker,
              TProgressBar* progress);
  // Recomputes the map's box and takes the extent from the catalogue, or from the map.
  void UpdateExtent();
  // Measures that Attach takes over, instead of measuring the map, while they are current for
  // it, and otherwise renews; kept by the caller across views of one map. Null: Attach
  // always measures.
  TRegionMeasures* KeptMeasures = nullptr;
  // Whether a rebuilding Draw records the places on screen for the place hit tests (PlaceAt,
  // PlacesAt, IsPlaceOnScreen, ScrollToPlace); a surface that never asks them goes without.
  bool RecordsScreenPlaces = true;

  void ClearScreenPlaces() { ScreenPlaces.clear(); }
  void ClearScreenWaypoints() { ScreenWaypoints.clear(); }
  void ClearScreenWays() { ScreenWays.clear(); }
  void ClearScreenObjects() { ScreenObjects.clear(); }
  void ClearScreenTracks() { ScreenTracks.clear(); }
  void ClearScreenRegions() { ScreenRegions.clear(); }

  // Whether this drawing goes to the printer.
  bool DrawsOnPrinter() const { return PrinterCanvas != nullptr && Canvas == PrinterCanvas; }
  // The zoom without the device's resolution, and the zoom that sizes symbols and labels
  // (larger on the printer); the layers state their thresholds against these or ScaleX.
  double PlainZoom() const { return ScaleX / DpiFactor; }
  double SymbolZoom() const;

  // ---- Projection, scale and marker (projection.cpp). x, y are canvas pixels.

  // Both truncated toward zero.
  void GeoToPixel(double lon, double lat, int32_t& x, int32_t& y) const;
  void PixelToGeo(int32_t x, int32_t y, double& lon, double& lat) const;
  double PixelDistanceKm(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
  // The scale at which a box fits the area, with or without the margin, at most the zoom
  // limit; a box of one point gets the zoom limit.
  void FitScale(double east, double north, double west, double south, bool withMargin);
  // The view origin that shows a box at the current scale, kept within the extent.
  void SetViewBox(double east, double north, double west, double south);
  // The scale 1:n about the area's centre; a scale that is not positive is ignored.
  void SetScale(double n);
  // Strictly inside the map's box on screen.
  bool IsInsideRegion(int32_t x, int32_t y) const;
  bool IsOnMarker(int32_t x, int32_t y) const;
  TBod SetMarkerFromPixel(int32_t x, int32_t y);
  void UpdateMarkerPixel();

  // ---- Zooming and fitting (map_zoom.cpp). None of them draws.

  void ZoomToRegion();
  void ZoomToPixelRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void ZoomToPoint(const TPlt* point);
  void ZoomToRoute(TTrasa* route);
  void ZoomToObject(const TEntita* object);
  void ZoomToWay(const THrana* way);
  void ZoomToTrack(const TTrack* track);
  void ZoomToPlace(const TUzel* place);
  // One step of 1.2 about a pixel (the centre when the pixel is outside the area).
  void ZoomIn(int32_t x, int32_t y);
  void ZoomOut(int32_t x, int32_t y);

  // ---- Scrolling and the scroll bars (map_scroll.cpp).

  // Pan at the same scale to a place or way that the last drawing did not show.
  void ScrollToPlace(const TUzel* place);
  void ScrollToWay(const THrana* way);
  // The bars' ranges and positions from the view; nothing without both bars.
  void UpdateScrollBars();
  // The view from the bars the user moved.
  void ApplyScrollBars();

  // ---- Drawing (map_draw.cpp).

  // One complete picture. route may be null; highlight is null, a place or a way whose
  // labels are highlighted; rebuild rebuilds the clipped ways and the screen places (false
  // only to repaint an unchanged view); mode is the output mode 0..4 of the GPS layers.
  void Draw(TTrasa* route, TZakladniInfo* highlight, bool rebuild, int32_t mode);
  void ComputeDetailLevel();
  void FillBackground();
  void CollectVisiblePlaces();
  void DrawMarker();
  void UpdateListMarker();
  void DrawWebAddress();
  // "1:50.000": the scale along the area's top edge, in thousands.
  AnsiString ScaleText() const;

  // ---- What lies under a pixel (hit_test.cpp), from the screen lists of the last drawing.
  // A candidate is within r when it lies strictly inside the square of half-side r; the
  // nearest wins, the first in list order on a tie. Results are borrowed; the vectors are
  // the caller's.

  THrana* WayAt(int32_t x, int32_t y, int32_t r) const;
  TEntita* ObjectAt(int32_t x, int32_t y, int32_t r) const;  // lines only
  TTrack* TrackAt(int32_t x, int32_t y, int32_t r) const;
  TWpt* WaypointAt(int32_t x, int32_t y, int32_t r) const;
  TUzel* PlaceAt(int32_t x, int32_t y, int32_t r, bool admitUnnamed, bool admitWithoutWays,
                 bool admitAboveImportanceLimit) const;
  THlavickaOblasti* RegionAt(int32_t x, int32_t y) const;
  // In list order, at most limit (0 or less: no limit).
  std::unique_ptr<TVektorUzlu> PlacesAt(int32_t x, int32_t y, int32_t r, int32_t limit,
                                        bool admitAboveImportanceLimit) const;
  std::unique_ptr<TVektorHran> WaysAt(int32_t x, int32_t y, int32_t r, int32_t limit) const;
  std::unique_ptr<TVektorEntit> ObjectsAt(int32_t x, int32_t y, int32_t r, int32_t limit) const;
  std::unique_ptr<TVektorOblasti> RegionsAt(int32_t x, int32_t y) const;
  // The editors' previews: the point of a shape or vertex list nearest the pixel within r,
  // and the segment of a way or object nearest it, where a new point goes.
  TBod* PointNear(int32_t x, int32_t y, TBody* points, int32_t r) const;
  int32_t NearestWaySegment(int32_t x, int32_t y, const THrana* way) const;
  int32_t NearestObjectSegment(int32_t x, int32_t y, const TEntita* object) const;

  // The geographic box of the map area: ViewLon to ViewLon + Right / ScaleX, ViewLat down to
  // ViewLat - Bottom / ScaleY. The layers cull against it.
  TGeoBox ViewBox() const;
  // The region's map objects that may stand on the canvas's area, in list order.
  std::vector<TEntita*> ObjectsNearScreen() const;

  // ---- The map's area and line objects (object_layer.cpp). Only objects on screen reach the
  // canvas; each one drawn is recorded in ScreenObjects.

  // Projects the object's vertices and, when the object stands on screen, appends its element
  // to ScreenObjects and returns it; null when it is off screen. Each pass records its own
  // kind, so an object enters the list at most once per drawing. The element stays where it
  // is until the next one is appended.
  TEntitaMapy* AddScreenObject(TEntita* object);
  // The areas type by type in their paint order, every vertex of each, then the vertices of
  // EditedObject.
  void DrawAreaObjects();
  // The lines likewise; Draw calls it only beyond PlainZoom() 800.
  void DrawLineObjects();
  // Whether the last drawing recorded the place in ScreenPlaces.
  bool IsPlaceOnScreen(const TUzel* place) const;

  // ---- The way layer (way_layer.cpp, marking_stripes.cpp). The layers after the clipping
  // draw from ScreenWays; none of them changes a way.

  // Appends the on-screen pieces of the ways shown at the detail level (and of the route's
  // ways), each way's pieces together in its stored direction.
  void ClipWays(int32_t detailLevel, const TTrasa* route);
  // The hiking (kind 2) and ski (kind 3) stripes beside the ways, stripeFactor x DpiFactor
  // wide, odd stripes on the right of the stored direction, even ones on the left.
  void DrawMarkings(int32_t stripeFactor, bool hiking, bool sport);
  // Tunnels as two dashed lines on either side of the way.
  void DrawTunnels();
  // The way lines in three passes (base, inner, centre) by way type; progressShare is the
  // part of the progress bar the first two passes fill (the third shows it full). Then the
  // shape points of EditedWay.
  void DrawWays(int32_t progressShare);
  // Bridges: grey parapets along each piece, and their inner and centre lines drawn again on top.
  void DrawBridges(int32_t detailLevel);

  // ---- The route and the GPS records (gps_layers.cpp).

  void DrawRoute(const TTrasa* route);
  // The catalogue's tracks (in output modes 3 and 4 only SelectedTrack), the selected one last.
  void DrawTracks(int32_t mode);
  // The visible pieces of one track in the canvas's pen, recorded in ScreenTracks.
  void DrawTrack(TTrack* track);
  // The catalogue's waypoints inside the area, recorded in ScreenWaypoints.
  void DrawWaypoints();
  // Arrows at the route's start and where the route passes a place again.
  void DrawRouteStart(const TTrasa* route);
  void DrawTrackStarts(int32_t mode);

  // ---- Annotations of the clipped ways (trail_numbers.cpp, steep_slopes.cpp, way_names.cpp).

  // The marking-names text of marked ways in a box of the trail's colour at the middle of a
  // piece; size is the base font size.
  void DrawTrailNumbers(int32_t size);
  // Chevrons pointing uphill at the middle of every section of a road or track at least
  // SteepSlopeThreshold percent steep.
  void DrawSteepSlopes();
  // The ways' names along their longest piece.
  void DrawWayNames(int32_t size);

  // ---- Names of map objects (object_names.cpp).

  // The names of the areas and lines on screen, centred or along the longest inside edge.
  void DrawObjectNames(int32_t size);
  // Enters the label objects wholly on screen into ScreenObjects and writes their texts
  // letter by letter along their paths.
  void DrawLabelObjects();

  // ---- Overlays (region_frames.cpp, scale_bar.cpp, seam_chains.cpp).

  // The frames of the catalogue's maps, hatched, recorded in ScreenRegions; the world
  // outline; the open map's frame clean over them.
  void DrawRegionFrames();
  // The catalogue's world outline as a state border.
  void DrawWorldOutline();
  // A bar of a round length at the lower right corner, with its length written over it.
  void DrawScaleBar();
  // One chain per join of the map to a neighbour: the places with a seam to it, in border
  // order. Attach builds them; they stay until the next attach.
  void BuildSeamChains();
  void DrawSeamChains();
  // RulerPoints as a polyline in an inverting pen: drawn twice, the picture is as it was.
  void DrawRulerLine();

  // ---- Pictograms and place labels (place_labels.cpp).

  void DrawPictograms(int32_t maxImportance);
  // The place names (and some altitudes) by importance, none over another; highlight is a
  // place or a way (its end places), or null.
  void DrawPlaceLabels(const TZakladniInfo* highlight, const TPlaceLabelSizes& row, const TTrasa* route);
  // Takes the rectangle into the list unless it overlaps one taken before, edges included.
  static bool ReserveLabelRect(TLabelRoom& list, int32_t left, int32_t top, int32_t right, int32_t bottom);
  // The place pictogram or waypoint symbol of the icon list centred on a pixel, scaled by
  // DpiFactor.
  void DrawPictogram(int32_t index, int32_t x, int32_t y);
  // The drawn size of a pictogram: the icon list's size x DpiFactor (0 without icons).
  int32_t PictogramWidth() const;
  int32_t PictogramHeight() const;

 private:
  // The canvas font becomes a copy of LabelFont (or "Calibri" 10 black), unrotated, and the
  // brush clear, as every text layer starts.
  void UseLabelFont();
  // A text layer's base size in points on this canvas.
  int32_t LabelFontSize(int32_t base) const;
  // Whether a way gets its name or trail numbers: long enough on screen, and marked or of a
  // known type unless editing.
  bool IsAnnotatedWay(const THrana& way, double minimumKm) const;
  // Lines of text in the canvas font, over their halo when LabelBackground is on; one text
  // turned to a screen direction, the font unturned again afterwards.
  void WriteLabel(std::span<const TPlacedText> lines);
  void WriteLabel(int32_t x, int32_t y, const AnsiString& text, double angle);
  // The text colour of an object's name: its pen colour darkened; leaves the brush clear.
  TColor ObjectNameColour(const TEntita& object);
  // The extent from the catalogue's box, or from the map's as it stands.
  void ExtentFromBoxes();
  // The place list the seam chains were built from, as it was then: while it is unchanged,
  // every chain place is still in the map.
  const void* seamPlaceList_ = nullptr;
  uint64_t seamPlaceStamp_ = 0;
  // The thickening of route and track lines with the zoom, and the printer's enlargement.
  int32_t ZoomThickening() const;
  double PrinterFactor() const;
  // A direction arrow of half-size g at a pixel, pointing along angle (radians, screen axes).
  void DrawDirectionArrow(int32_t x, int32_t y, double angle, int32_t g, TColor fill);
  // Fits the scale and the view to a box and updates the bars.
  void FitBox(double east, double north, double west, double south);
  // Centres the view on a point along each direction whose bar is enabled.
  void CentreOn(double lon, double lat);
  // AddScreenObject with the object's pixels left in pixels, for the pass to draw from.
  TEntitaMapy* AddScreenObject(TEntita& object, std::vector<TPoint>& pixels);
  void DrawEditedObjectVertices();
  // The places a pass looks through for a box of the view: within Draw the places about the
  // view with a pixel's margin, found once for all its passes (each still tests its own box);
  // elsewhere those within the box. own holds them when they are found for the one pass.
  const std::vector<TUzel*>& PlacesFor(const TGeoBox& box, std::vector<TUzel*>& own);
  // The view with a pixel's margin about it.
  TGeoBox ViewBoxWithMargin() const;
  bool drawing_ = false;
  bool drawPlacesFound_ = false;
  std::vector<TUzel*> drawPlaces_;
};

// The DPI factor of a printed map: whole multiples of 2000 printer pixels of page width,
// never below 1.
double PrintedMapDpiFactor(int pageWidth);

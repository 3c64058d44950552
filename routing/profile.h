#pragma once
// The elevation profile of a route: distance from left to right, height from bottom to top,
// computed into one record per pixel column for a drawing surface. A profile is built for one
// route and one surface: set the layers, colours and canvas, compute, size the image from
// PixelWidth and PixelHeight, draw.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/place_list.h"
#include "model/point_list.h"
#include "model/way_list.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/color.h"
#include "platform/text/ansi_string.h"
#include "platform/ui/progress_bar.h"

class TImageList;
class TTrasa;

// One pixel column of the curve.
struct TPixelProfilu {
  // The curve's row, in pixels from the top of the curve area, with its fraction.
  double Row = 0;
  // The route place that falls into this column, or null.
  TUzel* Place = nullptr;
  // The route way that starts in this column, or null (also for a gap).
  THrana* Way = nullptr;
};

class TProfil {
 public:
  // Receives the horizontal scale ratio ("1:71.000") after drawing.
  using TScaleTextReceiver = std::function<void(const AnsiString&)>;

  TProfil() = default;
  TProfil(const TProfil&) = delete;
  TProfil& operator=(const TProfil&) = delete;

  // Left and top edge of the curve area on the canvas; drawing sets them.
  int OriginX = 0;
  int OriginY = 0;
  int WidthPx = 0;
  int HeightPx = 0;
  // Metres at the bottom and top edge of the curve area.
  double BottomHeight = 0;
  double TopHeight = 0;
  double LengthKm = 0;
  TScaleTextReceiver ScaleControl;  // empty: none
  double DpiFactor = 1.0;           // on layout distances and line widths
  double FontScale = 1.0;
  bool Antialiased = true;
  TCanvas* Canvas = nullptr;       // not owned
  TCanvas* ScaleCanvas = nullptr;  // the height scale's own canvas, or null; not owned
  // Record i belongs to canvas column OriginX + i. A computed route of positive length has at
  // least WidthPx records; the last may have one more, which no drawn column uses.
  std::vector<TPixelProfilu> Pixels;
  double KmPerPixel = 0;
  double MetresPerPixel = 0;
  bool FixedMin = false;
  bool FixedMax = false;
  bool FitWidth = true;
  bool FitHeight = true;
  TProgressBar* ProgressBar = nullptr;  // not owned
  bool GridX = true;                    // grid lines at the height steps
  bool GridY = true;                    // grid lines at the distance steps
  bool ShowHikingMarkings = false;
  bool ShowOtherMarkings = false;  // pole and ski-trail marking bands
  bool ShowNames = true;
  bool ShowPlaceTypes = false;
  bool ShowWayKinds = false;
  bool ColourCurve = true;
  bool ShowSky = true;
  bool ShowGround = true;
  bool ShowCertification = true;  // kept for callers; nothing draws a certification mark
  bool LabelBackground = false;
  bool MarkerOn = false;
  bool ShowWebAddress = false;
  bool ShowMedia = false;
  TColor GroundColour1 = 0x9F6B00;  // at the curve
  TColor GroundColour2 = 0xFFFFFF;  // at the bottom
  TColor SkyColour1 = 0x9F6B00;
  TColor SkyColour2 = 0x9FE2FF;
  TColor BackgroundColour = 0x9F6B00;
  TColor GridColour = 0x9F9E6E;
  TColor AxisColour = 0x9FE2FF;
  TColor CurveColour = 0x000000;
  TColor LabelBackgroundColour = 0xFFFFFF;
  const TFont* LabelFont = nullptr;  // null: the drawing's own; not owned
  bool EditMode = false;
  TBod MarkerPoint;  // km and metres
  int MarkerX = 0;
  int MarkerY = 0;
  THrana* EditedWay = nullptr;  // its own profile points are drawn as dots; not owned

  void SetLayers(bool showOtherMarkings, bool showHikingMarkings, bool showNames, bool showCertification,
                 bool showPlaceTypes, bool showWayKinds, bool colourCurve, bool labelBackground,
                 const TFont* labelFont, bool editMode, bool showMedia, bool showWebAddress,
                 bool antialiased);
  // A fill without a gradient gets the same colour twice.
  void SetColours(bool showSky, TColor skyColour1, TColor skyColour2, bool showGround, TColor groundColour1,
                  TColor groundColour2, TColor backgroundColour, TColor gridColour, TColor axisColour,
                  TColor curveColour, TColor labelBackgroundColour);
  void SetCanvas(TCanvas* canvas, TCanvas* scaleCanvas, bool fitWidth, bool fitHeight, bool fixedMin,
                 bool fixedMax, bool gridX, bool gridY, TScaleTextReceiver scaleControl, double dpiFactor,
                 double fontScale, TProgressBar* progressBar);

  // horizontal: the width in pixels with FitWidth, else km per pixel; vertical: the height in
  // pixels with FitHeight, else metres per pixel. bottomHeight and topHeight count only where
  // FixedMin or FixedMax is set; a fixed limit the route goes beyond is dropped for good.
  // A route without length, or a scale that is not positive, gives no records.
  void Compute(const TTrasa* route, double horizontal, double vertical, double bottomHeight,
               double topHeight);

  int PixelWidth() const { return WidthPx; }
  int PixelHeight() const { return HeightPx; }

  // Canvas pixel to km along the route and metres.
  void PixelToValues(int x, int y, double& km, double& height) const;
  // Km and metres to the canvas pixel, truncated toward zero; a scale of 0 counts as no
  // offset from the origin.
  void ValuesToPixel(double km, double height, int& x, int& y) const;

  // ---- Drawing (routing/profile_draw*.cpp, library routing_profile_draw).

  // The whole picture on Canvas, and the height scale on ScaleCanvas when set: width and
  // height are the curve canvas's image size, scaleWidth the scale canvas's width. Sets
  // OriginX and OriginY; the bar advances by progressShare. imageList may be null when
  // ShowPlaceTypes is off. Nothing without a canvas.
  void Draw(const TImageList* imageList, int width, int height, int scaleWidth, int progressShare);
  // The picture for a printed page onto Canvas, in a curve area of width x height printer
  // pixels (the size Compute was given, with both fits on), with the notes of places and
  // ways when asked. The page is not filled; the origin, marker and edited way are left alone.
  void DrawForPrint(const TImageList* imageList, int width, int height, bool placeNotes, bool wayNotes,
                    int progressShare);
  // MarkerX and MarkerY from MarkerPoint.
  void UpdateMarkerPixel();

  // ---- Lookups from a pixel column back to the route (routing/profile_lookup.cpp).

  // The place in column, else the nearest place within radius columns (the right one first
  // at equal distance; unnamed ones only with allowUnnamed), else the way of the nearest
  // column to the left that has one, with the end place the route walks it to. Both null
  // when nothing is found; a place comes without a way.
  void FindAtPixel(int column, int radius, bool allowUnnamed, TUzel*& place, THrana*& way) const;
  // The places of the columns column - radius .. column + radius, in column order, at most
  // maxCount. Owned by the caller.
  std::unique_ptr<TVektorUzlu> PlacesNear(int column, int radius, int maxCount) const;
  // The ways running through the same window, from its right end leftward, ending with the
  // way that enters it from the left; at most maxCount. Owned by the caller.
  std::unique_ptr<TVektorHran> WaysNear(int column, int radius, int maxCount) const;
  // Of a profile point list (km, metres), the point whose pixel lies strictly inside the
  // square of half-side radius around (x, y) and nearest to it, the earlier on a tie; null
  // when none.
  TBod* FindPointNear(int x, int y, const TBody& points, int radius) const;
  // Whether (x, y) lies on the marker dot.
  bool IsOnMarker(int x, int y) const;
  // Moves the marker to the values at the pixel (its flag stays) and returns a copy of it.
  TBod SetMarkerAtPixel(int x, int y);

 private:
  void ComputeHeightRange(const TTrasa& route, double bottomHeight, double topHeight);
  void ComputeCurve(const TBody& points);
  void ComputePlaces(const TTrasa& route);

  // The columns that have a record: WidthPx, or fewer when the route gave no records.
  int Columns() const;

  // The layers, each one pass over the columns.
  void DrawBackground(int width, int height, int scaleWidth);
  void DrawSky(int x0, int y0, int extra);
  void DrawGround(int x0, int y0, int extra);
  void DrawCurve(int x0, int y0, double f);
  void DrawWayKinds(int x0, int y0, double f);
  void DrawBandSegment(int x, double yA, double yB, int32_t dash, int32_t& phase, int32_t width);
  void DrawHeightScale(TCanvas& canvas, int ax, int y0, int extend, int gx);
  void DrawDistanceScale(int x0, int y0, int gridTop);
  void DrawPlaceTypeIcons(const TImageList* imageList, int x0, int y0);
  void DrawLabels(const TImageList* imageList, int x0, int y0);
  void DrawMarkingBand(int kind, int x0, int y, int width);
  void DrawPoleMarkingBand(int x0, int y, int width);
  void DrawNotes(int x0, int notesY, int h, bool placeNotes, bool wayNotes);
  void DrawWebAddress(int right, int top);
  void DrawEditedWayPoints();
  void DrawMarker();
  void ShowScaleText();
};

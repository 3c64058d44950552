#pragma once
// The elevation profile of a route: distance from left to right, height from bottom to top,
// computed into one record per pixel column for a drawing surface. A profile is built for one
// route and one surface: set the layers, colours and canvas, compute, size the image from
// PixelWidth and PixelHeight, draw.

#include <functional>
#include <vector>

#include "model/point_list.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/color.h"
#include "platform/text/ansi_string.h"
#include "platform/ui/progress_bar.h"

class TTrasa;
class TUzel;
class THrana;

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

 private:
  void ComputeHeightRange(const TTrasa& route, double bottomHeight, double topHeight);
  void ComputeCurve(const TBody& points);
  void ComputePlaces(const TTrasa& route);
};

/*
 * Stores the settings that computing and drawing read later, and converts between canvas pixels
 * and route values. The conversions rest on the scales and top height that Compute leaves and on
 * the origin that Draw sets, so they give meaningful results after both have run.
 */
#include "routing/profile.h"

#include <climits>
#include <cmath>
#include <utility>

namespace {

// origin + offset truncated toward zero, held inside the int range; an offset that cannot be
// computed (a scale of 0) counts as none.
int PixelAt(int origin, double offset) {
  if (!std::isfinite(offset)) offset = 0;
  // The sum is truncated, not the offset: origin 10 with offset -12.7 gives -2.7 and so -2.
  const double pixel = std::trunc(origin + offset);
  // Checked before the cast, because converting a double outside the int range is undefined.
  if (pixel <= INT_MIN) return INT_MIN;
  if (pixel >= INT_MAX) return INT_MAX;
  return static_cast<int>(pixel);
}

}  // namespace

void TProfil::SetLayers(bool showOtherMarkings, bool showHikingMarkings, bool showNames,
                        bool showCertification, bool showPlaceTypes, bool showWayKinds, bool colourCurve,
                        bool labelBackground, const TFont* labelFont, bool editMode, bool showMedia,
                        bool showWebAddress, bool antialiased) {
  ShowOtherMarkings = showOtherMarkings;
  ShowHikingMarkings = showHikingMarkings;
  ShowNames = showNames;
  ShowCertification = showCertification;
  ShowPlaceTypes = showPlaceTypes;
  ShowWayKinds = showWayKinds;
  ColourCurve = colourCurve;
  LabelBackground = labelBackground;
  // Only the pointer is kept, so the font has to outlive the drawing.
  LabelFont = labelFont;
  EditMode = editMode;
  ShowMedia = showMedia;
  ShowWebAddress = showWebAddress;
  Antialiased = antialiased;
}

void TProfil::SetColours(bool showSky, TColor skyColour1, TColor skyColour2, bool showGround,
                         TColor groundColour1, TColor groundColour2, TColor backgroundColour,
                         TColor gridColour, TColor axisColour, TColor curveColour,
                         TColor labelBackgroundColour) {
  ShowSky = showSky;
  SkyColour1 = skyColour1;
  SkyColour2 = skyColour2;
  ShowGround = showGround;
  GroundColour1 = groundColour1;
  GroundColour2 = groundColour2;
  BackgroundColour = backgroundColour;
  GridColour = gridColour;
  AxisColour = axisColour;
  CurveColour = curveColour;
  LabelBackgroundColour = labelBackgroundColour;
}

void TProfil::SetCanvas(TCanvas* canvas, TCanvas* scaleCanvas, bool fitWidth, bool fitHeight, bool fixedMin,
                        bool fixedMax, bool gridX, bool gridY, TScaleTextReceiver scaleControl,
                        double dpiFactor, double fontScale, TProgressBar* progressBar) {
  Canvas = canvas;
  ScaleCanvas = scaleCanvas;
  FitWidth = fitWidth;
  FitHeight = fitHeight;
  // Compute clears a fixed limit that the route exceeds, so a profile computed again needs these
  // flags set anew.
  FixedMin = fixedMin;
  FixedMax = fixedMax;
  GridX = gridX;
  GridY = gridY;
  ScaleControl = std::move(scaleControl);
  DpiFactor = dpiFactor;
  FontScale = fontScale;
  ProgressBar = progressBar;
}

void TProfil::PixelToValues(int x, int y, double& km, double& height) const {
  km = (x - OriginX) * KmPerPixel;
  // Rows grow downward while heights grow upward, hence the subtraction. With the top at 500 m,
  // OriginY 10 and 2 m per pixel, row 60 is 400 m.
  height = TopHeight - (y - OriginY) * MetresPerPixel;
}

void TProfil::ValuesToPixel(double km, double height, int& x, int& y) const {
  // The fraction of a pixel is lost, so going there and back is not exact: at 0.25 km per pixel
  // and origin 30, 1.6 km gives column 36, which PixelToValues reads as 1.5 km.
  x = PixelAt(OriginX, km / KmPerPixel);
  y = PixelAt(OriginY, (TopHeight - height) / MetresPerPixel);
}

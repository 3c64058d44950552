// Drawing a computed profile: the screen and print layouts with their progress, and the
// layers that fill areas, draw the scales and the curve, the dots and the web address.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "mapview/pixel_size.h"
#include "model/constants.h"
#include "model/drawing.h"
#include "model/number_functions.h"
#include "platform/text/numbers.h"
#include "routing/profile.h"
#include "routing/profile_draw_steps.h"

namespace {

// The scale text's pixel: 0.28 mm.
constexpr double kMetresPerPixelOfScale = 100000 / 28.0;
// The dots of the marker and of the edited way's profile points.
constexpr int kMarkerRadius = 5;
constexpr int kEditedPointRadius = 3;

// "1:" and the horizontal scale ratio in thousands: 0.02 km per pixel is "1:71.000".
AnsiString ScaleText(double kmPerPixel) {
  // Without a usable scale the text becomes "1:0.000" instead of rounding an infinity or NaN.
  if (!std::isfinite(kmPerPixel)) kmPerPixel = 0;
  AnsiString s = IntToStr(RoundHalfAway(kmPerPixel * kMetresPerPixelOfScale));
  // The ratio is in thousands, so more than three digits means millions: 0.5 km per pixel rounds
  // to 1786 and reads "1:1.786.000".
  if (s.size() > 3) s.insert(s.size() - 3, ".");
  return "1:" + s + ".000";
}

// The pen gives the rim and the brush the filling of the dots. Both stay set on the canvas
// afterwards.
void SetDot(TCanvas& canvas) {
  canvas.Pen = TPen{clBlack, 1, psSolid, pmCopy};
  canvas.Brush = TBrush{clRed, bsSolid, nullptr};
}

}  // namespace

// Layers are added from back to front, since a later one paints over an earlier one. The lambdas
// refer to locals such as left and d, so the steps have to run before this function returns.
void TProfil::Draw(const TImageList* imageList, int width, int height, int scaleWidth, int progressShare) {
  if (Canvas == nullptr) return;
  const double d = DpiFactor;
  // Heights written on their own canvas leave just a narrow margin here; otherwise the labels need
  // 30 * d pixels to the left of the curve.
  const int left = ScaleCanvas != nullptr ? 5 : PixelSize(30 * d);
  const int top = PixelSize(10 * d);
  OriginX = left;
  OriginY = top;

  TProfileDrawSteps steps(ProgressBar, progressShare);
  steps.Add(true, [&] { DrawBackground(width, height, scaleWidth); });
  // The sky begins at the image's top row, 25 * d above y0, and ends at the row of the distance
  // axis, 15 * d below the curve area.
  steps.Add(ShowSky, [&] { DrawSky(left, PixelSize(25 * d), PixelSize(25 * d)); });
  steps.Add(true, [&] {
    if (ScaleCanvas != nullptr) {
      // The axis stands on the last column of the scale canvas, while the grid lines go to Canvas
      // from column 5, the same value as left.
      DrawHeightScale(*ScaleCanvas, scaleWidth - 1, top, PixelSize(15 * d), 5);
    } else {
      DrawHeightScale(*Canvas, PixelSize(30 * d - 1), top, PixelSize(15 * d), PixelSize(30 * d));
    }
  });
  // Shifting y0 down by 15 * d from the curve area's top puts the axis that far below its bottom,
  // where the height axis ends too. The grid lines still reach up to the curve area's top.
  steps.Add(true, [&] { DrawDistanceScale(left, PixelSize(25 * d), PixelSize(std::ceil(10 * d))); });
  // Drawn after the axis, so it must stop one row short of it: with d = 1 the ground ends at
  // HeightPx + 24 and the axis lies at HeightPx + 25.
  steps.Add(ShowGround, [&] { DrawGround(left, PixelSize(std::floor(10 * d)), PixelSize(15 * d - 1)); });
  steps.Add(ColourCurve, [&] { DrawCurve(left, top, 1.0); });
  steps.Add(ShowWayKinds, [&] { DrawWayKinds(left, top, d); });
  steps.Add(ShowPlaceTypes, [&] { DrawPlaceTypeIcons(imageList, left, top); });
  steps.Add(ShowNames, [&] { DrawLabels(imageList, left, top); });
  // The bands start 6 * d apart and are 5 * d wide, which leaves a gap of d between neighbours.
  steps.Add(ShowOtherMarkings, [&] {
    DrawPoleMarkingBand(left, PixelSize(9 * d), PixelSize(5 * d));
    DrawMarkingBand(mkSki, left, PixelSize(15 * d), PixelSize(5 * d));
  });
  steps.Add(ShowHikingMarkings, [&] { DrawMarkingBand(mkHiking, left, PixelSize(21 * d), PixelSize(5 * d)); });
  steps.Run();

  // The dots come after the layers so that nothing covers them. They go through ValuesToPixel and
  // therefore need the origin set above.
  DrawEditedWayPoints();
  DrawMarker();
  ShowScaleText();
  if (ShowWebAddress) DrawWebAddress(width - 5, 0);
}

void TProfil::DrawForPrint(const TImageList* imageList, int width, int height, bool placeNotes, bool wayNotes,
                           int progressShare) {
  if (Canvas == nullptr) return;
  const int x0 = width / 15;
  const int top = height / 5;
  // Rows derive from the page area's height. For 2100 the top is 420, the axis offset 490, and the
  // bands lie at 364, 406 and 448 with a width of 30.
  const int axis = top + height / 30;
  const int notesY = top + height / 10;
  const int band = height / 70;
  const int step = height / 50;
  const double f = height / 300;

  TProfileDrawSteps steps(ProgressBar, progressShare);
  steps.Add(ShowSky, [&] { DrawSky(x0, top, 0); });
  steps.Add(true, [&] { DrawHeightScale(*Canvas, x0, top, height / 30, x0); });
  steps.Add(true, [&] { DrawDistanceScale(x0, axis, top); });
  steps.Add(ShowGround, [&] { DrawGround(x0, top, 0); });
  // The way kinds take the place of the plain curve here, and ColourCurve is not consulted.
  steps.Add(true, [&] {
    if (ShowWayKinds) {
      DrawWayKinds(x0, top, f);
    } else {
      DrawCurve(x0, top, f);
    }
  });
  steps.Add(ShowPlaceTypes, [&] { DrawPlaceTypeIcons(imageList, x0, top); });
  steps.Add(ShowNames, [&] { DrawLabels(imageList, x0, top); });
  steps.Add(ShowOtherMarkings, [&] {
    DrawPoleMarkingBand(x0, axis - 3 * step, band);
    DrawMarkingBand(mkSki, x0, axis - 2 * step, band);
  });
  steps.Add(ShowHikingMarkings, [&] { DrawMarkingBand(mkHiking, x0, axis - step, band); });
  steps.Add(placeNotes || wayNotes, [&] { DrawNotes(x0, notesY, height, placeNotes, wayNotes); });
  steps.Run();
}

// Has to be the first step: it fills the whole image and would wipe out layers drawn before it.
void TProfil::DrawBackground(int width, int height, int scaleWidth) {
  Canvas->Brush = TBrush{BackgroundColour, bsSolid, nullptr};
  Canvas->FillRect(TRect{0, 0, width, height});
  if (ScaleCanvas != nullptr) {
    ScaleCanvas->Brush = TBrush{BackgroundColour, bsSolid, nullptr};
    ScaleCanvas->FillRect(TRect{0, 0, scaleWidth, height});
  }
}

void TProfil::DrawSky(int x0, int y0, int extra) {
  if (SkyColour1 == SkyColour2) {
    Canvas->Brush = TBrush{SkyColour1, bsSolid, nullptr};
    Canvas->FillRect(TRect{x0, y0 - extra, x0 + WidthPx, y0 + HeightPx});
    return;
  }
  // One row a colour, each filled as the one-pixel line across the area it stands for.
  const TBarvyLinGrad colours = ColourGradient(extra + HeightPx, SkyColour1, SkyColour2);
  Canvas->Pen = TPen{};
  Canvas->Brush = TBrush{SkyColour1, bsSolid, nullptr};
  for (size_t i = 0; i < colours.size(); ++i) {
    // Colour 0 belongs to the top row, y0 - extra. With extra 25 and HeightPx 200 the area has 225
    // rows, the last at y0 + 199, as in the single-colour fill.
    const int y = y0 + static_cast<int>(i) - extra;
    Canvas->Brush.Color = colours[i];
    Canvas->FillRect(TRect{x0, y, x0 + WidthPx, y + 1});
  }
}

void TProfil::DrawGround(int x0, int y0, int extra) {
  Canvas->Pen = TPen{GroundColour1, 1, psSolid, pmCopy};
  const int bottom = y0 + HeightPx + extra;
  const int columns = Columns();
  // The curve's rows are turned into whole pixels once, so the passes below agree on where the
  // ground begins in a column.
  std::vector<int> curve(static_cast<size_t>(columns));
  for (int i = 0; i < columns; ++i) curve[static_cast<size_t>(i)] = PixelSize(Pixels[static_cast<size_t>(i)].Row + y0);
  if (GroundColour1 == GroundColour2) {
    for (int i = 0; i < columns; ++i) {
      Canvas->MoveTo(x0 + i, bottom);
      Canvas->LineTo(x0 + i, curve[static_cast<size_t>(i)]);
    }
    return;
  }

  // Colour k of the gradient belongs to the k-th row up from the bottom in every column, so the
  // ground is filled row by row, one run of neighbouring columns at a time, rather than pixel
  // by pixel. Rows above the canvas are never seen.
  const TBarvyLinGrad colours = ColourGradient(extra + HeightPx, GroundColour1, GroundColour2);
  if (colours.empty()) return;
  // Becomes the smallest row number the curve reaches, so that the fill skips the empty rows above
  // the peak.
  int top = bottom;
  for (int i = 0; i < columns; ++i) {
    const int row = curve[static_cast<size_t>(i)];
    if (row > bottom) {
      // A curve below the bottom: that column runs downward from it.
      DrawColourColumn(*Canvas, x0 + i, bottom, row, colours);
    } else {
      top = std::min(top, row);
    }
  }
  Canvas->Brush = TBrush{GroundColour1, bsSolid, nullptr};
  for (int y = std::max(top, 0); y <= bottom; ++y) {
    // A curve higher than the gradient reuses its last colour: with 214 colours, the row 220 above
    // the bottom takes index 213.
    Canvas->Brush.Color = colours[std::min(static_cast<size_t>(bottom - y), colours.size() - 1)];
    int start = -1;
    // Runs one step past the last column to close a run that reaches the right edge. For curve
    // rows 50, 40, 60, 45 and y = 50 it fills columns 0 to 1 and then column 3.
    for (int i = 0; i <= columns; ++i) {
      const bool inside = i < columns && curve[static_cast<size_t>(i)] <= y;
      if (inside && start < 0) start = i;
      if (!inside && start >= 0) {
        Canvas->FillRect(TRect{x0 + start, y, x0 + i, y + 1});
        start = -1;
      }
    }
  }
}

// Joins neighbouring columns with their fractional rows kept. Fewer than two records draw nothing.
void TProfil::DrawCurve(int x0, int y0, double f) {
  const int width = PixelSize(3 * f);
  for (int i = 0; i + 1 < Columns(); ++i) {
    DrawThickLine(*Canvas, x0 + i, y0 + Pixels[static_cast<size_t>(i)].Row, x0 + i + 1,
                  y0 + Pixels[static_cast<size_t>(i) + 1].Row, CurveColour, width, Antialiased);
  }
}

// Axis, ticks and labels go to canvas, the grid lines to Canvas; the two may be the same surface
// or different ones.
void TProfil::DrawHeightScale(TCanvas& canvas, int ax, int y0, int extend, int gx) {
  canvas.Font = TFont{"Calibri", PixelSize(10 * FontScale), AxisColour, 0, 238, 0};
  canvas.Pen = TPen{AxisColour, 1, psSolid, pmCopy};
  canvas.Brush = TBrush{BackgroundColour, bsSolid, nullptr};
  // With a separate scale canvas the pen set above is not the one that draws the grid, so its
  // width and style are set here.
  Canvas->Pen.Width = 1;
  Canvas->Pen.Style = psSolid;

  // Without a vertical scale there are no steps to label.
  if (std::isfinite(MetresPerPixel) && MetresPerPixel > 0 && std::isfinite(BottomHeight)) {
    // The step covers at least one text height, so that neighbouring labels do not overlap: 15
    // pixels at 2 m each need 30 m or more.
    const double step = RoundUpToScaleStep(canvas.TextHeight("A") * MetresPerPixel);
    // The smallest multiple of the step not below the truncated bottom; 0 for a bottom below
    // 1 m. Reckoned in thousandths, so that steps below 1 m find their multiple too.
    const int64_t stepMilli = static_cast<int64_t>(step * 1000);
    int64_t bottomMilli = static_cast<int64_t>(std::trunc(BottomHeight)) * 1000;
    // Taking 1 off before the remainder and adding it after gives 1 to stepMilli rather than 0, so
    // a bottom already on a multiple keeps it. With a step of 50 m, a bottom of 437.6 m leaves
    // 37000 and first is 437 + 50 - 37 = 450; a bottom of 450 m gives 450 as well.
    if (bottomMilli > stepMilli) bottomMilli = (bottomMilli - 1) % stepMilli + 1;
    const double first = bottomMilli > 0 ? std::trunc(BottomHeight) + step - bottomMilli / 1000.0 : 0;
    // At most a label per row, whatever the metrics.
    for (int64_t k = 0; k <= int64_t{HeightPx} + 1; ++k) {
      // Multiplied afresh rather than added up, so rounding errors do not build up along the
      // scale.
      const double value = first + k * step;
      const double rows = (value - BottomHeight) / MetresPerPixel;
      // Written as a negation so that a NaN ends the loop too.
      if (!(std::floor(rows) <= HeightPx)) break;
      const int y = PixelSize(y0 + HeightPx - rows);
      canvas.MoveTo(ax - 1, y);
      canvas.LineTo(ax - 3, y);
      if (GridX) {
        Canvas->Pen.Color = GridColour;
        Canvas->MoveTo(gx, y);
        Canvas->LineTo(gx + WidthPx, y);
        // When both names mean one canvas, the next tick and the axis line would otherwise come
        // out in the grid colour.
        Canvas->Pen.Color = AxisColour;
      }
      const AnsiString text = FloatToStr(value);
      canvas.TextOut(ax - canvas.TextWidth(text) - 2, y - canvas.TextHeight(text) / 2, text);
    }
  }
  // Drawn even without a scale to label, and extended below the curve area to meet the distance
  // axis.
  canvas.MoveTo(ax, y0 + HeightPx + extend);
  canvas.LineTo(ax, y0);
}

void TProfil::DrawDistanceScale(int x0, int y0, int gridTop) {
  Canvas->Font = TFont{"Calibri", PixelSize(10 * FontScale), AxisColour, 0, 238, 0};
  Canvas->Pen = TPen{AxisColour, 1, psSolid, pmCopy};
  Canvas->Brush = TBrush{BackgroundColour, bsSolid, nullptr};
  const int bottom = y0 + HeightPx;
  if (std::isfinite(KmPerPixel) && KmPerPixel > 0) {
    // Four wide letters stand for the room a label needs, which keeps the steps far enough apart.
    const double step = RoundUpToScaleStep(Canvas->TextWidth("AAAA") * KmPerPixel);
    for (int64_t k = 0; k <= int64_t{WidthPx} + 1; ++k) {
      const double value = k * step;
      // The comparison is strict, so a step that falls exactly on the route's end gets no label.
      if (!(value < LengthKm)) break;
      const int x = PixelSize(x0 + value / KmPerPixel);
      const AnsiString text = FloatToStr(value);
      const int textWidth = Canvas->TextWidth(text);
      // Centred on the tick, but moved left where it would pass the right edge: with x0 30,
      // WidthPx 600, a tick at 625 and a text 20 wide, it starts at 610 instead of 615.
      const int textLeft = std::min(x - textWidth / 2, x0 + WidthPx - textWidth);
      Canvas->TextOut(textLeft, PixelSize(bottom + DpiFactor), text);
      Canvas->MoveTo(x, bottom + 1);
      Canvas->LineTo(x, bottom + 3);
      // No grid line at 0 km, where the curve area's left edge is.
      if (GridY && value > 0) {
        Canvas->Pen.Color = GridColour;
        Canvas->MoveTo(x, bottom - 1);
        Canvas->LineTo(x, gridTop);
        Canvas->Pen.Color = AxisColour;
      }
    }
  }
  Canvas->MoveTo(x0, bottom);
  Canvas->LineTo(x0 + WidthPx, bottom);
}

void TProfil::DrawWebAddress(int right, int top) {
  Canvas->Font = TFont{"Calibri", PixelSize(10 * DpiFactor), clBlack, 0, 238, 0};
  // A clear brush leaves the background of the text unpainted, so the overlapping copies below do
  // not erase one another.
  Canvas->Brush.Style = bsClear;
  const int x = right - Canvas->TextWidth(ProductWebAddress);
  Canvas->Font.Color = LabelBackgroundColour;
  // Four copies shifted diagonally by a pixel form an outline that keeps the text readable on the
  // picture; the text itself has to come last.
  for (const int dx : {-1, 1}) {
    for (const int dy : {-1, 1}) Canvas->TextOut(x + dx, top + dy, ProductWebAddress);
  }
  // Without a label font the text takes the labels' default black.
  Canvas->Font.Color = LabelFont != nullptr ? LabelFont->Color : clBlack;
  Canvas->TextOut(x, top, ProductWebAddress);
}

void TProfil::DrawEditedWayPoints() {
  if (EditedWay == nullptr) return;
  SetDot(*Canvas);
  const TBody& points = *EditedWay->Profile;
  for (int32_t k = 0; k < points.Count(); ++k) {
    int x = 0;
    int y = 0;
    ValuesToPixel(points.Item(k)->x, points.Item(k)->y, x, y);
    Canvas->Ellipse(x - kEditedPointRadius, y - kEditedPointRadius, x + kEditedPointRadius, y + kEditedPointRadius);
  }
}

void TProfil::DrawMarker() {
  if (!MarkerOn) return;
  // The marker is kept in km and metres, so its pixel is worked out anew for the current origin
  // and scales.
  UpdateMarkerPixel();
  SetDot(*Canvas);
  Canvas->Ellipse(MarkerX - kMarkerRadius, MarkerY - kMarkerRadius, MarkerX + kMarkerRadius, MarkerY + kMarkerRadius);
}

void TProfil::ShowScaleText() {
  // Calling an empty std::function would throw, so a profile without a receiver skips this.
  if (ScaleControl) ScaleControl(ScaleText(KmPerPixel));
}

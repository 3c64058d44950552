/*
 * Draws the scale bar in the lower right corner: a white box with a line, a tick at either end and
 * the length above it. The width of a sample text sets the wanted length, which is converted to
 * kilometres at the view's latitude, rounded to a scale step and converted back to pixels.
 */
#include <cmath>
#include <numbers>

#include "mapview/map_view.h"
#include "mapview/pixel_size.h"
#include "model/number_functions.h"
#include "platform/text/numbers.h"

namespace {

constexpr double EarthRadiusKm = 6378;

}  // namespace

void TMapa::DrawScaleBar() {
  if (Canvas == nullptr) return;
  // At or beyond a pole a degree of longitude has no length to measure a bar by.
  const double cosine = std::cos(ViewLat * std::numbers::pi / 180);
  // Written as negations so that a NaN latitude or scale returns too.
  if (!(std::fabs(ViewLat) < 90) || !(cosine > 0) || !(ScaleX > 0)) return;
  const double d = DpiFactor;
  Canvas->Pen = TPen{clBlack, PixelSize(d), psSolid, pmCopy};
  Canvas->Brush = TBrush{clWhite, bsSolid, nullptr};
  UseLabelFont();
  Canvas->Brush.Style = bsSolid;
  if (!DrawsOnPrinter()) Canvas->Font.Size = PixelSize(Canvas->Font.Size * d);
  const int32_t w = Canvas->TextWidth("200 km");
  const int32_t m = PixelSize(5 * d), M = PixelSize(10 * d), tick = PixelSize(5 * d);
  const double degreesPerRadian = 360 / (2 * std::numbers::pi);
  // At the equator a degree is about 111.3 km, so 40 pixels at 100 pixels per degree span 44.5 km;
  // at latitude 60 half of that.
  const double spanned = cosine * EarthRadiusKm * (w / ScaleX) / degreesPerRadian;
  const double km = RoundUpToScaleStep(spanned);
  const int32_t bar = PixelSize(km / (cosine * EarthRadiusKm) * ScaleX * degreesPerRadian);
  const AnsiString text = km >= 1 ? FloatToStr(km) + " km" : IntToStr(RoundHalfAway(km * 1000)) + " m";

  // The bar keeps a margin of m to the box on both sides.
  const int32_t x0 = Right - M - bar - m, y0 = Bottom - M - m;
  const int32_t textHeight = Canvas->TextHeight(text);
  Canvas->Rectangle(x0 - m, y0 - textHeight, Right - M, Bottom - M);
  Canvas->MoveTo(x0, y0);
  Canvas->LineTo(x0 + bar, y0);
  Canvas->MoveTo(x0, y0);
  Canvas->LineTo(x0, y0 - tick);
  Canvas->MoveTo(x0 + bar, y0);
  Canvas->LineTo(x0 + bar, y0 - tick);
  Canvas->Brush.Style = bsClear;
  Canvas->TextOut(x0 + bar / 2 - Canvas->TextWidth(text) / 2, y0 - textHeight, text);
}

// The profile's computation: the height range, the scales, the curve's row in every pixel
// column and the places and ways that fall into the columns.
#include "routing/profile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>

#include "model/place.h"
#include "model/way.h"
#include "routing/list_entries.h"
#include "routing/route.h"

namespace {

constexpr double kHeightMargin = 0.07;  // of the height span, below and above the curve
constexpr double kMinimumSpan = 50;     // metres

bool IsPositive(double value) { return std::isfinite(value) && value > 0; }

// The true ceiling (a whole number stays as it is), held inside 0 .. INT_MAX.
int CeilingToInt(double value) {
  if (!(value > 0)) return 0;
  const double ceiling = std::ceil(value);
  return ceiling >= INT_MAX ? INT_MAX : static_cast<int>(ceiling);
}

struct TAxisScale {
  int pixels = 0;
  double perPixel = 0;  // 0 when there is no scale
};

// Fitted, the argument is the size in pixels and the units per pixel follow; else the
// argument is the units per pixel and the size follows.
TAxisScale AxisScale(bool fit, double argument, double extent) {
  if (!IsPositive(argument)) return {};
  if (fit) return {CeilingToInt(argument), extent / argument};
  return {CeilingToInt(extent / argument), argument};
}

// The curve's level at t in 0..1 between p1 and p2, by Catmull-Rom through p0..p3; a flat
// stretch stays flat, where the spline would bulge.
double SegmentLevel(double p0, double p1, double p2, double p3, double t) {
  if (p1 == p2) return p1 + (p2 - p1) * t;
  return 0.5 * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                (-p0 + 3 * p1 - 3 * p2 + p3) * t * t * t);
}

}  // namespace

void TProfil::Compute(const TTrasa* route, double horizontal, double vertical, double bottomHeight,
                      double topHeight) {
  const TTrasa empty;
  const TTrasa& walked = route != nullptr ? *route : empty;
  ComputeHeightRange(walked, bottomHeight, topHeight);

  const double length = IsPositive(walked.Length) ? walked.Length : 0;
  const TAxisScale across = AxisScale(FitWidth, horizontal, length);
  WidthPx = across.pixels;
  KmPerPixel = across.perPixel;
  const TAxisScale up = AxisScale(FitHeight, vertical, TopHeight - BottomHeight);
  HeightPx = up.pixels;
  MetresPerPixel = up.perPixel;
  LengthKm = length;

  Pixels.clear();
  // Without a scale in both directions there is no column to compute; drawing then shows the
  // background and the axes.
  if (!(KmPerPixel > 0) || !(MetresPerPixel > 0) || walked.ProfilePoints->Count() == 0) return;
  ComputeCurve(*walked.ProfilePoints);
  if (!Pixels.empty()) ComputePlaces(walked);
}

void TProfil::ComputeHeightRange(const TTrasa& route, double bottomHeight, double topHeight) {
  // A route without points stands at 0 m rather than at the extremes of the float range.
  const bool hasPoints = route.ProfilePoints->Count() > 0;
  const double lowest = hasPoints ? route.MinHeight() : 0;
  const double highest = hasPoints ? route.MaxHeight() : 0;
  if (FixedMin && (!std::isfinite(bottomHeight) || lowest < bottomHeight)) FixedMin = false;
  if (FixedMax && (!std::isfinite(topHeight) || highest > topHeight)) FixedMax = false;

  double bottom = FixedMin ? bottomHeight : lowest;
  double top = FixedMax ? topHeight : highest;
  if (!FixedMin) bottom -= (top - bottom) * kHeightMargin;
  if (!FixedMax) top += (top - bottom) * kHeightMargin;

  const double span = top - bottom;
  if (span < kMinimumSpan) {
    const double shortfall = kMinimumSpan - span;
    if (FixedMin && !FixedMax) {
      top += shortfall;
    } else if (FixedMax && !FixedMin) {
      bottom -= shortfall;
    } else {
      bottom -= shortfall / 2;
      top += shortfall / 2;
    }
  }
  BottomHeight = bottom;
  TopHeight = top;
}

void TProfil::ComputeCurve(const TBody& points) {
  const int count = points.Count();
  const auto column = [&](int k) { return points.Item(k)->x / KmPerPixel; };
  const auto level = [&](int k) { return (points.Item(k)->y - BottomHeight) / MetresPerPixel; };
  const double bottomRow = HeightPx - 1;
  const size_t width = static_cast<size_t>(WidthPx);

  // Each segment takes the columns up to the one its end point falls into, with t spread
  // evenly over them; a segment shorter than a column gives at most its start value.
  for (int k = 0; k + 1 < count && Pixels.size() < width; ++k) {
    const double p0 = level(std::max(k - 1, 0));
    const double p1 = level(k);
    const double p2 = level(k + 1);
    const double p3 = level(std::min(k + 2, count - 1));
    const double from = column(k);
    const double to = column(k + 1);
    const double endColumn = std::trunc(to);
    const double step = to != from ? 1 / (to - from) : 1;
    for (double t = 0; t <= 1 && static_cast<double>(Pixels.size()) <= endColumn; t += step) {
      Pixels.push_back({bottomRow - SegmentLevel(p0, p1, p2, p3, t), nullptr, nullptr});
    }
  }

  // The rest up to the last point's column, and never short of the width: rounding may put
  // the last point a hair left of the last column. Past the width at most one record.
  if (Pixels.size() < width) {
    const size_t records = width + (std::trunc(column(count - 1)) >= WidthPx ? 1 : 0);
    Pixels.resize(records, {bottomRow - level(count - 1), nullptr, nullptr});
  }
}

void TProfil::ComputePlaces(const TTrasa& route) {
  const auto places = EntriesOf(*route.Places);
  const auto ways = EntriesOf(*route.Ways);
  // Several places in one column: the last one wins, with the way leaving it.
  double distance = 0;
  for (size_t i = 0; i + 1 < places.size(); ++i) {
    THrana* way = i < ways.size() ? ways[i] : nullptr;
    const double column = std::trunc(distance / KmPerPixel);
    if (column >= 0 && column < static_cast<double>(Pixels.size())) {
      TPixelProfilu& pixel = Pixels[static_cast<size_t>(column)];
      pixel.Place = places[i];
      pixel.Way = way;
    }
    if (way != nullptr) distance += way->Length;
  }
  if (!places.empty() && WidthPx >= 1 && static_cast<size_t>(WidthPx) <= Pixels.size()) {
    Pixels[static_cast<size_t>(WidthPx) - 1].Place = places.back();
  }
}

/*
 * Sums the diary's trips into one record per year, month or day and draws the records as pairs of
 * bars with a value scale beside them. CollectChartValues filters the trips and fills the map;
 * PrepareChart then works out the averages, the slot count and the two maxima. DrawBars divides by
 * those maxima, so PrepareChart has to run before it, over the same map and key range. Bars and
 * grid lines share one scale when DrawAxis gets the matching maximum as its range.
 */
#include "diary/diary_chart.h"

#include <algorithm>
#include <cmath>

#include "diary/diary.h"
#include "diary/figure_rounding.h"
#include "model/drawing.h"
#include "model/name_tables.h"
#include "model/number_functions.h"
#include "platform/text/date_time.h"
#include "platform/text/numbers.h"

namespace {

constexpr TColor kNavy = 0x800000;
constexpr TColor kLightBlue = 0xFF9391;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kLightRed = 0x9491FF;

// The series' part of one trip, added to its period.
void AddSeries(THodnota& value, const TVylet& trip, int series) {
  const double rideHours = trip.RideTime * 24;
  // Minutes are the weight, so long rides count for more: 2 hours at 140 and 1 hour at 110 give
  // Sum 16800 + 6600 and Weight 180, a ratio of 130.
  const auto weighted = [&](double perMinute) {
    if (perMinute > 0 && trip.RideTime > 0) {
      value.Weight += static_cast<float>(rideHours * 60);
      value.Sum += static_cast<float>(rideHours * 60 * perMinute);
    }
  };
  const auto add = [&](double x) {
    if (x > 0) value.Sum += static_cast<float>(x);
  };
  switch (series) {
    case 1:
      // The hours come from distance and speed, not from RideTime: 40 km at 20 and 40 km at 10 add
      // 2 + 4 hours, and 80 / 6 gives 13.3, not 15.
      if (trip.AverageSpeed > 0 && trip.Distance > 0) {
        value.Weight += static_cast<float>(trip.Distance / trip.AverageSpeed);
        value.Sum += static_cast<float>(trip.Distance);
      }
      break;
    case 2: add(rideHours); break;
    case 3: add(trip.Climb); break;
    case 4: add(trip.Descent); break;
    case 5: add(trip.Energy); break;
    case 6: weighted(trip.Cadence); break;
    case 7: weighted(trip.AveragePulse); break;
    case 8: add(trip.LowZoneTime * 24); break;
    case 9: add(trip.MediumZoneTime * 24); break;
    case 10: add(trip.HighZoneTime * 24); break;
    default: break;
  }
}

// Every row of a bar from top to bottom: the first ramp on its left 11 columns, the second on
// the rest, a ramp's last colour repeated past its end.
void DrawBar(TCanvas& canvas, int left, int right, int top, int bottom, const TBarvyLinGrad& first,
             const TBarvyLinGrad& second) {
  // A value too small for one row gives top == bottom + 1, and a chart lower than its margins a
  // top further down; neither is drawn.
  if (top > bottom) return;
  for (int x = left; x <= right; ++x) {
    const TBarvyLinGrad& ramp = x <= left + 10 ? first : second;
    const size_t i = static_cast<size_t>(x <= left + 10 ? x - left : x - left - 11);
    canvas.Pen.Color = ramp[std::min(i, ramp.size() - 1)];
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    canvas.MoveTo(x, top);
    canvas.LineTo(x, bottom + 1);
  }
}

void TextCentred(TCanvas& canvas, int centre, int top, const AnsiString& text) {
  canvas.TextOut(centre - canvas.TextWidth(text) / 2, top, text);
}

}  // namespace

// These are the series for which AddSeries fills Weight; one averaged there but missing here would
// be plotted as its plain sum.
bool IsRatioSeries(int series) { return series == 1 || series == 6 || series == 7; }

// Adds to what values already holds. A trip with neither distance nor series value still counts,
// though on its own it gives its period no slot.
bool CollectChartValues(const TDenik& diary, const TChartFilter& filter, TChartValues& values) {
  bool counted = false;
  for (const TVylet* trip : diary.Trips) {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(trip->Date, year, month, day);
    // With 10 May as the reference, 30 April and 10 May pass in every year and 11 May does not.
    if (filter.View == TChartView::Overall && filter.UpToDay &&
        !(month < filter.RefMonth || (month == filter.RefMonth && day <= filter.RefDay)))
      continue;
    if (filter.View == TChartView::Yearly && year != filter.Year) continue;
    if (filter.View == TChartView::Monthly && (year != filter.Year || month != filter.Month)) continue;
    if (!filter.Bike.empty() && filter.Bike != AnsiLowerCase(trip->Bike)) continue;
    const int key = filter.View == TChartView::Yearly ? month : filter.View == TChartView::Monthly ? day : year;
    THodnota& value = values[key];
    value.Distance += static_cast<float>(trip->Distance);
    AddSeries(value, *trip, filter.Series);
    counted = true;
  }
  return counted;
}

void ChartKeyRange(TChartView view, int& first, int& last) {
  first = view == TChartView::Overall ? 1900 : 1;
  last = view == TChartView::Overall ? 2100 : view == TChartView::Yearly ? 12 : 31;
}

// The series has to be the one the values were collected with, since it decides whether Ratio or
// Sum is plotted.
TDiaryChart::TDiaryChart(TChartView view, int series, int pixelsPerInch)
    : view_(view), series_(series), ratio_(IsRatioSeries(series)), ppi_(pixelsPerInch) {}

double TDiaryChart::PlottedValue(const THodnota& value) const { return ratio_ ? value.Ratio : value.Sum; }

void TDiaryChart::PrepareChart(TChartValues& values, int first, int last) {
  BarCount = 0;
  MaxDistance = 0;
  MaxSeriesValue = 0;
  for (auto it = values.lower_bound(first); it != values.end() && it->first <= last; ++it) {
    THodnota& value = it->second;
    if (ratio_ && value.Sum > 0 && value.Weight > 0) value.Ratio = value.Sum / value.Weight;
    // A period with a series value but no distance has its slot too, with its red bar alone.
    if (!(value.Distance > 0) && !(PlottedValue(value) > 0)) continue;
    // DrawBars moves on by one slot under the same test; if the two differed, Width would no
    // longer fit the bars.
    ++BarCount;
    MaxDistance = std::max(MaxDistance, static_cast<double>(value.Distance));
    MaxSeriesValue = std::max(MaxSeriesValue, PlottedValue(value));
  }
}

TFont TDiaryChart::ChartFont(TColor colour) const {
  TFont font;
  font.Name = "Calibri";
  font.Charset = 238;
  font.Size = 10 * ppi_ / 96;
  font.Color = colour;
  return font;
}

void TDiaryChart::DrawAxis(TCanvas& axis, int axisHeight, TCanvas& chart, int chartHeight, int labelX, TColor colour,
                           double range, bool grid, const AnsiString& title) const {
  if (!(range > 0)) return;
  axis.Font = ChartFont(colour);
  axis.Brush.Color = clWhite;
  axis.Brush.Style = bsSolid;
  chart.Pen.Color = colour;
  chart.Pen.Style = psSolid;
  chart.Pen.Width = 1;
  const int H = chartHeight;
  const int A = axisHeight;
  const double span = H - D(40);
  // A chart too low for its margins has no room for a scale (and the rows would run upwards).
  if (!(span > 0)) return;
  // A step worth at least one text height keeps the labels apart: with text 16 high, a range of
  // 100 and a span of 400, it is rounded up from 4.
  const double step = RoundUpToScaleStep(axis.TextHeight("A") * range / span);
  double y = 0;
  double value = 0;
  // Labels are measured from the axis bottom and grid lines from the chart bottom, so they meet
  // when the two bottoms align. Taking y from n keeps rounding errors in the position from adding
  // up: range 100, span 400 and step 5 put label n = 1 at 400 * 1 * 5 / 100 = 20.
  for (int n = 0; A - D(25) > y;) {
    const AnsiString label = FloatToStr(value);
    const int height = axis.TextHeight(label);
    axis.TextOut(labelX - axis.TextWidth(label), static_cast<int>(std::floor((A - D(20)) - y - height / 2.0)), label);
    if (grid) {
      const int row = static_cast<int>(std::floor((H - D(20)) - y));
      chart.MoveTo(0, row);
      chart.LineTo(Width(), row);
    }
    ++n;
    y = span * n * step / range;
    value += step;
  }
  // The angle is in tenths of a degree, so the title runs upwards. The canvas keeps its font,
  // hence the reset afterwards.
  axis.Font.Orientation = 900;
  axis.TextOut(labelX - D(40), A - D(15), title);
  axis.Font.Orientation = 0;
}

AnsiString TDiaryChart::PeriodLabel(int key, const TNazvyKonstant& names, const AnsiString& monthText) const {
  switch (view_) {
    case TChartView::Yearly:
      return key >= 1 && key <= 12 ? names.MonthNames[static_cast<size_t>(key - 1)] : AnsiString();
    case TChartView::Monthly: return IntToStr(key) + ". " + AnsiLowerCase(monthText);
    default: return IntToStr(key);
  }
}

// Across, a slot holds 5 pixels of margin, 30 of navy bar, 30 of red bar and 5 of margin, none of
// them scaled by D.
void TDiaryChart::DrawBars(TCanvas& chart, int chartHeight, TChartValues& values, int first, int last,
                           const TNazvyKonstant& names, const AnsiString& monthText) const {
  static const TBarvyLinGrad navy1 = ColourGradient(10, kNavy, kLightBlue);
  static const TBarvyLinGrad navy2 = ColourGradient(20, kLightBlue, kNavy);
  static const TBarvyLinGrad red1 = ColourGradient(10, kRed, kLightRed);
  static const TBarvyLinGrad red2 = ColourGradient(20, kLightRed, kRed);
  const int H = chartHeight;
  const int bottom = H - D(20) - 1;
  const double span = H - D(40);
  chart.Brush.Color = clWhite;
  chart.Brush.Style = bsSolid;
  int c = 0;
  for (auto it = values.lower_bound(first); it != values.end() && it->first <= last; ++it) {
    const THodnota& value = it->second;
    const int slot = SlotWidth * c;
    bool drawn = false;
    if (value.Distance > 0) {
      const int x = slot + 5;
      // At 96 dpi with H 440 and MaxDistance 100, 50 km gives 420 - 50 * 400 / 100 = 220, and rows
      // 220 to 419 fill half the span.
      const int top = static_cast<int>(std::lround((H - D(20)) - value.Distance * span / MaxDistance));
      DrawBar(chart, x, slot + 34, top, bottom, navy1, navy2);
      chart.Font = ChartFont(kNavy);
      const AnsiString label = IntToStr(std::lround(static_cast<double>(value.Distance)));
      TextCentred(chart, x + 15, top - chart.TextHeight(label), label);
      drawn = true;
    }
    const double plotted = PlottedValue(value);
    const bool seriesBar = plotted > 0;
    if (seriesBar) {
      const int x = slot + 35;
      const int top = static_cast<int>(std::lround((H - D(20)) - plotted * span / MaxSeriesValue));
      DrawBar(chart, x, slot + 64, top, bottom, red1, red2);
      chart.Font = ChartFont(kRed);
      const AnsiString label = R1Text(plotted);
      TextCentred(chart, x + 15, top - chart.TextHeight(label), label);
      drawn = true;
    }
    if (!drawn) continue;
    chart.Font = ChartFont(clBlack);
    // With a red bar the label is centred on the whole slot, even when that bar stands alone; a
    // navy bar alone has it under its own middle.
    TextCentred(chart, seriesBar ? slot + 35 : slot + 20, bottom + D(5), PeriodLabel(it->first, names, monthText));
    ++c;
  }
}

#pragma once
// The diary's bar chart: per year, per month of a year or per day of a month, a navy bar of the
// distance and a red bar of one further trip value, summed or averaged with time weights. The
// figures are collected per period, laid out in slots of 70 pixels and drawn on two canvases:
// the axis picture beside the chart and the chart itself.

#include <map>

#include "platform/graphics/canvas.h"
#include "platform/text/ansi_string.h"

class TDenik;
struct TNazvyKonstant;

// One period's figures, in single precision.
struct THodnota {
  float Distance = 0;  // km
  float Weight = 0;    // of an averaged series: hours or minutes
  float Sum = 0;
  float Ratio = 0;     // Sum / Weight, for averaged series
};

using TChartValues = std::map<int, THodnota>;

enum class TChartView { None = -1, Overall, Yearly, Monthly };

// The series of the red bars: 0 none, 1 average speed, 2 ride time, 3 climb, 4 descent,
// 5 energy, 6 cadence, 7 average heart rate, 8..10 low, medium and high zone time.
inline constexpr int ChartSeriesCount = 11;
// Series 1, 6 and 7 are averaged with time weights.
bool IsRatioSeries(int series);

struct TChartFilter {
  TChartView View = TChartView::Overall;
  bool UpToDay = false;  // overall view: each year only up to RefMonth and RefDay
  int RefMonth = 1;
  int RefDay = 1;
  int Year = 0;   // yearly and monthly views
  int Month = 1;  // monthly view, 1..12
  AnsiString Bike;  // lower-cased; empty for every bike
  int Series = 1;
};

// Adds every counted trip of the diary into values, keyed by year, month or day. True when a
// trip counted.
bool CollectChartValues(const TDenik& diary, const TChartFilter& filter, TChartValues& values);
// The key range of the view (1900..2100, 1..12, 1..31).
void ChartKeyRange(TChartView view, int& first, int& last);

class TDiaryChart {
 public:
  TDiaryChart(TChartView view, int series, int pixelsPerInch);

  // Slot width of a period's bar pair.
  static constexpr int SlotWidth = 70;

  int BarCount = 0;
  double MaxDistance = 0;
  double MaxSeriesValue = 0;

  // Counts the periods that get a slot (a distance or a series value above 0), fills the
  // ratios of an averaged series and takes the maxima.
  void PrepareChart(TChartValues& values, int first, int last);
  int Width() const { return BarCount * SlotWidth; }
  // Labels and title on the axis canvas (height axisHeight), grid lines on the chart canvas
  // (height chartHeight) when grid; nothing for a range not above 0.
  void DrawAxis(TCanvas& axis, int axisHeight, TCanvas& chart, int chartHeight, int labelX, TColor colour,
                double range, bool grid, const AnsiString& title) const;
  // The bars and period labels. monthText is the monthly view's month as the user sees it.
  void DrawBars(TCanvas& chart, int chartHeight, TChartValues& values, int first, int last,
                const TNazvyKonstant& names, const AnsiString& monthText) const;
  // Shown value of a period: the ratio of an averaged series, else the sum.
  double PlottedValue(const THodnota& value) const;

 private:
  // A 96-dpi length at the chart's resolution.
  int D(int n) const { return ppi_ * n / 96; }
  TFont ChartFont(TColor colour) const;
  AnsiString PeriodLabel(int key, const TNazvyKonstant& names, const AnsiString& monthText) const;

  TChartView view_;
  int series_;
  bool ratio_;
  int ppi_;
};

// The diary chart: the periods' figures by a table of diaries, the slots and maxima, and the
// bars, labels and axis as drawn on the recording canvas.

#include "diary/diary_chart.h"

#include <gtest/gtest.h>

#include <vector>

#include "diary/diary.h"
#include "model/name_tables.h"
#include "platform/graphics/recording_canvas.h"
#include "platform/text/date_time.h"

namespace {

struct TTripFigures {
  int Year, Month, Day;
  double Km, Speed, Climb;
};

// Fills the caller's diary and returns its address, so a test can build and pass it in one
// expression. Each trip is set at noon, so a day limit has to compare dates: 15 June at 12:00
// still belongs to 15 June. The trips are handed over to the diary and are not deleted here.
TDenik* DiaryOf(TDenik& diary, const std::vector<TTripFigures>& trips) {
  for (const TTripFigures& f : trips) {
    auto* trip = new TVylet;
    trip->Date = EncodeDate(f.Year, f.Month, f.Day) + 0.5;
    trip->Distance = f.Km;
    trip->AverageSpeed = f.Speed;
    trip->Climb = f.Climb;
    diary.Add(trip);
  }
  return &diary;
}

// Key is the period looked up in the collected values, a year in the overall view and a month
// counted from 1 in the yearly one. BarCount covers the whole chart, not just that period.
struct TChartCase {
  const char* What;
  std::vector<TTripFigures> Trips;
  TChartFilter Filter;
  int Key;
  float Distance;
  float Plotted;
  int BarCount;
};

TChartFilter UpToJune15() {
  TChartFilter f;
  f.UpToDay = true;
  f.RefMonth = 6;
  f.RefDay = 15;
  return f;
}

TChartFilter Series(int series, TChartView view = TChartView::Overall, int year = 0) {
  TChartFilter f;
  f.Series = series;
  f.View = view;
  f.Year = year;
  return f;
}

TEST(DiaryChart, PeriodsByATableOfDiaries) {
  // 30 km at 10 km/h and 10 km at 30 km/h take 3 h and 20 min, so the speed is 40 / 3.333 = 12,
  // not the plain mean of 20. The June limit leaves 3 + 1 = 4 km for 2023 and 5 km for 2022, hence
  // two slots. March 2024 sums 8 + 2 km and 100 + 50 of climb, without the trip of 2025.
  const TChartCase cases[] = {
      {"speeds averaged by riding time", {{2024, 5, 1, 30, 10, 0}, {2024, 7, 2, 10, 30, 0}}, Series(1), 2024, 40, 12, 1},
      {"distance without speed", {{2023, 5, 1, 25, 0, 0}}, Series(1), 2023, 25, 0, 1},
      {"up to 15 June in every year",
       {{2022, 6, 15, 5, 0, 0}, {2022, 6, 16, 7, 0, 0}, {2023, 6, 15, 3, 0, 0}, {2023, 1, 2, 1, 0, 0}},
       UpToJune15(), 2023, 4, 0, 2},
      {"months of one year", {{2024, 3, 4, 8, 0, 100}, {2024, 3, 20, 2, 0, 50}, {2025, 3, 1, 9, 0, 0}},
       Series(3, TChartView::Yearly, 2024), 3, 10, 150, 1},
      {"climb without distance has its slot", {{2024, 3, 4, 0, 0, 300}, {2024, 4, 4, 10, 0, 0}},
       Series(3, TChartView::Yearly, 2024), 3, 0, 300, 2},
  };
  for (const TChartCase& c : cases) {
    // Diary and values are new for each row, because DiaryOf adds to what is already there.
    TDenik diary("");
    TChartValues values;
    EXPECT_TRUE(CollectChartValues(*DiaryOf(diary, c.Trips), c.Filter, values)) << c.What;
    int first = 0;
    int last = 0;
    ChartKeyRange(c.Filter.View, first, last);
    TDiaryChart chart(c.Filter.View, c.Filter.Series, 96);
    chart.PrepareChart(values, first, last);
    EXPECT_FLOAT_EQ(values[c.Key].Distance, c.Distance) << c.What;
    EXPECT_NEAR(chart.PlottedValue(values[c.Key]), c.Plotted, 1e-4) << c.What;
    EXPECT_EQ(chart.BarCount, c.BarCount) << c.What;
    EXPECT_EQ(chart.Width(), 70 * c.BarCount) << c.What;
  }
}

TEST(DiaryChart, JuneSixteenthIsLeftOutInEveryYear) {
  TDenik diary("");
  TChartValues values;
  CollectChartValues(*DiaryOf(diary, {{2022, 6, 16, 7, 0, 0}, {2023, 6, 16, 3, 0, 0}}), UpToJune15(), values);
  // A year whose trips are all filtered out gets no entry, not one with zeros.
  EXPECT_TRUE(values.empty());
}

TEST(DiaryChart, TwentyFiveYearsMakeAChart1750PixelsWide) {
  TDenik diary("");
  std::vector<TTripFigures> trips;
  // year % 7 runs from 0 to 6, so the longest distance is 16 km, first reached in 2001. The speed
  // is the same throughout, which makes its maximum 20.
  for (int year = 2000; year < 2025; ++year) trips.push_back({year, 4, 1, 10.0 + year % 7, 20, 0});
  TChartValues values;
  CollectChartValues(*DiaryOf(diary, trips), Series(1), values);
  TDiaryChart chart(TChartView::Overall, 1, 96);
  // The range spans 201 years, but just the 25 with trips get a slot: 25 * 70 = 1750.
  chart.PrepareChart(values, 1900, 2100);
  EXPECT_EQ(chart.Width(), 1750);
  EXPECT_DOUBLE_EQ(chart.MaxDistance, 16);
  EXPECT_DOUBLE_EQ(chart.MaxSeriesValue, 20);
}

class DiaryChartDrawing : public testing::Test {
 protected:
  DiaryChartDrawing() { names.FillFromFile(""); }
  // PrepareChart has to come before DrawBars, as it sets the slots and maxima. Year 2024 and month
  // 4 are set whatever the view; the overall view disregards them, so trips of 2023 or of May are
  // still drawn.
  void Draw(const std::vector<TTripFigures>& trips, int series, TChartView view = TChartView::Overall) {
    TDenik diary("");
    TChartFilter filter = Series(series, view, 2024);
    filter.Month = 4;
    CollectChartValues(*DiaryOf(diary, trips), filter, values);
    int first = 0;
    int last = 0;
    ChartKeyRange(view, first, last);
    chart = TDiaryChart(view, series, 96);
    chart.PrepareChart(values, first, last);
    chart.DrawBars(canvas, 400, values, first, last, names, "Duben");
  }
  // The vertical lines drawn at column x.
  std::vector<TCanvasCall> LinesAt(int x) const {
    std::vector<TCanvasCall> lines;
    for (const TCanvasCall& call : canvas.CallsOf(TCanvasOp::Line))
      if (call.Points[0].x == x) lines.push_back(call);
    return lines;
  }

  TNazvyKonstant names;
  TChartValues values;
  TDiaryChart chart{TChartView::Overall, 1, 96};
  TRecordingCanvas canvas;
};

TEST_F(DiaryChartDrawing, BarRowsRampsAndLabelPlaces) {
  // Distance and speed are scaled separately, so 100 km and 25 km/h both reach the full 360 rows.
  // In the second slot 50 km takes 180 rows, from 380 up to 200, and 10 km/h takes 144, up to 236.
  Draw({{2023, 5, 1, 100, 25, 0}, {2024, 5, 1, 50, 10, 0}}, 1);
  // First slot: distance 100 of 100 fills the rows 20 to 379 (H - 20 - 1).
  const std::vector<TCanvasCall> left = LinesAt(5);
  ASSERT_EQ(left.size(), 1U);
  EXPECT_EQ(left[0].Points[0].y, 20);
  EXPECT_EQ(left[0].Points[1].y, 380);  // lines leave out their last pixel
  EXPECT_EQ(left[0].Pen.Color, 0x800000);
  EXPECT_EQ(LinesAt(16)[0].Pen.Color, 0xFF9391);  // the second ramp starts at x + 11
  EXPECT_EQ(LinesAt(15)[0].Pen.Color, LinesAt(14)[0].Pen.Color);  // the first one's last colour repeats
  EXPECT_EQ(LinesAt(35)[0].Pen.Color, 0x0000FF);
  // Second slot: 50 km is half the height, 10 km/h of 25 two fifths.
  EXPECT_EQ(LinesAt(75)[0].Points[0].y, 200);
  EXPECT_EQ(LinesAt(105)[0].Points[0].y, 236);
  // Two slots of 70 end at column 139.
  EXPECT_TRUE(LinesAt(140).empty());

  // The text metrics are derived from the font the drawing left on the canvas, so the expected
  // places follow its size instead of fixing it.
  const int h = TRecordingCanvas::LetterHeight(canvas.Font, 96);
  const int textHeight = h + h / 4;
  const int charWidth = h / 2;
  std::vector<std::pair<AnsiString, TPoint>> texts;
  for (const TCanvasCall& call : canvas.CallsOf(TCanvasOp::TextOut)) texts.emplace_back(call.Text, call.Points[0]);
  // Each slot writes distance, series value and period, and the comparison checks this order too.
  // Values are centred over their bars at 20 and 50, directly above the bar's top; the period is
  // centred between the bars at 35. The second slot adds 70 to each.
  const std::vector<std::pair<AnsiString, TPoint>> expected = {
      {"100", {20 - 3 * charWidth / 2, 20 - textHeight}},
      {"25", {50 - charWidth, 20 - textHeight}},
      {"2023", {35 - 2 * charWidth, 384}},
      {"50", {90 - charWidth, 200 - textHeight}},
      {"10", {120 - charWidth, 236 - textHeight}},
      {"2024", {105 - 2 * charWidth, 384}},
  };
  EXPECT_EQ(texts, expected);
}

TEST_F(DiaryChartDrawing, PeriodWithoutSeriesValueIsLabelledUnderItsDistanceBar) {
  Draw({{2024, 4, 3, 12, 0, 0}}, 1, TChartView::Monthly);
  const std::vector<TCanvasCall> texts = canvas.CallsOf(TCanvasOp::TextOut);
  ASSERT_EQ(texts.size(), 2U);
  EXPECT_EQ(texts[1].Text, "3. duben");
  const int charWidth = TRecordingCanvas::LetterHeight(canvas.Font, 96) / 2;
  // The label has 8 characters and is centred at 20, the middle of the distance bar, instead of
  // 35.
  EXPECT_EQ(texts[1].Points[0].x, 20 - 8 * charWidth / 2);
}

TEST_F(DiaryChartDrawing, AxisLabelsAndGridFromTheBottom) {
  Draw({{2024, 5, 1, 100, 25, 0}}, 1);
  TRecordingCanvas axis;
  // The lines of the bars must go first, or they would be counted as grid lines below.
  canvas.ClearCalls();
  chart.DrawAxis(axis, 400, canvas, 400, 80, 0x800000, 100, true, "Vzd\xE1lenost [km]");
  const std::vector<TCanvasCall> labels = axis.CallsOf(TCanvasOp::TextOut);
  // With three texts at least, the first two numbers and the title are distinct entries.
  ASSERT_GE(labels.size(), 3U);
  const int textHeight = axis.TextHeight("A");
  // 100 km over 360 rows with labels one text height apart: a step of 5.
  EXPECT_EQ(labels[0].Text, "0");
  EXPECT_EQ(labels[1].Text, "5");
  EXPECT_EQ(labels[0].Points[0], (TPoint{80 - axis.TextWidth("0"), 380 - textHeight / 2}));
  // 5 of 100 km is 18 of the 360 rows; half the text height centres the number on its grid line.
  EXPECT_EQ(labels[1].Points[0].y, 380 - 18 - textHeight / 2);
  const TCanvasCall& title = labels.back();
  // Orientation counts tenths of a degree, so the title is turned by a quarter. It must be back at
  // 0 afterwards, or later texts on this canvas would be turned too.
  EXPECT_EQ(title.Font.Orientation, 900);
  EXPECT_EQ(title.Points[0], (TPoint{40, 385}));
  EXPECT_EQ(axis.Font.Orientation, 0);
  const std::vector<TCanvasCall> grid = canvas.CallsOf(TCanvasOp::Line);
  // One grid line for each number; the title is the one text without a line.
  ASSERT_EQ(grid.size(), labels.size() - 1);
  EXPECT_EQ(grid[0].Points[0], (TPoint{0, 380}));
  EXPECT_EQ(grid[0].Points[1], (TPoint{70, 380}));
  EXPECT_EQ(grid[1].Points[0].y, 362);
}

TEST_F(DiaryChartDrawing, NothingForAnEmptyRange) {
  TRecordingCanvas axis;
  // The maximum is 0 here, which leaves no scale to place labels by.
  chart.DrawAxis(axis, 400, canvas, 400, 80, 0x800000, 0, true, "x");
  EXPECT_TRUE(axis.Calls().empty());
  EXPECT_TRUE(canvas.Calls().empty());
}

}  // namespace

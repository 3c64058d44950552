// The legend: its layout by numbers on the recording canvas at 96 and 144 dots per inch, the
// rows the legend leaves out or draws in its own way, and a screenshot of each tab.

#include "mapview/ui/legend_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <iostream>
#include <vector>

#include "mapview/pictograms.h"
#include "model/constants.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/recording_canvas.h"
#include "platform/settings/ini_file.h"
#include "platform/ui/modal.h"
#include "platform/ui/screen_dpi.h"

namespace {

class Legend : public ::testing::Test {
 protected:
  Legend() {
    AddPictograms(icons);
    names.Fill(TIniFile());
    window.Icons = &icons;
    window.Names = names;
  }
  ~Legend() override { SetScreenPixelsPerInchOverride(0); }

  // The calls that mark a row: everything but its icon and caption, on the row's line.
  static std::vector<TCanvasCall> SampleCalls(const TRecordingCanvas& canvas, int y) {
    std::vector<TCanvasCall> calls;
    for (const TCanvasCall& call : canvas.Calls()) {
      if (call.Op == TCanvasOp::Draw || call.Op == TCanvasOp::TextOut || call.Op == TCanvasOp::FillRect) continue;
      if (std::any_of(call.Points.begin(), call.Points.end(), [y](TPoint p) { return std::abs(p.y - y) <= 3; }))
        calls.push_back(call);
    }
    return calls;
  }
  static int CaptionX(const TRecordingCanvas& canvas, const AnsiString& text) {
    for (const TCanvasCall& call : canvas.CallsOf(TCanvasOp::TextOut)) {
      if (call.Text == text) return call.Points[0].x;
    }
    return -1;
  }
  static std::vector<TCanvasCall> IconsAt(const TRecordingCanvas& canvas, int x) {
    std::vector<TCanvasCall> drawn;
    for (const TCanvasCall& call : canvas.CallsOf(TCanvasOp::Draw)) {
      if (call.Points[0].x == x) drawn.push_back(call);
    }
    return drawn;
  }

  TImageList icons{PictogramSize, PictogramSize};
  TNazvyKonstant names;
  TFVysvetlivky window;
};

TEST_F(Legend, AtNinetySixDotsPerInchTheWaysSheetKeepsItsColumns) {
  TRecordingCanvas canvas(96);
  window.PaintPicture(TFVysvetlivky::pcCesty, canvas, 96);
  // The first hiking row: the icon at 20, 8 above the row's line at 20; the stripe from 46 to
  // 107; the caption at 123.
  const auto markingIcons = IconsAt(canvas, 20);
  ASSERT_EQ(markingIcons.size(), 22u) << "12 hiking and 10 ski rows";
  EXPECT_EQ(markingIcons[0].Points[0].y, 12);
  EXPECT_EQ(markingIcons[21].Points[0].y, 20 + 18 * 21 - 8);
  int left = 1000, right = 0;
  for (const TCanvasCall& call : SampleCalls(canvas, 20)) {
    for (const TPoint p : call.Points) {
      if (p.x < 250) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
      }
    }
  }
  EXPECT_GE(left, 45);
  EXPECT_LE(left, 46);
  EXPECT_GE(right, 106);
  EXPECT_LE(right, 108);
  EXPECT_EQ(CaptionX(canvas, names.HikingMarkingNames[1]), 123);
  EXPECT_EQ(CaptionX(canvas, names.SkiMarkingNames[10]), 123);
  // The way types from 1 to 11: icons at 300, captions at 402; type 0 is not shown.
  const auto wayIcons = IconsAt(canvas, 300);
  ASSERT_EQ(wayIcons.size(), 11u);
  EXPECT_EQ(CaptionX(canvas, names.WayTypeNames[1]), 402);
  EXPECT_EQ(CaptionX(canvas, names.WayTypeNames[11]), 402);
  EXPECT_EQ(CaptionX(canvas, names.WayTypeNames[0]), -1);
  const auto captions = canvas.CallsOf(TCanvasOp::TextOut);
  EXPECT_EQ(captions.front().Font.Name, "Calibri");
  EXPECT_EQ(captions.front().Font.Size, 10);
}

TEST_F(Legend, TheOneWayRowHasNoStripeAndThePoleMarkingRowBlackCrosses) {
  TRecordingCanvas canvas(96);
  window.PaintPicture(TFVysvetlivky::pcCesty, canvas, 96);
  const int oneWay = 20 + 18 * 11;  // hiking code 12
  EXPECT_NE(CaptionX(canvas, "P\xEC\x9A\xED jednosm\xECrka"), -1);
  std::vector<TCanvasCall> stripe;
  for (const TCanvasCall& call : SampleCalls(canvas, oneWay)) {
    if (call.Points.front().x < 250) stripe.push_back(call);
  }
  EXPECT_TRUE(stripe.empty());
  const int pole = 20 + 18 * 21;  // ski code 10
  std::vector<TCanvasCall> crosses;
  for (const TCanvasCall& call : SampleCalls(canvas, pole)) {
    if (call.Points.front().x < 250) crosses.push_back(call);
  }
  ASSERT_GT(crosses.size(), 4u) << "a row of crosses";
  for (const TCanvasCall& call : crosses) EXPECT_EQ(call.Pen.Color, clBlack);
}

TEST_F(Legend, PlacesRunInColumnsOfTwentyFive) {
  TRecordingCanvas canvas(96);
  window.PaintPicture(TFVysvetlivky::pcMista, canvas, 96);
  const auto drawn = canvas.CallsOf(TCanvasOp::Draw);
  ASSERT_EQ(drawn.size(), 96u) << "types 1 to 96";
  struct Case {
    int Type;
    TPoint Icon;
  };
  const Case cases[] = {{1, {5, 12}}, {25, {5, 20 + 17 * 24 - 8}}, {26, {155, 12}}, {76, {455, 12}}, {96, {455, 20 + 17 * 20 - 8}}};
  for (const Case& c : cases) {
    EXPECT_EQ(drawn[static_cast<std::size_t>(c.Type - 1)].Points[0], c.Icon) << c.Type;
    EXPECT_EQ(CaptionX(canvas, names.PlaceTypeNames[static_cast<std::size_t>(c.Type)]), c.Icon.x + 20) << c.Type;
  }
}

TEST_F(Legend, TheMarkingAreasAreNeverShown) {
  TRecordingCanvas canvas(96);
  window.PaintPicture(TFVysvetlivky::pcObjekty, canvas, 96);
  EXPECT_EQ(CaptionX(canvas, names.AreaTypeNames[19]), -1);
  // 21 area swatches, the last for type 14; the lines in a column 275 to the right.
  const auto swatches = canvas.CallsOf(TCanvasOp::FillRect);
  ASSERT_EQ(swatches.size(), 1u + 21u) << "the background and the swatches";
  const auto captions = canvas.CallsOf(TCanvasOp::TextOut);
  ASSERT_EQ(captions.size(), 21u + 15u);
  EXPECT_EQ(captions[20].Text, names.AreaTypeNames[14]);
  EXPECT_EQ(captions[20].Points[0].x, 20 + 61 + 10);
  EXPECT_EQ(captions[21].Text, names.LineTypeNames[7]);
  EXPECT_EQ(captions[21].Points[0].x, 20 + 275 + 61 + 10);
  // The tiled types fill with their picture.
  EXPECT_NE(swatches[2].Brush.Bitmap, nullptr) << "type 5 is the second row";
  EXPECT_EQ(swatches[1].Brush.Bitmap, nullptr);
}

TEST_F(Legend, AtOneHundredFortyFourDotsPerInchPicturesAndFontsGrowButIconOffsetsStay) {
  SetScreenPixelsPerInchOverride(144);
  window.PaintAll();
  EXPECT_EQ(window.Picture(TFVysvetlivky::pcCesty).Width(), 907);
  EXPECT_EQ(window.Picture(TFVysvetlivky::pcCesty).Height(), 682);
  TRecordingCanvas canvas(144);
  window.PaintPicture(TFVysvetlivky::pcMista, canvas, 144);
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::TextOut).front().Font.Size, 15);
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::Draw).front().Points[0], (TPoint{7, 30 - 8}));
}

TEST_F(Legend, ExecuteShowsTheCopyOfTheTablesAndTheButtonCloses) {
  TNazvyKonstant renamed = names;
  renamed.WayTypeNames[1] = "Stezka";
  bool shown = false;
  {
    TModalHookScope hook([&](QDialog& dialog) {
      auto& legend = static_cast<TFVysvetlivky&>(dialog);
      shown = true;
      EXPECT_EQ(legend.Icons, &icons);
      EXPECT_EQ(legend.Names.WayTypeNames[1], "Stezka");
      EXPECT_EQ(legend.PageControl1->currentWidget(), legend.TSMista);
      EXPECT_EQ(legend.windowTitle(), QString::fromUtf8("Legenda"));
      EXPECT_FALSE(legend.ICesty->pixmap().isNull()) << "painted when shown";
      legend.BStorno->click();
      EXPECT_FALSE(legend.isVisible());
    });
    window.Execute(&icons, renamed);
  }
  EXPECT_TRUE(shown);
}

TEST_F(Legend, ScreenshotsOfTheThreeTabs) {
  TModalHookScope hook([&](QDialog& dialog) {
    auto& legend = static_cast<TFVysvetlivky&>(dialog);
    for (int tab = 0; tab < 3; ++tab) {
      legend.PageControl1->setCurrentIndex(tab);
      const QImage shot = legend.grab().toImage();
      const QString file = QDir::current().absoluteFilePath(QString("legend_tab_%1.png").arg(tab));
      EXPECT_TRUE(shot.save(file, "PNG"));
      std::cout << "Screenshot: " << file.toStdString() << std::endl;
    }
    legend.BStorno->click();
  });
  window.Execute(&icons, names);
}

}  // namespace

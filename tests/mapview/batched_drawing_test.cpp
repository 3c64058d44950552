// The map drawn on a bitmap, whose canvas holds the drawing back and paints it at the end with
// its lines and halos made on several threads, has the very pixels of the same map drawn call
// by call: views of a generated region from the whole map to close-ups, with every layer on.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <utility>

#include "mapview/map_view.h"
#include "mapview/pictograms.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/graphics/qt_bitmap.h"
#include "regions/catalogue.h"
#include "tests/platform/graphics/differing_pixels.h"
#include "tools/region_generator.h"

namespace {

constexpr int Width = 800;
constexpr int Height = 600;

// A canvas that paints every call as it comes.
class TCallByCallCanvas final : public TPainterCanvas {
 public:
  using TPainterCanvas::TPainterCanvas;
  void BeginBatch() override {}
  void EndBatch() override {}
};

class BatchedDrawing : public ::testing::Test {
 protected:
  BatchedDrawing() {
    AddPictograms(icons);
    region->ComputeBoundingBox();
    // The map's own frame and a hatched neighbour to the east.
    for (const auto& [id, shift] : {std::pair{region->ID, 0.0}, std::pair{901, 1.0}}) {
      auto header = std::make_unique<THlavickaOblasti>();
      header->ID = id;
      const double width = region->East - region->West;
      header->West = region->West + shift * width;
      header->East = region->East + shift * width;
      header->North = region->North;
      header->South = region->South;
      catalogue.Headers->Add(std::move(header));
    }
    catalogue.ComputeBoundingBox();
  }

  // The view of the fraction of the map's width about the point at fractions of its box.
  void Show(TMapa& view, TCanvas& canvas, double fraction, double fx, double fy, bool editMode) {
    view.Attach(region.get(), &catalogue, &canvas, &icons, 0, 0, Width, Height, 10, 1.0, nullptr, nullptr, nullptr,
                nullptr, nullptr, nullptr);
    view.ShowRegionFrames = true;
    view.ShowScaleBar = true;
    view.EditMode = editMode;
    view.SteepSlopeThreshold = 4;
    view.ZoomToRegion();
    const double lon = region->West + fx * (region->East - region->West);
    const double lat = region->South + fy * (region->North - region->South);
    const double halfWidth = (region->East - region->West) * fraction / 2;
    const double halfHeight = (region->North - region->South) * fraction / 2;
    if (fraction < 1) {
      view.FitScale(lon + halfWidth, lat + halfHeight, lon - halfWidth, lat - halfHeight, true);
      view.SetViewBox(lon + halfWidth, lat + halfHeight, lon - halfWidth, lat - halfHeight);
    }
    for (const double f : {0.15, 0.5, 0.85}) {
      double rulerLon = 0, rulerLat = 0;
      view.PixelToGeo(static_cast<int32_t>(Width * f), static_cast<int32_t>(Height * (1 - f)), rulerLon, rulerLat);
      view.RulerPoints->Add(rulerLon, rulerLat);
    }
  }

  std::unique_ptr<TOblast> region = GenerateSyntheticRegion(3000, 77);
  TStat catalogue;
  TImageList icons{PictogramSize, PictogramSize};
};

}  // namespace

TEST_F(BatchedDrawing, EveryViewHasThePixelsOfTheCallsDrawnOneByOne) {
  struct Case {
    const char* Name;
    double Fraction, X, Y;
    bool EditMode;
  };
  const Case cases[] = {
      {"the whole map", 1, 0.5, 0.5, false},
      {"a third", 0.3, 0.4, 0.6, false},
      {"a tenth", 0.1, 0.5, 0.5, false},
      {"a tenth at the east edge, editing", 0.1, 0.97, 0.4, true},
      {"a close-up", 0.03, 0.3, 0.3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TBitmap batched(Width, Height);
    TMapa batchedView;
    Show(batchedView, batched.Canvas(), c.Fraction, c.X, c.Y, c.EditMode);

    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TCallByCallCanvas canvas(painter, 96);
    TMapa view;
    Show(view, canvas, c.Fraction, c.X, c.Y, c.EditMode);

    // Twice at one scale, then at a new one: kept stamps and halos, then fresh ones.
    for (const double zoom : {1.0, 1.0, 1.07}) {
      for (TMapa* v : {&batchedView, &view}) {
        v->ScaleX *= zoom;
        v->ScaleY *= zoom;
        v->Draw(nullptr, nullptr, true, 2);
      }
      ASSERT_GT(view.ScreenWays.size(), 0u);
      EXPECT_EQ(DifferingPixels(BitmapImage(batched), image), 0) << "zoom " << zoom;
    }
  }
}

// Zooming as the main window does: the zoom buttons' and the wheel's clicks from the whole map
// to about a tenth and out again, each view drawn on the one canvas the window keeps, which
// carries stamps and halos from scale to scale, and on a new canvas: the same pixels.
TEST_F(BatchedDrawing, ZoomClicksOnOneKeptCanvasDrawWhatNewCanvasesDraw) {
  TBitmap kept(Width, Height);
  TMapa keptView;
  Show(keptView, kept.Canvas(), 1, 0.5, 0.5, false);
  struct TClicks {
    int Count;
    bool In;
    int X, Y;  // outside the area: about the view's centre, as the buttons zoom
  };
  const TClicks clicks[] = {{13, true, -1, -1}, {5, false, -1, -1}, {3, true, 620, 140}, {11, false, 620, 140}};
  int drawn = 0;
  for (const TClicks& c : clicks) {
    for (int i = 0; i < c.Count; ++i) {
      SCOPED_TRACE(testing::Message() << "click " << ++drawn);
      if (c.In) {
        keptView.ZoomIn(c.X, c.Y);
      } else {
        keptView.ZoomOut(c.X, c.Y);
      }
      keptView.Draw(nullptr, nullptr, true, 2);

      TBitmap fresh(Width, Height);
      TMapa freshView;
      Show(freshView, fresh.Canvas(), 1, 0.5, 0.5, false);
      freshView.ScaleX = keptView.ScaleX;
      freshView.ScaleY = keptView.ScaleY;
      freshView.ViewLon = keptView.ViewLon;
      freshView.ViewLat = keptView.ViewLat;
      freshView.Draw(nullptr, nullptr, true, 2);
      ASSERT_GT(freshView.ScreenWays.size(), 0u);
      EXPECT_EQ(freshView.DetailLevel, keptView.DetailLevel);
      ASSERT_EQ(DifferingPixels(BitmapImage(kept), BitmapImage(fresh)), 0);
    }
  }
}

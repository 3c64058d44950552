// A media item's photo drawn into a box, read off the recording canvas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "model/media_item.h"
#include "model/media_stream.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/jpeg.h"
#include "platform/graphics/recording_canvas.h"
#include "tests/model/media_item_bytes.h"

namespace {

struct TFitCase {
  int Width, Height;        // the picture
  int BoxWidth, BoxHeight;
};

class MediaPhoto : public ::testing::Test {
 protected:
  void SetUp() override {
    stream_ = TMediaStream::Create();
    ASSERT_NE(stream_, nullptr);
  }

  TData Item(std::string_view bytes) { return AppendItem(*stream_, mkWinterPhoto, bytes); }
  static std::string Jpeg(int width, int height) { return EncodeJpeg(TBitmap(width, height)); }
  // The one call that drawing the case's picture into its box makes.
  TCanvasCall DrawnPicture(const TFitCase& c) {
    const TData item = Item(Jpeg(c.Width, c.Height));
    TRecordingCanvas canvas;
    EXPECT_TRUE(item.DrawPhoto(canvas, c.BoxWidth, c.BoxHeight, stream_.get()));
    EXPECT_EQ(canvas.Calls().size(), 1u);
    return canvas.Calls().empty() ? TCanvasCall{} : canvas.Calls()[0];
  }

  std::unique_ptr<TMediaStream> stream_;
};

TEST_F(MediaPhoto, APictureLargerThanTheBoxFitsBothSidesKeepingItsAspect) {
  // Landscape, portrait and square pictures in landscape, portrait, flat and thin boxes;
  // the flat and thin boxes are where fitting one side only overflows the other.
  const TFitCase cases[] = {
      {300, 200, 100, 60}, {300, 200, 60, 100}, {300, 200, 400, 100}, {300, 200, 100, 400},
      {200, 300, 100, 60}, {200, 300, 60, 100}, {200, 300, 400, 100}, {200, 300, 100, 400},
      {250, 250, 100, 60}, {250, 250, 60, 100}, {250, 250, 400, 100}, {250, 250, 100, 400},
      {80, 60, 100, 40},  // a landscape picture narrower than the box but higher
  };
  for (const TFitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Height << " in " << c.BoxWidth << "x" << c.BoxHeight);
    const TCanvasCall call = DrawnPicture(c);
    if (call.Op == TCanvasOp::Draw) {
      // Decoded at a reduction that gives exactly the fitted size: drawn as it is.
      EXPECT_TRUE(call.ImageWidth == c.BoxWidth || call.ImageHeight == c.BoxHeight);
      EXPECT_LE(call.ImageWidth, c.BoxWidth);
      EXPECT_LE(call.ImageHeight, c.BoxHeight);
      continue;
    }
    ASSERT_EQ(call.Op, TCanvasOp::StretchDraw);
    const TRect& r = call.Rect;
    // Decoded at a reduced scale where that still fills the fitted rectangle.
    EXPECT_LE(call.ImageWidth, c.Width);
    EXPECT_LE(call.ImageHeight, c.Height);
    EXPECT_GE(call.ImageWidth, r.Width());
    EXPECT_GE(call.ImageHeight, r.Height());
    EXPECT_GE(r.Left, 0);
    EXPECT_GE(r.Top, 0);
    EXPECT_LE(r.Right, c.BoxWidth);
    EXPECT_LE(r.Bottom, c.BoxHeight);
    EXPECT_TRUE(r.Width() == c.BoxWidth || r.Height() == c.BoxHeight);
    // Truncating the other side loses less than one pixel of it.
    const int64_t skew = int64_t{r.Width()} * c.Height - int64_t{r.Height()} * c.Width;
    EXPECT_LT(std::llabs(skew), std::max(c.Width, c.Height));
    EXPECT_EQ(r.Left, (c.BoxWidth - r.Width()) / 2);
    EXPECT_EQ(r.Top, (c.BoxHeight - r.Height()) / 2);
  }
}

TEST_F(MediaPhoto, APictureThatFitsIsDrawnAtItsOwnSizeInTheMiddle) {
  const TFitCase cases[] = {{40, 30, 100, 60}, {30, 45, 100, 60}, {100, 60, 100, 60}};
  for (const TFitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Height);
    const TCanvasCall call = DrawnPicture(c);
    ASSERT_EQ(call.Op, TCanvasOp::Draw);
    EXPECT_EQ(call.Points.at(0), (TPoint{(c.BoxWidth - c.Width) / 2, (c.BoxHeight - c.Height) / 2}));
  }
}

TEST_F(MediaPhoto, ABrokenItemDrawsNothing) {
  const std::string good = Jpeg(50, 40);
  TData notJpeg = Item("plain text, not a picture");
  TData cutHeader = Item(good.substr(0, 20));
  TData outside = Item(good);
  outside.Size += 1;  // a record pointing past the stream's end
  for (const TData* item : {&notJpeg, &cutHeader, &outside}) {
    TRecordingCanvas canvas;
    EXPECT_FALSE(item->DrawPhoto(canvas, 100, 100, stream_.get()));
    EXPECT_TRUE(canvas.Calls().empty());
  }
  TRecordingCanvas canvas;
  EXPECT_TRUE(Item(good).DrawPhoto(canvas, 100, 100, nullptr)) << "without a stream nothing happens";
  EXPECT_TRUE(canvas.Calls().empty());
}

}  // namespace

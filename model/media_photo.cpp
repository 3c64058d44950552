// Drawing a media item's photo into a box.

#include <algorithm>
#include <cstdint>
#include <string>

#include "model/media_item.h"
#include "model/media_stream.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/jpeg.h"
#include "platform/graphics/rect.h"

namespace {

// The picture's rectangle centred in the box: its own size when it fits, else scaled down by
// the smaller of the two ratios so that neither side overflows.
TRect FitIntoBox(int64_t width, int64_t height, int64_t boxWidth, int64_t boxHeight) {
  int64_t w = width;
  int64_t h = height;
  if (w > boxWidth || h > boxHeight) {
    if (boxWidth * height <= boxHeight * width) {  // the width limits
      w = boxWidth;
      h = std::max<int64_t>(1, boxWidth * height / width);
    } else {
      h = boxHeight;
      w = std::max<int64_t>(1, boxHeight * width / height);
    }
  }
  const auto x = static_cast<int>((boxWidth - w) / 2);
  const auto y = static_cast<int>((boxHeight - h) / 2);
  return {x, y, x + static_cast<int>(w), y + static_cast<int>(h)};
}

}  // namespace

bool TData::DrawPhoto(TCanvas& canvas, int boxWidth, int boxHeight, const TMediaStream* mediaStream) const {
  if (mediaStream == nullptr) return true;
  std::string bytes;
  if (!mediaStream->ReadRange(Offset, Size, bytes)) return false;
  TBitmap picture;
  try {
    // A photo of many megapixels for a thumbnail: decoded at a reduced scale.
    DecodeJpegForBox(bytes, picture, boxWidth, boxHeight);
  } catch (const EJPEGError&) {
    return false;  // a broken item is left out rather than taking the form down with it
  }
  if (picture.Empty() || boxWidth <= 0 || boxHeight <= 0) return true;
  const TRect r = FitIntoBox(picture.Width(), picture.Height(), boxWidth, boxHeight);
  if (r.Width() == picture.Width() && r.Height() == picture.Height()) {
    canvas.Draw(r.Left, r.Top, picture);
  } else {
    canvas.StretchDraw(r, picture);
  }
  return true;
}

/*
 * Keeps a picture in a QImage and lets it be drawn on through a canvas made at first use. The
 * canvas refers to the image member and holds a painter that starts at the first drawing call and
 * stays active between calls. Code that resizes, replaces or copies into the pixels therefore ends
 * that painter first, and the next drawing call begins a new one on the image then in place.
 * Images enter through WhiteImage or Normalized, so the pixel copying can count on 32 bits per
 * pixel.
 */
#include "platform/graphics/bitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <string_view>

#include "platform/files/atomic_file.h"
#include "platform/files/file_io.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/graphics/qt_bitmap.h"

namespace {

// The canvas of a bitmap: begins painting on the pixels at the first drawing call.
class TBitmapCanvas final : public TPainterCanvas {
 public:
  explicit TBitmapCanvas(QImage& image) : TPainterCanvas(96), image_(image) {}
  ~TBitmapCanvas() override { End(); }
  void End() {
    if (painter_.isActive()) painter_.end();
  }

 protected:
  QPainter* ActivePainter() override {
    if (!painter_.isActive()) {
      // A null image has nothing to paint on, so callers must expect a null painter.
      if (image_.isNull()) return nullptr;
      painter_.begin(&image_);
    }
    return &painter_;
  }

 private:
  QImage& image_;
  QPainter painter_;
};

QImage WhiteImage(int width, int height) {
  if (width <= 0 || height <= 0) return QImage();
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// The result shares no pixels with the argument: an image already in the wanted format is copied
// deeply, another is converted.
QImage Normalized(const QImage& image) {
  if (image.isNull()) return QImage();
  const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  return image.format() == format ? image.copy() : image.convertToFormat(format);
}

}  // namespace

struct TBitmap::TImpl {
  QImage image;
  // Declared after image so that it is destroyed first: its painter must end while the image still
  // exists.
  std::unique_ptr<TBitmapCanvas> canvas;
  void EndPainting() {
    if (canvas) canvas->End();
  }
};

TBitmap::TBitmap() : impl_(std::make_unique<TImpl>()) {}

TBitmap::TBitmap(int width, int height) : TBitmap() { impl_->image = WhiteImage(width, height); }

TBitmap::~TBitmap() = default;

TBitmap::TBitmap(const TBitmap& other) : TBitmap() { impl_->image = other.impl_->image.copy(); }

TBitmap& TBitmap::operator=(const TBitmap& other) {
  // Only the image is replaced, so this bitmap's canvas, and references to it, stay valid.
  if (this != &other) SetBitmapImage(*this, other.impl_->image);
  return *this;
}

// Moving hands over the TImpl itself, so the canvas's reference to the image inside it still
// holds; the source is left with a null impl_.
TBitmap::TBitmap(TBitmap&& other) noexcept = default;
TBitmap& TBitmap::operator=(TBitmap&& other) noexcept = default;

int TBitmap::Width() const { return impl_ ? impl_->image.width() : 0; }
int TBitmap::Height() const { return impl_ ? impl_->image.height() : 0; }

void TBitmap::SetSize(int width, int height) {
  if (width == Width() && height == Height()) return;
  QImage resized = WhiteImage(width, height);
  if (!resized.isNull() && !impl_->image.isNull()) {
    impl_->EndPainting();
    QPainter p(&resized);
    // Source mode writes the old pixels as they are instead of blending them with the white.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, impl_->image);
  }
  // Needed here too, for a new size of zero or less skips the block above, and no painter may be
  // active on the image while it is replaced.
  impl_->EndPainting();
  impl_->image = resized;
}

void TBitmap::CopyPart(int x, int y, const TBitmap& source, int width, int height) {
  if (impl_->image.isNull() || source.impl_->image.isNull()) return;
  width = std::min(width, source.Width());
  height = std::min(height, source.Height());
  if (width <= 0 || height <= 0) return;
  impl_->EndPainting();
  source.impl_->EndPainting();
  QPainter p(&impl_->image);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QPoint(x, y), source.impl_->image, QRect(0, 0, width, height));
}

void TBitmap::CopyRowsTurned(int right, const TBitmap& source, int firstRow, int endRow, int columns) {
  if (impl_->image.isNull() || source.impl_->image.isNull()) return;
  impl_->EndPainting();
  source.impl_->EndPainting();
  QImage& target = impl_->image;
  const QImage& from = source.impl_->image;
  // Both are 32 bits per pixel; a source with transparency is copied as it stands.
  const int rows = std::min(columns, std::min(from.width(), target.height()));
  // With rows already cut to the source's width and the target's height, and the source rows cut
  // here, only x needs a check inside the loops. Negative columns make rows negative and nothing
  // is copied.
  firstRow = std::max(firstRow, 0);
  endRow = std::min(endRow, from.height());
  const qsizetype stride = target.bytesPerLine();
  uchar* bits = target.bits();
  // In tiles, so that the target's rows written stay in the cache.
  constexpr int kTile = 64;
  for (int col0 = 0; col0 < rows; col0 += kTile) {
    const int col1 = std::min(rows, col0 + kTile);
    for (int row = firstRow; row < endRow; ++row) {
      // One source row becomes one target column: with right 10, row 2 goes to column 7, its pixel
      // col landing in target row col.
      const int x = right - row - 1;
      if (x < 0 || x >= target.width()) continue;
      const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(row));
      uchar* out = bits + static_cast<qsizetype>(x) * 4;
      for (int col = col0; col < col1; ++col) *reinterpret_cast<QRgb*>(out + stride * col) = in[col];
    }
  }
}

TCanvas& TBitmap::Canvas() {
  if (!impl_->canvas) impl_->canvas = std::make_unique<TBitmapCanvas>(impl_->image);
  return *impl_->canvas;
}

bool TBitmap::SaveToFile(const AnsiString& fileName) const {
  if (impl_->image.isNull()) return false;
  // Encoded in memory first, so that a failed encoding never touches the file.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // 24 bits per pixel: the form every reader of BMP files knows.
  if (!impl_->image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP")) return false;
  return WriteFileAtomic(fileName, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

bool TBitmap::LoadFromFile(const AnsiString& fileName) {
  const auto bytes = ReadFileBytes(fileName);
  // The length is passed on as an int, so a larger file is refused rather than cut.
  if (!bytes || bytes->size() > static_cast<size_t>(INT_MAX)) return false;
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()))) return false;
  SetBitmapImage(*this, image);
  return true;
}

const QImage& BitmapImage(const TBitmap& bitmap) { return bitmap.impl_->image; }

void SetBitmapImage(TBitmap& bitmap, const QImage& image) {
  // Made before the old image goes, since the argument may be this bitmap's own image.
  QImage normalized = Normalized(image);
  bitmap.impl_->EndPainting();
  bitmap.impl_->image = std::move(normalized);
}

/*
 * Renders SVG text into pictures kept in the order they were added, and draws them by index. A
 * file goes through AddSvgFile to AddSvg, which renders at the scaled size; Draw and GetBitmap
 * bring a picture back to the nominal size where the two differ.
 */
#include "platform/graphics/image_list.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "platform/files/file_io.h"
#include "platform/files/folders.h"
#include "platform/graphics/qt_bitmap.h"

namespace {

QImage Transparent(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage Disabled(const QImage& image) {
  // Pixels that are not premultiplied can take the grey without regard to alpha; halving alpha
  // then makes the picture faint, 255 becoming 127.
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const int grey = qGray(row[x]);
      row[x] = qRgba(grey, grey, grey, qAlpha(row[x]) / 2);
    }
  }
  return out;
}

}  // namespace

TImageList::TImageList(int width, int height, double scale) : width_(width), height_(height), scale_(scale) {}

bool TImageList::AddSvg(std::string_view svg) {
  // Rounded to the nearest pixel: a width of 15 at scale 1.25 is 18.75 and gives 19.
  const int w = static_cast<int>(std::lround(width_ * scale_));
  const int h = static_cast<int>(std::lround(height_ * scale_));
  QImage image = Transparent(w, h);
  QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
  const bool ok = renderer.isValid();
  if (ok) {
    QPainter p(&image);
    renderer.render(&p, QRectF(0, 0, w, h));
  }
  // Appended even when the text is not valid; the picture is then still wholly transparent.
  TBitmap& bitmap = images_.emplace_back();
  SetBitmapImage(bitmap, image);
  return ok;
}

bool TImageList::AddSvgFile(const AnsiString& fileName) {
  const auto bytes = ReadFileBytes(fileName);
  // A file that cannot be read goes on as empty text, so it still takes its index.
  return AddSvg(bytes ? std::string_view(*bytes) : std::string_view());
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) const {
  if (index < 0 || index >= Count()) return;
  const TBitmap* picture = &images_[static_cast<size_t>(index)];
  TBitmap grey;
  if (!enabled) {
    SetBitmapImage(grey, Disabled(BitmapImage(*picture)));
    picture = &grey;
  }
  if (picture->Width() == width_ && picture->Height() == height_)
    canvas.Draw(x, y, *picture);
  else
    canvas.StretchDraw({x, y, x + width_, y + height_}, *picture);
}

void TImageList::GetBitmap(int index, TBitmap& bitmap) const {
  const QImage& image = BitmapImage(Image(index));
  SetBitmapImage(bitmap, image.size() == QSize(width_, height_)
                             ? image
                             : image.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

AnsiString ProgramIconFolder() { return ExecutableFolder() + "icons/"; }

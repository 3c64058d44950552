/*
 * Turns a wide polyline into horizontal runs of pixels and paints such runs into a picture. Runs
 * builds a key from the width and the points about the first, returns the stamp kept under it, or
 * has Stroke make one and Insert keep it. Stroke draws the line with QPainter on a scratch picture
 * and scans the result; it touches no member, so a caller with its own scratch can use it and pass
 * the runs to Keep. Paint then needs only the runs, a place and a colour.
 */
#include "platform/graphics/stroke_stamps.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/graphics/painter_canvas.h"

namespace {

void AppendInt(std::string& key, int32_t value) {
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  key.append(bytes, sizeof value);
}

void AppendKey(std::string& key, std::span<const QPoint> points, int width) {
  AppendInt(key, width);
  const QPoint first = points.front();
  for (const QPoint& p : points) {
    AppendInt(key, p.x() - first.x());
    AppendInt(key, p.y() - first.y());
  }
}

// The picture a line is stroked on: its extent about the first point, with room for the round
// ends all round.
struct TStrokeBox {
  int Left = 0, Top = 0, Width = 0, Height = 0, Margin = 0;
};

TStrokeBox BoxOf(std::span<const QPoint> points, int width) {
  const QPoint first = points.front();
  // Wide integers hold the difference of two far-apart coordinates, which could overflow an int.
  // Starting at 0 counts the first point in.
  int64_t left = 0, top = 0, right = 0, bottom = 0;
  for (const QPoint& p : points) {
    left = std::min<int64_t>(left, int64_t{p.x()} - first.x());
    right = std::max<int64_t>(right, int64_t{p.x()} - first.x());
    top = std::min<int64_t>(top, int64_t{p.y()} - first.y());
    bottom = std::max<int64_t>(bottom, int64_t{p.y()} - first.y());
  }
  const int64_t margin = int64_t{width} + 2;
  const int64_t w = right - left + 2 * margin, h = bottom - top + 2 * margin;
  // An all-zero box means too large; Fits and Stroke recognise it by its zero width.
  if (w * h > TStrokeStamps::MaxStrokePixels || w > INT32_MAX || h > INT32_MAX) return {};
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(w), static_cast<int>(h),
          static_cast<int>(margin)};
}

}  // namespace

bool TStrokeStamps::Fits(std::span<const QPoint> points, int width) {
  // The empty test must come first, since BoxOf reads the front point.
  return !points.empty() && BoxOf(points, width).Width > 0;
}

std::string TStrokeStamps::Key(std::span<const QPoint> points, int width) {
  std::string key;
  AppendKey(key, points, width);
  return key;
}

const std::vector<TStrokeStamps::TRun>& TStrokeStamps::Insert(const std::string& key, std::vector<TRun> runs) {
  const std::size_t bytes = runs.size() * sizeof(TRun) + key.size();
  return stamps_.Keep(key, std::move(runs), bytes);
}

const std::vector<TStrokeStamps::TRun>& TStrokeStamps::Runs(std::span<const QPoint> points, int width) {
  key_.clear();
  AppendKey(key_, points, width);
  if (const std::vector<TRun>* found = stamps_.Find(key_)) return *found;
  return Insert(key_, Stroke(points, width, scratch_));
}

void TStrokeStamps::Keep(const std::string& key, std::vector<TRun> runs) { Insert(key, std::move(runs)); }

std::vector<TStrokeStamps::TRun> TStrokeStamps::Stroke(std::span<const QPoint> points, int width, QImage& scratch) {
  const QPoint first = points.front();
  const TStrokeBox box = BoxOf(points, width);
  if (box.Width == 0) return {};  // not a line that Fits
  const int left = box.Left, top = box.Top, margin = box.Margin, w = box.Width, h = box.Height;
  // The scratch grows in either direction but never shrinks, so it may be larger than this line's
  // box. Only the w by h corner is cleared and scanned.
  if (scratch.width() < w || scratch.height() < h)
    scratch = QImage(std::max(w, scratch.width()), std::max(h, scratch.height()), QImage::Format_ARGB32_Premultiplied);
  // Where the first point lands on the scratch. With left -5 and margin 6 it is at x 11, which
  // puts the leftmost point at 6.
  const QPoint origin(margin - left, margin - top);
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const QPoint& p : points) polygon.append(p - first + origin);
  {
    QPainter painter(&scratch);
    // Source mode makes the transparent fill replace what the last line left; blended over, it
    // would change nothing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(0, 0, w, h), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(TPainterCanvas::MakeQPen(TPen{clBlack, width, psSolid, pmCopy}, false));
    painter.drawPolyline(polygon);
  }
  std::vector<TRun> runs;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < w;) {
      if (qAlpha(row[x]) == 0) {
        ++x;
        continue;
      }
      // One run per unbroken stretch: a row with pixels 1, 2 and 4 set gives 1..3 and 4..5, ends
      // excluded. Subtracting the origin puts them back about the first point.
      const int start = x;
      while (x < w && qAlpha(row[x]) != 0) ++x;
      runs.push_back({y - origin.y(), start - origin.x(), x - origin.x()});
    }
  }
  // Insert counts the runs, not the vector's capacity, so spare room would escape the byte bound.
  runs.shrink_to_fit();
  return runs;
}

void TStrokeStamps::Paint(QImage& image, QPoint origin, const std::vector<TRun>& runs, QRgb colour) {
  const int width = image.width(), height = image.height();
  // One look at the picture's sharing for all the runs, not one per row.
  uchar* const bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  for (const TRun& run : runs) {
    const int y = origin.y() + run.dy;
    if (y < 0 || y >= height) continue;
    // Cuts the run to the row: from origin 2, a run of -4..3 becomes 0..5. A run wholly outside
    // ends up empty or reversed and is skipped.
    const int x0 = std::max(0, origin.x() + run.x0), x1 = std::min(width, origin.x() + run.x1);
    if (x0 >= x1) continue;
    auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
    std::fill(row + x0, row + x1, colour);
  }
}

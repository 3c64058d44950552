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

}  // namespace

const std::vector<TStrokeStamps::TRun>& TStrokeStamps::Runs(std::span<const QPoint> points, int width) {
  key_.clear();
  AppendInt(key_, width);
  const QPoint first = points.front();
  for (const QPoint& p : points) {
    AppendInt(key_, p.x() - first.x());
    AppendInt(key_, p.y() - first.y());
  }
  if (auto found = stamps_.find(key_); found != stamps_.end()) return found->second;
  std::vector<TRun> runs = Stroke(points, width);
  const std::size_t bytes = runs.size() * sizeof(TRun) + key_.size();
  if (stamps_.size() >= MaxStamps || stampBytes_ + bytes > MaxStampBytes) {
    stamps_.clear();
    stampBytes_ = 0;
  }
  stampBytes_ += bytes;
  return stamps_.emplace(key_, std::move(runs)).first->second;
}

std::vector<TStrokeStamps::TRun> TStrokeStamps::Stroke(std::span<const QPoint> points, int width) {
  const QPoint first = points.front();
  int left = 0, top = 0, right = 0, bottom = 0;
  for (const QPoint& p : points) {
    left = std::min(left, p.x() - first.x());
    right = std::max(right, p.x() - first.x());
    top = std::min(top, p.y() - first.y());
    bottom = std::max(bottom, p.y() - first.y());
  }
  // Room for the round ends all round.
  const int margin = width + 2;
  const int w = right - left + 2 * margin, h = bottom - top + 2 * margin;
  if (scratch_.width() < w || scratch_.height() < h)
    scratch_ = QImage(std::max(w, scratch_.width()), std::max(h, scratch_.height()), QImage::Format_ARGB32_Premultiplied);
  const QPoint origin(margin - left, margin - top);
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const QPoint& p : points) polygon.append(p - first + origin);
  {
    QPainter painter(&scratch_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(0, 0, w, h), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(TPainterCanvas::MakeQPen(TPen{clBlack, width, psSolid, pmCopy}, false));
    painter.drawPolyline(polygon);
  }
  std::vector<TRun> runs;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(scratch_.constScanLine(y));
    for (int x = 0; x < w;) {
      if (qAlpha(row[x]) == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < w && qAlpha(row[x]) != 0) ++x;
      runs.push_back({y - origin.y(), start - origin.x(), x - origin.x()});
    }
  }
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
    const int x0 = std::max(0, origin.x() + run.x0), x1 = std::min(width, origin.x() + run.x1);
    if (x0 >= x1) continue;
    auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
    std::fill(row + x0, row + x1, colour);
  }
}

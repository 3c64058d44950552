#pragma once
// Wide lines (round ends and joins, aliased) as Qt fills them, kept as runs of pixels about
// their first point. Qt's raster fill moves with a line by whole pixels, so a line of the same
// shape and width anywhere on a picture covers the same runs: a map drawn again at one zoom
// paints its lines from here instead of stroking them anew. Bounded: the stamps the latest
// drawings used are kept, those of earlier scales go (see TAgingTable).

#include <QImage>
#include <QPoint>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/aging_table.h"

class TStrokeStamps {
 public:
  // Pixels x0 .. x1-1 of row dy, both about the line's first point.
  struct TRun {
    int dy;
    int x0;
    int x1;
  };

  static constexpr std::size_t MaxStamps = 65536;
  // The runs and keys of all stamps together.
  static constexpr std::size_t MaxStampBytes = std::size_t{32} << 20;
  // Points in a line beyond which lines are stroked as they come: long lines rarely repeat.
  static constexpr std::size_t MaxPoints = 64;

  // Pixels of the picture a line is stroked on beyond which lines are stroked as they come: a
  // view zoomed far in onto a short track would ask for a picture of gigabytes, and a line that
  // large is mostly outside the picture it is drawn on.
  static constexpr int64_t MaxStrokePixels = int64_t{1} << 20;
  // Whether a polyline through points in a pen of this width is small enough for a stamp.
  static bool Fits(std::span<const QPoint> points, int width);

  // The runs of a polyline through points (two or more) in a pen of this width (over 1), which
  // Fits.
  const std::vector<TRun>& Runs(std::span<const QPoint> points, int width);
  // What tells such lines apart: the width and the points about the first.
  static std::string Key(std::span<const QPoint> points, int width);
  // Whether a stamp is kept under key; asking keeps it for the drawings to come.
  bool Has(const std::string& key) { return stamps_.Find(key) != nullptr; }
  // Keeps runs made elsewhere (by Stroke) under their line's key.
  void Keep(const std::string& key, std::vector<TRun> runs);

  using TTable = TAgingTable<std::string, std::vector<TRun>>;
  // The stamps no longer kept, to be freed off the drawing's thread.
  std::vector<std::unique_ptr<TTable::TGeneration>> TakeDropped() { return stamps_.TakeDropped(); }
  bool HasDropped() const { return stamps_.HasDropped(); }

  // The runs of a line stroked anew, on a scratch picture of the caller's (any thread's).
  static std::vector<TRun> Stroke(std::span<const QPoint> points, int width, QImage& scratch);

  // Paints the runs at origin in an opaque colour straight into the pixels (32 bits each),
  // cut to the picture.
  static void Paint(QImage& image, QPoint origin, const std::vector<TRun>& runs, QRgb colour);

 private:
  const std::vector<TRun>& Insert(const std::string& key, std::vector<TRun> runs);

  TTable stamps_{MaxStamps, MaxStampBytes};
  QImage scratch_;
  std::string key_;
};

// The batch of a painter canvas: calls held back while the wide lines' stamps and the halos'
// pictures are made on the task pool, then every call painted in order as it would have been.

#include <QImage>
#include <QPolygon>
#include <QStaticText>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/qt_color.h"
#include "platform/graphics/qt_string.h"
#include "platform/graphics/shaped_text_cache.h"

namespace {

// What a thread shapes for the halos it draws: Qt's fonts and shaped texts are not to be
// shared between threads.
class TThreadTexts {
 public:
  // Looks texts up one by one, enough for the few lines of a halo. The reference holds until the
  // next new text, when the vector may move its elements.
  const QStaticText& Shaped(const AnsiString& text) {
    for (const auto& [of, shaped] : texts_) {
      if (of == text) return shaped;
    }
    QStaticText shaped(ToQString(text));
    // Without this Qt guesses the format, and a text such as "<b>x</b>" would be laid out as
    // markup.
    shaped.setTextFormat(Qt::PlainText);
    shaped.setPerformanceHint(QStaticText::AggressiveCaching);
    return texts_.emplace_back(text, std::move(shaped)).second;
  }

 private:
  std::vector<std::pair<AnsiString, QStaticText>> texts_;
};

TRect Grown(const TRect& r, int by) { return TRect{r.Left - by, r.Top - by, r.Right + by, r.Bottom + by}; }

// Rectangles that don't meet give a turned-round result: 0 to 10 with 20 to 30 gives Left 20 and
// Right 10. Callers must treat such a result as empty.
TRect Intersection(const TRect& a, const TRect& b) {
  return TRect{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

// Shared edges count as inside, so a rectangle lies inside itself.
bool Inside(const TRect& inner, const TRect& outer) {
  return outer.Left <= inner.Left && inner.Right <= outer.Right && outer.Top <= inner.Top && inner.Bottom <= outer.Bottom;
}

}  // namespace

// Running tasks write through plain pointers into strokeJobs_ and haloJobs_, so they must finish
// before those members go. Flush empties both deques after its wait; jobs still in them may
// therefore be in a task's hands.
TPainterCanvas::~TPainterCanvas() {
  if (!unpostedStrokes_.empty() || !unpostedHalos_.empty() || !strokeJobs_.empty() || !haloJobs_.empty())
    TTaskPool::Shared().Wait(jobs_);
  if (released_) TTaskPool::Shared().Wait(releases_);
}

void TPainterCanvas::ReleaseDropped() {
  struct TDropped {
    std::vector<std::unique_ptr<TStrokeStamps::TTable::TGeneration>> Stamps;
    std::vector<std::unique_ptr<TShapedTextCache::THaloTable::TGeneration>> Halos;
  };
  if (!stamps_.HasDropped() && !texts_.HasDroppedHalos()) return;
  // The vectors of unique_ptr can't be copied; behind a shared_ptr the lambda that owns them can.
  // Its reset() then frees them on the pool's thread.
  auto dropped = std::make_shared<TDropped>(TDropped{stamps_.TakeDropped(), texts_.TakeDroppedHalos()});
  released_ = true;
  // Thousands of small pictures and runs take milliseconds to free: not while a drawing waits.
  TTaskPool::Shared().Post(releases_, [dropped = std::move(dropped)]() mutable { dropped.reset(); });
}

// The result refers to the texts in lines, so it must be used before that storage changes or
// grows.
std::vector<TPlacedText> TPainterCanvas::PlacedLines(std::span<const TQueuedLine> lines) {
  std::vector<TPlacedText> placed;
  placed.reserve(lines.size());
  for (const TQueuedLine& line : lines) placed.push_back({line.At.x, line.At.y, line.Text});
  return placed;
}

void TPainterCanvas::BeginBatch() {
  // The outermost call decides for the whole nest whether calls are held back; inner ones just
  // count.
  if (batchDepth_++ == 0) batched_ = RasterImage(ActivePainter()) != nullptr;
}

void TPainterCanvas::EndBatch() {
  // An EndBatch without its BeginBatch is ignored, which keeps the depth from going below zero.
  if (batchDepth_ == 0) return;
  // Painted while the depth is still 1; inner ends leave the queue to grow.
  if (batchDepth_ == 1) Flush();
  if (--batchDepth_ == 0) batched_ = false;
}

// Takes Pen and Brush as they are now, since the caller may change them before the replay. The
// reference returned holds until the next call is queued.
TPainterCanvas::TQueuedCall& TPainterCanvas::Queue(TQueuedOp op) {
  TQueuedCall& call = queue_.emplace_back(TQueuedCall{.Op = op, .Pen = Pen, .Brush = Brush});
  if (Brush.Bitmap != nullptr) {
    call.Tile = static_cast<int>(images_.size());
    images_.push_back(BitmapImage(*Brush.Bitmap));
  }
  return call;
}

void TPainterCanvas::QueuePoints(TQueuedCall& call, std::span<const TPoint> points) {
  call.First = points_.size();
  call.Count = points.size();
  points_.insert(points_.end(), points.begin(), points.end());
}

void TPainterCanvas::QueueLines(TQueuedOp op, std::span<const TPlacedText> lines, TColor colour) {
  // A run of texts in one font shares one entry. Just the last font is compared, so fonts A, A, B,
  // A give three entries.
  if (fonts_.empty() || !(fonts_.back() == Font)) fonts_.push_back(Font);
  TQueuedCall& call = Queue(op);
  call.Font = fonts_.size() - 1;
  call.First = lines_.size();
  call.Count = lines.size();
  call.Colour = colour;
  for (const TPlacedText& line : lines) lines_.push_back({TPoint{line.X, line.Y}, line.Text});
  // Planned last, as PlanHalo reads the lines and colour stored above. Plain text has no halo
  // picture to make.
  if (op != TQueuedOp::Text) PlanHalo(call);
}

// Leaves Job at -1 where no stamp is to be made, and the replay then goes through the ordinary
// drawing call. Line width comes from the present Pen, so this must run before Pen changes.
void TPainterCanvas::PlanStroke(TQueuedCall& call) {
  const int width = std::max(1, Pen.Width);
  QPainter* painter = ActivePainter();
  if (width <= 1 || painter == nullptr || StampTarget(painter) == nullptr) return;
  const QPolygon& polygon = PolygonOf(std::span(points_).subspan(call.First, call.Count), call.Op == TQueuedOp::Polyline);
  if (polygon.size() < 2 || polygon.size() > static_cast<qsizetype>(TStrokeStamps::MaxPoints)) return;
  const std::span<const QPoint> points(polygon.constData(), static_cast<std::size_t>(polygon.size()));
  if (!TStrokeStamps::Fits(points, width)) return;
  std::string key = TStrokeStamps::Key(points, width);
  if (stamps_.Has(key)) return;
  // A repeated stroke shares the first one's job: if the third stroke planned has index 2, a later
  // call with the same key also gets Job 2 and posts nothing. Colour is no part of the key; it is
  // given when the stamp is painted.
  const auto [planned, added] = plannedStrokes_.try_emplace(key, static_cast<int>(strokeJobs_.size()));
  call.Job = planned->second;
  if (!added) return;
  // The pointer kept here stays good because a deque doesn't move its elements when it grows at
  // the end.
  unpostedStrokes_.push_back(&strokeJobs_.emplace_back(TStrokeJob{std::move(key), {points.begin(), points.end()}, width, {}}));
  if (unpostedStrokes_.size() >= StrokesPerTask) PostJobs();
}

void TPainterCanvas::PostJobs() {
  TTaskPool& pool = TTaskPool::Shared();
  if (!unpostedStrokes_.empty()) {
    // The task takes the list of pointers with it, while the jobs stay in the canvas. Until
    // Wait(jobs_) returns, their results must not be read nor the deques cleared.
    pool.Post(jobs_, [jobs = std::move(unpostedStrokes_)] {
      thread_local QImage scratch;
      for (TStrokeJob* job : jobs) job->Runs = TStrokeStamps::Stroke(job->Points, job->Width, scratch);
    });
    unpostedStrokes_.clear();
  }
  if (!unpostedHalos_.empty()) {
    pool.Post(jobs_, [jobs = std::move(unpostedHalos_), ppi = PixelsPerInch()] {
      thread_local QImage scratch;
      for (THaloJob* job : jobs) {
        // New for each job: shaped texts are found by their text alone, and the next job may have
        // another font.
        TThreadTexts texts;
        job->Picture = PaintHaloPicture(scratch, MakeQFont(job->Font, ppi), PlacedLines(job->Lines), job->Layout,
                         job->HaloColour, job->TextColour,
                         [&texts](const AnsiString& text) -> const QStaticText& { return texts.Shaped(text); });
      }
    });
    unpostedHalos_.clear();
  }
}

void TPainterCanvas::PlanHalo(TQueuedCall& call) {
  QPainter* painter = ActivePainter();
  if (call.Count == 0 || painter == nullptr || !DrawsHaloPictures(painter)) return;
  const std::span<const TQueuedLine> queued = std::span(lines_).subspan(call.First, call.Count);
  const std::vector<TPlacedText> lines = PlacedLines(queued);
  // A Haloed call has its text on top in the font's colour, which becomes part of the key; a Halo
  // call leaves that to a separate text call.
  const std::optional<TColor> textColour =
      call.Op == TQueuedOp::Haloed ? std::optional<TColor>(Font.Color) : std::nullopt;
  TShapedTextCache::TFontEntry& entry = FontEntry(painter);
  AnsiString key = TShapedTextCache::HaloKey(lines, TPoint{lines.front().X, lines.front().Y}, call.Colour, textColour);
  if (TShapedTextCache::FindHalo(entry, key) != nullptr) return;
  // Kept halos are looked up within one font's entry, but planned ones share a single map, so the
  // font goes into the key. The slash keeps size 1 with style 12 ("1/12") apart from size 11 with
  // style 2 ("11/2").
  AnsiString fontKey = Font.Name + '\0' + std::to_string(Font.Size) + '/' + std::to_string(Font.Style) + '\0' + key;
  const auto [planned, added] = plannedHalos_.try_emplace(std::move(fontKey), static_cast<int>(haloJobs_.size()));
  call.Job = planned->second;
  if (!added) return;
  THaloJob& job = haloJobs_.emplace_back(THaloJob{.Font = Font,
                                                  .Key = std::move(key),
                                                  .Lines = {queued.begin(), queued.end()},
                                                  .HaloColour = call.Colour,
                                                  .TextColour = textColour,
                                                  .Layout = {},
                                                  .Picture = {}});
  // Laid out here, on the drawing thread, because it needs the painter and the font's entry. It
  // must come before the job is listed for posting, as a task may read the layout at once.
  job.Layout = HaloLayout(*painter, entry, lines);
  unpostedHalos_.push_back(&job);
  if (unpostedHalos_.size() >= HalosPerTask) PostJobs();
}

// Goes from the last call to the first, gathering opaque areas, so that a call is tested just
// against what is painted after it. A call without a box is kept.
std::vector<bool> TPainterCanvas::HiddenCalls() const {
  std::vector<bool> hidden(queue_.size(), false);
  QPainter* painter = const_cast<TPainterCanvas*>(this)->ActivePainter();
  const QImage* image = RasterImage(painter);
  if (image == nullptr) return hidden;
  const TRect device{0, 0, image->width(), image->height()};
  // The parts of the picture that later calls paint over with one opaque colour, whatever lay
  // there: solid fills, and solid rectangles inside their outline.
  std::vector<TRect> covers;
  for (std::size_t i = queue_.size(); i-- > 0;) {
    const TQueuedCall& call = queue_[i];
    // A generous margin for the stroke's width, joins and soft edges: a pen of 3 gives 5 pixels on
    // each side. Too small a margin would drop calls that still show.
    const int reach = std::max(1, call.Pen.Width) + 2;
    std::optional<TRect> box;
    switch (call.Op) {
      case TQueuedOp::Line:
      case TQueuedOp::Polyline:
      case TQueuedOp::Polygon: {
        const auto points = std::span(points_).subspan(call.First, call.Count);
        if (points.empty()) break;
        TRect r{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
        for (const TPoint& p : points) {
          r.Left = std::min(r.Left, p.x);
          r.Top = std::min(r.Top, p.y);
          r.Right = std::max(r.Right, p.x + 1);
          r.Bottom = std::max(r.Bottom, p.y + 1);
        }
        // Right and bottom are exclusive. A line from (10,20) to (30,20) with a pen of 3 gives
        // 10,20,31,21, grown by 5 to 5,15,36,26.
        box = Grown(r, reach);
        break;
      }
      case TQueuedOp::Rectangle:
      case TQueuedOp::Ellipse: box = Grown(call.Rect, reach); break;
      case TQueuedOp::FillRect: box = call.Rect; break;
      case TQueuedOp::SetPixel: box = call.Rect; break;
      case TQueuedOp::Draw: box = call.Rect; break;
      case TQueuedOp::StretchDraw: box = Grown(call.Rect, 2); break;
      // Texts reach as far as their letters: never left out.
      case TQueuedOp::Text:
      case TQueuedOp::Halo:
      case TQueuedOp::Haloed: break;
    }
    if (box) {
      // What falls outside the picture can't be seen, so it needs no cover. One cover must hold
      // the whole rest: two fills that hide a call just between them don't count.
      const TRect seen = Intersection(*box, device);
      hidden[i] = std::any_of(covers.begin(), covers.end(), [&](const TRect& cover) { return Inside(seen, cover); });
    }
    // A hidden call adds no cover, as its own area already lies within one.
    if (hidden[i]) continue;
    const bool solid = call.Brush.Style == bsSolid && call.Brush.Bitmap == nullptr;
    std::optional<TRect> cover;
    if (call.Op == TQueuedOp::FillRect && solid) cover = call.Rect;
    // Inverting pens invert the fill as well.
    if (call.Op == TQueuedOp::Rectangle && solid && call.Pen.Mode == pmCopy) cover = Grown(call.Rect, -1);
    if (cover && cover->Width() > 0 && cover->Height() > 0) covers.push_back(Intersection(*cover, device));
  }
  return hidden;
}

// Returns false when the caller must draw the line itself. Replay has to set Pen first, since both
// the target and the colour depend on it.
bool TPainterCanvas::ReplayStamped(const TQueuedCall& call) {
  if (call.Job < 0) return false;
  QPainter* p = Prepared(true, false);
  QImage* image = p != nullptr ? StampTarget(p) : nullptr;
  if (image == nullptr) return false;
  // Repeats must be dropped just as in PlanStroke, so that the stamp is laid from the same polygon
  // it was made for.
  const QPolygon& polygon = PolygonOf(std::span(points_).subspan(call.First, call.Count), call.Op == TQueuedOp::Polyline);
  const TStrokeJob& job = strokeJobs_[static_cast<std::size_t>(call.Job)];
  TStrokeStamps::Paint(*image, polygon.constFirst(), job.Runs, ToQColor(Pen.Color).rgb());
  return true;
}

bool TPainterCanvas::ReplayHalo(const TQueuedCall& call) {
  if (call.Job < 0) return false;
  QPainter* p = ActivePainter();
  if (p == nullptr || !DrawsHaloPictures(p)) return false;
  const THaloJob& job = haloJobs_[static_cast<std::size_t>(call.Job)];
  const TQueuedLine& first = lines_[call.First];
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The offset is counted from the first line: with that line at (40,30) and an offset of (-2,-3),
  // the picture lands at (38,27).
  p->drawImage(QPoint(first.At.x, first.At.y) + job.Layout.Offset, job.Picture);
  return true;
}

void TPainterCanvas::Flush() {
  PostJobs();
  // Comes before the check for an empty queue, so no task is running on this canvas's jobs once
  // Flush returns.
  TTaskPool::Shared().Wait(jobs_);
  if (queue_.empty()) return;
  // Makes Batching() false, so that the calls replayed below paint instead of being queued again.
  batched_ = false;
  const TPen pen = Pen;
  const TBrush brush = Brush;
  const TFont font = Font;
  const std::vector<bool> hidden = HiddenCalls();
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    if (!hidden[i]) Replay(queue_[i]);
  }
  // Kept for the drawings to come.
  for (TStrokeJob& job : strokeJobs_) stamps_.Keep(job.Key, std::move(job.Runs));
  if (QPainter* painter = ActivePainter()) {
    for (THaloJob& job : haloJobs_) {
      // FontEntry goes by the present Font, so each picture is filed under the font it was made
      // with.
      Font = job.Font;
      texts_.KeepHalo(FontEntry(painter), job.Key, TShapedTextCache::THaloPicture{std::move(job.Picture), job.Layout.Offset});
    }
  }
  // After the keeping above, which may push older stamps and pictures out.
  ReleaseDropped();
  queue_.clear();
  fonts_.clear();
  points_.clear();
  lines_.clear();
  images_.clear();
  strokeJobs_.clear();
  haloJobs_.clear();
  // Cleared along with the jobs: the maps hold indices into them, and the next batch counts from 0
  // again.
  plannedStrokes_.clear();
  plannedHalos_.clear();
  // The replay left its own pen, brush and font behind; the caller gets back those set before the
  // flush.
  Pen = pen;
  Brush = brush;
  Font = font;
  batched_ = true;
}

void TPainterCanvas::Replay(const TQueuedCall& call) {
  Pen = call.Pen;
  Brush = call.Brush;
  // Points into images_, which must not grow while the call is painted; reset at the end so that
  // later drawing doesn't pick up this tile.
  heldTile_ = call.Tile >= 0 ? &images_[static_cast<std::size_t>(call.Tile)] : nullptr;
  const std::span<const TPoint> points = std::span(points_).subspan(call.First, call.Count);
  switch (call.Op) {
    case TQueuedOp::Line:
      if (!ReplayStamped(call)) DoLine(points[0], points[1]);
      break;
    case TQueuedOp::Polyline:
      if (!ReplayStamped(call)) DoPolyline(points);
      break;
    case TQueuedOp::Polygon: DoPolygon(points); break;
    case TQueuedOp::Rectangle: DoRectangle(call.Rect); break;
    case TQueuedOp::FillRect: DoFillRect(call.Rect); break;
    case TQueuedOp::Ellipse: DoEllipse(call.Rect); break;
    case TQueuedOp::Text:
    case TQueuedOp::Halo:
    case TQueuedOp::Haloed: {
      // Set before ReplayHalo, which checks the present font and brush to see whether a picture
      // will do.
      Font = fonts_[call.Font];
      if (ReplayHalo(call)) break;
      const std::vector<TPlacedText> lines = PlacedLines(std::span(lines_).subspan(call.First, call.Count));
      if (call.Op == TQueuedOp::Haloed) {
        DoHaloedTextOut(lines, call.Colour);
      } else if (call.Op == TQueuedOp::Halo) {
        DoTextHaloOut(lines[0].X, lines[0].Y, lines[0].Text, call.Colour);
      } else {
        DoTextOut(lines[0].X, lines[0].Y, lines[0].Text);
      }
      break;
    }
    case TQueuedOp::SetPixel: SetPixel(call.Rect.Left, call.Rect.Top, call.Colour); break;
    case TQueuedOp::Draw: DrawImage(call.Rect.Left, call.Rect.Top, images_[static_cast<std::size_t>(call.Image)]); break;
    case TQueuedOp::StretchDraw: StretchDrawImage(call.Rect, images_[static_cast<std::size_t>(call.Image)]); break;
  }
  heldTile_ = nullptr;
}

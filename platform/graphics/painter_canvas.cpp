/*
 * Carries out the canvas calls on a QPainter. A drawing call that comes during a batch is queued
 * with its points, lines or image; outside one it is painted at once, or dropped when
 * ActivePainter gives null. Shapes get the painter through Prepared, which sets its state from Pen
 * and Brush and reuses the Qt objects built last. Wide strokes and halos have faster ways for
 * pictures in memory, StampedWide and DrawHaloPicture, with plain painter calls as the fallback
 * when their conditions do not hold.
 */
#include "platform/graphics/painter_canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPolygon>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/qt_color.h"
#include "platform/graphics/qt_string.h"

namespace {

Qt::PenStyle QtPenStyle(TPenStyle style) {
  switch (style) {
    case psSolid: return Qt::SolidLine;
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
  }
  return Qt::SolidLine;
}

Qt::BrushStyle QtBrushStyle(TBrushStyle style) {
  switch (style) {
    case bsSolid: return Qt::SolidPattern;
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;  // "\", as the GDI hatch
    case bsBDiagonal: return Qt::BDiagPattern;  // "/"
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
  }
  return Qt::SolidPattern;
}

int EffectiveWidth(const TPen& pen) { return std::max(1, pen.Width); }

// Rectangles and ellipses with a one-pixel pen cover Left..Right-1: Qt adds the pen's pixel.
QRect OutlineRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1); }

}  // namespace

// Only the painter's address is kept, so the painter must outlive the canvas's use of it.
TPainterCanvas::TPainterCanvas(QPainter& painter, int pixelsPerInch) : external_(&painter), pixelsPerInch_(pixelsPerInch) {}

TPainterCanvas::TPainterCanvas(int pixelsPerInch) : pixelsPerInch_(pixelsPerInch) {}

// A painter that has not begun, or has already ended, counts as none; callers must test for null
// before drawing.
QPainter* TPainterCanvas::ActivePainter() { return external_ != nullptr && external_->isActive() ? external_ : nullptr; }

// The device type is checked first because the cast itself checks nothing. Null means the target
// is no picture in memory, such as a printer, and its pixels cannot be reached directly.
QImage* TPainterCanvas::RasterImage(QPainter* painter) const {
  if (painter == nullptr || painter->device() == nullptr || painter->device()->devType() != QInternal::Image) return nullptr;
  return static_cast<QImage*>(painter->device());
}

// A dash style survives only at width 1, where widths of 0 or less also end up; wider pens come
// out solid with round caps and joins whatever pen.Style says. Prepared handles psClear before it
// gets here for any width.
QPen TPainterCanvas::MakeQPen(const TPen& pen, bool blackOnPaper) {
  QPen q(blackOnPaper ? QColor(Qt::black) : ToQColor(pen.Color));
  const int w = EffectiveWidth(pen);
  q.setWidth(w);
  if (w == 1) {
    // A flat cap leaves out the last pixel, as GDI lines do.
    q.setStyle(QtPenStyle(pen.Style));
    q.setCapStyle(Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
  } else {
    q.setStyle(Qt::SolidLine);
    q.setCapStyle(Qt::RoundCap);
    q.setJoinStyle(Qt::RoundJoin);
  }
  return q;
}

// Gives the active painter with pen, brush and composition mode set for one shape, or null when
// there is none. The pen and brush are set on each call, to none where not wanted, since text
// drawing and earlier shapes leave their own behind.
QPainter* TPainterCanvas::Prepared(bool withPen, bool withBrush) {
  QPainter* p = ActivePainter();
  if (p == nullptr) return nullptr;
  // Each change of the painter's state costs even when it changes nothing: set only what differs,
  // and keep the Qt pen and brush of the last canvas pen and brush rather than building new ones.
  if (p->testRenderHint(QPainter::Antialiasing)) p->setRenderHint(QPainter::Antialiasing, false);
  // Raster operations exist only on pictures in memory; on paper inverting white gives black.
  const bool invert = Pen.Mode == pmNot;
  const bool raster = RasterImage(p) != nullptr;
  const QPainter::CompositionMode mode =
      invert && raster ? QPainter::RasterOp_NotDestination : QPainter::CompositionMode_SourceOver;
  if (p->compositionMode() != mode) p->setCompositionMode(mode);
  const bool blackOnPaper = invert && !raster;

  if (withPen && Pen.Style != psClear) {
    // The black flag is part of the comparison because one and the same inverting pen gives a
    // different Qt pen on paper than on a picture.
    if (!qpenValid_ || !(qpenOf_ == Pen) || qpenBlack_ != blackOnPaper) {
      qpen_ = MakeQPen(Pen, blackOnPaper);
      qpenOf_ = Pen;
      qpenBlack_ = blackOnPaper;
      qpenValid_ = true;
    }
    p->setPen(qpen_);
  } else {
    p->setPen(Qt::NoPen);
  }

  if (!withBrush) {
    p->setBrush(Qt::NoBrush);
  } else if (Brush.Bitmap != nullptr) {
    // The tile's pixels may have changed since: no kept brush.
    const QImage& tile = heldTile_ != nullptr ? *heldTile_ : BitmapImage(*Brush.Bitmap);
    // A null image would make no usable texture, so it fills nothing.
    p->setBrush(tile.isNull() ? QBrush(Qt::NoBrush) : QBrush(tile));
  } else {
    if (!qbrushValid_ || !(qbrushOf_ == Brush) || qbrushBlack_ != blackOnPaper) {
      qbrush_ = QBrush(blackOnPaper ? QColor(Qt::black) : ToQColor(Brush.Color), QtBrushStyle(Brush.Style));
      qbrushOf_ = Brush;
      qbrushBlack_ = blackOnPaper;
      qbrushValid_ = true;
    }
    p->setBrush(qbrush_);
  }
  return p;
}

// Fills the shared polygon_ and returns a reference to it, good only until the next call. With
// dropRepeats a point equal to the one kept just before it is left out: (1,1), (1,1), (2,1), (1,1)
// becomes (1,1), (2,1), (1,1), so a closing point stays.
const QPolygon& TPainterCanvas::PolygonOf(std::span<const TPoint> points, bool dropRepeats) {
  polygon_.clear();
  polygon_.reserve(static_cast<qsizetype>(points.size()));
  for (const TPoint& p : points) {
    const QPoint q(p.x, p.y);
    if (dropRepeats && !polygon_.isEmpty() && polygon_.constLast() == q) continue;
    polygon_.append(q);
  }
  return polygon_;
}

// The picture to write stroke pixels into without the painter, or null when that could differ from
// what the painter would draw. Clipping, a transform or opacity would be bypassed by direct
// writing, and an inverting pen needs the pixels beneath, so each of them rules it out.
QImage* TPainterCanvas::StampTarget(QPainter* painter) {
  if (Pen.Mode != pmCopy || Pen.Style == psClear) return nullptr;
  QImage* image = RasterImage(painter);
  // A picture that shares its pixels would be given a copy of them on the first write, and the
  // painter's own view of the pixels could then part from it.
  if (image == nullptr || !image->isDetached() || painter->hasClipping() || !painter->deviceTransform().isIdentity() ||
      painter->opacity() != 1.0)
    return nullptr;
  const QImage::Format format = image->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied)
    return nullptr;
  return image;
}

// Tries to draw a wide stroke as runs of pixels. False means that nothing was painted and the
// caller has to stroke through the painter; true means the stroke is complete. The cheap tests on
// width, point count and extent come before the target is examined.
bool TPainterCanvas::StampedWide(QPainter& painter, const QPolygon& polygon) {
  if (EffectiveWidth(Pen) <= 1 || polygon.size() < 2 || polygon.size() > static_cast<qsizetype>(TStrokeStamps::MaxPoints))
    return false;
  const std::span<const QPoint> points(polygon.constData(), static_cast<std::size_t>(polygon.size()));
  if (!TStrokeStamps::Fits(points, EffectiveWidth(Pen))) return false;
  QImage* image = StampTarget(&painter);
  if (image == nullptr) return false;
  const auto& runs = stamps_.Runs(points, EffectiveWidth(Pen));
  // The runs are placed from the stroke's first point. The colour goes in with full alpha, so the
  // same value is right for premultiplied and plain formats.
  TStrokeStamps::Paint(*image, polygon.constFirst(), runs, ToQColor(Pen.Color).rgb());
  ReleaseDropped();
  return true;
}

void TPainterCanvas::DoLine(TPoint from, TPoint to) {
  if (Batching()) {
    TQueuedCall& call = Queue(TQueuedOp::Line);
    QueuePoints(call, std::array{from, to});
    // A line of no length is queued without a planned stroke; it is a dot or nothing, never a
    // stroke between two points.
    if (!(from == to)) PlanStroke(call);
    return;
  }
  QPainter* p = Prepared(true, false);
  if (p == nullptr || Pen.Style == psClear) return;
  if (from == to) {
    // GDI draws nothing for a zero-length thin line and a round dot for a wide one. Qt draws
    // one pixel and nothing; a stroke of almost no length gives its round cap, the same dot
    // that ends Qt's wide lines.
    if (EffectiveWidth(Pen) > 1) p->drawLine(QPointF(from.x, from.y), QPointF(from.x + 0.001, from.y));
    return;
  }
  // The two points differ by now, so there is no repeat to drop.
  if (StampedWide(*p, PolygonOf(std::array{from, to}, false))) return;
  p->drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

void TPainterCanvas::DoPolyline(std::span<const TPoint> points) {
  // On a whole map many points of a line fall on one pixel; Qt would stroke each repeat. An
  // inverting pen keeps them: a pixel that Qt inverts twice must stay as it was.
  if (Batching()) {
    TQueuedCall& call = Queue(TQueuedOp::Polyline);
    QueuePoints(call, points);
    PlanStroke(call);
    return;
  }
  QPainter* p = Prepared(true, false);
  if (p == nullptr) return;
  // If every point falls on one pixel, a single point is left and StampedWide refuses it, as a
  // stroke needs two. An inverting pen is refused there too, so its polyline always goes to the
  // painter with its repeats.
  const QPolygon& polygon = PolygonOf(points, Pen.Mode != pmNot);
  if (!StampedWide(*p, polygon)) p->drawPolyline(polygon);
}

void TPainterCanvas::DoPolygon(std::span<const TPoint> points) {
  if (Batching()) {
    QueuePoints(Queue(TQueuedOp::Polygon), points);
    return;
  }
  if (QPainter* p = Prepared(true, true)) p->drawPolygon(PolygonOf(points, false), Qt::OddEvenFill);
}

// An empty rectangle is dropped before it can be queued. Columns 2 to 7 exclusive give OutlineRect
// a width of 4, and the one-pixel pen brings the covered columns to 2..6.
void TPainterCanvas::DoRectangle(const TRect& r) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  if (Batching()) {
    Queue(TQueuedOp::Rectangle).Rect = r;
    return;
  }
  if (QPainter* p = Prepared(true, true)) p->drawRect(OutlineRect(r));
}

void TPainterCanvas::DoFillRect(const TRect& r) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  if (Batching()) {
    Queue(TQueuedOp::FillRect).Rect = r;
    return;
  }
  QPainter* p = Prepared(false, true);
  if (p == nullptr) return;
  // Filling a rectangle copies the brush whatever the pen mode.
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The full width and height are used here, unlike in DoRectangle, because no pen adds a last row
  // and column. The brush read back is the one Prepared has just set.
  p->fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), p->brush());
}

void TPainterCanvas::DoEllipse(const TRect& r) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  if (Batching()) {
    Queue(TQueuedOp::Ellipse).Rect = r;
    return;
  }
  // Qt strokes an aliased ellipse across its edge; half a pixel in keeps it inside.
  if (QPainter* p = Prepared(true, true)) p->drawEllipse(QRectF(r.Left + 0.5, r.Top + 0.5, r.Width() - 1, r.Height() - 1));
}

// Covers only what QFont can hold; the colour and the orientation are applied when the text is
// drawn.
QFont TPainterCanvas::MakeQFont(const TFont& font, int pixelsPerInch) {
  QFont f(ToQString(font.Name));
  // Adding 36, half of 72, rounds to the nearest pixel: 8 points at 96 per inch is (768 + 36) / 72
  // = 11. The sign of Size is ignored, and the lower bound of 1 is there because Qt refuses a
  // pixel size of 0.
  f.setPixelSize(std::max(1, (std::abs(font.Size) * pixelsPerInch + 36) / 72));
  f.setBold((font.Style & fsBold) != 0);
  f.setItalic((font.Style & fsItalic) != 0);
  f.setUnderline((font.Style & fsUnderline) != 0);
  f.setStrikeOut((font.Style & fsStrikeOut) != 0);
  return f;
}

// The entry depends on the font, the resolution and the device. Without a painter the device is
// null, which lets text be measured before any painting has begun.
TShapedTextCache::TFontEntry& TPainterCanvas::FontEntry(QPainter* painter) {
  return texts_.Entry(Font, pixelsPerInch_, painter != nullptr ? painter->device() : nullptr);
}

// Draws one line with its top-left corner at (x, y), on a cell of the brush colour unless the
// brush is clear. Unturned text leaves its pen and font on the painter; the next shape is not
// affected, as Prepared sets the pen anew.
void TPainterCanvas::DoTextOut(int x, int y, const AnsiString& text) {
  if (Batching()) {
    const TPlacedText line{x, y, text};
    QueueLines(TQueuedOp::Text, std::span(&line, 1), 0);
    return;
  }
  QPainter* p = ActivePainter();
  if (p == nullptr) return;
  TShapedTextCache::TFontEntry& entry = FontEntry(p);
  // Only turned text needs the painter's transform, and with it a saved state.
  const bool turned = Font.Orientation != 0;
  QPoint corner(x, y);
  if (turned) {
    p->save();
    p->translate(x, y);
    // Qt turns clockwise for positive degrees on a y-down surface while Orientation counts
    // counterclockwise, hence the minus: 900 becomes -90 degrees. The origin has moved to the
    // text's corner, so the text is then drawn at (0, 0).
    p->rotate(-Font.Orientation / 10.0);
    corner = QPoint(0, 0);
  }
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  // Any style but bsClear fills the cell with the plain colour; hatches and tile images play no
  // part behind text.
  if (Brush.Style != bsClear)
    p->fillRect(QRect(corner.x(), corner.y(), TShapedTextCache::Width(entry, text), entry.Height), ToQColor(Brush.Color));
  p->setFont(entry.Font);
  p->setPen(ToQColor(Font.Color));
  if ((Font.Style & (fsUnderline | fsStrikeOut)) != 0) {
    // A laid-out text ends its lines a pixel short of where drawText ends them.
    p->drawText(QPoint(corner.x(), corner.y() + entry.Ascent), ToQString(text));
  } else {
    // The baseline where the font's whole-pixel ascent puts it.
    p->drawStaticText(QPointF(corner.x(), corner.y() + entry.Ascent - entry.LayoutAscent),
                      TShapedTextCache::Shaped(entry, text));
  }
  if (turned) p->restore();
}

// Whether a halo can be drawn as one ready picture. The brush must be clear, since otherwise each
// copy would fill its cell over the copies before it; turned, underlined and struck-out text is
// left to DoTextOut, which draws it in its own way.
bool TPainterCanvas::DrawsHaloPictures(QPainter* painter) const {
  const QImage* target = RasterImage(painter);
  const bool plain = Brush.Style == bsClear && Font.Orientation == 0 && (Font.Style & (fsUnderline | fsStrikeOut)) == 0;
  return target != nullptr && plain && painter->deviceTransform().isIdentity() &&
         (target->format() == QImage::Format_RGB32 || target->format() == QImage::Format_ARGB32_Premultiplied);
}

// Measures the picture that holds all the lines and their halo. Needs at least one line and a
// picture as the painter's target, because neither is tested here; DrawsHaloPictures and the empty
// check in DrawHaloPicture see to that.
TPainterCanvas::THaloLayout TPainterCanvas::HaloLayout(QPainter& painter, TShapedTextCache::TFontEntry& entry,
                                                       std::span<const TPlacedText> lines) {
  // Room for the copies' shifts and for letters reaching out of their cells.
  const int margin = 2 + entry.Height / 4;
  const TPoint origin{lines.front().X, lines.front().Y};
  // The lines' cells relative to the first line's corner, with the margin around them.
  int left = 0, top = 0, right = 0, bottom = 0;
  for (const TPlacedText& line : lines) {
    const int x = line.X - origin.x, y = line.Y - origin.y;
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x + TShapedTextCache::Width(entry, line.Text));
    bottom = std::max(bottom, y + entry.Height);
  }
  const QImage* target = RasterImage(&painter);
  return THaloLayout{QPoint(left - margin, top - margin),
                     entry.Ascent,
                     entry.LayoutAscent,
                     painter.renderHints(),
                     QSize(right - left + 2 * margin, bottom - top + 2 * margin),
                     target->dotsPerMeterX(),
                     target->dotsPerMeterY()};
}

// Works from its arguments alone and reads no canvas state, so Font or Brush may have changed
// since the call it draws for. Returns a picture with a transparent ground that the caller lays
// over the target.
QImage TPainterCanvas::PaintHaloPicture(QImage& scratch, const QFont& font, std::span<const TPlacedText> lines,
                                        const THaloLayout& layout, TColor haloColour, std::optional<TColor> textColour,
                                        const std::function<const QStaticText&(const AnsiString&)>& shaped) {
  // Painted on the thread's scratch picture and copied: a picture painted on holds a paint
  // engine of its own for life, which costs more to make and free than its pixels.
  const int w = layout.Size.width(), h = layout.Size.height();
  // The scratch picture only grows, each side by itself: 100 x 20 followed by a need for 40 x 60
  // makes 100 x 60. Only the w x h corner is cleared and copied.
  if (scratch.width() < w || scratch.height() < h)
    scratch = QImage(std::max(w, scratch.width()), std::max(h, scratch.height()), QImage::Format_ARGB32_Premultiplied);
  // The scratch takes on the target's resolution, which Qt uses when it lays out text, so letters
  // are placed as they would be on the target itself.
  scratch.setDotsPerMeterX(layout.DotsPerMeterX);
  scratch.setDotsPerMeterY(layout.DotsPerMeterY);
  const TPoint origin{lines.front().X, lines.front().Y};
  QPainter inner(&scratch);
  // Source mode replaces the pixels. Laying transparent over them in the usual mode would leave
  // the last label's letters there.
  inner.setCompositionMode(QPainter::CompositionMode_Source);
  inner.fillRect(QRect(0, 0, w, h), Qt::transparent);
  inner.setCompositionMode(QPainter::CompositionMode_SourceOver);
  inner.setRenderHints(layout.Hints);
  inner.setFont(font);
  auto drawLines = [&](QPoint shift) {
    for (const TPlacedText& line : lines) {
      // Subtracting the offset moves the first line's corner inside the margin: with (-6, -6) it
      // lands at (6, 6), and a shift of -1 still stays within the picture.
      const QPointF at(line.X - origin.x - layout.Offset.x() + shift.x(),
                       line.Y - origin.y - layout.Offset.y() + layout.Ascent - layout.LayoutAscent + shift.y());
      inner.drawStaticText(at, shaped(line.Text));
    }
  };
  // Every line's halo before any line's text, as the copies one by one would lie.
  inner.setPen(ToQColor(haloColour));
  drawLines(QPoint(1, 0));
  drawLines(QPoint(-1, 0));
  drawLines(QPoint(0, 1));
  drawLines(QPoint(0, -1));
  // Without a text colour the picture holds the halo alone, and the text is left for a later call.
  if (textColour) {
    inner.setPen(ToQColor(*textColour));
    drawLines(QPoint(0, 0));
  }
  inner.end();
  return scratch.copy(0, 0, w, h);
}

// Looks the label up among the kept halo pictures and paints one only when it is not found. The
// colours and the presence of text go into the key, so a bare halo and a full label do not stand
// in for each other.
void TPainterCanvas::DrawHaloPicture(QPainter& painter, std::span<const TPlacedText> lines, TColor haloColour,
                                     std::optional<TColor> textColour) {
  if (lines.empty()) return;
  TShapedTextCache::TFontEntry& entry = FontEntry(&painter);
  const TPoint origin{lines.front().X, lines.front().Y};
  const AnsiString key = TShapedTextCache::HaloKey(lines, origin, haloColour, textColour);
  const TShapedTextCache::THaloPicture* found = TShapedTextCache::FindHalo(entry, key);
  if (found == nullptr) {
    const THaloLayout layout = HaloLayout(painter, entry, lines);
    TShapedTextCache::THaloPicture halo{
        PaintHaloPicture(haloScratch_, entry.Font, lines, layout, haloColour, textColour,
                         [&entry](const AnsiString& text) -> const QStaticText& { return TShapedTextCache::Shaped(entry, text); }),
        layout.Offset};
    found = &texts_.KeepHalo(entry, key, std::move(halo));
    ReleaseDropped();
  }
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // For a label at (100, 50) with offset (-6, -6) the picture goes to (94, 44), which brings the
  // first line's corner back to (100, 50).
  painter.drawImage(QPoint(origin.x, origin.y) + found->Offset, found->Picture);
}

void TPainterCanvas::DoTextHaloOut(int x, int y, const AnsiString& text, TColor colour) {
  if (Batching()) {
    const TPlacedText line{x, y, text};
    QueueLines(TQueuedOp::Halo, std::span(&line, 1), colour);
    return;
  }
  QPainter* p = ActivePainter();
  if (p == nullptr) return;
  if (!DrawsHaloPictures(p)) {
    // The class name calls the base version directly; a plain call would come back here without
    // end. The base draws its four copies through this canvas's DoTextOut.
    TCanvas::DoTextHaloOut(x, y, text, colour);
    return;
  }
  const TPlacedText line{x, y, text};
  DrawHaloPicture(*p, std::span(&line, 1), colour, std::nullopt);
}

void TPainterCanvas::DoHaloedTextOut(std::span<const TPlacedText> lines, TColor haloColour) {
  if (Batching()) {
    QueueLines(TQueuedOp::Haloed, lines, haloColour);
    return;
  }
  QPainter* p = ActivePainter();
  if (p == nullptr) return;
  if (!DrawsHaloPictures(p)) {
    // The base calls DoTextHaloOut for each line, which meets the same conditions and so falls
    // back to the four copies as well.
    TCanvas::DoHaloedTextOut(lines, haloColour);
    return;
  }
  // Passing the font's colour is what puts the text into the same picture; DoTextHaloOut passes
  // none.
  DrawHaloPicture(*p, lines, haloColour, Font.Color);
}

int TPainterCanvas::TextWidth(const AnsiString& text) { return TShapedTextCache::Width(FontEntry(ActivePainter()), text); }

int TPainterCanvas::TextHeight(const AnsiString&) { return FontEntry(ActivePainter()).Height; }

// Queued drawing has not reached the picture yet, so it is painted first. Points outside the
// picture, and targets whose pixels cannot be read, give white.
TColor TPainterCanvas::Pixel(int x, int y) {
  if (Batching()) Flush();
  const QImage* image = RasterImage(ActivePainter());
  if (image == nullptr || !image->valid(x, y)) return clWhite;
  return FromQRgb(image->pixel(x, y));
}

void TPainterCanvas::SetPixel(int x, int y, TColor colour) {
  if (Batching()) {
    TQueuedCall& call = Queue(TQueuedOp::SetPixel);
    call.Rect = TRect{x, y, x + 1, y + 1};
    call.Colour = colour;
    return;
  }
  QPainter* p = ActivePainter();
  if (p == nullptr) return;
  if (QImage* image = RasterImage(p)) {
    // Straight into the pixels: the raster engine draws at once, so nothing is pending.
    if (image->valid(x, y)) image->setPixel(x, y, ToQColor(colour).rgb());
    return;
  }
  // Other targets get a filled square of one pixel; saving and restoring keeps the Source mode
  // from reaching later drawing.
  p->save();
  p->setCompositionMode(QPainter::CompositionMode_Source);
  p->fillRect(QRect(x, y, 1, 1), ToQColor(colour));
  p->restore();
}

void TPainterCanvas::Draw(int x, int y, const TBitmap& image) {
  if (image.Empty()) return;
  if (Batching()) {
    TQueuedCall& call = Queue(TQueuedOp::Draw);
    call.Rect = TRect{x, y, x + image.Width(), y + image.Height()};
    // Taken before the image is added, so it is the index the image is about to get: with three
    // held already, 3.
    call.Image = static_cast<int>(images_.size());
    images_.push_back(BitmapImage(image));
    return;
  }
  DrawImage(x, y, BitmapImage(image));
}

// Paints at once without asking Batching(), unlike Draw, and takes the image itself rather than a
// TBitmap.
void TPainterCanvas::DrawImage(int x, int y, const QImage& image) {
  QPainter* p = ActivePainter();
  if (p == nullptr) return;
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  p->drawImage(QPoint(x, y), image);
}

void TPainterCanvas::StretchDraw(const TRect& r, const TBitmap& image) {
  if (image.Empty()) return;
  if (Batching()) {
    TQueuedCall& call = Queue(TQueuedOp::StretchDraw);
    call.Rect = r;
    call.Image = static_cast<int>(images_.size());
    images_.push_back(BitmapImage(image));
    return;
  }
  StretchDrawImage(r, BitmapImage(image));
}

void TPainterCanvas::StretchDrawImage(const TRect& r, const QImage& image) {
  QPainter* p = ActivePainter();
  if (p == nullptr) return;
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  // Smoothing is on for this one image only. Prepared does not reset this hint, and HaloLayout
  // copies the painter's hints, so leaving it on would carry over into later drawing.
  p->setRenderHint(QPainter::SmoothPixmapTransform, true);
  p->drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), image);
  p->setRenderHint(QPainter::SmoothPixmapTransform, false);
}

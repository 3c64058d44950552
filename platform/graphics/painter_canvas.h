#pragma once
// The canvas over a QPainter: bitmaps, widgets and the printer draw through it.

#include <QFont>
#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QStaticText>
#include <functional>
#include <optional>
#include <span>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/shaped_text_cache.h"
#include "platform/graphics/stroke_stamps.h"
#include "platform/thread/task_pool.h"

class TPainterCanvas : public TCanvas {
 public:
  // Draws through a painter that its owner begins and ends (a widget's paint event).
  TPainterCanvas(QPainter& painter, int pixelsPerInch);
  // Waits for what a batch still makes on other threads.
  ~TPainterCanvas() override;
  TPainterCanvas(const TPainterCanvas&) = delete;
  TPainterCanvas& operator=(const TPainterCanvas&) = delete;

  int TextWidth(const AnsiString& text) override;
  int TextHeight(const AnsiString& text) override;
  // Pixels are read only from a picture in memory; other devices read as white.
  TColor Pixel(int x, int y) override;
  void SetPixel(int x, int y, TColor colour) override;
  void Draw(int x, int y, const TBitmap& image) override;
  void StretchDraw(const TRect& r, const TBitmap& image) override;
  int PixelsPerInch() const override { return pixelsPerInch_; }
  // Only on a picture in memory; elsewhere everything is painted at once.
  void BeginBatch() override;
  void EndBatch() override;

  // The Qt font for a canvas font at a resolution.
  static QFont MakeQFont(const TFont& font, int pixelsPerInch);
  // The Qt pen for a canvas pen; in black for inverting on paper, where nothing inverts.
  static QPen MakeQPen(const TPen& pen, bool blackOnPaper);

 protected:
  explicit TPainterCanvas(int pixelsPerInch);
  // The painter to draw with, active; null when there is nothing to draw on now.
  virtual QPainter* ActivePainter();
  void SetPixelsPerInch(int ppi) { pixelsPerInch_ = ppi; }

  void DoLine(TPoint from, TPoint to) override;
  void DoPolyline(std::span<const TPoint> points) override;
  void DoPolygon(std::span<const TPoint> points) override;
  void DoRectangle(const TRect& r) override;
  void DoFillRect(const TRect& r) override;
  void DoEllipse(const TRect& r) override;
  void DoTextOut(int x, int y, const AnsiString& text) override;
  // On a picture in memory the four copies (and the text) are drawn once into a picture of
  // their own, kept with the font, and laid on the canvas in one go: the same pixels, up to
  // rounding.
  void DoTextHaloOut(int x, int y, const AnsiString& text, TColor colour) override;
  void DoHaloedTextOut(std::span<const TPlacedText> lines, TColor haloColour) override;

 private:
  // A call held back in a batch, with the pen, brush and font it was made with.
  enum class TQueuedOp { Line, Polyline, Polygon, Rectangle, FillRect, Ellipse, Text, Halo, Haloed, SetPixel, Draw, StretchDraw };
  struct TQueuedCall {
    TQueuedOp Op;
    TPen Pen;
    TBrush Brush;
    // Into fonts_ for the texts, points_ for the lines and shapes, lines_ for the texts.
    std::size_t Font = 0;
    std::size_t First = 0;
    std::size_t Count = 0;
    TRect Rect{};
    TColor Colour = 0;
    // Into images_: the picture drawn, the brush's tile (held: the bitmaps may be gone by then).
    int Image = -1;
    int Tile = -1;
    // The stroke or halo job that makes its stamp or picture; -1: none (kept already).
    int Job = -1;
  };
  struct TQueuedLine {
    TPoint At;
    AnsiString Text;
  };
  // A halo's picture, made for lines placed from the first line's corner: its size and
  // resolution, and how the lines lie on it.
  struct THaloLayout {
    QPoint Offset;  // of the picture's corner from the first line's
    int Ascent;
    qreal LayoutAscent;
    QPainter::RenderHints Hints;
    QSize Size;
    int DotsPerMeterX;
    int DotsPerMeterY;
  };
  // A halo picture to be made on another thread, and where it goes.
  struct THaloJob {
    TFont Font;
    AnsiString Key;
    std::vector<TQueuedLine> Lines;
    TColor HaloColour;
    std::optional<TColor> TextColour;
    THaloLayout Layout;
    QImage Picture;
  };
  struct TStrokeJob {
    std::string Key;
    std::vector<QPoint> Points;
    int Width;
    std::vector<TStrokeStamps::TRun> Runs;
  };

  bool Batching() const { return batchDepth_ > 0 && batched_; }
  TQueuedCall& Queue(TQueuedOp op);
  void QueuePoints(TQueuedCall& call, std::span<const TPoint> points);
  void QueueLines(TQueuedOp op, std::span<const TPlacedText> lines, TColor colour);
  // Starts making the stamp of a held-back wide line, or the picture of a halo, unless kept
  // or started already.
  void PlanStroke(TQueuedCall& call);
  void PlanHalo(TQueuedCall& call);
  // Hands the jobs planned since the last time to the task pool, a few to a task.
  void PostJobs();
  static constexpr std::size_t StrokesPerTask = 24;
  static constexpr std::size_t HalosPerTask = 4;
  // Waits for what the held-back calls need, then paints them in order, leaving out those
  // that a later opaque fill covers.
  void Flush();
  // Hands the stamps and halo pictures no longer kept to the task pool to be freed.
  void ReleaseDropped();
  std::vector<bool> HiddenCalls() const;
  void Replay(const TQueuedCall& call);
  void DrawImage(int x, int y, const QImage& image);
  void StretchDrawImage(const TRect& r, const QImage& image);
  bool ReplayStamped(const TQueuedCall& call);
  bool ReplayHalo(const TQueuedCall& call);
  // The lines as the canvas calls take them; they refer to the texts of lines.
  static std::vector<TPlacedText> PlacedLines(std::span<const TQueuedLine> lines);
  // The halo's picture as laid out, painted by way of a scratch picture of the calling
  // thread's; made on that thread, so that the thread that draws keeps its memory to itself.
  static QImage PaintHaloPicture(QImage& scratch, const QFont& font, std::span<const TPlacedText> lines,
                               const THaloLayout& layout, TColor haloColour, std::optional<TColor> textColour,
                               const std::function<const QStaticText&(const AnsiString&)>& shaped);
  // How a halo of these lines is drawn into its picture.
  THaloLayout HaloLayout(QPainter& painter, TShapedTextCache::TFontEntry& entry, std::span<const TPlacedText> lines);

  // The active painter with Pen and Brush applied; null when nothing can be drawn.
  QPainter* Prepared(bool withPen, bool withBrush);
  // The picture that wide lines in Pen may be painted into from stamps: a picture in memory
  // of 32-bit pixels, drawn on as it is (no clip, transform or opacity); null otherwise.
  QImage* StampTarget(QPainter* painter);
  // Paints a wide line in Pen from its stamp where it can be; false: Qt must stroke it.
  bool StampedWide(QPainter& painter, const QPolygon& polygon);
  // The points as a Qt polygon, held for the next call; repeats of a point can be left out.
  const QPolygon& PolygonOf(std::span<const TPoint> points, bool dropRepeats);
  QImage* RasterImage(QPainter* painter) const;
  // Whether halos in the present font and brush can be laid on from kept pictures.
  bool DrawsHaloPictures(QPainter* painter) const;
  // The lines' halos, with the lines on top when they have a colour, from their kept picture.
  void DrawHaloPicture(QPainter& painter, std::span<const TPlacedText> lines, TColor haloColour,
                       std::optional<TColor> textColour);
  // The measures and shaped texts of Font on the painter's device (null: the screen).
  TShapedTextCache::TFontEntry& FontEntry(QPainter* painter);

  QPainter* external_ = nullptr;
  int pixelsPerInch_;
  TShapedTextCache texts_;
  // The Qt pen and brush last made, and what they were made from.
  QPen qpen_;
  TPen qpenOf_;
  bool qpenBlack_ = false;
  bool qpenValid_ = false;
  QBrush qbrush_;
  TBrush qbrushOf_;
  bool qbrushBlack_ = false;
  bool qbrushValid_ = false;
  QPolygon polygon_;
  TStrokeStamps stamps_;
  QImage haloScratch_;
  int batchDepth_ = 0;
  bool batched_ = false;
  std::vector<TQueuedCall> queue_;
  std::vector<TFont> fonts_;
  std::vector<TPoint> points_;
  std::vector<TQueuedLine> lines_;
  std::vector<QImage> images_;
  // The tile of the call painted from a batch, for the brush's.
  const QImage* heldTile_ = nullptr;
  // Jobs stay where they are while other threads fill them.
  std::deque<TStrokeJob> strokeJobs_;
  std::deque<THaloJob> haloJobs_;
  std::unordered_map<std::string, int> plannedStrokes_;
  std::unordered_map<AnsiString, int> plannedHalos_;
  std::vector<TStrokeJob*> unpostedStrokes_;
  std::vector<THaloJob*> unpostedHalos_;
  TTaskPool::TGroup jobs_;
  TTaskPool::TGroup releases_;
  bool released_ = false;
};

#pragma once
// The preview map of an element editor (way, place, object): the editor's own map view on a
// picture with its two scroll bars, panned by a left drag (drawn without anti-aliasing while
// the drag lasts), zoomed by the wheel over the picture, redrawn when a scroll ends, and the
// inverted 10 x 10 rectangle that follows a dragged marker. A widget shows Image and the
// rectangle and hands the mouse over; the editor says what the map shows through Paint.

#include <functional>
#include <memory>

#include "mapview/region_measures.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/color.h"
#include "platform/ui/scroll_bar.h"

class TImageList;
class TMapa;
class TOblast;
class TProgressBar;
class TStat;

// The inverted rectangle that follows a dragged marker, centred on a pixel.
struct TDragRect {
  bool Shown = false;
  int X = 0;
  int Y = 0;
};

class TPreviewMap {
 public:
  // Kept free around what the map is fitted to.
  static constexpr int Margin = 10;
  // Wheel units of one zoom step.
  static constexpr int WheelNotch = 120;
  // Side of the marker-drag rectangle.
  static constexpr int DragRectSize = 10;

  TPreviewMap();
  ~TPreviewMap();
  TPreviewMap(const TPreviewMap&) = delete;
  TPreviewMap& operator=(const TPreviewMap&) = delete;

  TBitmap Image;
  TScrollBar HorzBar;
  TScrollBar VertBar;
  TImageList* Icons = nullptr;        // pictograms of the places; not owned
  TProgressBar* Progress = nullptr;   // the form's bar; not owned
  double DpiFactor = 1.0;
  // Draws the map as the editor wants it (route, highlight, output mode); empty: Draw with
  // nothing highlighted.
  std::function<void(TMapa& map)> Paint;
  // After every change of the picture or the rectangle, for the widget to repaint.
  std::function<void()> Changed;

  // Null until Create.
  TMapa* Map() const { return map_.get(); }
  // A new map view bound to the picture, anti-aliasing off, recording no places for hit
  // tests; what it shows is left to the caller's zoom call. The region is measured again only
  // when it has changed since a map of this preview was last bound to it.
  TMapa& Create(TOblast* region, TStat* catalogue);
  // As Create, but while the map made last shows the same region on a picture of the same
  // size, that map is kept with its extent (binding a map measures the whole region): its
  // edited element, marker and anti-aliasing are reset instead. Free makes the next one new.
  TMapa& Renew(TOblast* region, TStat* catalogue);
  void Free();
  // The picture takes the widget's size and the map is bound to it again (same view).
  void Resize(int width, int height);
  // Paint, then the progress bar back to 0. Nothing without a map.
  void Redraw();
  // Fills the picture with a colour, so no earlier call's picture stays visible.
  void Clear(TColor colour);

  // ---- The mouse. Pixels are the picture's.

  bool Panning() const { return panning_; }
  // Starts a pan when either bar is enabled; true when it started.
  bool BeginPan(int x, int y);
  // Moves the view by the movement since the last point (drag left, the view moves right).
  void PanTo(int x, int y);
  // The full-quality picture again.
  void EndPan();
  // One zoom step per started 120 units, in for a positive delta, around the pixel; then
  // the picture. The number of steps; 0 for a delta of 0 or without a map.
  int Wheel(int delta, int x, int y);
  // The bars were moved by the user and the scroll ended.
  void ScrollEnded();

  // The marker-drag rectangle, centred on a pixel; drawn inverted over the picture.
  const TDragRect& DragRect() const { return dragRect_; }
  bool DragRectShown() const { return dragRect_.Shown; }
  int DragRectX() const { return dragRect_.X; }
  int DragRectY() const { return dragRect_.Y; }
  void ShowDragRect(int x, int y);
  void HideDragRect();

 private:
  void Notify() const;
  // What binding measured of the region, for the next map bound to it: an editor opened again
  // on an unchanged region binds its new map without walking the region.
  TRegionMeasures measures_;
  std::unique_ptr<TMapa> map_;
  TOblast* region_ = nullptr;
  TStat* catalogue_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool panning_ = false;
  int lastX_ = 0;
  int lastY_ = 0;
  TDragRect dragRect_;
};

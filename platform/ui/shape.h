#pragma once
// A small marker shape laid over a picture (a filled circle): where it stands, its size,
// its colours and whether it is shown and enabled, set by logic and shown by a widget.

#include <functional>

#include "platform/graphics/color.h"

class TShape {
 public:
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Visible() const { return visible_; }
  bool Enabled() const { return enabled_; }
  TColor BrushColor() const { return brushColor_; }
  TColor PenColor() const { return penColor_; }

  void SetBounds(int left, int top, int width, int height);
  void SetPosition(int left, int top) { SetBounds(left, top, width_, height_); }
  void SetVisible(bool visible);
  void SetEnabled(bool enabled);
  void SetColours(TColor brush, TColor pen);

  // After every change, with the shape; the widget's binding uses it.
  std::function<void(const TShape&)> OnChange;

 private:
  void Changed();
  int left_ = 0;
  int top_ = 0;
  int width_ = 10;
  int height_ = 10;
  bool visible_ = false;
  bool enabled_ = true;
  TColor brushColor_ = clWhite;
  TColor penColor_ = clBlack;
};

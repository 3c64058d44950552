#pragma once
// A picture control: shows its own bitmap at its top-left corner, unscaled, and leaves the
// rest of the control in the background colour. Code draws into Bitmap().Canvas() and calls
// update() to show the result.

#include <QWidget>

#include "platform/graphics/bitmap.h"

class TBitmapView : public QWidget {
 public:
  explicit TBitmapView(QWidget* parent = nullptr);

  TBitmap& Bitmap() { return bitmap_; }
  // The bitmap takes the control's present size (new pixels white).
  void FitBitmap();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TBitmap bitmap_;
};

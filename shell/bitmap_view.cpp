/*
 * Paints the background first and the bitmap over it.
 */
#include "shell/bitmap_view.h"

#include <QPainter>
#include <QPaintEvent>

#include "platform/graphics/qt_bitmap.h"

TBitmapView::TBitmapView(QWidget* parent) : QWidget(parent) {
  // Qt no longer erases the widget before painting, so paintEvent must cover the whole exposed
  // area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
}

void TBitmapView::FitBitmap() { bitmap_.SetSize(width(), height()); }

void TBitmapView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().window());
  const QImage& image = BitmapImage(bitmap_);
  if (!image.isNull()) painter.drawImage(0, 0, image);
}

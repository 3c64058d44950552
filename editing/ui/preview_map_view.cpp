/*
 * Draws the preview picture and passes mouse, resize and scroll activity on. TPreviewSurface
 * paints the image and the drag rectangle and calls whichever handlers the editor has set;
 * TPreviewMapView places it beside two scroll bars and ties all three to a TPreviewMap. The image,
 * rectangle and preview are held by reference, so the TPreviewMap must outlive these widgets.
 */
#include "editing/ui/preview_map_view.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "editing/preview_map.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/ui/qt_scroll_bar.h"

TPreviewSurface::TPreviewSurface(const TBitmap& image, const TDragRect& rect, QWidget* parent)
    : QWidget(parent), image_(image), rect_(rect) {
  // Without tracking, Qt reports moves only while a button is held down.
  setMouseTracking(true);
  setMinimumSize(50, 50);
}

void TPreviewSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, BitmapImage(image_));
  if (!rect_.Shown) return;
  // The rectangle is centred on its point: with a size of 20 and X at 100 the left edge is at 90.
  const int half = TPreviewMap::DragRectSize / 2;
  // This mode inverts what is already painted and ignores the pen's colour, so the picture has to
  // be drawn first.
  painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect_.X - half, rect_.Y - half, TPreviewMap::DragRectSize,
                   TPreviewMap::DragRectSize);
}

void TPreviewSurface::mousePressEvent(QMouseEvent* event) {
  if (OnMouseDown) OnMouseDown(event->button(), event->position().toPoint().x(), event->position().toPoint().y());
}

void TPreviewSurface::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove) OnMouseMove(event->position().toPoint().x(), event->position().toPoint().y());
}

void TPreviewSurface::mouseReleaseEvent(QMouseEvent* event) {
  if (OnMouseUp) OnMouseUp(event->button(), event->position().toPoint().x(), event->position().toPoint().y());
}

void TPreviewSurface::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && OnDoubleClick) OnDoubleClick();
  // The platform sends the second press as a double click; it is a press all the same.
  mousePressEvent(event);
}

void TPreviewSurface::resizeEvent(QResizeEvent*) {
  if (OnResize) OnResize();
}

TPreviewMapView::TPreviewMapView(TPreviewMap& preview, QWidget* parent)
    : QWidget(parent),
      PBMapa(new TPreviewSurface(preview.Image, preview.DragRect(), this)),
      SBHoriz(new QScrollBar(Qt::Horizontal, this)),
      SBVert(new QScrollBar(Qt::Vertical, this)),
      preview_(preview) {
  PBMapa->setObjectName("PBMapa");
  SBHoriz->setObjectName("SBHoriz");
  SBVert->setObjectName("SBVert");
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(PBMapa, 0, 0);
  layout->addWidget(SBVert, 0, 1);
  layout->addWidget(SBHoriz, 1, 0);
  // The bindings come before the connections below, so what they do to the bars while being made
  // does not end a scroll.
  horz_ = std::make_unique<TQtScrollBinding>(preview.HorzBar, *SBHoriz);
  vert_ = std::make_unique<TQtScrollBinding>(preview.VertBar, *SBVert);
  preview.Changed = [surface = PBMapa] { surface->update(); };
  // Moving the thumb draws nothing; the release, or a step or page, ends the scroll.
  for (QScrollBar* bar : {SBHoriz, SBVert}) {
    connect(bar, &QScrollBar::sliderReleased, this, [this] { ScrollEnded(); });
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int) {
      if (!bar->isSliderDown()) ScrollEnded();
    });
  }
}

// Changed captured the surface, which dies with this widget; a later call would reach a deleted
// object.
TPreviewMapView::~TPreviewMapView() { preview_.Changed = nullptr; }

void TPreviewMapView::ScrollEnded() { preview_.ScrollEnded(); }

void TPreviewMapView::FollowMouse(bool panning, bool draggingMarker, int x, int y, int lastX, int lastY) {
  // Qt can report a move without a change of pixel; panning or redrawing the rectangle for it
  // would be wasted.
  if (x == lastX && y == lastY) return;
  if (panning) {
    PBMapa->setCursor(Qt::SizeAllCursor);
    preview_.PanTo(x, y);
  } else if (draggingMarker) {
    preview_.ShowDragRect(x, y);
  }
}

QPoint TPreviewMapView::WheelPixel(const QWheelEvent& event) const {
  // Converted from the global position, because the dialog that receives the wheel event has a
  // different origin from the surface.
  return PBMapa->mapFromGlobal(event.globalPosition().toPoint());
}

/*
 * Paints a hatched frame on a translucent widget and passes mouse presses and releases to optional
 * callbacks, giving them the shape itself.
 */
#include "regions/ui/region_box_shape.h"

#include <QMouseEvent>
#include <QPainter>

TRegionBoxShape::TRegionBoxShape(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {
  setAttribute(Qt::WA_TranslucentBackground);
  hide();
}

void TRegionBoxShape::SetColour(QColor colour) {
  colour_ = colour;
  update();
}

void TRegionBoxShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(colour_, 1));
  painter.setBrush(QBrush(colour_, Qt::DiagCrossPattern));
  // The one-pixel outline extends past the rectangle's size, so a 20 by 10 widget draws 19 by 9.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TRegionBoxShape::mousePressEvent(QMouseEvent* event) {
  if (OnMouseDown) OnMouseDown(*this);
  // Accepting the event keeps it from reaching the parent.
  event->accept();
}

void TRegionBoxShape::mouseReleaseEvent(QMouseEvent* event) {
  if (OnMouseUp) OnMouseUp(*this);
  event->accept();
}

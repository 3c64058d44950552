/*
 * Mirrors the shape in the widget: OnChange runs Follow, which copies geometry and state and
 * schedules a repaint, and paintEvent then takes the colours straight from the shape.
 */
#include "platform/ui/qt_shape.h"

#include <QPainter>

#include "platform/graphics/qt_color.h"

TQtShapeWidget::TQtShapeWidget(TShape& shape, QWidget* parent) : QWidget(parent), shape_(shape) {
  Follow();
  shape.OnChange = [this](const TShape&) { Follow(); };
}

TQtShapeWidget::~TQtShapeWidget() { shape_.OnChange = nullptr; }

void TQtShapeWidget::Follow() {
  setGeometry(shape_.Left(), shape_.Top(), shape_.Width(), shape_.Height());
  setEnabled(shape_.Enabled());
  setVisible(shape_.Visible());
  update();
}

void TQtShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(ToQColor(shape_.PenColor()));
  painter.setBrush(ToQColor(shape_.BrushColor()));
  // The half-pixel inset keeps the one-pixel outline inside the widget: at width 10 the ellipse
  // runs from 0.5 to 9.5.
  painter.drawEllipse(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
}

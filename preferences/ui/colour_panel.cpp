/*
 * Shows its colour through the palette's Window role, so it needs no painting code, and emits
 * clicked for a left click.
 */
#include "preferences/ui/colour_panel.h"

#include <QMouseEvent>
#include <QPalette>

#include "platform/graphics/qt_color.h"

TColourPanel::TColourPanel(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  // Without this a child widget would not fill itself with its Window colour.
  setAutoFillBackground(true);
  setCursor(Qt::PointingHandCursor);
  SetColor(clBlack);
}

void TColourPanel::SetColor(TColor color) {
  color_ = color;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  setPalette(palette);
}

void TColourPanel::mouseReleaseEvent(QMouseEvent* event) {
  QFrame::mouseReleaseEvent(event);
  // Qt sends the release to the widget that was pressed, so dragging off the panel before letting
  // go cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

#pragma once
// A widget that shows a TShape: a filled circle in the shape's colours, placed, sized, shown
// and enabled as the shape says, for as long as the widget lives.

#include <QWidget>

#include "platform/ui/shape.h"

class TQtShapeWidget : public QWidget {
 public:
  TQtShapeWidget(TShape& shape, QWidget* parent);
  ~TQtShapeWidget() override;
  TQtShapeWidget(const TQtShapeWidget&) = delete;
  TQtShapeWidget& operator=(const TQtShapeWidget&) = delete;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Follow();
  TShape& shape_;
};

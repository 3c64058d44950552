#pragma once
// A small panel that shows a colour and reports a click, as the settings dialog's colour
// swatches do.

#include <QFrame>

#include "platform/graphics/color.h"

class TColourPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TColourPanel(QWidget* parent = nullptr);

  TColor Color() const { return color_; }
  void SetColor(TColor color);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TColor color_ = clBlack;
};

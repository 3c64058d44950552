#pragma once
// A map's box over a country overview: a frame hatched with a diagonal cross in its colour,
// with a map ID as tag and the map's name as hint.

#include <QColor>
#include <QWidget>
#include <cstdint>
#include <functional>

class TRegionBoxShape : public QWidget {
 public:
  TRegionBoxShape(QColor colour, QWidget* parent);

  void SetColour(QColor colour);
  QColor Colour() const { return colour_; }

  int32_t Tag = 0;
  std::function<void(TRegionBoxShape&)> OnMouseDown;
  std::function<void(TRegionBoxShape&)> OnMouseUp;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QColor colour_;
};

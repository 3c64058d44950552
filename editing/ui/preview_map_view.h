#pragma once
// The widgets of an editor's preview map: the picture IMapa with the mouse surface PBMapa over
// it (which also draws the inverted marker-drag rectangle), and the scroll bars SBHoriz and
// SBVert bound to the preview's bars. The mouse goes to the editor's handlers; the end of a
// scroll redraws the map.

#include <QWidget>
#include <functional>
#include <memory>

class QScrollBar;
class QWheelEvent;
class TBitmap;
class TPreviewMap;
class TQtScrollBinding;
struct TDragRect;

// A picture and its drag rectangle (the map's or the profile's); receives the mouse for the
// editor.
class TPreviewSurface : public QWidget {
 public:
  TPreviewSurface(const TBitmap& image, const TDragRect& rect, QWidget* parent);

  std::function<void(Qt::MouseButton button, int x, int y)> OnMouseDown;
  std::function<void(int x, int y)> OnMouseMove;
  std::function<void(Qt::MouseButton button, int x, int y)> OnMouseUp;
  std::function<void()> OnDoubleClick;
  std::function<void()> OnResize;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  const TBitmap& image_;
  const TDragRect& rect_;
};

class TPreviewMapView : public QWidget {
 public:
  TPreviewMapView(TPreviewMap& preview, QWidget* parent = nullptr);
  ~TPreviewMapView() override;

  // The mouse moved to a pixel from the last one: a pan follows it (with the four-way cursor),
  // a marker drag moves the rectangle there.
  void FollowMouse(bool panning, bool draggingMarker, int x, int y, int lastX, int lastY);
  // Where a wheel event happened, as a pixel of the picture.
  QPoint WheelPixel(const QWheelEvent& event) const;

  TPreviewSurface* PBMapa;
  QScrollBar* SBHoriz;
  QScrollBar* SBVert;

 private:
  void ScrollEnded();
  TPreviewMap& preview_;
  std::unique_ptr<TQtScrollBinding> horz_;
  std::unique_ptr<TQtScrollBinding> vert_;
};

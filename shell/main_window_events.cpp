// Qt's events to the main window's handlers: the mouse on the map and the profile, the wheel,
// the keys of the search box and the lists, dragging places onto the via and avoid lists.
//
// Qt reports a double click as press, release, double click, release: the double-click event
// stands in the place of the second press. So it runs the double-click handler and then the
// press handler, as the second press would, and the handlers' flags see the same sequence.

#include <QApplication>
#include <QLabel>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/ui/qt_list_view.h"
#include "platform/ui/qt_shape.h"
#include "shell/bitmap_view.h"
#include "shell/main_window.h"

namespace {

// What a drag of a place row carries; the place itself is the source list's selected row.
const char* const PlaceMimeType = "application/x-snehostopy-place";

QPoint PixelOf(const QMouseEvent& event) { return event.position().toPoint(); }

}  // namespace

void TForm1::ConnectMouseSurfaces() {
  for (QWidget* surface : {PBMapa, static_cast<QWidget*>(IProfil)}) {
    surface->setMouseTracking(true);
    surface->installEventFilter(this);
  }
  // The marker dots let the mouse through to the map and the profile under them, in whose
  // pixels the events then arrive.
  for (QWidget* dot : {static_cast<QWidget*>(puntikMapaWidget_), static_cast<QWidget*>(puntikProfilWidget_)})
    dot->setAttribute(Qt::WA_TransparentForMouseEvents);
  for (QComboBox* combo : {CMeritkoMapyWidget, CMeritkoProfiluWidget}) combo->lineEdit()->installEventFilter(this);
}

bool TForm1::CMeritkoMapyKeyPress(QChar key) { return key.isPrint(); }

void TForm1::PaintZoomBox() {
  if (!ZoomBoxActive) return;
  QPainter painter(PBMapa);
  QPen pen(Qt::black, 5);
  painter.setPen(pen);
  // Inverted, so that the box shows on any colour of the map.
  painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  painter.drawPolyline(QPolygon({QPoint(zoomBox_.X0, zoomBox_.Y0), QPoint(zoomBox_.X1, zoomBox_.Y0),
                                 QPoint(zoomBox_.X1, zoomBox_.Y1), QPoint(zoomBox_.X0, zoomBox_.Y1),
                                 QPoint(zoomBox_.X0, zoomBox_.Y0)}));
}

bool TForm1::PlaceDrag(QObject* watched, QEvent* event) {
  QWidget* list = watched == LVMista->viewport() ? static_cast<QWidget*>(LVMista)
                  : watched == LVPruchoziMista->viewport() ? static_cast<QWidget*>(LVPruchoziMista)
                                                           : nullptr;
  if (list == nullptr) return false;
  auto& mouse = static_cast<QMouseEvent&>(*event);
  if (event->type() == QEvent::MouseButtonPress && mouse.button() == Qt::LeftButton) dragStart_ = PixelOf(mouse);
  if (event->type() != QEvent::MouseMove || !(mouse.buttons() & Qt::LeftButton)) return false;
  if ((PixelOf(mouse) - dragStart_).manhattanLength() < QApplication::startDragDistance()) return false;
  auto* drag = new QDrag(list);
  auto* data = new QMimeData;
  data->setData(PlaceMimeType, QByteArray());
  drag->setMimeData(data);
  drag->exec(Qt::CopyAction | Qt::MoveAction);
  return true;
}

bool TForm1::PlaceDrop(QObject* watched, QEvent* event) {
  const bool via = watched == LVPruchoziMista->viewport();
  if (!via && watched != LVZakazanaMista->viewport()) return false;
  auto& drop = static_cast<QDropEvent&>(*event);
  const QObject* source = drop.source();
  if (!drop.mimeData()->hasFormat(PlaceMimeType)) return false;
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    if (via ? LVPruchoziMistaDragOver(source) : LVZakazanaMistaDragOver(source))
      drop.acceptProposedAction();
    else
      drop.ignore();
    return true;
  }
  if (via) {
    LVPruchoziMistaDragDrop(source, LVPruchoziMista->indexAt(drop.position().toPoint()).row());
  } else {
    LVZakazanaMistaDragDrop(source);
  }
  drop.acceptProposedAction();
  return true;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                     type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
  if (watched == static_cast<QObject*>(IZemovid) && type == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent&>(*event).button() == Qt::LeftButton) {
    IZemovidClick();
    return true;
  }
  if (watched == PBMapa || watched == IProfil) {
    const bool map = watched == PBMapa;
    if (type == QEvent::Paint && map) {
      // The surface has no picture of its own: the box goes over the map picture under it.
      PaintZoomBox();
      PaintRulerBand();
      return true;
    }
    if (type == QEvent::Wheel) {
      HoverSurface = map ? 0 : 1;
      auto& wheel = static_cast<QWheelEvent&>(*event);
      return FormMouseWheel(wheel.angleDelta().y(), wheel.globalPosition().toPoint());
    }
    if (!mouse) return false;
    auto& m = static_cast<QMouseEvent&>(*event);
    const QPoint at = PixelOf(m);
    switch (type) {
      case QEvent::MouseButtonDblClick:
        if (map) {
          PBMapaDblClick(at.x(), at.y());
          Image3MouseDown(m.button(), m.modifiers(), at.x(), at.y());
        } else {
          IProfilDblClick();
          IProfilMouseDown(m.button(), m.modifiers(), at.x(), at.y());
        }
        break;
      case QEvent::MouseButtonPress:
        map ? Image3MouseDown(m.button(), m.modifiers(), at.x(), at.y())
            : IProfilMouseDown(m.button(), m.modifiers(), at.x(), at.y());
        break;
      case QEvent::MouseMove:
        map ? Image3MouseMove(at.x(), at.y()) : IProfilMouseMove(at.x(), at.y());
        if (map && MapPanning) PBMapa->setCursor(Qt::SizeAllCursor);
        break;
      default:
        map ? Image3MouseUp(m.button(), at.x(), at.y()) : IProfilMouseUp(m.button(), m.modifiers(), at.x(), at.y());
        break;
    }
    return true;
  }
  if (watched == PProfil && type == QEvent::Resize) {
    PlaceProfileImages();
    return false;
  }
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    auto& key = static_cast<QKeyEvent&>(*event);
    if (type == QEvent::KeyPress && KeyControlKeyPress(watched, key)) return true;
    if (type == QEvent::KeyPress && watched == EMisto) return EMistoKeyPress(key.key());
    if (type == QEvent::KeyPress && watched == LVMista) LVMistaKeyPress(key.key());
    if (type == QEvent::KeyRelease && watched == LVPruchoziMista) LVPruchoziMistaKeyUp(key.key());
    if (type == QEvent::KeyRelease && watched == LVZakazanaMista) LVZakazanaMistaKeyUp(key.key());
    if (type == QEvent::KeyPress && (watched == CMeritkoMapyWidget->lineEdit() || watched == CMeritkoProfiluWidget->lineEdit()))
      return !key.text().isEmpty() && CMeritkoMapyKeyPress(key.text().front());
    return false;
  }
  if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) return PlaceDrop(watched, event);
  if (type == QEvent::MouseMove) {
    for (const TQtListView* list : HoverLists()) {
      if (watched == list->viewport()) LVStatistikaMouseMove();
    }
  }
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove) return PlaceDrag(watched, event);
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::wheelEvent(QWheelEvent* event) {
  if (FormMouseWheel(event->angleDelta().y(), event->globalPosition().toPoint()))
    event->accept();
  else
    QMainWindow::wheelEvent(event);
}

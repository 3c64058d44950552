// The ruler window from the main window: the command that opens and closes it, the measure
// tool's clicks and its following row and rubber band, and keeping it in step with the map
// view and the route.

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include "mapview/ruler_rows.h"
#include "mapview/ui/ruler_window.h"
#include "model/point_list.h"
#include "platform/text/numbers.h"
#include "platform/ui/qt_list_view.h"
#include "shell/bitmap_view.h"
#include "shell/main_window.h"
#include "preferences/ui/settings_dialog.h"

// Runs distance measuring on the map, from opening the ruler window to drawing the line that
// follows the mouse. A click fixes a point and adds a row; between clicks the last row and the
// rubber band follow the pointer from the last fixed pixel. The window's Active, Length, LastX and
// LastY and the map view's RulerPoints carry the state between calls. That pixel must be worked
// out again when the view changes, and the window must be given the new map whenever the map view
// is replaced.
void TForm1::CreateRulerCommands() {
  MPravitko = MFunkce->addAction(QString::fromUtf8("&Pravítko"));
  MPravitko->setObjectName("MPravitko");
  MPravitko->setCheckable(true);
  MPravitko->setEnabled(false);
  MFunkce->menuAction()->setVisible(true);
  connect(BPravitko, &QToolButton::clicked, this, &TForm1::MPravitkoClick);
  connect(MPravitko, &QAction::triggered, this, [this] {
    // The click toggled the mark; the command decides it.
    MPravitko->setChecked(!MPravitko->isChecked());
    MPravitkoClick();
  });
}

// The check mark tells whether the window is open: if set, the command closes it; if not, the mark
// is set and the window shown.
void TForm1::MPravitkoClick() {
  if (FPravitko == nullptr) return;
  if (MPravitko->isChecked()) {
    FPravitko->close();
    return;
  }
  MPravitko->setChecked(true);
  if (BPravitko != nullptr) BPravitko->setEnabled(false);
  // At the top right of the map.
  const QPoint corner = PBMapa->mapToGlobal(QPoint(PBMapa->width(), 0));
  // Lines up the right edges: a map ending at x = 800 and a window 200 wide give 600.
  FPravitko->move(corner.x() - FPravitko->frameGeometry().width(), corner.y());
  // A callback rather than a pointer, so the ruler gets the route that is current when it asks,
  // even after a replacement.
  FPravitko->CurrentRoute = [this] { return Route.get(); };
  FPravitko->ShowTool(0, MPravitko, BPravitko, MapView.get(), nullptr, &Progress);
}

bool TForm1::RulerShown() const { return FPravitko != nullptr && FPravitko->isVisible(); }

// Does nothing unless a measurement is running. It drops the points, rows and band but leaves the
// window open and does not redraw the map.
void TForm1::CancelRuler() {
  if (FPravitko == nullptr || !FPravitko->Active) return;
  FPravitko->Active = false;
  FPravitko->Length = 0;
  FPravitko->Rows().Clear();
  if (MapView != nullptr) MapView->RulerPoints->DeleteAll();
  rulerBand_ = false;
}

// Recomputes the last point's pixel from its geographic position. With the old pixel, the next leg
// would start in the wrong place after the view has moved.
void TForm1::SyncRulerAnchor() {
  if (MapView == nullptr || FPravitko == nullptr || MapView->RulerPoints->Count() == 0) return;
  const TBod* last = MapView->RulerPoints->Item(MapView->RulerPoints->Count() - 1);
  int32_t x = 0, y = 0;
  MapView->GeoToPixel(last->x, last->y, x, y);
  MouseX = FPravitko->LastX = x;
  MouseY = FPravitko->LastY = y;
}

void TForm1::HandToolWindowsTheMap() {
  HandGpsWindowTheMap();
  HandGeocachingTheMap();
  HandRulerTheMap();
}

void TForm1::HandRulerTheMap() {
  if (FPravitko == nullptr) return;
  // First, so that closing touches no map that is gone.
  FPravitko->Map = MapView.get();
  FPravitko->Route = nullptr;
  FPravitko->CurrentRoute = [this] { return Route.get(); };
  if (MapView == nullptr && FPravitko->isVisible()) FPravitko->close();
}

// Writes to the last row, which is kept for the moving pointer. Before the first point the leg is
// 0 and only the position changes; afterwards the row shows the fixed length plus the leg to the
// pointer.
void TForm1::FollowRuler(int x, int y) {
  if (!RulerShown() || MapView == nullptr) return;
  TListView& rows = FPravitko->Rows();
  if (rows.Count() == 0) rows.Add();
  double leg = 0;
  if (FPravitko->Active) {
    leg = MapView->PixelDistanceKm(FPravitko->LastX, FPravitko->LastY, x, y);
    rulerBand_ = true;
    rulerBandTo_ = QPoint(x, y);
    PBMapa->update();
  }
  double lon = 0, lat = 0;
  MapView->PixelToGeo(x, y, lon, lat);
  FillRulerRow(*rows.Item(rows.Count() - 1), FPravitko->Length + leg, lon, lat, FNast->ProstrediZapisPolohy);
}

// A mode other than 0 belongs to the creation tool, which gets the click instead.
void TForm1::RulerClick(int x, int y) {
  if (MapView == nullptr) return;
  if (FPravitko->Mode != 0) {
    CreationToolClick(x, y);
    return;
  }
  TFPravitko& ruler = *FPravitko;
  if (ruler.Active && x == ruler.LastX && y == ruler.LastY) {
    // The same pixel again ends the measurement.
    EndRulerLine();
    return;
  }
  double lon = 0, lat = 0;
  MapView->PixelToGeo(x, y, lon, lat);
  AddRulerPoint(x, y, lon, lat);
}

// The points are deleted before the redraw, so the finished line disappears from the map.
void TForm1::EndRulerLine() {
  CancelRuler();
  MapView->Antialiasing = FNast->MapaAntialiasing;
  RedrawMap(false);
}

void TForm1::AddRulerPoint(int x, int y, double lon, double lat) {
  TFPravitko& ruler = *FPravitko;
  TListView& rows = ruler.Rows();
  // Brings the last row up to this very pixel, because its caption is read as the new length just
  // below.
  FollowRuler(x, y);
  if (rows.Count() == 0) rows.Add();
  if (ruler.Active) {
    // The running length adds the legs as the rows show them.
    ruler.Length = StrToFloat(rows.Item(rows.Count() - 1)->Caption);
  } else {
    ruler.Active = true;
    ruler.Length = 0;
    FillRulerRow(*rows.Item(rows.Count() - 1), 0, lon, lat, FNast->ProstrediZapisPolohy);
  }
  ruler.LastX = x;
  ruler.LastY = y;
  // The row just fixed stays, and this new one takes over following the pointer.
  FillRulerRow(*rows.Add(), ruler.Length, lon, lat, FNast->ProstrediZapisPolohy);
  ruler.LV->scrollToBottom();
  MapView->RulerPoints->Add(lon, lat);
  // The band would still end at the old pointer position, so it stays off until the mouse moves
  // again.
  rulerBand_ = false;
  RedrawMap(false);
}

// Draws only while a measurement runs and the pointer has moved since the last point. The
// inversion ignores the pen's colour, so only its width counts.
void TForm1::PaintRulerBand() {
  if (!rulerBand_ || !RulerShown() || !FPravitko->Active) return;
  QPainter painter(PBMapa);
  painter.setPen(QPen(Qt::black, 5));
  // Inverted, as the ruler line itself.
  painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  painter.drawLine(QPoint(FPravitko->LastX, FPravitko->LastY), rulerBandTo_);
}

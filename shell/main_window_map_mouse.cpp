// The mouse on the map: panning by dragging, the zoom box, the single click told from a
// double click, the right-click pop-up menu, and the wheel on the map and the profile.

#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

#include "platform/ui/qt_list_view.h"
#include "routing/list_entries.h"
#include "routing/place_rows.h"
#include "routing/route_driver.h"
#include "editing/ui/way_dialog.h"
#include "shell/bitmap_view.h"
#include "mapview/ui/ruler_window.h"
#include "shell/component_state.h"
#include "shell/main_window.h"
#include "preferences/ui/settings_dialog.h"

namespace {

// Pixels around the mouse in which a single click finds a place.
constexpr int ClickRadius = 10;
// GPS waypoints and tracks take a wider reach.
constexpr int GpsClickRadius = 20;
// One notch of the wheel.
constexpr int WheelNotch = 120;

// The zoom steps of a wheel turn: one per started notch.
int WheelSteps(int delta) { return (std::abs(delta) + WheelNotch - 1) / WheelNotch; }

}  // namespace

void TForm1::RedrawMap(bool rebuild) {
  if (MapView == nullptr) return;
  MapView->Draw(Route.get(), nullptr, rebuild, 2);
  IMapa->update();
  Progress.SetPosition(0);
}

void TForm1::Image3MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  if (SkipNextMapPress) {
    SkipNextMapPress = false;
    return;
  }
  if (ZoomBoxActive) {
    ZoomBoxActive = false;
    PBMapa->update();
  }
  const bool leftOrMiddle = button == Qt::LeftButton || button == Qt::MiddleButton;
  if (leftOrMiddle && MapView != nullptr && !MapDoubleClicked) {
    MouseDownX = MouseX = x;
    MouseDownY = MouseY = y;
    // While a measurement is under way the drag pans instead, keeping the tool's points.
    const bool measuring = FPravitko != nullptr && FPravitko->Active;
    if (((shift & Qt::ControlModifier) || button == Qt::MiddleButton) && !measuring) {
      ZoomBoxActive = true;
      DrawZoomBox(x, y);
      return;
    }
    MapPanning = SBMapaHoriz.Enabled() || SBMapaVert.Enabled();
    return;
  }
  if (button == Qt::RightButton) {
    HideBubbles();
    // A right click ends a measurement under way.
    if (RulerShown() && FPravitko->Active) {
      CancelRuler();
      RedrawMap(false);
    }
  }
  if (button == Qt::RightButton && MapView != nullptr && !MapPanning && !ZoomBoxActive) ShowMapPopUp(x, y);
}

void TForm1::DrawZoomBox(int x, int y) {
  zoomBox_ = AdjustedZoomBox(MouseDownX, MouseDownY, x, y, PBMapa->width(), PBMapa->height());
  PBMapa->update();
}

void TForm1::Image3MouseMove(int x, int y) {
  HoverSurface = 0;
  if (MapView == nullptr) return;
  const bool moved = x != MouseX || y != MouseY;
  const int lastX = MouseX, lastY = MouseY;
  ArmBubbles(false, x, y);
  if (ZoomBoxActive) DrawZoomBox(x, y);
  if (MapPanning && moved) {
    // Each bar only where it scrolls; the view follows the bars.
    if (SBMapaHoriz.Enabled()) SBMapaHoriz.SetPosition(SBMapaHoriz.Position() + lastX - x);
    if (SBMapaVert.Enabled()) SBMapaVert.SetPosition(SBMapaVert.Position() + lastY - y);
    MapView->ApplyScrollBars();
    MapView->Antialiasing = false;
    RedrawMap(true);
    SyncRulerAnchor();
  }
  FollowRuler(x, y);
  MouseX = x;
  MouseY = y;
}

void TForm1::Image3MouseUp(Qt::MouseButton button, int, int) {
  const bool dragged = ZoomBoxActive || MapPanning;
  if (MapView != nullptr) {
    const bool leftOrMiddle = button == Qt::LeftButton || button == Qt::MiddleButton;
    if (leftOrMiddle && ZoomBoxActive) {
      // A box of no width or no height zooms nothing.
      if (MouseDownX != MouseX && MouseDownY != MouseY) {
        MapView->ZoomToPixelRect(MouseDownX, MouseDownY, MouseX, MouseY);
        MapView->Antialiasing = FNast->MapaAntialiasing;
        RedrawMap(true);
      }
    } else if (button == Qt::LeftButton && MouseDownX == MouseX && MouseDownY == MouseY) {
      EMisto->setFocus();
      if (RulerShown())
        RulerClick(MouseX, MouseY);
      else if (!MapDoubleClicked)
        TMapaClick->start();
    }
    if (!MapView->Antialiasing && FNast->MapaAntialiasing) {
      MapView->Antialiasing = true;
      RedrawMap(false);
      SyncRulerAnchor();
    }
  }
  if (dragged) {
    ContextMenuOpen = false;
    PBMapa->unsetCursor();
  }
  if (ZoomBoxActive) PBMapa->update();
  ZoomBoxActive = false;
  MapPanning = false;
  MapDoubleClicked = false;
}

void TForm1::TMapaClickTimer() {
  TMapaClick->stop();
  HideBubbles();
  if (MapView == nullptr) return;
  // A click opens the place, way or line object in its dialog, to edit in edit mode; outside
  // it a place of the stops or of the route is selected or made a stop first.
  TUzel* place = MapView->PlaceAt(MouseDownX, MouseDownY, ClickRadius, true, true, false);
  if (place == nullptr) {
    // GPS records are hit where the mouse last came to rest, within a wider reach; a cache
    // shows in the geocaching window.
    if (TWpt* waypoint = MapView->WaypointAt(MouseX, MouseY, GpsClickRadius); waypoint != nullptr) {
      if (waypoint->CacheKind != 0)
        ShowGeocache(waypoint);
      else
        ShowGpsWaypoint(waypoint);
    } else if (THrana* way = MapView->WayAt(MouseDownX, MouseDownY, ClickRadius); way != nullptr)
      OpenWay(way);
    else if (TEntita* object = MapView->ObjectAt(MouseDownX, MouseDownY, ClickRadius); object != nullptr)
      OpenObject(object);
    else if (TTrack* track = MapView->TrackAt(MouseX, MouseY, GpsClickRadius); track != nullptr)
      ShowGpsTrack(track);
    return;
  }
  if (IsEnabled(MUpravy)) {
    OpenPlace(place);
    return;
  }
  TListView& via = LVPruchoziMista->List();
  const bool onlySelected = via.SelCount() == 1 && PlaceOfRow(*via.Selected()) == place;
  if (!onlySelected) {
    int last = -1;
    for (int i = 0; i < via.Count(); ++i) {
      if (PlaceOfRow(via, i) == place) last = i;
    }
    if (last >= 0) {
      via.SetItemIndex(last);
      return;
    }
  }
  const TListItem* first = via.Selected();
  if (Route != nullptr && Route->Places->FindById(place->ID) != nullptr &&
      (first == nullptr || PlaceOfRow(*first) != place)) {
    // The place goes in wherever the route passes it, between the stops it lies between.
    int firstInserted = -1;
    int j = 0;
    for (const TUzel* routePlace : EntriesOf(*Route->Places)) {
      if (routePlace == place) {
        if (InsertViaPlace(j, place)) {
          if (firstInserted < 0) firstInserted = j;
          ++j;
        }
      } else if (j < via.Count() && routePlace == PlaceOfRow(via, j)) {
        ++j;
      }
    }
    if (firstInserted >= 0) {
      via.ClearSelection();
      via.Item(firstInserted)->SetSelected(true);
      return;
    }
  }
  // Neither applied: the place in its dialog.
  ShowPlace(place);
}

void TForm1::ShowWay(THrana* way) {
  HideBubbles();
  if (FCesta == nullptr || WorkingMap == nullptr) return;
  FCesta->Execute(2, WorkingMap.get(), Catalogue.get(), way, &Names);
}

bool TForm1::FormMouseWheel(int delta, QPoint screen) {
  if (WorkingMap == nullptr || delta == 0) return false;
  HideBubbles();
  const int steps = WheelSteps(delta);
  if (HoverSurface == 1) {
    if (Profile == nullptr) return false;
    const int p = SBProfilHoriz.Position();
    const double k = Profile->KmPerPixel;
    const int b = PProfil->mapFromGlobal(screen).x() - Panel3->width();
    for (int i = 0; i < steps; ++i) {
      if (delta > 0)
        ZoomProfileIn();
      else
        ZoomProfileOut();
    }
    const double k2 = Profile != nullptr ? Profile->KmPerPixel : 0;
    // The distance under the pointer stays put.
    if (SBProfilHoriz.Enabled() && k2 > 0) {
      SBProfilHoriz.SetPosition(static_cast<int>(std::trunc((k * (p + b) - k2 * b) / k2)));
      SBProfilHorizChange();
    }
    return true;
  }
  if (HoverSurface != 0 || MapView == nullptr) return false;
  TZoomMapa->stop();
  ZoomBoxActive = false;
  const QPoint pixel = PBMapa->mapFromGlobal(screen);
  for (int i = 0; i < steps; ++i) {
    if (delta > 0)
      MapView->ZoomIn(pixel.x(), pixel.y());
    else
      MapView->ZoomOut(pixel.x(), pixel.y());
  }
  TZoomMapa->start();
  return true;
}

void TForm1::TZoomMapaTimer() {
  TZoomMapa->stop();
  RedrawMap(true);
  SyncRulerAnchor();
}

void TForm1::TPuntikTimer() {
  TPuntik->stop();
  // Each dot was placed, or hidden for good, by the selection that started the timer.
  if (MapView != nullptr && LVPruchoziMista->List().SelCount() == 1) PuntikMapa.SetVisible(true);
  PlaceProfileMarker();
}

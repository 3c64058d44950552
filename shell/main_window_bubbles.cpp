// The hover bubbles: armed by every mouse move over the map or the profile, shown once the
// mouse has rested for the timer's 500 ms, hidden by the next move, press, wheel or close.

#include <QApplication>
#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <initializer_list>
#include <vector>

#include "mapview/hover_decision.h"
#include "mapview/ui/object_bubble_window.h"
#include "mapview/ui/place_bubble_window.h"
#include "mapview/ui/region_bubble_window.h"
#include "mapview/ui/ruler_window.h"
#include "mapview/ui/way_bubble_window.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"
#include "routing/place_rows.h"
#include "shell/bitmap_view.h"
#include "shell/component_state.h"
#include "shell/main_window.h"
#include "preferences/ui/settings_dialog.h"

namespace {

// Those the program has made.
std::vector<TBubbleWindow*> Bubbles() {
  // A window not yet made is a null pointer and is left out, so the loops over this list can call
  // each entry without a check of their own.
  std::vector<TBubbleWindow*> bubbles;
  for (TBubbleWindow* bubble : std::initializer_list<TBubbleWindow*>{FBublinaUzlu, FBublinaHrany, FBublinaOblasti, FBublinaEntity})
    if (bubble != nullptr) bubbles.push_back(bubble);
  return bubbles;
}

bool AnyBubbleVisible() {
  for (const TBubbleWindow* bubble : Bubbles())
    if (bubble->isVisible()) return true;
  return false;
}

// Both limits are strict, so the pixels at 0 do not count. In a widget 100 pixels wide, x from 1
// to 99 is inside and x = 0 is not. A null or hidden widget contains nothing.
bool StrictlyInside(const QWidget* widget, QPoint screen) {
  if (widget == nullptr || !widget->isVisible()) return false;
  const QPoint p = widget->mapFromGlobal(screen);
  return p.x() > 0 && p.x() < widget->width() && p.y() > 0 && p.y() < widget->height();
}

}  // namespace

void TForm1::HideBubbles() {
  for (TBubbleWindow* bubble : Bubbles())
    if (bubble->isVisible()) bubble->hide();
}

void TForm1::ArmBubbles(bool profile, int x, int y) {
  // A move reported for the stored pixel is no move: it must neither hide a bubble that is showing
  // nor start the wait again.
  if (x == MouseX && y == MouseY) return;
  // Stopped before every decision below. A start then counts the whole interval from this move,
  // and a move that may not lead to a bubble leaves no earlier wait running.
  TBublina->stop();
  // Over the profile only the bubbles of places and ways are hidden; over the map all four are.
  if (profile) {
    if (FBublinaUzlu != nullptr) FBublinaUzlu->hide();
    if (FBublinaHrany != nullptr) FBublinaHrany->hide();
  } else {
    HideBubbles();
  }
  // TBublinaTimer has no argument to tell it where the mouse was, so the surface is left here for
  // it: 1 for the profile, 0 for the map.
  HoverSurface = profile ? 1 : 0;
  const bool wanted = profile ? FNast->ProfilBublina : FNast->MapaBublina;
  if (!ContextMenuOpen && wanted) TBublina->start();
  // The profile's pixel is kept only for a bubble to come; its drag keeps its own.
  if (!profile || (!ContextMenuOpen && wanted)) {
    MouseX = x;
    MouseY = y;
  }
}

// The frame geometry is in screen coordinates, like the cursor, and takes in the title bar and
// borders. The edges are excluded: with left 100 and width 50, x from 101 to 149 is over the form.
bool TForm1::IsCursorOverForm(const QWidget* form) const {
  if (form == nullptr || !form->isVisible()) return false;
  const QPoint c = QCursor::pos();
  const QRect r = form->frameGeometry();
  return r.left() < c.x() && c.x() < r.left() + r.width() && r.top() < c.y() && c.y() < r.top() + r.height();
}

bool TForm1::IsCursorOverMap() const { return StrictlyInside(PBMapa, QCursor::pos()); }

// The profile is the page of tab 0, so the cursor counts as over it only while that tab is
// current.
bool TForm1::IsCursorOverProfile() const {
  return TSTrasa->currentIndex() == 0 && StrictlyInside(IProfil, QCursor::pos());
}

void TForm1::TBublinaTimer() {
  // One rest of the mouse gives one attempt, shown or not; the next move arms the timer again.
  TBublina->stop();
  // The conditions are read now and not when the timer was armed, because a menu, another window
  // or another program may have come to the front during the wait.
  THoverGate gate;
  gate.MainWindowActive = isActiveWindow() && QApplication::applicationState() == Qt::ApplicationActive;
  gate.ContextMenuOpen = ContextMenuOpen;
  gate.BubbleVisible = AnyBubbleVisible();
  gate.OverMapOrProfile = IsCursorOverMap() || IsCursorOverProfile();
  // The GPS and geocaching windows join the ruler once they exist.
  gate.OverToolWindow = IsCursorOverForm(FPravitko);
  if (!HoverMayShow(gate) || HoverSurface == 2) return;

  THoverContext context;
  context.Route = Route.get();
  context.EditMenuEnabled = IsEnabled(MUpravy);
  const TListView& via = LVPruchoziMista->List();
  // The selected via place is the reference, or the last row when none is selected: with 3 rows,
  // item 2. The count check keeps an empty list from being asked for item -1.
  if (via.Count() > 0) context.ReferencePlace = PlaceOfRow(via.Selected() != nullptr ? *via.Selected() : *via.Item(via.Count() - 1));
  THoverChoice c;
  // The pixel stored by ArmBubbles decides, not the cursor's present position. The profile needs
  // only x.
  if (HoverSurface == 0 && MapView != nullptr) c = DecideMapHover(*MapView, context, MouseX, MouseY);
  else if (HoverSurface == 1 && Profile != nullptr) c = DecideProfileHover(*Profile, context, MouseX);
  if (c.Bubble == THoverBubble::None) return;

  // One pixel right and down keeps the pointer's own pixel outside the bubble: a cursor at (200,
  // 150) puts the corner at (201, 151).
  const QPoint at = QCursor::pos() + QPoint(1, 1);
  const int ppi = ScreenPixelsPerInch(this);
  const int notation = FNast->ProstrediZapisPolohy;
  switch (c.Bubble) {
    case THoverBubble::Place:
    case THoverBubble::Waypoint:
    case THoverBubble::Track:
      FBublinaUzlu->move(at);
      // Places, waypoints and tracks share this window. The track is handed over only when the
      // choice is a track, otherwise null.
      FBublinaUzlu->ShowBubble(WorkingMap.get(), c.Place, c.Waypoint, c.Bubble == THoverBubble::Track ? c.Track : nullptr,
                               c.Distances, Names, ILItinerar, ppi, notation);
      break;
    case THoverBubble::Way:
      FBublinaHrany->move(at);
      FBublinaHrany->ShowBubble(c.Way, c.Toward, c.Distances, Names, ILItinerar, ppi);
      break;
    case THoverBubble::Object:
      FBublinaEntity->move(at);
      FBublinaEntity->ShowBubble(*c.Object, MRezimUprav != nullptr && MRezimUprav->isChecked(), Names, ppi);
      break;
    case THoverBubble::Region:
      FBublinaOblasti->move(at);
      FBublinaOblasti->ShowBubble(*c.Region, FNast->ProstrediSlozkaMap, ppi);
      break;
    case THoverBubble::None: break;
  }
}

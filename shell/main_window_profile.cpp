// The route's profile in the main window: the two scroll bars that move the profile image
// and its height scale, the mouse on the profile (dragging, single and double click, the
// pop-up menu) and zooming the profile's horizontal scale.

#include <QScrollBar>
#include <QTimer>

#include "shell/bitmap_view.h"
#include "shell/main_window.h"
#include "preferences/ui/settings_dialog.h"
#include "routing/route_profile_setup.h"

namespace {

// Columns around the mouse in which a click finds a place.
constexpr int ProfileClickRadius = 10;

}  // namespace

// Shows a scroll bar only for a direction whose scale is not fitted automatically, then sets its
// range and moves the images. PlaceProfileImages has to run first, because the ranges use the bar
// sizes it sets.
void TForm1::LayoutProfileScrollBars() {
  const int s = Panel3->width();
  const TNastaveni& p = *FNast;
  SBProfilHorizWidget->setVisible(!p.ProfilAutoX);
  SBProfilVertWidget->setVisible(!p.ProfilAutoY);
  PlaceProfileImages();
  if (!p.ProfilAutoX) {
    // How far the image sticks out past the visible part. An image of 1000 in a panel of 600, with
    // a height scale of 50 and a bar of 16, gives 466; at that position the image starts at 50 -
    // 466 = -416 and its right edge is at 584, just beside the bar.
    const int v = IProfil->width() - PProfil->width() + s + (p.ProfilAutoY ? 0 : SBProfilVertWidget->width());
    if (v > 0) SBProfilHoriz.SetMax(v);
    SBProfilHoriz.SetEnabled(v > 0);
  }
  if (!p.ProfilAutoY) {
    // The same for the height: an image of 500 in a panel of 300 with a bar of 16 gives 216. When
    // nothing sticks out the bar is disabled.
    const int v = IProfil->height() + (p.ProfilAutoX ? 0 : SBProfilHorizWidget->height()) - PProfil->height();
    if (v > 0) SBProfilVert.SetMax(v);
    SBProfilVert.SetEnabled(v > 0);
  }
  SBProfilHorizChange();
  SBProfilVertChange();
}

void TForm1::PlaceProfileImages() {
  // The scroll bars along the panel's bottom and right edge, over the images.
  const int barHeight = SBProfilHorizWidget->sizeHint().height();
  const int barWidth = SBProfilVertWidget->sizeHint().width();
  // isHidden tells what was asked for, even before the window is shown; isVisible would still be
  // false then and the bar would get no room.
  const int right = PProfil->width() - (SBProfilVertWidget->isHidden() ? 0 : barWidth);
  const int bottom = PProfil->height() - (SBProfilHorizWidget->isHidden() ? 0 : barHeight);
  SBProfilHorizWidget->setGeometry(0, bottom, right, barHeight);
  SBProfilVertWidget->setGeometry(right, 0, barWidth, bottom);
  Panel3->setGeometry(0, 0, Panel3->width(), bottom);
  // The height scale must lie above the image, which slides under it when scrolled, and the bars
  // above both.
  Panel3->raise();
  SBProfilHorizWidget->raise();
  SBProfilVertWidget->raise();
}

// Position 0 puts the image's left edge at the right edge of the height scale; a larger position
// moves it left. A hidden bar counts as 0, so an old position has no effect.
void TForm1::SBProfilHorizChange() {
  const int position = SBProfilHorizWidget->isHidden() ? 0 : SBProfilHoriz.Position();
  IProfil->move(Panel3->width() - position, IProfil->y());
  PlaceProfileMarker();
}

void TForm1::ScrollProfileToEnd(bool end) {
  if (!SBProfilHorizWidget->isVisible() || !SBProfilHoriz.Enabled()) return;
  SBProfilHoriz.SetPosition(end ? SBProfilHoriz.Max() : SBProfilHoriz.Min());
  // Called directly, so the image moves whether or not setting the position does it by itself.
  SBProfilHorizChange();
}

// The height scale moves together with the image, or its figures would no longer match the curve.
void TForm1::SBProfilVertChange() {
  const int position = SBProfilVertWidget->isHidden() ? 0 : SBProfilVert.Position();
  IProfil->move(IProfil->x(), -position);
  IMeritkoY->move(0, -position);
  PlaceProfileMarker();
}

void TForm1::IProfilMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  HideBubbles();
  if (Profile == nullptr) return;
  // Ctrl or the middle button opens the way under the mouse, else the place.
  if ((button == Qt::LeftButton && (shift & Qt::ControlModifier)) || button == Qt::MiddleButton) {
    TUzel* place = nullptr;
    THrana* way = nullptr;
    Profile->FindAtPixel(x, ProfileClickRadius, true, place, way);
    if (way != nullptr)
      OpenWay(way);
    else if (place != nullptr)
      OpenPlace(place);
  } else if (button == Qt::LeftButton) {
    MouseDownX = MouseX = x;
    MouseDownY = MouseY = y;
    const bool horizontal = SBProfilHorizWidget->isVisible() && SBProfilHoriz.Enabled();
    const bool vertical = SBProfilVertWidget->isVisible() && SBProfilVert.Enabled();
    // Dragging begins only when at least one direction can scroll; otherwise mouse moves go on
    // arming the bubbles.
    ProfileDragging = horizontal || vertical;
  } else if (button == Qt::RightButton) {
    ShowProfilePopUp(x, y);
  }
}

void TForm1::IProfilMouseMove(int x, int y) {
  HoverSurface = 1;
  if (!ProfileDragging) {
    ArmBubbles(true, x, y);
    return;
  }
  // The point grabbed at the press stays under the mouse.
  const int s = Panel3->width();
  if (SBProfilHorizWidget->isVisible() && SBProfilHoriz.Enabled()) {
    // x is measured on the image, which moves itself. At position 100, pressed at 300 and moved to
    // 280, the new position is 120; the image goes 20 to the left and the mouse is over 300 again.
    SBProfilHoriz.SetPosition(MouseDownX + s - IProfil->x() - x);
    MouseX = x;
    SBProfilHorizChange();
  }
  if (SBProfilVertWidget->isVisible() && SBProfilVert.Enabled()) {
    SBProfilVert.SetPosition(MouseDownY - IProfil->y() - y);
    MouseY = y;
    SBProfilVertChange();
  }
}

// A plain left click is a release exactly where the button was pressed; after a drag the positions
// differ. The action waits for the timer, so that a double click can still take its place.
void TForm1::IProfilMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  if (button == Qt::LeftButton && !(shift & Qt::ControlModifier) && x == MouseDownX && y == MouseDownY)
    TProfilClick->start();
  ProfileDragging = false;
}

void TForm1::IProfilDblClick() {
  // Qt sends one more release after a double click. It starts the timer stopped here again, and
  // TProfilClickTimer then finds this flag.
  ProfileDoubleClicked = true;
  TProfilClick->stop();
}

// Runs once per click, as it stops its own timer first. After a double click it fits both scales
// to the window again; after a single click it scrolls the map to the way found under the mouse,
// or else to the place, and highlights it.
void TForm1::TProfilClickTimer() {
  TProfilClick->stop();
  if (ProfileDoubleClicked) {
    FNast->ProfilAutoX = true;
    FNast->ProfilAutoY = true;
    if (Route != nullptr) RebuildProfile();
    ProfileDoubleClicked = false;
    return;
  }
  if (Profile == nullptr || MapView == nullptr) return;
  TUzel* place = nullptr;
  THrana* way = nullptr;
  Profile->FindAtPixel(MouseDownX, ProfileClickRadius, true, place, way);
  if (way != nullptr) {
    MapView->ScrollToWay(way);
    HighlightOnMap(way);
  } else if (place != nullptr) {
    MapView->ScrollToPlace(place);
    HighlightOnMap(place);
  }
}

void TForm1::BPriblizitProfilClick() { ZoomProfileIn(); }

void TForm1::BOddalitProfilClick() { ZoomProfileOut(); }

void TForm1::ZoomProfileIn() {
  // The limit is tested on the stored scale, also while the width is fitted.
  if (FNast->ProfilPomerX / ProfileZoomStep < FinestKmPerPixel) return;
  if (FNast->ProfilAutoX) {
    FNast->ProfilAutoX = false;
    // Zooming starts from the scale now on the screen, not from the stored one, so leaving the
    // fitted width causes no jump.
    if (Profile != nullptr) FNast->ProfilPomerX = Profile->KmPerPixel;
  }
  FNast->ProfilPomerX /= ProfileZoomStep;
  if (Route != nullptr) RebuildProfile();
}

// The counterpart of ZoomProfileIn: more kilometres per pixel means a coarser profile. Without a
// route the new scale is only stored in the settings.
void TForm1::ZoomProfileOut() {
  if (FNast->ProfilPomerX * ProfileZoomStep > CoarsestKmPerPixel) return;
  if (FNast->ProfilAutoX) {
    FNast->ProfilAutoX = false;
    if (Profile != nullptr) FNast->ProfilPomerX = Profile->KmPerPixel;
  }
  FNast->ProfilPomerX *= ProfileZoomStep;
  if (Route != nullptr) RebuildProfile();
}

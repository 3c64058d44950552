// The route's profile in the main window: its scroll bars and dragging, the single and double
// click, the zoom with its limits, the wheel over it and its pop-up menu.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"
#include "shell/bitmap_view.h"
#include "tests/shell/planning_fixture.h"

namespace {

// Drives the profile of a planned route with simulated mouse and wheel events and compares the
// image's position, the scroll bars and the stored scales. Planned() sets the preferences first
// and only then plans the route, since the profile is drawn with whatever scale they hold at that
// moment. Where a handler would run from a timer or a scroll bar, the tests call it directly, so
// they need not wait.
class ProfileWindow : public PlanningTest {
 protected:
  // A route across the map, its profile at a fixed scale that needs scrolling.
  TForm1& Planned(bool fitWidth = false, bool fitHeight = true) {
    preferences.ProfilAutoX = fitWidth;
    preferences.ProfilAutoY = fitHeight;
    // The scale is in kilometres per pixel, so 0.005 gives 200 pixels to a kilometre. It counts
    // only while fitting to the width is off.
    preferences.ProfilPomerX = 0.005;
    TForm1& form = Shown();
    const std::vector<TUzel*> places = DrawnPlaces(6);
    for (TUzel* place : {places.front(), places.back()}) DoubleClick(form.PBMapa, PixelOf(place));
    EXPECT_NE(form.Profile, nullptr);
    return form;
  }
  // A pixel of the profile image at a column of the curve.
  QPoint Column(int column) {
    // Columns are counted from the origin of the curve, not from the edge of the image. Half the
    // curve's height keeps the point well inside it.
    const TProfil& profile = *Shown().Profile;
    return {profile.OriginX + column, profile.OriginY + profile.PixelHeight() / 2};
  }
};

TEST_F(ProfileWindow, TheScrollBarsMoveTheImageAndDraggingKeepsTheGrabbedPointUnderTheMouse) {
  TForm1& form = Planned();
  EXPECT_TRUE(form.SBProfilHorizWidget->isVisible());
  EXPECT_FALSE(form.SBProfilVertWidget->isVisible());
  ASSERT_TRUE(form.SBProfilHoriz.Enabled());
  EXPECT_EQ(form.SBProfilHoriz.Position(), form.SBProfilHoriz.Max()) << "a new plan shows the route's end";
  const int s = form.Panel3->width();
  // The position is set and the change handler called by hand. The image then lies at the width of
  // Panel3 less the position, here s - 100.
  form.SBProfilHoriz.SetPosition(100);
  form.SBProfilHorizChange();
  EXPECT_EQ(form.IProfil->x(), s - 100);

  const QPoint grabbed(400, 40);
  const QPoint onPanel = form.IProfil->mapTo(form.PProfil, grabbed);
  Press(form.IProfil, grabbed);
  EXPECT_TRUE(form.ProfileDragging);
  // The mouse goes 50 pixels to the left, so the image has to follow it: the position grows from
  // 100 to 150 and the grabbed point ends 50 pixels further left on the panel.
  Move(form.IProfil, grabbed - QPoint(50, 0), Qt::LeftButton);
  Release(form.IProfil, grabbed - QPoint(50, 0));
  EXPECT_FALSE(form.ProfileDragging);
  EXPECT_EQ(form.SBProfilHoriz.Position(), 150);
  EXPECT_EQ(form.IProfil->mapTo(form.PProfil, grabbed), onPanel - QPoint(50, 0));
  EXPECT_FALSE(form.TProfilClick->isActive()) << "a drag is no click";
}

TEST_F(ProfileWindow, WithTheWidthFittedOnlyTheHeightScrolls) {
  // Set before Planned(), which leaves this value alone, so that the first drawing already uses
  // it.
  preferences.ProfilPomerY = 0.5;
  TForm1& form = Planned(true, false);
  EXPECT_FALSE(form.SBProfilHorizWidget->isVisible());
  EXPECT_TRUE(form.SBProfilVertWidget->isVisible());
  ASSERT_TRUE(form.SBProfilVert.Enabled());
  const int left = form.IProfil->x();
  const int top = form.IProfil->y();
  Press(form.IProfil, {300, 200});
  // The mouse moves 50 pixels left and 30 up, but only the vertical part counts: x stays and y
  // falls by 30.
  Move(form.IProfil, {250, 170}, Qt::LeftButton);
  Release(form.IProfil, {250, 170});
  EXPECT_EQ(form.IProfil->x(), left);
  EXPECT_EQ(form.IProfil->y(), top - 30);
  EXPECT_EQ(form.IMeritkoY->y(), form.IProfil->y()) << "the height scale goes along";
}

TEST_F(ProfileWindow, ADoubleClickFitsBothWaysAndNoSingleClickRuns) {
  TForm1& form = Planned();
  DoubleClick(form.IProfil, Column(50));
  EXPECT_TRUE(form.ProfileDoubleClicked);
  EXPECT_TRUE(form.TProfilClick->isActive());
  // The timer that stands for a single click is started by a double click too. The flag
  // ProfileDoubleClicked tells its handler which of the two it was, and the handler clears it.
  form.TProfilClickTimer();
  EXPECT_TRUE(preferences.ProfilAutoX);
  EXPECT_TRUE(preferences.ProfilAutoY);
  EXPECT_FALSE(form.ProfileDoubleClicked);
  EXPECT_FALSE(form.SBProfilHorizWidget->isVisible());
  EXPECT_LE(form.IProfil->width(), form.PProfil->width());
}

TEST_F(ProfileWindow, ASingleClickShowsWhatLiesThereOnTheMap) {
  TForm1& form = Planned();
  form.MapView->SetScale(20000);
  form.RedrawMap(true);
  TUzel* place = nullptr;
  THrana* way = nullptr;
  // Asks the profile what lies at column 30, the column clicked below, so the test knows which
  // place or way to expect. One of the two pointers must come back set.
  form.Profile->FindAtPixel(30, 10, true, place, way);
  ASSERT_TRUE(place != nullptr || way != nullptr);
  Press(form.IProfil, Column(30));
  Release(form.IProfil, Column(30));
  EXPECT_TRUE(form.TProfilClick->isActive());
  form.TProfilClickTimer();
  EXPECT_FALSE(form.TProfilClick->isActive());
  // For a way either of its ends may be in the picture, and one is enough. For a place both
  // pointers are the same, so the check is simply about that place.
  const TUzel* shown = way != nullptr ? way->Place1 : place;
  const TUzel* other = way != nullptr ? way->Place2 : place;
  const QRect picture(QPoint(0, 0), form.PBMapa->size());
  EXPECT_TRUE(picture.contains(PixelOf(shown)) || picture.contains(PixelOf(other)));
}

TEST_F(ProfileWindow, ZoomingHonoursTheStoredScalesLimits) {
  TForm1& form = Planned(true);
  // The scale that fits the whole width. Zooming from the fitted view starts from this value and
  // not from the stored one.
  const double fitted = form.Profile->KmPerPixel;
  struct TCase {
    double Stored;
    bool In;
    // The first two rows zoom in and the last two out. With 0.0125 and 0.8 stored the command does
    // nothing; with 0.02 and 0.5 it acts, switches the fitting off and stores fitted / 1.3 or
    // fitted * 1.3, not 0.02 / 1.3.
    bool Acts;
  } const cases[] = {{0.0125, true, false}, {0.02, true, true}, {0.8, false, false}, {0.5, false, true}};
  for (const TCase& c : cases) {
    preferences.ProfilAutoX = true;
    preferences.ProfilPomerX = c.Stored;
    c.In ? form.BPriblizitProfilClick() : form.BOddalitProfilClick();
    EXPECT_EQ(preferences.ProfilAutoX, !c.Acts) << c.Stored;
    const double expected = !c.Acts ? c.Stored : c.In ? fitted / 1.3 : fitted * 1.3;
    EXPECT_NEAR(preferences.ProfilPomerX, expected, 1e-12) << c.Stored;
    if (c.Acts) {
      EXPECT_NEAR(form.Profile->KmPerPixel, expected, 1e-12);
    }
    // Fits the profile again, so the next round also starts from the fitted scale.
    form.BZoomProfiluClick();
  }
}

TEST_F(ProfileWindow, TheWheelOverTheProfileZoomsItKeepingTheDistanceUnderThePointer) {
  TForm1& form = Planned();
  ASSERT_TRUE(form.SBProfilHoriz.Enabled());
  form.SBProfilHoriz.SetPosition(200);
  form.SBProfilHorizChange();
  const QPoint at(300, 50);
  // The pointer's distance from the left edge of the visible profile, which starts to the right of
  // Panel3. It stays the same during the zoom while the image moves beneath it.
  const int b = form.IProfil->mapTo(form.PProfil, at).x() - form.Panel3->width();
  const double k = form.Profile->KmPerPixel;
  // With a scale of 0.005, a position of 200 and b = 100 the pointer is at 1.5 km. After zooming
  // out to 0.0065 the same distance is about 231 pixels along, so the position has to become about
  // 131.
  const double km = k * (form.SBProfilHoriz.Position() + b);
  // An angle of -120 is one notch of the wheel towards the user, which zooms out by the factor
  // 1.3.
  QWheelEvent wheel(QPointF(at), QPointF(form.IProfil->mapToGlobal(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(form.IProfil, &wheel);
  EXPECT_EQ(form.HoverSurface, 1);
  const double k2 = form.Profile->KmPerPixel;
  EXPECT_NEAR(k2, k * 1.3, 1e-12);
  ASSERT_TRUE(form.SBProfilHoriz.Enabled());
  // The scroll position is a whole number, so the distance may be off by up to one pixel, which is
  // k2 kilometres.
  EXPECT_NEAR(k2 * (form.SBProfilHoriz.Position() + b), km, k2) << "the distance under the pointer stays";
}

TEST_F(ProfileWindow, TheRightClickMenuOffersThePlacesNearTheMouseToAvoid) {
  TForm1& form = Planned();
  const QPoint at = Column(5);
  Press(form.IProfil, at, Qt::RightButton);
  EXPECT_TRUE(form.PopUpMapa->isVisible());
  ASSERT_GT(form.PlacesUnderCursor->Count(), 0) << "the route's start is near";
  // Without a place near the mouse the submenu would have no first item to trigger further down.
  EXPECT_EQ(form.MZakazatUzel->actions().size(), form.PlacesUnderCursor->Count());
  EXPECT_FALSE(form.MPridejDoTrasy->menuAction()->isVisible());
  EXPECT_FALSE(form.MMnozstviCest->menuAction()->isVisible());
  EXPECT_LE(form.WaysUnderCursor->Count(), 5);
  form.PopUpMapa->hide();
  // The menu is already hidden, but its items remain and can be triggered. Choosing one puts a
  // single place among the avoided ones.
  form.MZakazatUzel->actions().first()->trigger();
  EXPECT_EQ(AvoidedPlaces().size(), 1u);
}

}  // namespace

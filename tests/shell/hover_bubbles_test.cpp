// The hover timer of the main window: armed by the mouse on the map, cancelled by a list
// view, shown once per rest, hidden by the next move and by a right press. The timer's
// handler is called directly; no test waits on the event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QTimer>

#include "mapview/ui/place_bubble_window.h"
#include "mapview/ui/ruler_window.h"
#include "mapview/ui/way_bubble_window.h"
#include "shell/main_window.h"
#include "tests/shell/planning_fixture.h"

namespace {

class HoverBubbles : public PlanningTest {
 protected:
  // The window active and the cursor resting on the place's pixel of the map.
  QPoint RestOn(const TUzel* place) {
    TForm1& form = Shown();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    const QPoint at = PixelOf(place);
    QCursor::setPos(form.PBMapa->mapToGlobal(at));
    form.Image3MouseMove(at.x(), at.y());
    return at;
  }
};

TEST_F(HoverBubbles, ARestOnAPlaceShowsItsBubbleOnceAndTheNextMoveHidesIt) {
  TForm1& form = Shown();
  const std::vector<TUzel*> places = DrawnPlaces(1, true);
  ASSERT_EQ(places.size(), 1u);
  const QPoint at = RestOn(places[0]);
  if (!form.isActiveWindow()) GTEST_SKIP() << "this platform gives no active window";
  EXPECT_TRUE(form.TBublina->isActive());
  EXPECT_EQ(form.TBublina->interval(), 500);
  form.TBublinaTimer();
  EXPECT_FALSE(form.TBublina->isActive()) << "one decision per rest";
  ASSERT_TRUE(FBublinaUzlu->isVisible());
  EXPECT_EQ(FBublinaUzlu->LNazev->text().isEmpty(), false);

  form.Image3MouseMove(at.x() + 1, at.y());
  EXPECT_FALSE(FBublinaUzlu->isVisible());
  EXPECT_TRUE(form.TBublina->isActive());
  form.TBublinaTimer();
  ASSERT_TRUE(FBublinaUzlu->isVisible());
  form.TBublinaTimer();  // a bubble shown: no second decision
  Press(form.PBMapa, at, Qt::RightButton);
  EXPECT_FALSE(FBublinaUzlu->isVisible()) << "the right press hides it before the pop-up";
}

TEST_F(HoverBubbles, MovingOntoAListViewCancelsThePendingBubble) {
  TForm1& form = Shown();
  const std::vector<TUzel*> places = DrawnPlaces(1, true);
  ASSERT_EQ(places.size(), 1u);
  RestOn(places[0]);
  form.LVStatistikaMouseMove();
  form.TBublinaTimer();
  EXPECT_FALSE(FBublinaUzlu->isVisible());
  EXPECT_FALSE(FBublinaHrany->isVisible());
}

TEST_F(HoverBubbles, ThePreferenceOffArmsNothing) {
  TForm1& form = Shown();
  const std::vector<TUzel*> places = DrawnPlaces(1, true);
  ASSERT_EQ(places.size(), 1u);
  preferences.MapaBublina = false;
  RestOn(places[0]);
  EXPECT_FALSE(form.TBublina->isActive());
}

TEST_F(HoverBubbles, NoBubbleWhileTheCursorIsOverTheRulerWindow) {
  TForm1& form = Shown();
  const std::vector<TUzel*> places = DrawnPlaces(1, true);
  ASSERT_EQ(places.size(), 1u);
  const QPoint at = RestOn(places[0]);
  if (!form.isActiveWindow()) GTEST_SKIP() << "this platform gives no active window";
  form.MPravitkoClick();
  // The ruler window laid over the resting cursor.
  const QPoint cursor = form.PBMapa->mapToGlobal(at);
  FPravitko->move(cursor - QPoint(20, 20));
  form.activateWindow();
  QApplication::setActiveWindow(&form);
  form.TBublinaTimer();
  EXPECT_FALSE(FBublinaUzlu->isVisible());
  FPravitko->move(cursor + QPoint(200, 200));
  form.TBublina->start();
  form.TBublinaTimer();
  EXPECT_TRUE(FBublinaUzlu->isVisible()) << "away from the window the bubble shows";
}

}  // namespace

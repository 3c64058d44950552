/*
 * Builds the main window over the sample region and gives tests the means to act on it as a user
 * would. Shown opens the region once and most helpers go through it, so a test need not prepare
 * the window first. DrawnPlaces picks places that can be clicked without ambiguity, PixelOf says
 * where they are, and the mouse helpers send Qt events there. The remaining helpers read the stops
 * and the route back, add a parallel way, plan a route, or tell whether the map was drawn again.
 */
#include "tests/shell/planning_fixture.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <cmath>
#include <cstdlib>

#include "editing/ui/way_dialog.h"
#include "mapview/ui/legend_window.h"
#include "mapview/ui/object_bubble_window.h"
#include "mapview/ui/place_bubble_window.h"
#include "mapview/ui/region_bubble_window.h"
#include "mapview/ui/ruler_window.h"
#include "mapview/ui/way_bubble_window.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/ui/qt_list_view.h"
#include "routing/list_entries.h"
#include "shell/bitmap_view.h"
#include "routing/place_rows.h"
#include "routing/route_way_rules.h"
#include "routing/ui/direct_way_dialog.h"
#include "tools/region_generator.h"

namespace {

// In pixels, along each axis separately: places 19 apart both ways are in each other's reach,
// while 20 apart along one axis is enough to separate them.
constexpr int DoubleClickReach = 20;

void Send(QWidget* surface, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers modifiers) {
  // sendEvent delivers before it returns, so the event can live on the stack and the caller sees
  // its effects at once.
  QMouseEvent event(type, QPointF(at), QPointF(surface->mapToGlobal(at)), button, buttons, modifiers);
  QApplication::sendEvent(surface, &event);
}

std::vector<TUzel*> PlacesOf(const TListView& list) {
  std::vector<TUzel*> places;
  for (int i = 0; i < list.Count(); ++i) places.push_back(PlaceOfRow(list, i));
  return places;
}

bool Neighbours(const TUzel* a, const TUzel* b) {
  // Ways are numbered from 1. Either end may be the other place, since a way can be stored in both
  // directions.
  for (int i = 1; i <= a->WayCount(); ++i) {
    const THrana* way = a->Way(i);
    if (way->Place1 == b || way->Place2 == b) return true;
  }
  return false;
}

// A stop the route search may leave from: a way of it is allowed.
bool Routable(const TUzel& place, const TNastaveni& settings) {
  // Built from the current preferences, so changing them in a test changes which places count as
  // routable.
  const TRouteWayFilter filter{settings.TrasaTyp, settings.TrasaZnaceni, settings.TrasaPouzeZnaceneCesty,
                               settings.TrasaZakaz};
  for (int i = 1; i <= place.WayCount(); ++i) {
    if (filter.Allows(*place.Way(i), nullptr)) return true;
  }
  return false;
}

}  // namespace

void PlanningTest::SetUp() {
  ShellTest::SetUp();
  // The whole network, not just its ski trails, so that any two places are joined.
  preferences.TrasaPouzeZnaceneCesty = false;
  FVysvetlivky = new TFVysvetlivky;
  FBublinaUzlu = new TFBublinaUzlu;
  FViceCest = new TFViceCest;
  FBublinaOblasti = new TFBublinaOblasti;
  FPravitko = new TFPravitko;
  FBublinaHrany = new TFBublinaHrany;
  FBublinaEntity = new TFBublinaEntity;
  FCesta = new TFCesta;
}

// The base teardown comes first, while the dialogs still exist. They are then deleted in the
// reverse order of their making, and each global is cleared so that no later code meets a dangling
// pointer.
void PlanningTest::TearDown() {
  ShellTest::TearDown();
  delete FCesta;
  FCesta = nullptr;
  delete FBublinaEntity;
  FBublinaEntity = nullptr;
  delete FBublinaHrany;
  FBublinaHrany = nullptr;
  delete FPravitko;
  FPravitko = nullptr;
  delete FBublinaOblasti;
  FBublinaOblasti = nullptr;
  delete FViceCest;
  FViceCest = nullptr;
  delete FBublinaUzlu;
  FBublinaUzlu = nullptr;
  delete FVysvetlivky;
  FVysvetlivky = nullptr;
}

TForm1& PlanningTest::Shown() {
  // An existing window is returned as it stands, neither resized nor given the region, so the
  // preparation below happens only when this call makes the window.
  if (window != nullptr) return *window;
  InstallSampleRegion();
  TForm1& form = Window();
  form.resize(1280, 800);
  form.show();
  QApplication::processEvents();
  // The answer must be ready before the timer handler runs, because that is what asks for the maps
  // to open.
  AnswerOpenMaps({SampleRegionNumber});
  form.TUvodTimer();
  QApplication::processEvents();
  EXPECT_NE(form.WorkingMap, nullptr);
  return form;
}

QPoint PlanningTest::PixelOf(const TUzel* place) {
  int x = 0;
  int y = 0;
  Shown().MapView->GeoToPixel(place->Longitude, place->Latitude, x, y);
  return {x, y};
}

std::vector<TUzel*> PlanningTest::DrawnPlaces(int count, bool withPictogram) {
  TForm1& form = Shown();
  std::vector<TUzel*> candidates;
  for (const TUzelMapy& drawn : form.MapView->ScreenPlaces) {
    TUzel* place = drawn.place;
    if (place->Name.empty() || !Routable(*place, preferences)) continue;
    if (withPictogram && place->Importance > form.MapView->MaxImportance) continue;
    // A margin of 50 pixels keeps the places away from the edges of the map surface.
    if (drawn.x < 50 || drawn.y < 50 || drawn.x > form.PBMapa->width() - 50 || drawn.y > form.PBMapa->height() - 50)
      continue;
    // The only place the double click can take there.
    bool alone = true;
    // Compared with every place on the screen, also the unnamed and unroutable ones, since a click
    // could take those too.
    for (const TUzelMapy& other : form.MapView->ScreenPlaces) {
      if (other.place != place && std::abs(other.x - drawn.x) < DoubleClickReach &&
          std::abs(other.y - drawn.y) < DoubleClickReach)
        alone = false;
    }
    if (alone) candidates.push_back(place);
  }
  std::sort(candidates.begin(), candidates.end(),
            [](const TUzel* a, const TUzel* b) { return a->Longitude < b->Longitude; });
  std::vector<TUzel*> chosen;
  // Divides the candidates, sorted from west to east, into count + 1 parts. With 40 candidates and
  // a count of 3 the step is 10, and the places come from index 10, 20 and 30 onwards. With fewer
  // candidates than parts the step is 0 and the search simply starts at the first.
  const size_t step = candidates.size() / static_cast<size_t>(count + 1);
  for (size_t i = step; i < candidates.size() && static_cast<int>(chosen.size()) < count; ++i) {
    TUzel* place = candidates[i];
    bool fits = chosen.empty() || i >= step * (chosen.size() + 1);
    // A neighbour of a place already chosen is passed over and the next candidate tried; the
    // thresholds for later places do not move.
    for (const TUzel* other : chosen) fits = fits && !Neighbours(place, other);
    if (fits) chosen.push_back(place);
  }
  // ASSERT cannot be used in a function that returns a value, so after this failure the caller
  // still gets a list shorter than it asked for.
  EXPECT_EQ(static_cast<int>(chosen.size()), count) << "the sample region shows too few places";
  return chosen;
}

void PlanningTest::Press(QWidget* surface, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  Send(surface, QEvent::MouseButtonPress, at, button, button, modifiers);
}

void PlanningTest::Move(QWidget* surface, QPoint at, Qt::MouseButtons buttons) {
  // No button causes a move, so a drag is told from plain hovering only by the buttons passed as
  // held.
  Send(surface, QEvent::MouseMove, at, Qt::NoButton, buttons, Qt::NoModifier);
}

void PlanningTest::Release(QWidget* surface, QPoint at, Qt::MouseButton button) {
  Send(surface, QEvent::MouseButtonRelease, at, button, Qt::NoButton, Qt::NoModifier);
}

void PlanningTest::DoubleClick(QWidget* surface, QPoint at) {
  Press(surface, at);
  Release(surface, at);
  // Qt sends the double click in place of the second press, so a second Press here would give a
  // sequence no user makes.
  Send(surface, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  Release(surface, at);
}

std::vector<TUzel*> PlanningTest::Stops() { return PlacesOf(Shown().LVPruchoziMista->List()); }

std::vector<TUzel*> PlanningTest::AvoidedPlaces() { return PlacesOf(Shown().LVZakazanaMista->List()); }

std::vector<TUzel*> PlanningTest::RoutePlaces() {
  TForm1& form = Shown();
  return form.Route != nullptr ? EntriesOf(*form.Route->Places) : std::vector<TUzel*>{};
}

THrana* PlanningTest::TwinWay(THrana* way) {
  TOblast& map = *Shown().WorkingMap;
  std::unique_ptr<THrana> twin = way->Clone();
  int32_t id = 0;
  // The new ID is one above the highest in use, so it cannot repeat one: with 41 as the highest
  // the twin gets 42. The loop moves the list's own cursor.
  for (THrana* other = map.Ways->First(); other != nullptr; other = map.Ways->Next()) id = std::max(id, other->ID);
  twin->ID = id + 1;
  // Half as long again, so that the two ways between the same places differ in length: 2 becomes
  // 3.
  twin->Length = way->Length * 1.5;
  twin->Place1 = way->Place1;
  twin->Place2 = way->Place2;
  // The twin has to be entered at both places as well as in the map's list, since Neighbours and
  // the other walks over a place's ways see only what the place itself holds.
  way->Place1->AddWay(twin.get());
  way->Place2->AddWay(twin.get());
  map.Ways->Add(twin.get());
  return twin.release();
}

void PlanningTest::SpoilPicture() {
  QImage spoiled = BitmapImage(Window().IMapa->Bitmap());
  spoiled.fill(Qt::magenta);
  SetBitmapImage(Window().IMapa->Bitmap(), spoiled);
}

// Meaningful only after SpoilPicture. One pixel in the middle is enough, because the whole picture
// was painted magenta.
bool PlanningTest::Redrawn() {
  const QImage& picture = BitmapImage(Window().IMapa->Bitmap());
  return picture.pixel(picture.width() / 2, picture.height() / 2) != QColor(Qt::magenta).rgb();
}

void PlanningTest::PlanShortRoute(TForm1& form) {
  TUzel* from = nullptr;
  for (TUzel* place : *form.WorkingMap->Places) {
    if (place->WayCount() >= 2) {
      from = place;
      break;
    }
  }
  ASSERT_NE(from, nullptr);
  const THrana* first = from->Way(1);
  TUzel* middle = first->Place1 == from ? first->Place2 : first->Place1;
  // Takes a way other than the one just travelled, if there is one. When the middle place is a
  // dead end, its only way leads back to the start.
  const THrana* second = middle->Way(1) != first || middle->WayCount() < 2 ? middle->Way(1) : middle->Way(2);
  TUzel* to = second->Place1 == middle ? second->Place2 : second->Place1;
  form.LVPruchoziMista->List().Clear();
  form.InsertViaPlace(0, from);
  // A route back to its own start would be no route, so in that case it ends at the middle place.
  form.InsertViaPlace(1, to == from ? middle : to);
  form.SearchRoute(false, false);
  ASSERT_NE(form.Route, nullptr);
  // The planned route counts as unmodified, so a test begins without changes pending from the
  // planning.
  form.RouteModified = false;
}

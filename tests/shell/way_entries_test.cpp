// The main window's way entries in view mode: a click on a way of the map, and Ctrl or the
// middle button on the profile, show the way in the way editor, which changes nothing.

#include <QApplication>
#include <QPushButton>
#include <vector>

#include "editing/ui/way_dialog.h"
#include "mapview/map_view.h"
#include "model/way.h"
#include "regions/region.h"
#include "routing/profile.h"
#include "tests/shell/planning_fixture.h"

namespace {

class WayEntries : public PlanningTest {
 protected:
  // A pixel of the map on a way and away from every place, and that way.
  THrana* WayPixel(QPoint& at) {
    TForm1& form = Shown();
    for (THrana* way : *form.WorkingMap->Ways) {
      if (way == nullptr || way->Place1 == nullptr || way->Place2 == nullptr) continue;
      // The middles of the way's segments, end place to end place.
      std::vector<QPoint> pixels;
      const auto add = [&](double lon, double lat) {
        int x = 0, y = 0;
        form.MapView->GeoToPixel(lon, lat, x, y);
        pixels.emplace_back(x, y);
      };
      add(way->Place1->Longitude, way->Place1->Latitude);
      for (int32_t i = 0; i < way->Shape->Count(); ++i) add(way->Shape->Item(i)->x, way->Shape->Item(i)->y);
      add(way->Place2->Longitude, way->Place2->Latitude);
      for (size_t i = 1; i < pixels.size(); ++i) {
        at = (pixels[i - 1] + pixels[i]) / 2;
        if (at.x() < 20 || at.y() < 20 || at.x() > form.PBMapa->width() - 20 || at.y() > form.PBMapa->height() - 20)
          continue;
        if (form.MapView->WayAt(at.x(), at.y(), 10) == way &&
            form.MapView->PlaceAt(at.x(), at.y(), 10, true, true, false) == nullptr)
          return way;
      }
    }
    return nullptr;
  }

  // Answers the next dialog when it is the way editor, telling its mode and way.
  void ExpectView(THrana* way, bool& shown) {
    AnswerDialog([way, &shown](QDialog& dialog) {
      auto* editor = qobject_cast<TFCesta*>(&dialog);
      ASSERT_NE(editor, nullptr);
      EXPECT_EQ(editor->Mode, 2);
      EXPECT_EQ(editor->Way, way);
      shown = true;
      editor->BOK->click();
    });
  }
};

TEST_F(WayEntries, AClickOnAWayOfTheMapShowsItInTheWayEditor) {
  TForm1& form = Shown();
  QPoint at;
  THrana* way = WayPixel(at);
  ASSERT_NE(way, nullptr);
  const AnsiString record = way->ToText();
  const int journal = form.WorkingMap->Journal.Count();
  bool shown = false;
  ExpectView(way, shown);
  Press(form.PBMapa, at);
  Release(form.PBMapa, at);
  form.TMapaClickTimer();
  EXPECT_TRUE(shown);
  EXPECT_EQ(way->ToText(), record);
  EXPECT_EQ(form.WorkingMap->Journal.Count(), journal);
}

TEST_F(WayEntries, CtrlOrTheMiddleButtonOnTheProfileShowsTheWayThere) {
  TForm1& form = Shown();
  const std::vector<TUzel*> places = DrawnPlaces(2);
  DoubleClick(form.PBMapa, PixelOf(places[0]));
  DoubleClick(form.PBMapa, PixelOf(places[1]));
  ASSERT_NE(form.Profile, nullptr);
  ASSERT_NE(form.Route, nullptr);
  // A column inside a way of the route, away from its places (a way found comes with the
  // place it leads to).
  const int y = form.Profile->OriginY + 5;
  int x = form.Profile->OriginX;
  THrana* expected = nullptr;
  for (; x < form.Profile->OriginX + form.Profile->PixelWidth() && expected == nullptr; ++x) {
    TUzel* place = nullptr;
    form.Profile->FindAtPixel(x, 10, true, place, expected);
  }
  --x;
  ASSERT_NE(expected, nullptr);
  for (const auto& [button, modifiers] : {std::pair{Qt::LeftButton, Qt::ControlModifier},
                                          std::pair{Qt::MiddleButton, Qt::NoModifier}}) {
    bool shown = false;
    ExpectView(expected, shown);
    form.IProfilMouseDown(button, modifiers, x, y);
    EXPECT_TRUE(shown);
  }
  // A plain left press drags; it opens nothing.
  bool shown = false;
  form.IProfilMouseDown(Qt::LeftButton, Qt::NoModifier, x, y);
  form.IProfilMouseUp(Qt::LeftButton, Qt::NoModifier, x + 3, y);
  EXPECT_FALSE(shown);
}

}  // namespace

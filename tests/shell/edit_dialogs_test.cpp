// In edit mode the map's single click, the profile's Ctrl or middle click and the place lists
// open their element in its dialog to edit, and a confirmed edit is journalled and refreshed.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>
#include <string>

#include "editing/ui/object_dialog.h"
#include "editing/ui/place_dialog.h"
#include "editing/ui/way_dialog.h"
#include "mapview/map_view.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/ui/qt_list_view.h"
#include "routing/place_rows.h"
#include "shell/bitmap_view.h"
#include "tests/shell/editing_fixture.h"

namespace {

// Adds the two gestures the tests share. A test registers its answer first, because the dialog
// opens and closes within the gesture and the expectations are read straight after it.
class EditDialogs : public EditingTest {
 protected:
  // The single click on the map at a pixel, its timer run at once.
  void SingleClick(QPoint at) {
    ClickMap(at);
    Shown().TMapaClickTimer();
  }

  static void SelectOnly(TQtListView* list, int row) {
    // The list commands work from the selected row, so rows left selected by an earlier step must
    // go first.
    list->List().ClearSelection();
    list->List().Item(row)->SetSelected(true);
  }
};

// One way to open a place. The call has to return with the dialog already closed, since the loop
// checks the result at once.
struct TOpenCase {
  const char* what;
  std::function<void(TForm1& form, TUzel* place)> open;
};

TEST_F(EditDialogs, EveryWayToAPlaceOpensItToEditAndTheEditIsRefreshed) {
  const TOpenCase cases[] = {
      {"single click on the map", [this](TForm1&, TUzel* place) { SingleClick(PixelOf(place)); }},
      {"double click on a stop",
       [](TForm1& form, TUzel* place) {
         // The row goes in at index 0, so row 0 is certain to be this place whatever the list
         // already holds.
         InsertPlaceRow(form.LVPruchoziMista->List(), 0, *place, place->Name);
         SelectOnly(form.LVPruchoziMista, 0);
         form.LVPruchoziMistaDblClick();
       }},
      {"double click on an avoided place",
       [](TForm1& form, TUzel* place) {
         InsertPlaceRow(form.LVZakazanaMista->List(), 0, *place, place->Name);
         SelectOnly(form.LVZakazanaMista, 0);
         form.LVZakazanaMistaDblClick();
       }},
      {"information on a found place",
       [](TForm1& form, TUzel* place) {
         // A row inserted by name can land anywhere. Only in an emptied list is it sure to be row
         // 0.
         form.LVMista->List().Clear();
         InsertPlaceRowByName(form.LVMista->List(), *place);
         SelectOnly(form.LVMista, 0);
         form.BZobrazInfoClick();
       }},
  };
  TForm1& form = Editing();
  // A separate place for each case, so an edit made by one case cannot satisfy the checks of the
  // next.
  const std::vector<TUzel*> places = DrawnPlaces(static_cast<int>(std::size(cases)), true);
  int n = 0;
  for (const TOpenCase& c : cases) {
    SCOPED_TRACE(c.what);
    TUzel* place = places[static_cast<size_t>(n++)];
    // n has already been raised, so the four names end in 1 to 4.
    const AnsiString name = "Upraven\xE9 " + std::to_string(n);
    const int lines = form.WorkingMap->Journal.Count();
    // Stays -1 if no dialog opens, which fails the check for mode 1 below.
    int mode = -1;
    Answer<TFMisto>(true, [&](TFMisto& d) {
      mode = d.Mode;
      EXPECT_EQ(d.Place, place);
      // Latin-1 turns the byte E9 into a single character, and the name must come back from the
      // dialog as that same byte.
      d.ENazev->setText(QString::fromLatin1(name.c_str()));
    });
    // The case before left the map modified, so the flag is cleared to show that this edit sets
    // it.
    form.SetMapModified(false);
    c.open(form, place);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(place->Name, name);
    ASSERT_EQ(JournalFrom(lines).size(), 1u);
    EXPECT_TRUE(form.MapModified());
    const TListItem* found = form.LVMista->List().FindData(place);
    ASSERT_NE(found, nullptr) << "the places list shows the edited place";
    EXPECT_EQ(found->Caption, name);
    // The place stands in these lists only if a case put it there, so a missing row is passed over
    // and only a stale caption fails.
    for (TQtListView* list : {form.LVPruchoziMista, form.LVZakazanaMista}) {
      if (const TListItem* row = list->List().FindData(place)) {
        EXPECT_EQ(row->Caption, name);
      }
    }
  }

  // A cancelled dialog changes nothing.
  const int lines = form.WorkingMap->Journal.Count();
  // Text is typed before the cancel, so an edit that went through anyway would add a journal line.
  Answer<TFMisto>(false, [](TFMisto& d) { d.ENazev->setText("Zahozeno"); });
  form.SetMapModified(false);
  SingleClick(PixelOf(places[0]));
  EXPECT_EQ(form.WorkingMap->Journal.Count(), lines);
  EXPECT_FALSE(form.MapModified());
}

TEST_F(EditDialogs, AWayOpensToEditFromTheMapAndAnElementFromTheProfilesMiddleClick) {
  TForm1& form = Editing();
  const std::vector<TUzel*> stops = DrawnPlaces(2);
  // A way under the middle of one of its drawn segments, with no place near.
  THrana* way = nullptr;
  QPoint middle;
  // Looks for a point where a click can mean only one way. The middle is cut to whole pixels: x1 =
  // 100 and x2 = 201 give 150.
  for (const THranaMapy& drawn : form.MapView->ScreenWays) {
    const QPoint at(static_cast<int>((drawn.x1 + drawn.x2) / 2), static_cast<int>((drawn.y1 + drawn.y2) / 2));
    // Keeps 20 pixels from the borders, as a drawn segment may run off the picture.
    if (at.x() < 20 || at.y() < 20 || at.x() > form.PBMapa->width() - 20 || at.y() > form.PBMapa->height() - 20)
      continue;
    // A place this close could take the click and open the place dialog instead.
    if (form.MapView->PlaceAt(at.x(), at.y(), 12, true, true, false) != nullptr) continue;
    // Ways can cross or overlap at the middle, so the hit test has to name this same way.
    if (drawn.way == nullptr || form.MapView->WayAt(at.x(), at.y(), 10) != drawn.way) continue;
    way = drawn.way;
    middle = at;
    break;
  }
  ASSERT_NE(way, nullptr);
  int mode = -1;
  Answer<TFCesta>(true, [&](TFCesta& d) {
    mode = d.Mode;
    EXPECT_EQ(d.Way, way);
  });
  int lines = form.WorkingMap->Journal.Count();
  SingleClick(middle);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(JournalFrom(lines).size(), 1u);
  EXPECT_TRUE(form.MapModified());

  // Two double clicks set the stops and so give the route whose profile is clicked below.
  for (TUzel* stop : stops) DoubleClick(form.PBMapa, PixelOf(stop));
  ASSERT_NE(form.Profile, nullptr);
  // The element under the profile's middle, a way or a place, opens to edit.
  mode = -1;
  // Which element lies at the middle depends on the route, so both editors are accepted. Any other
  // dialog leaves mode at -1.
  AnswerDialog([&](QDialog& dialog) {
    if (auto* wayDialog = qobject_cast<TFCesta*>(&dialog)) {
      mode = wayDialog->Mode;
      wayDialog->BOK->click();
    } else if (auto* placeDialog = qobject_cast<TFMisto*>(&dialog)) {
      mode = placeDialog->Mode;
      placeDialog->BOK->click();
    }
  });
  lines = form.WorkingMap->Journal.Count();
  form.SetMapModified(false);
  form.IProfilMouseDown(Qt::MiddleButton, Qt::NoModifier, form.Profile->PixelWidth() / 2, 40);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(JournalFrom(lines).size(), 1u);
  EXPECT_TRUE(form.MapModified());
  EXPECT_NE(form.Route, nullptr);
}

}  // namespace

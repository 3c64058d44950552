// The way editor's point lists, keys and mouse: adding, editing, removing, moving and dropping
// points, the markers of a single selection, dragging and inserting on the two pictures, the
// wheel, reversing the way, the type-ahead of the end-place boxes and the key filters.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <string>

#include "editing/ui/place_combo_model.h"
#include "mapview/map_view.h"
#include "model/way.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/numbers.h"
#include "platform/ui/qt_list_view.h"
#include "routing/profile.h"
#include "tests/editing/ui/typing.h"
#include "tests/editing/ui/way_dialog_fixture.h"

namespace {

using WayDialogEditing = TWayDialogTest;

// Writes the rows as one line, the first two columns joined by a slash and a star after each
// selected row. Two rows with the second selected read "0.5/300 1.5/330*", so order, values and
// selection are compared at once.
std::string Rows(TQtListView* view) {
  const TListView& rows = view->List();
  std::string text;
  for (int i = 0; i < rows.Count(); ++i) {
    const TListItem* row = rows.Item(i);
    text += (i > 0 ? " " : "") + row->SubItems[0] + "/" + row->SubItems[1] + (row->Selected() ? "*" : "");
  }
  return text;
}

// The text is x\y for each point. For a shape x is the longitude, so the pairs run the other way
// round from the list, which shows latitude first.
std::string Points(const TBody& points) { return points.ToText(); }

// enterPoint plays the user in the point-entry dialog: it fills the fields, and returning true
// confirms them. It has to be set before the button is clicked, because the click runs that dialog
// to its end.
TEST_F(WayDialogEditing, PointsAreAddedEditedAndRemovedThroughTheirButtons) {
  THrana* way = WayById(0);
  Execute(1, way, [&](TFCesta& d) {
    enterPoint = [](TFProfilTvar& e) {
      e.E1->setText("49.0018");
      e.E2->setText("16.008");
      return true;
    };
    d.BTvarPridej->click();
    // The first field is the latitude and the second the longitude, so 49.0018 leads in the row
    // but comes second in the way's own text.
    EXPECT_EQ(Rows(d.LVTvar), "49.001/16.003 49.0015/16.006 49.0018/16.008");
    EXPECT_EQ(Points(*way->Shape), "16.003\\49.001\\16.006\\49.0015\\16.008\\49.0018");
    // A profile point at a distance already there goes before it.
    enterPoint = [](TFProfilTvar& e) {
      e.E1->setText("1.5");
      e.E2->setText("330");
      return true;
    };
    d.BProfilPridej->click();
    // The new row is selected, which is what the edit button below works on.
    EXPECT_EQ(Rows(d.LVProfil), "0.5/300 1.5/330* 1.5/320");
    // An edited profile point goes where its new distance belongs.
    enterPoint = [](TFProfilTvar& e) {
      EXPECT_EQ(e.E1->text(), "1.5");
      e.E1->setText("0.2");
      return true;
    };
    d.BProfilUprav->click();
    // With 0.2 the point moves ahead of 0.5 and stays selected in its new place.
    EXPECT_EQ(Rows(d.LVProfil), "0.2/330* 0.5/300 1.5/320");
    EXPECT_EQ(Points(*way->Profile), "0.2\\330\\0.5\\300\\1.5\\320");
    // Removing asks once for all selected rows; No removes nothing.
    d.LVProfil->List().SelectRows({0, 2});
    // answer is the reply given to the question: 1 stands for No and 0 for Yes.
    answer = 1;
    d.BProfilOdstran->click();
    EXPECT_EQ(d.LVProfil->List().Count(), 3);
    answer = 0;
    d.BProfilOdstran->click();
    EXPECT_EQ(Rows(d.LVProfil), "0.5/300");
    // Two clicks gave two questions, though two rows were selected each time.
    EXPECT_EQ(shown.size(), 2u);
    // A cancelled entry adds nothing.
    enterPoint = nullptr;
    d.BTvarPridej->click();
    EXPECT_EQ(d.LVTvar->List().Count(), 3);
    d.BOK->click();
  });
}

// Each move must reorder the list and the way's Shape together, so both are compared along the
// way.
TEST_F(WayDialogEditing, RowsMoveUpAndDownAndByDragAndDrop) {
  THrana* way = WayById(0);
  Execute(1, way, [&](TFCesta& d) {
    TListView& rows = d.LVTvar->List();
    rows.SetItemIndex(0);
    d.BTvarPred->click();  // the first row up: nothing
    EXPECT_EQ(Rows(d.LVTvar), "49.001/16.003* 49.0015/16.006");
    d.BTvarZa->click();
    EXPECT_EQ(Rows(d.LVTvar), "49.0015/16.006 49.001/16.003*");
    d.BTvarZa->click();  // the last row down: nothing
    EXPECT_EQ(Points(*way->Shape), "16.006\\49.0015\\16.003\\49.001");
    // The selected row, now the last, is dropped on row 0 and takes its place; the selection goes
    // with it.
    d.LVTvarDragDrop(rows, 0);
    EXPECT_EQ(Rows(d.LVTvar), "49.001/16.003* 49.0015/16.006");
    // A target of -1 means no row was under the mouse, and the order stays as it was in both the
    // list and the Shape.
    d.LVTvarDragDrop(rows, -1);  // below the last row
    EXPECT_EQ(Rows(d.LVTvar), "49.001/16.003* 49.0015/16.006");
    EXPECT_EQ(Points(*way->Shape), "16.003\\49.001\\16.006\\49.0015");
    d.BStorno->click();
  });
}

// The marker stands for exactly one selected point, so it goes away both when two rows are
// selected and when none is.
TEST_F(WayDialogEditing, TheMarkersFollowASingleSelection) {
  THrana* way = WayById(0);
  Execute(1, way, [&](TFCesta& d) {
    TMapa* map = d.PreviewMap();
    ASSERT_NE(map, nullptr);
    d.LVTvar->List().SetItemIndex(1);
    EXPECT_TRUE(map->ShowMarker);
    // The marker takes x from the longitude, the second column of the row.
    EXPECT_EQ(map->MarkerPoint.x, 16.006);
    EXPECT_EQ(map->MarkerPoint.y, 49.0015);
    d.LVTvar->List().SelectRows({0, 1});
    EXPECT_FALSE(map->ShowMarker);
    d.LVTvar->List().ClearSelection();
    EXPECT_FALSE(map->ShowMarker);
    // The profile has its own list and its own marker, in kilometres and metres; its tab is opened
    // before a row is picked.
    d.PCData->setCurrentWidget(d.TSProfil);
    d.LVProfil->List().SetItemIndex(1);
    EXPECT_TRUE(d.PreviewProfile->MarkerOn);
    EXPECT_EQ(d.PreviewProfile->MarkerPoint.x, 1.5);
    EXPECT_EQ(d.PreviewProfile->MarkerPoint.y, 320);
    d.BStorno->click();
  });
}

// Profile points are ordered by distance, so a drag may not carry one past its neighbour. The two
// refused cases run first because they leave the rows as they were, while the last one really
// moves the point.
TEST_F(WayDialogEditing, AProfileMarkerDragIsRefusedAtOrPastANeighbour) {
  THrana* way = WayById(0);
  Execute(1, way, [&](TFCesta& d) {
    d.PCData->setCurrentWidget(d.TSProfil);
    TProfil& profile = *d.PreviewProfile;
    struct TCase {
      double distance;
      const char* rows;
    };
    const TCase cases[] = {
        {1.6, "0.5/300* 1.5/320"},   // past the next point
        {-0.1, "0.5/300* 1.5/320"},  // below 0 for the first point
        {1.0, nullptr},             // between: taken, rounded
    };
    for (const TCase& c : cases) {
      // Selecting the row again puts the marker on the first point for each case.
      d.LVProfil->List().SetItemIndex(0);
      int x = 0;
      int y = 0;
      // The press has to land on the marker itself to start a drag, so its values are turned into
      // pixels first.
      profile.ValuesToPixel(profile.MarkerPoint.x, profile.MarkerPoint.y, x, y);
      d.IProfilMouseDown(Qt::LeftButton, x, y);
      ASSERT_TRUE(d.DraggingMarker) << c.distance;
      EXPECT_TRUE(d.ProfileRect.Shown);
      profile.ValuesToPixel(c.distance, 300, x, y);
      d.IProfilMouseMove(x, y);
      d.IProfilMouseUp(Qt::LeftButton, x, y);
      EXPECT_FALSE(d.ProfileRect.Shown);
      // A case without expected rows is the accepted one. Its distance comes back from a whole
      // pixel, so it is compared with a tolerance and not as text.
      if (c.rows != nullptr) {
        EXPECT_EQ(Rows(d.LVProfil), c.rows) << c.distance;
      } else {
        const TListItem& row = *d.LVProfil->List().Item(0);
        EXPECT_NEAR(StrToFloat(row.SubItems[0]), 1.0, 0.02);
        // Rounded to metres and to 3 decimals of a km.
        EXPECT_EQ(row.SubItems[1].find('.'), std::string::npos);
        // The difference counts the point as well, so "1.003" gives 5 - 1 = 4. Without a point,
        // find returns npos and the unsigned subtraction wraps to the length plus one, which for
        // "1" is 2 and passes too.
        EXPECT_LE(row.SubItems[0].size() - row.SubItems[0].find('.'), 4u);
        // The way must hold the rounded number shown in the row, not the raw one behind the pixel.
        EXPECT_EQ(way->Profile->Item(0)->x, StrToFloat(row.SubItems[0]));
      }
    }
    d.BStorno->click();
  });
}

// The double-click handler gets no position. The insertion happens on the mouse release that
// follows, which brings the coordinates, so the two calls must come in this order.
TEST_F(WayDialogEditing, ADoubleClickInsertsOnTheNearestSegmentOrBetweenProfileNeighbours) {
  THrana* way = WayById(0);
  Execute(1, way, [&](TFCesta& d) {
    TMapa& map = *d.PreviewMap();
    int x = 0;
    int y = 0;
    // Between end place 1 and the first shape point: the new row goes first.
    map.GeoToPixel(16.0015, 49.0005, x, y);
    d.PBMapaDblClick();
    d.PBMapaMouseUp(Qt::LeftButton, x, y);
    // An assertion that stops the test, because the rows and points are read by index right after
    // it.
    ASSERT_EQ(d.LVTvar->List().Count(), 3);
    EXPECT_TRUE(d.LVTvar->List().Item(0)->Selected());
    EXPECT_NEAR(way->Shape->Item(0)->x, 16.0015, 0.0005);
    // The former first point has moved to index 1, which shows that the new one went in front of
    // it.
    EXPECT_EQ(way->Shape->Item(1)->x, 16.003);
    d.PCData->setCurrentWidget(d.TSProfil);
    TProfil& profile = *d.PreviewProfile;
    // A profile point can be inserted only strictly inside the way, here between 0 and 2 km.
    for (double km : {0.0, 2.0, 2.5}) {  // at 0, at the length and beyond: nothing
      profile.ValuesToPixel(km, 310, x, y);
      d.PBProfilDblClick();
      d.IProfilMouseUp(Qt::LeftButton, x, y);
    }
    EXPECT_EQ(d.LVProfil->List().Count(), 2);
    // 1.0 lies between the points at 0.5 and 1.5, so the new row becomes index 1.
    profile.ValuesToPixel(1.0, 310, x, y);
    d.PBProfilDblClick();
    d.IProfilMouseUp(Qt::LeftButton, x, y);
    ASSERT_EQ(d.LVProfil->List().Count(), 3);
    EXPECT_TRUE(d.LVProfil->List().Item(1)->Selected());
    EXPECT_NEAR(way->Profile->Item(1)->x, 1.0, 0.02);
    d.BStorno->click();
  });
}

// Kind 2 opens the editor as a view. The press lands exactly on a shape point, which would be
// picked when editing, and here must select nothing.
TEST_F(WayDialogEditing, TheViewPicksInsertsAndDragsNothingButStillPansAndZooms) {
  THrana* way = WayById(0);
  Execute(2, way, [&](TFCesta& d) {
    TMapa& map = *d.PreviewMap();
    int x = 0;
    int y = 0;
    map.GeoToPixel(16.003, 49.001, x, y);
    d.PBMapaMouseDown(Qt::LeftButton, x, y);
    EXPECT_EQ(d.LVTvar->List().SelCount(), 0);
    d.PBMapaMouseUp(Qt::LeftButton, x, y);
    d.PBMapaDblClick();
    d.PBMapaMouseUp(Qt::LeftButton, x, y);
    EXPECT_EQ(way->Shape->Count(), 2);
    // The move tells the editor that the mouse is over the map, without which the wheel would be
    // ignored.
    d.PBMapaMouseMove(x, y);
    const double scale = map.ScaleX;
    EXPECT_TRUE(d.FormMouseWheel(120, x, y));
    EXPECT_GT(map.ScaleX, scale);
    d.BOK->click();
  });
}

// A notch is 120 units and zooms by 1.2, and a started notch counts as a whole one. So 240 gives
// 1.2 * 1.2 = 1.44, and -60, half a notch back, divides by 1.2 and leaves 1.2.
TEST_F(WayDialogEditing, TheWheelZoomsOncePerStartedNotchOnlyWhileTheMouseIsOverTheMap) {
  THrana* way = WayById(0);
  Execute(1, way, [&](TFCesta& d) {
    TMapa& map = *d.PreviewMap();
    const double start = map.ScaleX;
    EXPECT_FALSE(d.FormMouseWheel(120, 50, 50));  // not yet over the map
    d.PBMapaMouseMove(50, 50);
    EXPECT_TRUE(d.FormMouseWheel(240, 50, 50));
    EXPECT_NEAR(map.ScaleX, start * 1.44, start * 1e-9);
    EXPECT_TRUE(d.FormMouseWheel(-60, 50, 50));
    EXPECT_NEAR(map.ScaleX, start * 1.2, start * 1e-9);
    d.LVZnaceniPesiMouseMove();  // over a list: the list scrolls instead
    EXPECT_FALSE(d.FormMouseWheel(120, 50, 50));
    d.BStorno->click();
  });
}

// Reversing measures each distance from the other end: with a length of 5, the point at 1 goes to
// 4 and the one at 4 to 1, so their heights swap. Each button is its own inverse, so pressing it
// twice must restore everything.
TEST_F(WayDialogEditing, ReversingTheProfileAndTheWholeWay) {
  THrana* way = WayById(0);
  // The two times differ so that a swap can be seen.
  way->TimeThere = 30;
  way->TimeBack = 45;
  way->Length = 5;
  way->Profile->DeleteAll();
  way->Profile->Add(1, 300);
  way->Profile->Add(4, 500);
  const AnsiString shape = way->Shape->ToText();
  Execute(1, way, [&](TFCesta& d) {
    d.BOtocVse->click();
    EXPECT_EQ(Points(*way->Profile), "1\\500\\4\\300");
    EXPECT_EQ(Points(*way->Shape), "16.006\\49.0015\\16.003\\49.001");
    d.BOtocVse->click();
    d.BOtocMista->click();
    // The place pointer, the place id, the times and the selection in the box all have to change
    // ends together; one left behind would make the way contradict itself.
    EXPECT_EQ(way->Place1, Place(2));
    EXPECT_EQ(way->Place2Id, 1);
    EXPECT_EQ(way->TimeThere, 45);
    EXPECT_EQ(static_cast<TPlaceComboModel*>(d.CUzel1->model())->Place(d.CUzel1->currentIndex()), Place(2));
    d.BOtocMista->click();
    d.BOK->click();
  });
  // Checked again after OK, since closing the editor must leave the restored way untouched.
  EXPECT_EQ(way->Place1, Place(1));
  EXPECT_EQ(way->Place2, Place(2));
  EXPECT_EQ(way->Shape->ToText(), shape);
  EXPECT_EQ(way->TimeThere, 30);
  EXPECT_EQ(way->TimeBack, 45);
  EXPECT_EQ(Points(*way->Profile), "1\\300\\4\\500");
  EXPECT_EQ(Place(1)->Ways.size(), 1u);  // still in the same two places' lists, once
}

// Letters add up while the search lasts and case does not matter. "ka" fits both Kaplice and
// Kamenice and takes the one that comes first in the box; adding "m" leaves only Kamenice.
TEST_F(WayDialogEditing, TypeAheadSelectsTheFirstPlaceBeginningWithTheTypedLetters) {
  THrana* way = NewWay();
  Execute(0, way, [&](TFCesta& d) {
    EXPECT_EQ(d.CUzel1->count(), 5);  // neither the stamp nor the cache
    TypeText(*d.CUzel1, "ka");
    EXPECT_EQ(d.CUzel1->currentText(), "Kaplice");
    // The choice reaches the way at once, before OK is pressed.
    EXPECT_EQ(way->Place1, Place(2));
    EXPECT_EQ(d.TypeAheadText, "ka");
    TypeText(*d.CUzel1, "m");
    EXPECT_EQ(d.CUzel1->currentText(), "Kamenice");
    d.THledaniTimer();  // two seconds without a key
    EXPECT_EQ(d.TypeAheadText, "");
    // Had the search not ended, this would look for "kamB" and find nothing.
    TypeText(*d.CUzel1, "B");
    EXPECT_EQ(d.CUzel1->currentText(), "Beroun");
    TypeText(*d.CUzel1, "x");  // no match: the selection stays
    EXPECT_EQ(d.CUzel1->currentText(), "Beroun");
    // Ends the search again, so that the "s" for the type box starts from an empty text.
    d.THledaniTimer();
    TypeText(*d.CTyp, "s");
    EXPECT_EQ(way->WayType, d.CTyp->currentIndex());
    d.BStorno->click();
  });
}

// The other test calls the handler itself; this one checks that the timer is running and connected
// to it.
TEST_F(WayDialogEditing, TwoSecondsWithoutAKeyEndTheSearchThroughTheTimer) {
  THrana* way = NewWay();
  Execute(0, way, [&](TFCesta& d) {
    TypeText(*d.CUzel1, "ka");
    EXPECT_TRUE(d.THledani->isActive());
    EXPECT_EQ(d.THledani->interval(), 2000);
    // The timer firing, not a direct call, ends the search.
    QMetaObject::invokeMethod(d.THledani, "timeout", Qt::DirectConnection);
    EXPECT_EQ(d.TypeAheadText, "");
    EXPECT_FALSE(d.THledani->isActive());
    // With "ka" still remembered, the search would be for "kab" and miss Beroun.
    TypeText(*d.CUzel1, "b");
    EXPECT_EQ(d.CUzel1->currentText(), "Beroun");
    d.BStorno->click();
  });
}

TEST_F(WayDialogEditing, TheBoxesFilterTheirKeys) {
  THrana* way = WayById(0);
  Execute(1, way, [&](TFCesta& d) {
    d.EDelka->clear();
    TypeText(*d.EDelka, ".");
    EXPECT_EQ(d.EDelka->text(), "0.");
    EXPECT_EQ(d.EDelka->cursorPosition(), 2);
    // The field already holds a point, so the further point, the comma and the minus are refused
    // and 5 and 7 are added.
    TypeText(*d.EDelka, "5.-,7");
    EXPECT_EQ(d.EDelka->text(), "0.57");
    // The length in the way follows the typing, without waiting for OK.
    EXPECT_EQ(way->Length, 0.57);
    d.ECislaTras->clear();
    TypeText(*d.ECislaTras, QString::fromUtf8("T 12-a_č"));
    // The space and the hyphen are kept, while the underscore and the accented letter are dropped.
    EXPECT_EQ(d.ECislaTras->text(), "T 12-a");
    // 'č' and 'ž' toggle the red and yellow hiking codes; the way had blue.
    TypeText(*d.LVZnaceniPesi, QString::fromUtf8("čž"));
    EXPECT_EQ(way->HikingCode, 1);
    EXPECT_EQ(way->HikingCodes->Count(), 3);
    // A second press takes the red code out again, so HikingCode goes from 1 to 2.
    TypeText(*d.LVZnaceniPesi, QString::fromUtf8("č"));
    EXPECT_EQ(way->HikingCode, 2);
    TypeText(*d.LVZnaceniSport, QString::fromUtf8("a"));
    EXPECT_EQ(way->SkiCode, 5);
    d.BStorno->click();
  });
}

// button is the one that caused the event and buttons are those held once it has happened. A move
// therefore passes NoButton with the left one held, and a release passes the left one with none
// held.
void SendMouse(QWidget* surface, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), QPointF(surface->mapToGlobal(at)), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(surface, &event);
}

// Goes through real mouse events on the viewport, unlike the direct call to LVTvarDragDrop, so the
// view's own recognition of a drag is covered too.
TEST_F(WayDialogEditing, ARowDraggedWithTheMouseIsDroppedOnTheRowUnderIt) {
  THrana* way = WayById(0);
  Execute(1, way, [&](TFCesta& d) {
    TQtListView& view = *d.LVTvar;
    // Lets the pending layout finish, since the row rectangles taken next depend on it.
    QApplication::processEvents();
    const QPoint first = view.visualRect(view.Model().index(0, 1)).center();
    const QPoint second = view.visualRect(view.Model().index(1, 1)).center();
    ASSERT_GT(second.y(), first.y());
    SendMouse(view.viewport(), QEvent::MouseButtonPress, first, Qt::LeftButton, Qt::LeftButton);
    // Makes sure row 0 is the selected one when the move begins, as the drop moves the selected
    // row.
    view.List().SetItemIndex(0);
    SendMouse(view.viewport(), QEvent::MouseMove, second, Qt::NoButton, Qt::LeftButton);
    SendMouse(view.viewport(), QEvent::MouseButtonRelease, second, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Rows(d.LVTvar), "49.0015/16.006 49.001/16.003*");
    EXPECT_EQ(Points(*way->Shape), "16.006\\49.0015\\16.003\\49.001");
    d.BStorno->click();
  });
}

TEST_F(WayDialogEditing, AMapMarkerDraggedMovesItsShapePoint) {
  THrana* way = WayById(0);
  Execute(1, way, [&](TFCesta& d) {
    TMapa& map = *d.PreviewMap();
    d.LVTvar->List().SetItemIndex(1);
    ASSERT_TRUE(map.ShowMarker);
    // The press uses the marker's own pixel position, because a drag starts only when the marker
    // is hit.
    d.PBMapaMouseDown(Qt::LeftButton, map.MarkerX, map.MarkerY);
    ASSERT_TRUE(d.DraggingMarker);
    EXPECT_TRUE(d.Preview.DragRectShown());
    const int x = map.MarkerX + 30;
    const int y = map.MarkerY + 20;
    d.PBMapaMouseMove(x, y);
    // The drag rectangle follows the mouse during the move; the point itself is checked after the
    // release.
    EXPECT_EQ(d.Preview.DragRectX(), x);
    d.PBMapaMouseUp(Qt::LeftButton, x, y);
    EXPECT_FALSE(d.Preview.DragRectShown());
    EXPECT_FALSE(d.DraggingMarker);
    double lon = 0;
    double lat = 0;
    // The expected position comes from the map's own conversion of the release pixel, so no map
    // scale is fixed in the test. The tolerance leaves room for the rounding to six decimals.
    map.PixelToGeo(x, y, lon, lat);
    const TListItem& row = *d.LVTvar->List().Item(1);
    EXPECT_NEAR(StrToFloat(row.SubItems[0]), lat, 1e-6);
    EXPECT_NEAR(StrToFloat(row.SubItems[1]), lon, 1e-6);
    EXPECT_LE(row.SubItems[1].size() - row.SubItems[1].find('.'), 7u);  // 6 decimals at most
    // List and way must agree exactly, so the rounded value is the one stored.
    EXPECT_EQ(way->Shape->Item(1)->x, StrToFloat(row.SubItems[1]));
    d.BStorno->click();
  });
}

}  // namespace

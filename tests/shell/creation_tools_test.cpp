// The creation tools of the ruler window on the sample region: a place with its height from
// the loopback elevation service, a way drawn from a place through shape points to a place
// with one height request, an object finished by the same pixel twice, and a way split by a
// new place; each OK journals exactly its lines, each cancel leaves the map files as before.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "editing/ui/object_dialog.h"
#include "editing/ui/place_dialog.h"
#include "editing/ui/way_dialog.h"
#include "editing/ui/way_split_dialog.h"
#include "gps/elevation_lookup.h"
#include "mapview/map_view.h"
#include "mapview/ui/ruler_window.h"
#include "model/map_object.h"
#include "model/place.h"
#include "model/point_list.h"
#include "model/way.h"
#include "platform/ui/qt_list_view.h"
#include "tests/editing/ui/elevation_test_service.h"
#include "tests/regions/journal_test_support.h"
#include "tests/shell/editing_fixture.h"

namespace {

const std::string kElevationPath = "/maps/api/elevation/xml";

// Each test follows one path: Answer prepares the reply to a dialog, StartTool puts the tool
// window into a mode, and ClickMap clicks the points until the tool opens that dialog. The handler
// given to Answer runs while the dialog is open and can look at the new item. Heights sets what
// the local elevation service replies.
class CreationTools : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    elevation.Start();
    // The lookup only borrows the service, which belongs to this fixture; TearDown takes it back
    // before the service is destroyed.
    SetDefaultElevationLookup(elevation.service.get());
  }
  void TearDown() override {
    SetDefaultElevationLookup(nullptr);
    EditingTest::TearDown();
  }

  // Mode 1 creates a place, 2 a way, 3 an object, and 4 splits the way set in WayToSplit.
  void StartTool(int mode) {
    TForm1& form = Editing();
    FPravitko->ShowTool(mode, form.MPravitko, form.BPravitko, form.MapView.get(), form.Route.get(), &form.Progress);
  }
  // A pixel near at that no tool takes for a place.
  QPoint FreePixel(QPoint at) {
    // Searches to the right, below, left and above in steps of 3 pixels, up to 198 away, and
    // returns the first pixel with no place within the tolerance of 12. If there is none, the test
    // is marked as failed and the starting pixel returned, so the caller can still go on.
    const TMapa& view = *Shown().MapView;
    for (int d = 0; d < 200; d += 3) {
      for (QPoint p : {at + QPoint(d, 0), at + QPoint(0, d), at - QPoint(d, 0), at - QPoint(0, d)}) {
        if (view.PlaceAt(p.x(), p.y(), 12, true, true, true) == nullptr) return p;
      }
    }
    ADD_FAILURE() << "no free pixel near " << at.x() << "," << at.y();
    return at;
  }
  void Heights(const std::vector<std::string>& values) {
    elevation.server->Serve(kElevationPath, {200, "", TElevationTestService::Reply(values), true, false});
  }
  // Counts all requests since the service started, so a test compares the number before and after.
  size_t HeightRequests() { return elevation.server->Requests().size(); }

  TElevationTestService elevation;
};

// The height is looked up before the dialog opens: 612.4 arrives there as 612, and a failed lookup
// leaves 0 but does not prevent the place from being created.
TEST_F(CreationTools, APlaceByTheFirstToolGetsItsHeightAndOneJournalLine) {
  TForm1& form = Editing();
  TOblast& map = *form.WorkingMap;
  const QPoint at = FreePixel({640, 380});
  struct {
    const char* what;
    bool ok;
    std::vector<std::string> heights;  // empty: the service fails
    double altitude;
  } cases[] = {{"cancel", false, {"612.4"}, 612}, {"OK", true, {"612.4"}, 612}, {"OK, lookup failed", true, {}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.heights.empty())
      elevation.server->Serve(kElevationPath, {500, "", "", true, false});
    else
      Heights(c.heights);
    // The state is noted anew for each case, as the cases share one map and an accepted place
    // stays in it.
    const std::string files = SavedFiles(map);
    const int lines = map.Journal.Count();
    const int places = map.Places->Count();
    StartTool(1);
    // No case expects -1, so a dialog that never opened fails the comparison below.
    double shownAltitude = -1;
    TUzel* edited = nullptr;
    Answer<TFMisto>(c.ok, [&](TFMisto& d) {
      EXPECT_EQ(d.Mode, 0);
      edited = d.Place;
      // The height is copied while the dialog is open; after a cancel the new place must no longer
      // be read through the pointer.
      shownAltitude = d.Place->Altitude;
      d.ENazev->setText("Nov\xC3\xA9 m\xC3\xADsto");
    });
    ClickMap(at);
    EXPECT_EQ(shownAltitude, c.altitude);
    EXPECT_FALSE(FPravitko->isVisible()) << "the tool window closes";
    if (!c.ok) {
      EXPECT_EQ(map.Places->Count(), places);
      EXPECT_EQ(SavedFiles(map), files);
      EXPECT_EQ(map.Journal.Count(), lines);
      continue;
    }
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(map.Places->Count(), places + 1);
    // The text is taken from the finished place, so the single journal line has to contain the
    // name typed in the dialog too.
    EXPECT_EQ(JournalFrom(lines), std::vector<AnsiString>{"VYTVORENI " + edited->ToText()});
    EXPECT_EQ(edited->PlaceType, 21);
    double lon = 0, lat = 0;
    form.MapView->PixelToGeo(at.x(), at.y(), lon, lat);
    // The place has to lie under the clicked pixel, allowing for rounding in the conversion.
    EXPECT_NEAR(edited->Longitude, lon, 1e-6);
    EXPECT_NE(form.LVMista->List().FindData(edited), nullptr);
    EXPECT_TRUE(form.MapModified());
  }
}

// The heights are asked for the shape points and not for the end places. In the second case 0 is a
// real height and stays in the profile; in the third the service answers for one of two points,
// and the profile gets just that one.
TEST_F(CreationTools, AWayFromPlaceToPlaceAsksTheHeightsOfItsShapePointsInOneRequest) {
  TForm1& form = Editing();
  TOblast& map = *form.WorkingMap;
  const std::vector<TUzel*> ends = DrawnPlaces(2);
  const QPoint from = PixelOf(ends[0]), to = PixelOf(ends[1]);
  // The bends lie at a third and two thirds of the way, 25 pixels below the straight line. They
  // have to be free pixels, because a click on a place would end the way there.
  const QPoint bend1 = FreePixel(from + (to - from) / 3 + QPoint(0, 25));
  const QPoint bend2 = FreePixel(from + (to - from) * 2 / 3 + QPoint(0, 25));
  struct {
    const char* what;
    bool ok;
    std::vector<std::string> heights;
    std::vector<double> profileHeights;
  } cases[] = {{"cancel", false, {"0", "455"}, {}},
               {"OK, a height of 0 m stays", true, {"0", "455"}, {0, 455}},
               {"OK, the second point unanswered", true, {"470"}, {470}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Heights(c.heights);
    const size_t requests = HeightRequests();
    const std::string files = SavedFiles(map);
    const int lines = map.Journal.Count();
    const int waysAtStart = ends[0]->WayCount();
    StartTool(2);
    // A way has to start at a place, so this click must leave the tool inactive and add no point
    // to the way drawn next.
    ClickMap(FreePixel(from + QPoint(60, -60)));  // no place there: nothing starts
    EXPECT_FALSE(FPravitko->Active);
    THrana* drawn = nullptr;
    Answer<TFCesta>(c.ok, [&](TFCesta& d) {
      EXPECT_EQ(d.Mode, 0);
      drawn = d.Way;
      d.ENazev->setText("Nakreslen\xC3\xA1");
    });
    // The dialog opens within the last click, the one on the second place.
    for (QPoint p : {from, bend1, bend2, to}) ClickMap(p);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(HeightRequests(), requests + 1) << "one batched request";
    if (!c.ok) {
      EXPECT_EQ(ends[0]->WayCount(), waysAtStart);
      EXPECT_EQ(SavedFiles(map), files);
      EXPECT_EQ(map.Journal.Count(), lines);
      continue;
    }
    EXPECT_EQ(drawn->Place1, ends[0]);
    EXPECT_EQ(drawn->Place2, ends[1]);
    // Four clicks, but the two on places become the ends; only the bends are kept in the shape.
    EXPECT_EQ(drawn->Shape->Count(), 2);
    std::vector<double> heights;
    for (int i = 0; i < drawn->Profile->Count(); ++i) heights.push_back(drawn->Profile->Item(i)->y);
    EXPECT_EQ(heights, c.profileHeights);
    EXPECT_EQ(ends[0]->WayCount(), waysAtStart + 1);
    EXPECT_EQ(JournalFrom(lines), std::vector<AnsiString>{"VYTVORENI " + drawn->ToText()});
    EXPECT_GT(drawn->Length, 0);
  }
}

// The fourth click repeats the third pixel. It ends the outline and is not a corner itself, which
// leaves three vertices.
TEST_F(CreationTools, AnObjectEndsWithTheSamePixelTwice) {
  TForm1& form = Editing();
  TOblast& map = *form.WorkingMap;
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    const std::string files = SavedFiles(map);
    const int lines = map.Journal.Count();
    const int objects = map.Objects->Count();
    StartTool(3);
    TEntita* drawn = nullptr;
    Answer<TFObjekt>(ok, [&](TFObjekt& d) {
      drawn = d.Object;
      d.ENazev->setText("Pasek");
    });
    for (QPoint p : {QPoint(300, 300), QPoint(360, 310), QPoint(350, 380), QPoint(350, 380)}) ClickMap(p);
    ASSERT_NE(drawn, nullptr);
    if (!ok) {
      EXPECT_EQ(map.Objects->Count(), objects);
      EXPECT_EQ(SavedFiles(map), files);
      EXPECT_EQ(map.Journal.Count(), lines);
      continue;
    }
    EXPECT_EQ(drawn->Vertices->Count(), 3);
    EXPECT_EQ(map.Objects->Count(), objects + 1);
    EXPECT_EQ(JournalFrom(lines), std::vector<AnsiString>{"VYTVORENI " + drawn->ToText()});
  }
}

// The tool opens two dialogs in turn, first for the split, then for the new place. Cancelling
// either has to undo everything, including what was done before the second dialog. The cancelled
// cases come first and leave the way whole for the next one.
TEST_F(CreationTools, TheSplitToolCutsTheWayAtANewPlaceAsOneGroup) {
  TForm1& form = Editing();
  TOblast& map = *form.WorkingMap;
  Heights({"501"});
  THrana* way = DrawnPlaces(1)[0]->Way(1);
  const QPoint a = PixelOf(way->Place1), b = PixelOf(way->Place2);
  struct {
    const char* what;
    bool splitOk, placeOk;
  } cases[] = {{"split dialog cancelled", false, true}, {"place dialog cancelled", true, false}, {"OK", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string files = SavedFiles(map);
    const int lines = map.Journal.Count();
    const int ways = map.Ways->Count();
    // The text before the split is needed twice: to prove a cancel changed nothing, and as the
    // first half of the journal's change line.
    const AnsiString before = way->ToText();
    // The tool takes the way from here, so it is set before the tool starts.
    form.WayToSplit = way;
    StartTool(4);
    Answer<TFRozdeleni>(c.splitOk);
    TUzel* dividing = nullptr;
    // After a cancelled split no place dialog is expected, so no answer is prepared for one.
    if (c.splitOk) Answer<TFMisto>(c.placeOk, [&](TFMisto& d) {
        dividing = d.Place;
        // The literal is broken in two because "c" is a hexadecimal digit and would otherwise be
        // read as part of the escape before it.
        d.ENazev->setText("D\xC4\x9Bl\xC3\xAD" "c\xC3\xAD");
      });
    ClickMap(FreePixel((a + b) / 2));
    if (!c.splitOk || !c.placeOk) {
      EXPECT_EQ(map.Ways->Count(), ways);
      EXPECT_EQ(way->ToText(), before);
      EXPECT_EQ(SavedFiles(map), files);
      EXPECT_EQ(map.Journal.Count(), lines) << "the group's start is withdrawn";
      continue;
    }
    ASSERT_NE(dividing, nullptr);
    EXPECT_EQ(dividing->Altitude, 501);
    EXPECT_EQ(map.Ways->Count(), ways + 1);
    // The old way keeps its first end and now stops at the new place; the remainder is a new way,
    // added last.
    EXPECT_EQ(way->Place2, dividing);
    const THrana* rest = map.Ways->Last();
    // The lines between ZACATEK and KONEC form one group: the place is created, the old way
    // changed, with its texts before and after joined by "@@@", and the remainder created.
    EXPECT_EQ(JournalFrom(lines), (std::vector<AnsiString>{"ZACATEK", "VYTVORENI " + dividing->ToText(),
                                                            "UPRAVA " + before + "@@@" + way->ToText(),
                                                            "VYTVORENI " + rest->ToText(), "KONEC"}));
    // One undo takes the whole split back.
    form.MZpetClick();
    EXPECT_EQ(map.Ways->Count(), ways);
    EXPECT_EQ(way->ToText(), before);
  }
}

// Stops before the second place is clicked, so the way is still being drawn when its picture is
// taken and its state checked.
TEST_F(CreationTools, ScreenshotOfAWayHalfDrawnInEditMode) {
  TForm1& form = Editing();
  // Edit mode as the user sees it: the map's save, undo and redo buttons too.
  for (QToolButton* button : {form.BUlozitOblast, form.BZpet, form.BVpred}) button->show();
  Heights({"455", "470"});
  const std::vector<TUzel*> ends = DrawnPlaces(2);
  const QPoint from = PixelOf(ends[0]), to = PixelOf(ends[1]);
  StartTool(2);
  // The tool window is set with its right edge at the map's top right corner, its frame counted
  // in.
  const QPoint corner = form.PBMapa->mapToGlobal(QPoint(form.PBMapa->width(), 0));
  FPravitko->move(corner.x() - FPravitko->frameGeometry().width(), corner.y());
  // Bends well off the straight line, to either side.
  const QPoint across(-(to - from).y() / 6, (to - from).x() / 6);
  ClickMap(from);
  // The offset is a sixth of the line turned by a right angle: for a line of (60, 0) it is (0,
  // 10). Added here and subtracted for the next bend, it puts them on opposite sides.
  ClickMap(FreePixel(from + (to - from) / 3 + across));
  ClickMap(FreePixel(from + (to - from) * 2 / 3 - across));
  // Moves the pointer near the second place without clicking, so no point is added.
  form.Image3MouseMove(to.x() - 30, to.y() + 10);
  QApplication::processEvents();
  ASSERT_NE(form.NewWay, nullptr);
  EXPECT_EQ(form.NewWay->Shape->Count(), 2);
  EXPECT_EQ(FPravitko->Rows().Count(), 4);
  // The start and the two bends; the shape checked above holds the bends alone.
  EXPECT_EQ(form.MapView->RulerPoints->Count(), 3);
  EXPECT_EQ(FPravitko->windowTitle(), QString::fromUtf8("Zvolte tvar cesty (esc = přeskočit)"));

  // The tool window floats above the main window: painted where it lies, under a strip with
  // its caption, as the window frame would show it.
  QImage shot = form.grab().toImage();
  {
    // The painter lives in a block of its own, so that it has finished with the image before the
    // image is saved.
    QPainter painter(&shot);
    // Both windows' corners are taken in screen coordinates; their difference is the tool window's
    // position within the picture of the main window.
    const QPoint at = FPravitko->mapToGlobal(QPoint(0, 0)) - form.mapToGlobal(QPoint(0, 0));
    const QRect caption(at.x(), at.y() - 18, FPravitko->width(), 18);
    painter.fillRect(caption, QColor(0x2B, 0x57, 0x9A));
    painter.setPen(Qt::white);
    painter.drawText(caption.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, FPravitko->windowTitle());
    painter.drawImage(at, FPravitko->grab().toImage());
  }
  const QString file = QDir::current().absoluteFilePath("main_window_way_half_drawn.png");
  EXPECT_TRUE(shot.save(file, "PNG"));
  std::cout << "Screenshot: " << file.toStdString() << std::endl;
  EXPECT_EQ(shot.size(), QSize(1280, 800));
  EXPECT_EQ(HeightRequests(), 0u) << "the heights are asked when the way ends";
}

}  // namespace

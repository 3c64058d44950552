// The creation tools of the ruler window on the sample region: a place with its height from
// the loopback elevation service, a way drawn from a place through shape points to a place
// with one height request, an object finished by the same pixel twice, and a way split by a
// new place; each OK journals exactly its lines, each cancel leaves the map files as before.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>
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

class CreationTools : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    FMisto = new TFMisto;
    FObjekt = new TFObjekt;
    FRozdeleni = new TFRozdeleni;
    elevation.Start();
    SetDefaultElevationLookup(elevation.service.get());
  }
  void TearDown() override {
    SetDefaultElevationLookup(nullptr);
    EditingTest::TearDown();
    delete FRozdeleni;
    FRozdeleni = nullptr;
    delete FObjekt;
    FObjekt = nullptr;
    delete FMisto;
    FMisto = nullptr;
  }

  void StartTool(int mode) {
    TForm1& form = Editing();
    FPravitko->ShowTool(mode, form.MPravitko, form.BPravitko, form.MapView.get(), form.Route.get(), &form.Progress);
  }
  // A click without movement at a pixel of the map, after the mouse came there.
  void ClickAt(QPoint at) {
    TForm1& form = Shown();
    form.Image3MouseMove(at.x(), at.y());
    form.Image3MouseDown(Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
    form.Image3MouseUp(Qt::LeftButton, at.x(), at.y());
  }
  // A pixel near at that no tool takes for a place.
  QPoint FreePixel(QPoint at) {
    const TMapa& view = *Shown().MapView;
    for (int d = 0; d < 200; d += 3) {
      for (QPoint p : {at + QPoint(d, 0), at + QPoint(0, d), at - QPoint(d, 0), at - QPoint(0, d)}) {
        if (view.PlaceAt(p.x(), p.y(), 12, true, true, true) == nullptr) return p;
      }
    }
    ADD_FAILURE() << "no free pixel near " << at.x() << "," << at.y();
    return at;
  }
  // The next dialog is an editor of this class: filled, then confirmed or cancelled.
  template <class Editor>
  void Answer(bool ok, std::function<void(Editor&)> fill = nullptr) {
    AnswerDialog([ok, fill](QDialog& dialog) {
      auto* editor = qobject_cast<Editor*>(&dialog);
      ASSERT_NE(editor, nullptr) << "another dialog: " << dialog.metaObject()->className();
      if (fill) fill(*editor);
      (ok ? editor->BOK : editor->BStorno)->click();
    });
  }
  void Heights(const std::vector<std::string>& values) {
    elevation.server->Serve(kElevationPath, {200, "", TElevationTestService::Reply(values), true, false});
  }
  size_t HeightRequests() { return elevation.server->Requests().size(); }

  TElevationTestService elevation;
};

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
    const std::string files = SavedFiles(map);
    const int lines = map.Journal.Count();
    const int places = map.Places->Count();
    StartTool(1);
    double shownAltitude = -1;
    TUzel* edited = nullptr;
    Answer<TFMisto>(c.ok, [&](TFMisto& d) {
      EXPECT_EQ(d.Mode, 0);
      edited = d.Place;
      shownAltitude = d.Place->Altitude;
      d.ENazev->setText("Nov\xC3\xA9 m\xC3\xADsto");
    });
    ClickAt(at);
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
    EXPECT_EQ(JournalFrom(lines), std::vector<AnsiString>{"VYTVORENI " + edited->ToText()});
    EXPECT_EQ(edited->PlaceType, 21);
    double lon = 0, lat = 0;
    form.MapView->PixelToGeo(at.x(), at.y(), lon, lat);
    EXPECT_NEAR(edited->Longitude, lon, 1e-6);
    EXPECT_NE(form.LVMista->List().FindData(edited), nullptr);
    EXPECT_TRUE(form.MapModified());
  }
}

TEST_F(CreationTools, AWayFromPlaceToPlaceAsksTheHeightsOfItsShapePointsInOneRequest) {
  TForm1& form = Editing();
  TOblast& map = *form.WorkingMap;
  const std::vector<TUzel*> ends = DrawnPlaces(2);
  const QPoint from = PixelOf(ends[0]), to = PixelOf(ends[1]);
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
    ClickAt(FreePixel(from + QPoint(60, -60)));  // no place there: nothing starts
    EXPECT_FALSE(FPravitko->Active);
    THrana* drawn = nullptr;
    Answer<TFCesta>(c.ok, [&](TFCesta& d) {
      EXPECT_EQ(d.Mode, 0);
      drawn = d.Way;
      d.ENazev->setText("Nakreslen\xC3\xA1");
    });
    for (QPoint p : {from, bend1, bend2, to}) ClickAt(p);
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
    EXPECT_EQ(drawn->Shape->Count(), 2);
    std::vector<double> heights;
    for (int i = 0; i < drawn->Profile->Count(); ++i) heights.push_back(drawn->Profile->Item(i)->y);
    EXPECT_EQ(heights, c.profileHeights);
    EXPECT_EQ(ends[0]->WayCount(), waysAtStart + 1);
    EXPECT_EQ(JournalFrom(lines), std::vector<AnsiString>{"VYTVORENI " + drawn->ToText()});
    EXPECT_GT(drawn->Length, 0);
  }
}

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
    for (QPoint p : {QPoint(300, 300), QPoint(360, 310), QPoint(350, 380), QPoint(350, 380)}) ClickAt(p);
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
    const AnsiString before = way->ToText();
    form.WayToSplit = way;
    StartTool(4);
    Answer<TFRozdeleni>(c.splitOk);
    TUzel* dividing = nullptr;
    if (c.splitOk) Answer<TFMisto>(c.placeOk, [&](TFMisto& d) {
        dividing = d.Place;
        d.ENazev->setText("D\xC4\x9Bl\xC3\xAD" "c\xC3\xAD");
      });
    ClickAt(FreePixel((a + b) / 2));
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
    EXPECT_EQ(way->Place2, dividing);
    const THrana* rest = map.Ways->Last();
    EXPECT_EQ(JournalFrom(lines), (std::vector<AnsiString>{"ZACATEK", "VYTVORENI " + dividing->ToText(),
                                                            "UPRAVA " + before + "@@@" + way->ToText(),
                                                            "VYTVORENI " + rest->ToText(), "KONEC"}));
    // One undo takes the whole split back.
    form.MZpetClick();
    EXPECT_EQ(map.Ways->Count(), ways);
    EXPECT_EQ(way->ToText(), before);
  }
}

}  // namespace

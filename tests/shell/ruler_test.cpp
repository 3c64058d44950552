// The ruler window over the sample region: measuring three points, the following row, the
// copy, remove all, Escape, zooming while measuring and the captions of the other tools.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <iostream>

#include "mapview/map_view.h"
#include "mapview/ruler_rows.h"
#include "mapview/ui/ruler_window.h"
#include "model/point_list.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/numbers.h"
#include "platform/ui/qt_list_view.h"
#include "shell/main_window.h"
#include "tests/shell/planning_fixture.h"

namespace {

// Mouse handlers of the main form are called directly to feed a measurement, which lives in two
// places that must agree: the points held by the map view and the rows of the ruler window. The
// ruler is opened by its command first, since only then do clicks on the map measure. Each click
// adds a point and a row, and moving the mouse keeps one further row for the leg to the pointer.
// The tests then end the measurement in different ways and check that points, rows and the Active
// flag are cleared together.
class Ruler : public PlanningTest {
 protected:
  // A click without movement at a pixel of the map, after the mouse came there.
  void ClickAt(QPoint at) {
    TForm1& form = Shown();
    form.Image3MouseMove(at.x(), at.y());
    form.Image3MouseDown(Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
    form.Image3MouseUp(Qt::LeftButton, at.x(), at.y());
  }
  // A reference to the ruler's own rows, so checks made through it see each later change.
  TListView& Rows() { return FPravitko->Rows(); }
  const QPoint a{200, 200}, b{400, 260}, c{520, 420};
};

TEST_F(Ruler, ThreePointsGiveTwoLegsAndTheFollowingRow) {
  TForm1& form = Shown();
  form.MPravitkoClick();
  ASSERT_TRUE(FPravitko->isVisible());
  EXPECT_TRUE(form.MPravitko->isChecked());
  EXPECT_FALSE(form.BPravitko->isEnabled());
  EXPECT_EQ(FPravitko->windowTitle(), "Pravitko");
  EXPECT_EQ(FPravitko->Map, form.MapView.get());

  ClickAt(a);
  ClickAt(b);
  ClickAt(c);
  // A move without a click adds no point but leaves a row for the pointer: three points, four
  // rows.
  form.Image3MouseMove(600, 300);
  ASSERT_EQ(Rows().Count(), 4);
  EXPECT_EQ(form.MapView->RulerPoints->Count(), 3);
  const TMapa& map = *form.MapView;
  const AnsiString first = RulerKmText(map.PixelDistanceKm(a.x(), a.y(), b.x(), b.y()));
  EXPECT_EQ(Rows().Item(0)->Caption, "0");
  EXPECT_EQ(Rows().Item(1)->Caption, first);
  // The sum starts from the text of the row before, already rounded, and not from the exact length
  // of the first leg.
  EXPECT_EQ(Rows().Item(2)->Caption, RulerKmText(StrToFloat(first) + map.PixelDistanceKm(b.x(), b.y(), c.x(), c.y())));
  EXPECT_EQ(Rows().Item(3)->Caption,
            RulerKmText(StrToFloat(Rows().Item(2)->Caption) + map.PixelDistanceKm(c.x(), c.y(), 600, 300)));
  EXPECT_TRUE(FPravitko->BKopirovat->isEnabled());

  FPravitko->BKopirovatClick();
  const std::string copied = FromQString(QGuiApplication::clipboard()->text());
  const TListItem& row1 = *Rows().Item(1);
  // In the copy the first line has an empty length where the list shows 0, the row that follows
  // the mouse is left out, and each line ends with a carriage return and a line feed.
  const std::string expected = "\t" + Rows().Item(0)->SubItems[0] + "\t" + Rows().Item(0)->SubItems[1] + "\r\n" +
                               row1.Caption + "\t" + row1.SubItems[0] + "\t" + row1.SubItems[1] + "\r\n" +
                               Rows().Item(2)->Caption + "\t" + Rows().Item(2)->SubItems[0] + "\t" +
                               Rows().Item(2)->SubItems[1] + "\r\n";
  EXPECT_EQ(copied, expected);

  // Zooming keeps the rubber band at the last point.
  form.MapView->ZoomIn(300, 300);
  // The timer's handler is called directly, so the zoom is finished before pixels are compared.
  form.TZoomMapaTimer();
  int32_t x = 0, y = 0;
  const TBod* last = form.MapView->RulerPoints->Item(2);
  // Points are kept as map coordinates, so after zooming the last one lies at another pixel. The
  // ruler's last position and the form's mouse position must both move there, or the band would
  // start from the old pixel.
  form.MapView->GeoToPixel(last->x, last->y, x, y);
  EXPECT_EQ(FPravitko->LastX, x);
  EXPECT_EQ(FPravitko->LastY, y);
  EXPECT_EQ(form.MouseX, x);

  // Lets waiting paints and layout finish, so that the picture shows the rows just added.
  QApplication::processEvents();
  const QImage shot = FPravitko->grab().toImage();
  const QString file = QDir::current().absoluteFilePath("ruler_three_points.png");
  EXPECT_TRUE(shot.save(file, "PNG"));
  std::cout << "Screenshot: " << file.toStdString() << std::endl;

  FPravitko->BOdstranitVseClick();
  EXPECT_EQ(Rows().Count(), 0);
  EXPECT_EQ(form.MapView->RulerPoints->Count(), 0);
  EXPECT_FALSE(FPravitko->Active);
  EXPECT_FALSE(FPravitko->BKopirovat->isEnabled());
  EXPECT_FALSE(FPravitko->BOdstranitVse->isEnabled());
}

TEST_F(Ruler, EachRowAddsItsLegToTheRoundedLengthOfTheRowBefore) {
  TForm1& form = Shown();
  form.MPravitkoClick();
  ClickAt(a);
  ClickAt(b);
  const TMapa& map = *form.MapView;
  const double ab = map.PixelDistanceKm(a.x(), a.y(), b.x(), b.y());
  const AnsiString first = Rows().Item(1)->Caption;
  // A third point where adding to the shown length and adding the exact legs part ways.
  QPoint c;
  // Tries third points along one line until the two sums round differently. With a first leg of
  // 1.2346, shown as 1.235, and a second of 1.0007, the shown sum 2.2357 gives 2.236 and the exact
  // sum 2.2353 gives 2.235. This local point hides the fixture's c and is null while both its
  // coordinates are 0.
  for (int x = 420; x < 760 && c.isNull(); ++x) {
    const double bc = map.PixelDistanceKm(b.x(), b.y(), x, 420);
    if (RulerKmText(StrToFloat(first) + bc) != RulerKmText(ab + bc)) c = QPoint(x, 420);
  }
  // If no pixel told the two sums apart, the last check would prove nothing, so the test fails
  // here instead.
  ASSERT_FALSE(c.isNull());
  ClickAt(c);
  EXPECT_EQ(Rows().Item(2)->Caption, RulerKmText(StrToFloat(first) + map.PixelDistanceKm(b.x(), b.y(), c.x(), c.y())));
}

TEST_F(Ruler, EscapeClosesAndTheCommandToggles) {
  TForm1& form = Shown();
  form.MPravitkoClick();
  ClickAt(a);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // The key goes to the list inside the window and still has to close the whole window. sendEvent
  // returns after handling and does not take over the event, so it may live on the stack.
  QApplication::sendEvent(FPravitko->LV, &escape);
  EXPECT_FALSE(FPravitko->isVisible());
  EXPECT_FALSE(form.MPravitko->isChecked());
  EXPECT_TRUE(form.BPravitko->isEnabled());
  EXPECT_EQ(form.MapView->RulerPoints->Count(), 0);

  form.MPravitkoClick();
  EXPECT_TRUE(FPravitko->isVisible());
  form.MPravitkoClick();
  EXPECT_FALSE(FPravitko->isVisible()) << "the command closes an open ruler";
}

TEST_F(Ruler, TheRightClickAndTheSamePixelEndAMeasurement) {
  TForm1& form = Shown();
  form.MPravitkoClick();
  ClickAt(a);
  ClickAt(b);
  // The right button drops the points but leaves the window open, ready for the next measurement.
  form.Image3MouseDown(Qt::RightButton, Qt::NoModifier, b.x(), b.y());
  form.Image3MouseUp(Qt::RightButton, b.x(), b.y());
  EXPECT_FALSE(FPravitko->Active);
  EXPECT_EQ(form.MapView->RulerPoints->Count(), 0);
  EXPECT_TRUE(FPravitko->isVisible()) << "the window stays open";
  ClickAt(a);
  ClickAt(b);
  // A second click on the pixel of the last point ends the measurement, and its rows are removed
  // as well.
  ClickAt(b);
  EXPECT_FALSE(FPravitko->Active);
  EXPECT_EQ(Rows().Count(), 0);
}

TEST_F(Ruler, ACtrlOrMiddleDragPansWhileMeasuring) {
  TForm1& form = Shown();
  form.MPravitkoClick();
  ClickAt(a);
  // Both pairs must have the same type for the braced list, which holds because the two modifiers
  // come from one enumeration.
  for (const auto& [button, modifiers] : {std::pair{Qt::LeftButton, Qt::ControlModifier},
                                          std::pair{Qt::MiddleButton, Qt::NoModifier}}) {
    form.Image3MouseDown(button, modifiers, b.x(), b.y());
    // Press and release fall on one pixel, so only the choice of action is checked: during a
    // measurement neither button starts the zoom box.
    EXPECT_FALSE(form.ZoomBoxActive);
    form.Image3MouseUp(button, b.x(), b.y());
  }
  EXPECT_TRUE(FPravitko->Active) << "the measurement goes on";
  FPravitko->BOdstranitVseClick();
  form.Image3MouseDown(Qt::MiddleButton, Qt::NoModifier, b.x(), b.y());
  EXPECT_TRUE(form.ZoomBoxActive) << "without a measurement the zoom box";
  // The release ends the zoom box, so it does not stay open after the test.
  form.Image3MouseUp(Qt::MiddleButton, b.x(), b.y());
}

TEST_F(Ruler, TheOtherToolsShowTheirCaptionsWithoutButtons) {
  TForm1& form = Shown();
  const char* captions[] = {"Zvolte polohu místa (esc = přeskočit)", "Zvolte tvar cesty (esc = přeskočit)",
                            "Zvolte tvar objektu (esc = přeskočit, dvojklik = ok)",
                            "Zvolte polohu místa dělícího cestu (esc = přeskočit)"};
  for (int mode = 1; mode <= 4; ++mode) {
    FPravitko->ShowTool(mode, form.MPravitko, form.BPravitko, form.MapView.get(), form.Route.get(), &form.Progress);
    // Modes run from 1 while the array starts at 0, so mode 1 takes the first caption. The
    // literals are UTF-8 and are converted as such.
    EXPECT_EQ(FPravitko->windowTitle(), QString::fromUtf8(captions[mode - 1]));
    EXPECT_FALSE(FPravitko->Panel->isVisible());
  }
  // Mode 0 is the ruler itself and has to bring back the panel that the other modes hid.
  FPravitko->ShowTool(0, form.MPravitko, form.BPravitko, form.MapView.get(), form.Route.get(), &form.Progress);
  EXPECT_TRUE(FPravitko->Panel->isVisible());
}

TEST_F(Ruler, ClosingTheMapClosesTheRulerAndLeavesNoMapBehind) {
  TForm1& form = Shown();
  form.MPravitkoClick();
  form.CloseMap();
  EXPECT_FALSE(FPravitko->isVisible());
  // The ruler keeps a plain pointer to a map view that the form owns, so it has to be cleared when
  // the map closes or it would point to a destroyed object.
  EXPECT_EQ(FPravitko->Map, nullptr);
}

TEST_F(Ruler, AppliedSettingsAndTheMarkingSwitchEndAMeasurementWithoutARoute) {
  // The commands are kept as member pointers with a name, so that a failure tells which of them
  // left something behind.
  const std::pair<const char*, void (TForm1::*)()> commands[] = {
      {"settings applied", &TForm1::ApplySettings},
      {"marking objects switched", &TForm1::MZobrazovatOznaceniClick},
  };
  TForm1& form = Shown();
  ASSERT_EQ(form.Route, nullptr);
  // The marking switch, as a build that has the item gives it.
  QAction marking;
  marking.setCheckable(true);
  form.MZobrazovatOznaceni = &marking;
  form.MPravitkoClick();
  for (const auto& [name, command] : commands) {
    ClickAt(a);
    ClickAt(b);
    // Without a running measurement the checks after the command would pass for nothing.
    ASSERT_TRUE(FPravitko->Active) << name;
    (form.*command)();
    EXPECT_FALSE(FPravitko->Active) << name;
    EXPECT_EQ(FPravitko->Length, 0) << name;
    EXPECT_EQ(form.MapView->RulerPoints->Count(), 0) << name;
    // The next click starts a new measurement at zero.
    ClickAt(c);
    EXPECT_EQ(Rows().Item(0)->Caption, "0") << name;
    EXPECT_EQ(form.MapView->RulerPoints->Count(), 1) << name;
    // Ends the measurement of one point just started, so the next command begins from a clean
    // state.
    form.CancelRuler();
  }
  // The action is a local variable and the form outlives it, so the pointer has to be reset before
  // the test returns.
  form.MZobrazovatOznaceni = nullptr;
}

TEST(RulerRows, RoundingOfLengthsAndClickedCoordinates) {
  // Three decimals with a half rounded up and trailing zeros dropped, so 2.0 reads 2 and anything
  // under half a metre reads 0.
  EXPECT_EQ(RulerKmText(1.2345), "1.235");
  EXPECT_EQ(RulerKmText(0.0004), "0");
  EXPECT_EQ(RulerKmText(2.0), "2");
  EXPECT_DOUBLE_EQ(ClickCoordinate(16.12345675), 16.123457);
  // Six decimals, with a half going away from zero: the digit 5 after -16.123456 makes it
  // -16.123457.
  EXPECT_DOUBLE_EQ(ClickCoordinate(-16.12345650), -16.123457);
}

}  // namespace

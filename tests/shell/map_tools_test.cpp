// The map's mouse tools and the zoom, scale and scroll controls of the main window: the zoom
// box, panning, the wheel, the deferred redraw, the pop-up menu built from what lies under the
// mouse, the scale boxes, the way density and the splitter.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>

#include "mapview/ui/legend_window.h"
#include "platform/files/file_io.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"
#include "shell/bitmap_view.h"
#include "shell/zoom_box.h"
#include "tests/shell/planning_fixture.h"

namespace {

class MapTools : public PlanningTest {
 protected:
  // Sends a vertical wheel turn to the surface. In Qt's units one notch is 120, and a negative
  // delta turns towards the user. sendEvent delivers the event before it returns, so a test can
  // check the result on its next line.
  void Wheel(QWidget* surface, QPoint at, int delta) {
    QWheelEvent event(QPointF(at), QPointF(surface->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(surface, &event);
  }
  static QStringList Captions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* item : menu->actions()) captions << item->text();
    return captions;
  }
  // The middle of the map surface in the surface's own coordinates, as the mouse helpers take
  // them.
  QPoint Centre() { return {Shown().PBMapa->width() / 2, Shown().PBMapa->height() / 2}; }
  // The language file that the hidden generator command writes.
  AnsiString GeneratedLanguageFile() {
    TForm1& form = Shown();
    // The answer for the file dialog has to be in place before the click that asks for a file
    // name.
    const AnsiString file = dir_ / "novy.ini";
    AnswerFile(file);
    form.MJazykClick();
    const std::optional<std::string> read = ReadFileBytes(file);
    EXPECT_TRUE(read.has_value());
    // A missing file has already failed the expectation above; the empty text then lets the
    // caller's searches fail in the normal way instead of reading an empty optional.
    return read.value_or(std::string());
  }
};

// The drag starts at 100,100 on a surface of 400 by 200, so a box has to be twice as wide as it is
// high. A drag to 300,150 is 200 wide and 50 high; the height grows to 200 * 200 / 400 = 100 and
// Y1 becomes 200. A drag to 50,0 goes 100 up, so the width grows to 200 and, keeping its
// direction, X1 becomes -100. The corner may therefore lie outside the surface.
TEST(ZoomBox, TakesTheSurfacesAspectOnlyWhereTheDragHasTwoDimensions) {
  struct TCase {
    int X1, Y1;
    TZoomBox Drawn;
  } const cases[] = {
      {200, 150, {100, 100, 200, 150}},  // wider than 2:1: the height follows the width
      {300, 150, {100, 100, 300, 200}},
      {150, 300, {100, 100, 500, 300}},  // taller: the width follows the height
      {50, 0, {100, 100, -100, 0}},      // up and left
      {250, 100, {100, 100, 250, 100}},  // along one row: as dragged
      {100, 200, {100, 100, 100, 200}},  // along one column: no width
  };
  for (const TCase& c : cases) {
    // The start corner is passed in and stays where it is, so only the opposite corner is
    // compared.
    const TZoomBox box = AdjustedZoomBox(100, 100, c.X1, c.Y1, 400, 200);
    EXPECT_EQ(box.X1, c.Drawn.X1) << c.X1 << "," << c.Y1;
    EXPECT_EQ(box.Y1, c.Drawn.Y1) << c.X1 << "," << c.Y1;
  }
}

TEST_F(MapTools, ADraggedBoxZoomsInToItUnlessItHasNoHeight) {
  TForm1& form = Shown();
  struct TCase {
    Qt::MouseButton Button;
    Qt::KeyboardModifiers Modifiers;
    QPoint Drag;
    bool Zooms;
  } const cases[] = {{Qt::LeftButton, Qt::ControlModifier, {200, 120}, true},
                     {Qt::MiddleButton, Qt::NoModifier, {160, 90}, true},
                     {Qt::LeftButton, Qt::ControlModifier, {200, 0}, false}};
  for (const TCase& c : cases) {
    // Each case starts again from the whole map; otherwise the zoom of the case before would carry
    // over into the scale compared below.
    form.BCelaMapaClick();
    const double scale = form.MapView->ScaleX;
    const QPoint from = Centre() - QPoint(100, 60);
    // The modifier is given to the press only: the tool is chosen there, and the move and release
    // just carry it on. The flag is set even for the flat drag, which is turned down only at the
    // release.
    Press(form.PBMapa, from, c.Button, c.Modifiers);
    EXPECT_TRUE(form.ZoomBoxActive);
    Move(form.PBMapa, from + c.Drag, c.Button);
    Release(form.PBMapa, from + c.Drag, c.Button);
    EXPECT_FALSE(form.ZoomBoxActive);
    if (c.Zooms)
      EXPECT_GT(form.MapView->ScaleX, scale * 2);
    else
      EXPECT_DOUBLE_EQ(form.MapView->ScaleX, scale);
  }
}

TEST_F(MapTools, DraggingPansTheMapOnlyWhereAScrollBarScrolls) {
  TForm1& form = Shown();
  // Two steps in make the map larger than the surface, and calling the timer's handler applies
  // them at once instead of waiting. The assertion confirms that the horizontal bar really
  // scrolls, without which the drag below would prove nothing.
  form.BPriblizitMapuClick();
  form.BPriblizitMapuClick();
  form.TZoomMapaTimer();
  ASSERT_TRUE(form.SBMapaHoriz.Enabled());
  const double lon = form.MapView->ViewLon;
  const double lat = form.MapView->ViewLat;
  Press(form.PBMapa, Centre());
  EXPECT_TRUE(form.MapPanning);
  Move(form.PBMapa, Centre() - QPoint(40, 0), Qt::LeftButton);
  Release(form.PBMapa, Centre() - QPoint(40, 0));
  EXPECT_FALSE(form.MapPanning);
  EXPECT_GT(form.MapView->ViewLon, lon) << "dragged left, the map shows more to the east";
  // The drag is purely horizontal, yet the latitude may shift by rounding. ScaleY is in pixels per
  // degree, so its reciprocal is the height of one pixel in degrees.
  EXPECT_NEAR(form.MapView->ViewLat, lat, 1 / form.MapView->ScaleY) << "no more than a pixel's rounding";

  // With both bars disabled the press starts no panning, so the move and release have nothing to
  // act on and the longitude must stay exactly the same.
  form.SBMapaHoriz.SetEnabled(false);
  form.SBMapaVert.SetEnabled(false);
  const double still = form.MapView->ViewLon;
  Press(form.PBMapa, Centre());
  EXPECT_FALSE(form.MapPanning);
  Move(form.PBMapa, Centre() - QPoint(40, 0), Qt::LeftButton);
  Release(form.PBMapa, Centre() - QPoint(40, 0));
  EXPECT_DOUBLE_EQ(form.MapView->ViewLon, still);
}

// The number of steps is the delta divided by 120, rounded up, and each step is a factor of 1.2. A
// delta of 121 has begun a second notch and gives 1.2 * 1.2 = 1.44, while -60 is half a notch and
// still gives one full step out.
TEST_F(MapTools, TheWheelZoomsOneStepPerStartedNotchAndDrawsOnceAfterwards) {
  TForm1& form = Shown();
  struct TCase {
    int Delta;
    double Factor;
  } const cases[] = {{-240, 1 / 1.44}, {-60, 1 / 1.2}, {121, 1.44}, {120, 1.2}};
  for (const TCase& c : cases) {
    // The same scale is set before each case so that the factors do not build up. Running the
    // handler also leaves the timer stopped, so finding it active further down shows that this
    // wheel turn started it.
    form.MapView->SetScale(50000);
    form.TZoomMapaTimer();
    const double scale = form.MapView->ScaleX;
    Wheel(form.PBMapa, Centre(), c.Delta);
    EXPECT_NEAR(form.MapView->ScaleX / scale, c.Factor, 1e-9) << c.Delta;
    EXPECT_TRUE(form.TZoomMapa->isActive()) << "the picture follows a moment later";
  }
  form.TZoomMapaTimer();
  EXPECT_FALSE(form.TZoomMapa->isActive());
}

TEST_F(MapTools, ThreeQuickZoomClicksZoomThreeStepsAndDrawOnce) {
  TForm1& form = Shown();
  form.MapView->SetScale(100000);
  form.TZoomMapaTimer();
  const double scale = form.MapView->ScaleX;
  // The scale box takes its text when the map is drawn, so its text serves as the sign of whether
  // a drawing has taken place. It is read after the handler has run, when it matches the scale set
  // above.
  const AnsiString shown = form.CMeritkoMapy.Text();
  for (int i = 0; i < 3; ++i) form.BPriblizitMapu->click();
  // The scale itself changes with each click, to 1.2 * 1.2 * 1.2 = 1.728 times the old one; only
  // the picture and the box wait for the timer.
  EXPECT_NEAR(form.MapView->ScaleX / scale, 1.2 * 1.2 * 1.2, 1e-9);
  EXPECT_EQ(form.CMeritkoMapy.Text(), shown) << "nothing drawn yet";
  EXPECT_TRUE(form.TZoomMapa->isActive());
  form.TZoomMapaTimer();
  EXPECT_NE(form.CMeritkoMapy.Text(), shown);
}

TEST_F(MapTools, TheScaleBoxesSetTheScaleAndIgnoreTyping) {
  TForm1& form = Shown();
  form.CMeritkoMapySelect(8);
  EXPECT_EQ(form.CMeritkoMapy.Text(), "1:200.000");
  EXPECT_EQ(form.MapView->ScaleText(), "1:200.000");

  const QString before = form.CMeritkoMapyWidget->currentText();
  // The key goes straight to the combo box's line edit, where typed text would land, and so does
  // not depend on the focus.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
  QApplication::sendEvent(form.CMeritkoMapyWidget->lineEdit(), &key);
  EXPECT_EQ(form.CMeritkoMapyWidget->currentText(), before);

  // The two flags start out different: choosing a profile scale must switch the automatic X off
  // and leave the Y flag off, and the zoom button must then switch both on.
  preferences.ProfilAutoX = true;
  preferences.ProfilAutoY = false;
  form.CMeritkoProfiluSelect(3);
  EXPECT_FALSE(preferences.ProfilAutoX);
  EXPECT_DOUBLE_EQ(preferences.ProfilPomerX, 0.056);
  EXPECT_FALSE(preferences.ProfilAutoY);
  form.BZoomProfiluClick();
  EXPECT_TRUE(preferences.ProfilAutoX);
  EXPECT_TRUE(preferences.ProfilAutoY);
}

TEST_F(MapTools, TheWayDensityGoesToTheMapView) {
  TForm1& form = Shown();
  // trigger() acts like picking the item from the menu. The choice must reach both the preferences
  // and the open map view, and the tick must move, since one density excludes the others.
  form.MHodneCest->trigger();
  EXPECT_EQ(preferences.MapaDetail, 5);
  EXPECT_EQ(form.MapView->Density, 5);
  EXPECT_TRUE(form.MHodneCest->isChecked());
  EXPECT_FALSE(form.MStredneCest->isChecked());
  form.MMaloCest->trigger();
  EXPECT_EQ(form.MapView->Density, 1);
  EXPECT_FALSE(form.MHodneCest->isChecked());
}

TEST_F(MapTools, TheMapsPopUpListsThePlacesAndWaysUnderTheMouse) {
  TForm1& form = Shown();
  TUzel* place = DrawnPlaces(1).front();
  // Close enough that every way is drawn.
  form.MapView->ZoomToPlace(place);
  // The redraw has to come before the pixel is worked out, because the zoom has moved the place on
  // the surface.
  form.RedrawMap(true);
  const QPoint at = PixelOf(place);
  Press(form.PBMapa, at, Qt::RightButton);
  Release(form.PBMapa, at, Qt::RightButton);
  // The menu opens without blocking, so it can be examined while it is up.
  EXPECT_TRUE(form.PopUpMapa->isVisible());
  EXPECT_TRUE(form.ContextMenuOpen);
  // An assertion, because the place's index in this list is used further down to pick its menu
  // entry.
  ASSERT_TRUE(form.PlacesUnderCursor->Contains(place));
  EXPECT_TRUE(Captions(form.MPridejDoTrasy).contains(ToQString(place->DescriptiveName(true))));
  EXPECT_TRUE(Captions(form.MZakazatUzel).contains(ToQString(place->DescriptiveName(true))));
  // Without stops no way can be added; with one map open it gets no "open" entry.
  EXPECT_EQ(Captions(form.MPridejDoTrasy).size(), form.PlacesUnderCursor->Count());
  EXPECT_FALSE(form.MOtevritRychleOblast->menuAction()->isVisible());
  EXPECT_TRUE(form.MMnozstviCest->menuAction()->isVisible());
  form.PopUpMapa->hide();
  EXPECT_FALSE(form.ContextMenuOpen);

  // "Přidat do trasy" with the place as the first stop; then the ways come too, named so.
  const int index = static_cast<int>(std::distance(form.PlacesUnderCursor->begin(),
                                                   std::find(form.PlacesUnderCursor->begin(),
                                                             form.PlacesUnderCursor->end(), place)));
  // The place entries stand in the order of PlacesUnderCursor, so an index in that list is also
  // the index of the action.
  form.MPridejDoTrasy->actions().at(index)->trigger();
  ASSERT_EQ(Stops().size(), 1u);
  // The press gathers what lies under the mouse and builds the entries again, now with a stop
  // present. It is at the same pixel, so the index found before still holds.
  Press(form.PBMapa, at, Qt::RightButton);
  ASSERT_GT(form.WaysUnderCursor->Count(), 0);
  const QStringList items = Captions(form.MPridejDoTrasy);
  // The ways follow the places, which is why the last entry is the one checked for the way's
  // suffix.
  EXPECT_EQ(items.size(), form.PlacesUnderCursor->Count() + form.WaysUnderCursor->Count());
  EXPECT_TRUE(items.last().endsWith(" [Cesta]")) << items.last().toStdString();
  form.PopUpMapa->hide();

  // "Nevést trasu přes": the place goes from the stops to the avoided places.
  form.MZakazatUzel->actions().at(index)->trigger();
  EXPECT_TRUE(Stops().empty());
  EXPECT_EQ(AvoidedPlaces(), std::vector<TUzel*>{place});
}

TEST_F(MapTools, MovingTheLowerSplitterDownLaysTheMapOutAgain) {
  TForm1& form = Shown();
  const std::vector<TUzel*> places = DrawnPlaces(2);
  // Two stops give a route, and with it the lower panel; the splitter has two visible parts to
  // share out only from then on.
  for (TUzel* place : places) DoubleClick(form.PBMapa, PixelOf(place));
  ASSERT_TRUE(form.PTrasa->isVisible());
  const QList<int> sizes = form.SDolni->sizes();
  // Calling the handler with the present position fits the picture to the widget first, so that
  // the height kept below is a sound starting value.
  form.SplitterMoved(form.SDolni, sizes[0]);
  const int height = form.IMapa->Bitmap().Height();
  EXPECT_EQ(height, form.IMapa->height());

  // setSizes moves the handle without the signal that a drag would send, so the handler is called
  // by hand after the events have let the layout settle.
  form.SDolni->setSizes({sizes[0] - 60, sizes[1] + 60});
  QApplication::processEvents();
  ASSERT_LT(form.IMapa->height(), height);
  form.SplitterMoved(form.SDolni, sizes[0] - 60);
  EXPECT_EQ(form.IMapa->Bitmap().Height(), height) << "moved up, the map keeps its picture";

  // The old sizes are put back first, so the next move ends 30 pixels below the starting position
  // and needs a picture higher than the one kept.
  form.SDolni->setSizes(sizes);
  QApplication::processEvents();
  form.SDolni->setSizes({sizes[0] + 30, sizes[1] - 30});
  QApplication::processEvents();
  form.SplitterMoved(form.SDolni, sizes[0] + 30);
  EXPECT_EQ(form.IMapa->Bitmap().Height(), form.IMapa->height());
  EXPECT_GT(form.IMapa->Bitmap().Height(), height);
}

TEST_F(MapTools, TheLanguageGeneratorWritesTheTextsShown) {
  const AnsiString text = GeneratedLanguageFile();
  EXPECT_NE(text.find("[Form1]"), AnsiString::npos);
  EXPECT_NE(text.find("BNajdiTrasu=Hledat"), AnsiString::npos);
  EXPECT_EQ(text.find("MJazyk="), AnsiString::npos) << "a component of tag -1 is not translated";
  // The legend's section, in the order the forms are made: its three tabs and its button.
  const std::size_t legend = text.find("[FVysvetlivky]");
  ASSERT_NE(legend, AnsiString::npos);
  // A section that is not found gives npos, the largest value, so a missing [FNast] fails here as
  // well.
  EXPECT_LT(text.find("[FNast]"), legend);
  EXPECT_LT(legend, text.find("[FViceCest]"));
  EXPECT_LT(text.find("[FViceCest]"), text.find("[FZprava]"));
  // The file holds one byte for each accented letter, not UTF-8, hence the escapes. The search
  // starts at the legend's header because keys such as BStorno may also occur in earlier sections.
  for (const char* line : {"TSMista=M\xEDsta", "TSCesty=Cesty", "TSObjekty=Objekty", "BStorno=&Zav\xF8\xEDt"})
    EXPECT_NE(text.find(line, legend), AnsiString::npos) << line;
  EXPECT_EQ(text.find("IMista=", legend), AnsiString::npos) << "the pictures have no text";
}

TEST_F(MapTools, TheBubblesWordsAreInTheLanguageFileInCreationOrder) {
  const AnsiString text = GeneratedLanguageFile();
  const std::size_t place = text.find("[FBublinaUzlu]");
  const std::size_t way = text.find("[FBublinaHrany]");
  ASSERT_NE(place, AnsiString::npos);
  ASSERT_NE(way, AnsiString::npos);
  EXPECT_LT(text.find("[FVysvetlivky]"), place);
  EXPECT_LT(place, text.find("[FViceCest]"));
  EXPECT_LT(text.find("[FViceCest]"), way);
  EXPECT_LT(way, text.find("[FZprava]"));
  EXPECT_NE(text.find("Vzdalenost=Vzd\xE1lenost", place), AnsiString::npos);
  // The literal is split after \xE8 because a hex escape takes in every hex digit that follows,
  // and the next letter, e, is one.
  for (const char* line : {"Cesta1=Cesta z", "Cesta2=do", "Nahoru=nahoru", "Dolu=dol\xF9", "Znaceni=Zna\xE8" "en\xED"})
    EXPECT_NE(text.find(line, way), AnsiString::npos) << line;
  EXPECT_EQ(text.find("LNazev=", place), AnsiString::npos) << "the labels are filled at each show";
}

TEST_F(MapTools, TheHelpMenuOpensTheLegendWithTheIconsAndACopyOfTheNames) {
  TForm1& form = Shown();
  EXPECT_EQ(form.MVysvtlivky->text(), QString::fromUtf8("&Legenda"));
  form.Names.WayTypeNames[1] = "Stezka";
  bool shown = false;
  // The answer is set up before the menu item is triggered, since the dialog holds up the caller
  // until it is closed; the click on BStorno closes it. A failed assertion leaves only the lambda,
  // so the flag checked after the trigger also shows whether the legend was reached.
  AnswerDialog([&](QDialog& dialog) {
    auto* legend = dynamic_cast<TFVysvetlivky*>(&dialog);
    ASSERT_NE(legend, nullptr) << "the legend was expected";
    shown = true;
    // The icons are shared by pointer with the main window, whereas the names are copied when the
    // legend is opened.
    EXPECT_EQ(legend->Icons, &form.ILItinerar);
    EXPECT_EQ(legend->Names.WayTypeNames[1], "Stezka");
    legend->BStorno->click();
  });
  form.MVysvtlivky->trigger();
  EXPECT_TRUE(shown);
  // The form's name is changed only after the legend has closed; the legend object is still there
  // to be read, and its text must not follow the change.
  form.Names.WayTypeNames[1] = "Jiná";
  EXPECT_EQ(FVysvetlivky->Names.WayTypeNames[1], "Stezka") << "the legend keeps its own copy";
}

}  // namespace

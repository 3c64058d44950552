// The places panel of the main window: the found places list with its buttons "Info...",
// "Do trasy" and "Mapa" beneath, which wait for a selected row; adding the selected place to
// the route from the button, the pop-up and a double click; the buttons' language captions; a
// screenshot of the panel.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <iostream>

#include "editing/ui/place_dialog.h"
#include "language/language_commands.h"
#include "language/language_file.h"
#include "language/language_loader.h"
#include "platform/files/atomic_file.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/ini_file.h"
#include "platform/ui/qt_list_view.h"
#include "routing/place_rows.h"
#include "tests/shell/editing_fixture.h"

namespace {

// The tests search for a place by name, select a row of the result and act on it, then read the
// via list back to see the order of the stops.
class PlacesPanel : public EditingTest {
 protected:
  // The places list filled by a search for the place's name, no row selected.
  void Search(TForm1& form, const TUzel* place) {
    // Three characters can match several places, so a test that needs one particular place looks
    // up its row with FindData instead of taking the first.
    form.EMisto->setText(ToQString(place->Name.substr(0, 3)));
    form.LVMista->List().ClearSelection();
    // The handler is called directly after the selection is cleared, so the panel reflects the
    // empty selection before the test goes on.
    form.LVMistaSelectItem();
    ASSERT_GT(form.LVMista->List().Count(), 0);
  }
  static void SelectFound(TForm1& form, int row) {
    // Clearing first leaves the given row as the only one selected.
    form.LVMista->List().ClearSelection();
    form.LVMista->List().SetItemIndex(row);
  }
  std::vector<TUzel*> ViaPlaces(TForm1& form) {
    std::vector<TUzel*> places;
    const TListView& via = form.LVPruchoziMista->List();
    for (int i = 0; i < via.Count(); ++i) places.push_back(PlaceOfRow(via, i));
    return places;
  }
};

// The buttons are checked in four states: before a search, with rows found but none selected, with
// a row selected, and after the text changes again.
TEST_F(PlacesPanel, TheButtonsWaitForASelectedRow) {
  TForm1& form = Shown();
  const std::vector<QPushButton*> buttons = {form.BZobrazInfo, form.BPridejMisto, form.BMapa};
  for (QPushButton* button : buttons) EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
  Search(form, DrawnPlaces(1)[0]);
  for (QPushButton* button : buttons) EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
  SelectFound(form, 0);
  for (QPushButton* button : buttons) EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
  // A new search waits for the user's choice again.
  form.EMisto->setText(form.EMisto->text().left(2));
  // The shortened text makes a new search, and the row selected in the old result must not keep
  // the buttons enabled.
  for (QPushButton* button : buttons) EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
}

TEST_F(PlacesPanel, TheSelectedPlaceGoesAfterTheSelectedStopOrAtTheEnd) {
  // The three ways must give the same result, so each runs through the same steps below; the name
  // shows in the trace when one of them fails.
  const struct {
    const char* what;
    std::function<void(TForm1&)> add;
  } ways[] = {
      {"button Do trasy", [](TForm1& form) { form.BPridejMisto->click(); }},
      {"pop-up Pridat do trasy", [](TForm1& form) { form.Pidatmstodotrasy1->trigger(); }},
      {"double click",
       [](TForm1& form) {
         TQtListView* list = form.LVMista;
         // The click has to land on the selected row, so its rectangle is taken from the view.
         // visualRect gives viewport coordinates, which is why the events go to the viewport and
         // not to the list itself.
         const QRect row = list->visualRect(list->Model().index(list->List().ItemIndex(), 0));
         DoubleClick(list->viewport(), row.center());
       }},
  };
  TForm1& form = Shown();
  const std::vector<TUzel*> places = DrawnPlaces(3);
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    // Each way starts from an empty route, or the stops added by the way before it would still be
    // there.
    form.LVPruchoziMista->List().Clear();
    // Nothing selected in the via list: appended.
    for (TUzel* place : {places[0], places[2]}) {
      Search(form, place);
      form.LVMista->List().SetItemIndex(form.LVMista->List().FindData(place)->Index());
      // Cleared before each addition, so that the second place is appended whatever the first
      // addition left selected.
      form.LVPruchoziMista->List().ClearSelection();
      way.add(form);
    }
    ASSERT_EQ(ViaPlaces(form), (std::vector<TUzel*>{places[0], places[2]}));
    // After the selected stop.
    Search(form, places[1]);
    form.LVMista->List().SetItemIndex(form.LVMista->List().FindData(places[1])->Index());
    form.LVPruchoziMista->List().ClearSelection();
    // With row 0 selected the new stop goes to row 1: from places 0 and 2 the list becomes 0, 1,
    // 2. An append would give 0, 2, 1.
    form.LVPruchoziMista->List().SetItemIndex(0);
    way.add(form);
    EXPECT_EQ(ViaPlaces(form), (std::vector<TUzel*>{places[0], places[1], places[2]}));
  }
}

TEST_F(PlacesPanel, InfoOpensThePlaceAndMapShowsIt) {
  TForm1& form = Shown();
  TUzel* place = DrawnPlaces(1)[0];
  Search(form, place);
  form.LVMista->List().SetItemIndex(form.LVMista->List().FindData(place)->Index());
  // Stays null if no dialog opens, and the comparison after the click then fails.
  const TUzel* opened = nullptr;
  AnswerDialog([&](QDialog& dialog) {
    // The cast gives null for a dialog of another type, so this also checks which dialog the
    // button opens.
    auto* editor = qobject_cast<TFMisto*>(&dialog);
    ASSERT_NE(editor, nullptr);
    opened = editor->Place;
    dialog.close();
  });
  form.BZobrazInfo->click();
  EXPECT_EQ(opened, place);

  // The whole region first, so that showing the place zooms in to it.
  form.MapView->ZoomToRegion();
  const double regionScale = form.MapView->ScaleX;
  form.BMapa->click();
  EXPECT_GT(form.MapView->ScaleX, regionScale);
  int x = 0, y = 0;
  form.MapView->GeoToPixel(place->Longitude, place->Latitude, x, y);
  // The place's pixel is computed anew after the zoom and must lie within the map surface, whose
  // own coordinates start at 0, 0.
  EXPECT_TRUE(QRect(0, 0, form.PBMapa->width(), form.PBMapa->height()).contains(x, y));
}

// Goes both ways: the window's captions are written to a language file and read back, then the
// file is replaced by an English one and applied to the same window.
TEST_F(PlacesPanel, TheButtonsTakeTheirCaptionsFromTheLanguageFile) {
  TForm1& form = Window();
  const AnsiString path = dir_ / "Anglictina.ini";
  QWidget* forms[] = {&form};
  ASSERT_TRUE(WriteLanguageFile(path, forms, form.Names));
  const TIniFile written(path);
  EXPECT_EQ(written.ReadString("Form1", "BZobrazInfo", ""), "Info...");
  EXPECT_EQ(written.ReadString("Form1", "BPridejMisto", ""), "Do trasy");
  EXPECT_EQ(written.ReadString("Form1", "BMapa", ""), "Mapa");
  // The pop-up's action is written under its own name like the buttons. The escape is the single
  // byte for ř in Windows-1250.
  EXPECT_EQ(written.ReadString("Form1", "Pidatmstodotrasy1", ""), "P\xF8idat do trasy");

  ASSERT_TRUE(WriteFileAtomic(path, "[Form1]\r\nBZobrazInfo=Details...\r\nBPridejMisto=To route\r\nBMapa=Map\r\n"
                                    "Pidatmstodotrasy1=Add to route\r\n"));
  ApplyLanguage(TLanguageFile(path), forms, true, form.Names, preferences);
  EXPECT_EQ(form.BZobrazInfo->text(), "Details...");
  EXPECT_EQ(form.BPridejMisto->text(), "To route");
  EXPECT_EQ(form.BMapa->text(), "Map");
  EXPECT_EQ(form.Pidatmstodotrasy1->text(), "Add to route");
}

TEST_F(PlacesPanel, ScreenshotOfThePanelWithAPlaceSelected) {
  TForm1& form = Shown();
  Search(form, DrawnPlaces(1)[0]);
  SelectFound(form, 0);
  // Lets the pending layout and paint events run before the panel is grabbed and measured.
  QApplication::processEvents();
  const QImage shot = form.GBMista->grab().toImage();
  const QString file = QDir::current().absoluteFilePath("places_panel.png");
  EXPECT_TRUE(shot.save(file, "PNG"));
  std::cout << "Screenshot: " << file.toStdString() << std::endl;
  // The three buttons side by side under the list, inside the panel, their captions whole.
  const QRect list = form.LVMista->geometry();
  // Moves to the right edge of each button in turn, so the loop checks the order from left to
  // right as well as that no button reaches under the next.
  int left = list.left();
  for (const QPushButton* button : {form.BZobrazInfo, form.BPridejMisto, form.BMapa}) {
    SCOPED_TRACE(button->text().toStdString());
    EXPECT_TRUE(button->isVisible());
    const QRect area = button->geometry();
    EXPECT_GE(area.top(), list.bottom());
    EXPECT_GE(area.left(), left);
    // geometry() is relative to the parent, so this comparison and those with the list hold only
    // while the list and the buttons are direct children of the group box.
    EXPECT_TRUE(form.GBMista->rect().contains(area));
    // A caption wider than its button would be cut off. A longer caption or another font can break
    // this without any change to the layout.
    EXPECT_GE(area.width(), button->fontMetrics().horizontalAdvance(button->text()));
    left = area.right();
  }
}

}  // namespace

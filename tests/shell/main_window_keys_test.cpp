// The main window's own keys with the focus on each control that passes them on, a burst of
// zoom keys drawing once, keys without map or route passing on, and the edit menu's
// shortcuts against a text field's copy, paste and select all.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "editing/ui/object_dialog.h"
#include "editing/ui/place_dialog.h"
#include "editing/ui/way_dialog.h"
#include "mapview/map_view.h"
#include "model/way.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/ui/qt_list_view.h"
#include "shell/bitmap_view.h"
#include "shell/component_state.h"
#include "tests/shell/planning_fixture.h"

namespace {

constexpr Qt::KeyboardModifiers CtrlKeypad = Qt::ControlModifier | Qt::KeypadModifier;

class WindowKeys : public PlanningTest {
 protected:
  // The window shown and active, the map zoomed in so that both scroll bars scroll.
  TForm1& Ready() {
    TForm1& form = Shown();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    form.MapView->SetScale(20000);
    form.TZoomMapaTimer();
    form.SBMapaHoriz.SetPosition((form.SBMapaHoriz.Min() + form.SBMapaHoriz.Max()) / 2);
    form.SBMapaVert.SetPosition((form.SBMapaVert.Min() + form.SBMapaVert.Max()) / 2);
    form.MapView->ApplyScrollBars();
    return form;
  }
  // A key as the keyboard gives it to the focused control.
  static void Key(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    control->setFocus();
    QApplication::processEvents();
    // The focus as the control hands it on (a combo box to its line edit); the control itself
    // where the offscreen platform left the focus elsewhere.
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || (focused != control && !control->isAncestorOf(focused))) focused = control;
    QTest::keyClick(focused, key, modifiers);
  }
};

TEST_F(WindowKeys, EachListedControlPassesTheZoomAndScrollKeysToTheWindow) {
  TForm1& form = Ready();
  const std::vector<QWidget*> controls = {form.BNajdiTrasu,     form.BPruchoziPred,   form.BPruchoziZa,
                                          form.BPruchoziSmaz,   form.BNastaveni2,     form.LVZakazanaMista,
                                          form.LVPruchoziMista, form.LVMista,         form.EMisto,
                                          form.CMeritkoMapyWidget, form.CMeritkoProfiluWidget, form.LVStatistika,
                                          form.LVItinerar};
  for (QWidget* control : controls) {
    const QString name = control->objectName();
    // Every control is enabled and shown for the focus.
    control->setEnabled(true);
    control->show();
    const double scale = form.MapView->ScaleX;
    Key(control, Qt::Key_Plus, CtrlKeypad);
    EXPECT_NEAR(form.MapView->ScaleX / scale, 1.2, 0.01) << name.toStdString();
    EXPECT_TRUE(form.TZoomMapa->isActive()) << name.toStdString();
    Key(control, Qt::Key_Minus, CtrlKeypad);
    EXPECT_NEAR(form.MapView->ScaleX / scale, 1.0, 0.01) << name.toStdString();
    form.TZoomMapaTimer();

    struct TScroll {
      Qt::Key Key;
      TScrollBar* Bar;
      int Step;
    } const scrolls[] = {{Qt::Key_Right, &form.SBMapaHoriz, 100},
                         {Qt::Key_Left, &form.SBMapaHoriz, -100},
                         {Qt::Key_Down, &form.SBMapaVert, 100},
                         {Qt::Key_Up, &form.SBMapaVert, -100}};
    for (const TScroll& s : scrolls) {
      const int position = s.Bar->Position();
      SpoilPicture();
      Key(control, s.Key, Qt::ControlModifier);
      EXPECT_EQ(s.Bar->Position(), position + s.Step) << name.toStdString() << " " << s.Key;
      EXPECT_TRUE(Redrawn()) << name.toStdString() << " " << s.Key;
    }
  }
  // Keys in a control that is not listed stay its own.
  const double scale = form.MapView->ScaleX;
  Key(form.BOtevritOblast, Qt::Key_Plus, CtrlKeypad);
  EXPECT_EQ(form.MapView->ScaleX, scale);
}

TEST_F(WindowKeys, ABurstOfZoomKeysDrawsOnceAfterTheLast) {
  TForm1& form = Ready();
  const double scale = form.MapView->ScaleX;
  SpoilPicture();
  for (int i = 0; i < 3; ++i) Key(form.LVMista, Qt::Key_Plus, CtrlKeypad);
  EXPECT_NEAR(form.MapView->ScaleX / scale, 1.2 * 1.2 * 1.2, 1e-9);
  EXPECT_FALSE(Redrawn()) << "each press zooms, none draws";
  EXPECT_TRUE(form.TZoomMapa->isActive());
  form.TZoomMapaTimer();
  EXPECT_TRUE(Redrawn());

  // The whole map and the whole route redraw at once.
  SpoilPicture();
  Key(form.LVMista, Qt::Key_Asterisk, CtrlKeypad);
  EXPECT_TRUE(Redrawn());
  // The plus of the main keyboard is no zoom key.
  const double whole = form.MapView->ScaleX;
  Key(form.LVMista, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(form.MapView->ScaleX, whole);
}

TEST_F(WindowKeys, WithoutMapOrRouteTheKeysDoNothingAndPassOn) {
  {
    TForm1& form = Window();
    form.show();
    form.TUvod->stop();
    ASSERT_EQ(form.MapView, nullptr);
    for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Asterisk, Qt::Key_Slash})
      EXPECT_FALSE(form.FormKeyDown(key, CtrlKeypad)) << key;
    EXPECT_FALSE(form.FormKeyDown(Qt::Key_Right, Qt::ControlModifier));
    EXPECT_FALSE(form.FormKeyDown(Qt::Key_2, Qt::ControlModifier)) << "no editing without a map";
    // Ctrl+Right reaches the search box, which moves by a word.
    form.EMisto->setText("jedna dva");
    form.EMisto->setCursorPosition(0);
    Key(form.EMisto, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_GT(form.EMisto->cursorPosition(), 0);
  }
  window.reset();
  // A map without route: the route key passes on, the map's keys are taken.
  TForm1& form = Ready();
  ASSERT_EQ(form.Route, nullptr);
  EXPECT_FALSE(form.FormKeyDown(Qt::Key_Slash, CtrlKeypad));
  EXPECT_TRUE(form.FormKeyDown(Qt::Key_Asterisk, CtrlKeypad));
  form.EMisto->setText("Xq Xq");
  form.EMisto->setCursorPosition(0);
  Key(form.EMisto, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(form.EMisto->cursorPosition(), 0) << "with a map the key scrolls the map";
}

TEST_F(WindowKeys, ATextFieldCopiesPastesAndSelectsWhereTheEditMenuHasItsShortcuts) {
  TForm1& form = Ready();
  form.MRezimUpravClick();
  ASSERT_TRUE(form.EditingEnabled());
  QSignalSpy wayTool(form.MVytvoritCestu, &QAction::triggered);
  QSignalSpy paste(form.MVlozit, &QAction::triggered);
  QSignalSpy workbench(form.MPanelUprav, &QAction::triggered);

  // A text no place begins with, so that the search box completes nothing.
  form.EMisto->setText("Xq Xq");
  form.EMisto->setFocus();
  Key(form.EMisto, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(form.EMisto->selectedText(), QString("Xq Xq"));
  Key(form.EMisto, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QString("Xq Xq"));
  QApplication::clipboard()->setText("Qz");
  Key(form.EMisto, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form.EMisto->text(), QString("Qz"));
  EXPECT_EQ(wayTool.count() + paste.count() + workbench.count(), 0);

  // Elsewhere the edit menu's commands get them.
  ASSERT_TRUE(form.BNastaveni2->isEnabled());
  Key(form.BNastaveni2, Qt::Key_C, Qt::ControlModifier);
  Key(form.BNastaveni2, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(wayTool.count(), 1);
  EXPECT_EQ(paste.count(), 1);

  // Outside edit mode the hidden menu's shortcuts are dead.
  form.MRezimUpravClick();
  Key(form.BNastaveni2, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(wayTool.count(), 1);
}

TEST_F(WindowKeys, EscapeAndCtrlDigitsOpenTheEditorsOnEmptyElements) {
  TForm1& form = Ready();
  FMisto = new TFMisto;
  FObjekt = new TFObjekt;
  form.MRezimUpravClick();
  TOblast& map = *form.WorkingMap;
  const int places = map.Places->Count();
  const int ways = map.Ways->Count();
  const int objects = map.Objects->Count();
  // Each editor shows a new, empty element and is cancelled.
  std::vector<int> shown;
  const auto expectNew = [&] {
    AnswerDialog([&shown](QDialog& dialog) {
      if (auto* place = qobject_cast<TFMisto*>(&dialog)) {
        EXPECT_EQ(place->Mode, 0);
        EXPECT_TRUE(place->Place->Name.empty());
        shown.push_back(1);
        place->BStorno->click();
      } else if (auto* way = qobject_cast<TFCesta*>(&dialog)) {
        EXPECT_EQ(way->Mode, 0);
        EXPECT_EQ(way->Way->Shape->Count(), 0) << "the points drawn so far are dropped";
        shown.push_back(2);
        way->BStorno->click();
      } else if (auto* object = qobject_cast<TFObjekt*>(&dialog)) {
        EXPECT_EQ(object->Mode, 0);
        shown.push_back(3);
        object->BStorno->click();
      } else {
        ADD_FAILURE() << dialog.objectName().toStdString();
      }
    });
  };
  for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3}) {
    expectNew();
    Key(form.LVMista, key, Qt::ControlModifier);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));

  // Escape while the way tool has two points: the drawn way is discarded.
  form.ShowCreationTool(2);
  ASSERT_TRUE(form.RulerShown());
  const std::vector<TUzel*> ends = DrawnPlaces(1);
  Press(form.PBMapa, PixelOf(ends[0]));
  Release(form.PBMapa, PixelOf(ends[0]));
  Move(form.PBMapa, PixelOf(ends[0]) + QPoint(30, 30));
  Press(form.PBMapa, PixelOf(ends[0]) + QPoint(30, 30));
  Release(form.PBMapa, PixelOf(ends[0]) + QPoint(30, 30));
  expectNew();
  Key(form.LVMista, Qt::Key_Escape, Qt::NoModifier);
  EXPECT_EQ(shown.back(), 2);
  EXPECT_FALSE(form.RulerShown());
  EXPECT_EQ(map.Places->Count(), places);
  EXPECT_EQ(map.Ways->Count(), ways);
  EXPECT_EQ(map.Objects->Count(), objects);

  // Outside edit mode Ctrl+1 opens nothing.
  form.MRezimUpravClick();
  Key(form.LVMista, Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(shown.size(), 4u);
  delete FObjekt;
  FObjekt = nullptr;
  delete FMisto;
  FMisto = nullptr;
}

}  // namespace

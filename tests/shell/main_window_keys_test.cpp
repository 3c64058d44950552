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

#include "mapview/map_view.h"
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
    QWidget* focused = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : control;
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

}  // namespace

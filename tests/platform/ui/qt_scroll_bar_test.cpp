/*
 * Checks the bindings that tie Qt widgets to the scroll bar, combo box and shape objects. Program
 * changes flow to the widget without counting as user actions, while changes made in the scroll
 * and combo widgets flow back and fire the user callbacks.
 */
#include "platform/ui/qt_scroll_bar.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QScrollBar>
#include <QWidget>

#include "platform/ui/qt_combo_box.h"
#include "platform/ui/qt_shape.h"

TEST(QtScrollBinding, TheWidgetFollowsTheBarAndTheUsersMovesComeBack) {
  TScrollBar bar;
  bar.SetMax(1000);
  bar.SetMin(200);
  bar.SetPosition(300);
  QScrollBar widget(Qt::Horizontal);
  int scrolls = 0;
  bar.OnScroll = [&](const TScrollBar&) { ++scrolls; };
  {
    TQtScrollBinding binding(bar, widget);
    EXPECT_EQ(widget.minimum(), 200);
    EXPECT_EQ(widget.maximum(), 1000);
    EXPECT_EQ(widget.value(), 300);
    bar.SetEnabled(false);
    EXPECT_FALSE(widget.isEnabled());
    bar.SetPosition(400);  // the program's move is no scrolling
    EXPECT_EQ(widget.value(), 400);
    EXPECT_EQ(scrolls, 0);
    widget.setValue(700);  // as the user's drag does
    EXPECT_EQ(bar.Position(), 700);
    EXPECT_EQ(scrolls, 1);
  }
  // With the binding gone neither side reaches the other, so the bar keeps 700.
  EXPECT_FALSE(bar.OnChange);
  widget.setValue(800);
  EXPECT_EQ(bar.Position(), 700);
}

TEST(QtComboBinding, TheEditTextFollowsTheBoxAndTheUsersTextComesBack) {
  TComboBox box;
  box.SetText("1:50.000");
  QComboBox widget;
  int edits = 0;
  box.OnUserChange = [&](const TComboBox&) { ++edits; };
  TQtComboBinding binding(box, widget);
  EXPECT_EQ(widget.currentText(), QString("1:50.000"));
  box.SetText("1:1.000.000");
  EXPECT_EQ(widget.currentText(), QString("1:1.000.000"));
  EXPECT_EQ(edits, 0);
  // A new QComboBox is not editable and would ignore this call, so the binding must have made it
  // editable.
  widget.setEditText("1:25.000");
  EXPECT_EQ(box.Text(), "1:25.000");
  EXPECT_EQ(edits, 1);
}

TEST(QtShapeWidget, TheWidgetStandsWhereTheShapeSays) {
  QWidget parent;
  TShape shape;
  shape.SetBounds(10, 20, 9, 9);
  TQtShapeWidget widget(shape, &parent);
  EXPECT_EQ(widget.geometry(), QRect(10, 20, 9, 9));
  // The parent is never shown, so isVisible would be false throughout; isHidden tells the widget's
  // own state.
  EXPECT_TRUE(widget.isHidden());
  shape.SetVisible(true);
  shape.SetEnabled(false);
  shape.SetPosition(30, 40);
  EXPECT_FALSE(widget.isHidden());
  EXPECT_FALSE(widget.isEnabled());
  EXPECT_EQ(widget.pos(), QPoint(30, 40));
}

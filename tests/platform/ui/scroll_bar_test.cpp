/*
 * Checks the scroll bar, combo box and shape objects without widgets. Setters announce a change
 * through OnChange only when something differs, and the calls for user input additionally fire a
 * separate callback.
 */
#include "platform/ui/scroll_bar.h"

#include <gtest/gtest.h>

#include "platform/ui/combo_box.h"
#include "platform/ui/shape.h"

TEST(ScrollBar, TheRangeStaysOrderedWhicheverEndIsWrittenFirst) {
  TScrollBar bar;
  bar.SetMax(500);
  bar.SetMin(400);
  bar.SetPosition(450);
  // A maximum below the minimum drags the minimum along; the position stays in range.
  bar.SetMax(100);
  EXPECT_EQ(bar.Min(), 100);
  EXPECT_EQ(bar.Max(), 100);
  EXPECT_EQ(bar.Position(), 100);
  // The mirror case: a minimum above the maximum pulls the maximum up with it.
  bar.SetMin(300);
  EXPECT_EQ(bar.Min(), 300);
  EXPECT_EQ(bar.Max(), 300);
}

TEST(ScrollBar, ThePositionIsHeldWithinTheRange) {
  TScrollBar bar;
  bar.SetMin(-50);
  bar.SetMax(50);
  bar.SetPosition(80);
  EXPECT_EQ(bar.Position(), 50);
  bar.SetPosition(-80);
  EXPECT_EQ(bar.Position(), -50);
}

TEST(ScrollBar, OnlyTheUsersMovesReachOnScroll) {
  TScrollBar bar;
  int changes = 0, scrolls = 0;
  bar.OnChange = [&](const TScrollBar&) { ++changes; };
  bar.OnScroll = [&](const TScrollBar& b) {
    ++scrolls;
    // The new position is already stored when OnScroll runs, so a handler may read it from the
    // bar.
    EXPECT_EQ(b.Position(), 30);
  };
  bar.SetPosition(20);
  bar.SetEnabled(false);
  bar.SetEnabled(false);  // no change, no notice
  bar.UserScrolled(30);
  // The position, the first disabling and the user's move make three; a user's move fires both
  // callbacks.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(scrolls, 1);
}

TEST(ComboBox, ANewTextIsAnnouncedOnceAndTheUsersEditsSeparately) {
  TComboBox box;
  int changes = 0, edits = 0;
  box.OnChange = [&](const TComboBox&) { ++changes; };
  box.OnUserChange = [&](const TComboBox&) { ++edits; };
  box.SetText("1:50.000");
  box.SetText("1:50.000");
  box.UserChangedText("1:25.000");
  EXPECT_EQ(box.Text(), "1:25.000");
  // The repeated text is not announced, but the user's edit counts here as well as in
  // OnUserChange.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(edits, 1);
}

TEST(Shape, ChangesAreAnnouncedOnlyWhenSomethingChanges) {
  TShape shape;
  int changes = 0;
  shape.OnChange = [&](const TShape&) { ++changes; };
  shape.SetBounds(5, 6, 10, 10);
  shape.SetPosition(5, 6);
  shape.SetVisible(true);
  shape.SetColours(clRed, clBlack);
  shape.SetColours(clRed, clBlack);
  // Bounds, visibility and the first colours count; the position equals the one SetBounds gave,
  // and the second colours repeat the first.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(shape.Left(), 5);
  EXPECT_EQ(shape.Top(), 6);
  EXPECT_TRUE(shape.Visible());
  EXPECT_EQ(shape.BrushColor(), clRed);
}

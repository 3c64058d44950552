/*
 * Checks that a Qt progress bar mirrors the program's bar while a binding exists, and that either
 * side may go first.
 */
#include "platform/ui/qt_progress_bar.h"

#include <gtest/gtest.h>

#include <QProgressBar>
#include <memory>

TEST(QtProgressBinding, TheWidgetFollowsTheBarWhileBound) {
  TProgressBar bar;
  bar.SetRange(0, 200);
  bar.SetPosition(20);
  QProgressBar widget;
  {
    TQtProgressBinding binding(bar, widget);
    EXPECT_EQ(widget.maximum(), 200);
    EXPECT_EQ(widget.value(), 20);
    TProgressShare share(&bar, 100);
    share.Step(1, 2);
    // Half of a share of 100, added to the start at 20.
    EXPECT_EQ(widget.value(), 70);
  }
  // Ending the binding empties OnChange, so the later move stays with the bar.
  EXPECT_FALSE(bar.OnChange);
  bar.SetPosition(0);
  EXPECT_EQ(widget.value(), 70);
}

TEST(QtProgressBinding, AWidgetGoneFirstIsLeftAlone) {
  TProgressBar bar;
  auto widget = std::make_unique<QProgressBar>();
  TQtProgressBinding binding(bar, *widget);
  widget.reset();
  bar.SetPosition(50);  // must not touch the freed widget
  EXPECT_EQ(bar.Position(), 50);
}

/*
 * Checks the bar's clamping and the shares by which callees advance it. A TProgressShare notes the
 * bar's position when made, so shares for successive stages must be created in turn.
 */
#include "platform/ui/progress_bar.h"

#include <gtest/gtest.h>

TEST(ProgressBar, PositionStaysInTheRangeAndChangesAreReported) {
  TProgressBar bar;
  int changes = 0;
  bar.OnChange = [&](const TProgressBar&) { ++changes; };
  bar.SetPosition(150);
  EXPECT_EQ(bar.Position(), 100);
  bar.SetPosition(100);  // no change
  bar.SetRange(10, 50);
  EXPECT_EQ(bar.Position(), 50);
  // A maximum below the minimum is raised to it, which moves the position from 50 to 20 and gives
  // the third notice.
  bar.SetRange(20, 5);
  EXPECT_EQ(bar.Max(), 20);
  EXPECT_EQ(changes, 3);
}

TEST(ProgressShare, EachCalleeMovesFromWhereItFoundTheBarByAtMostItsShare) {
  TProgressBar bar;
  bar.SetPosition(30);
  // The caller gives 70 of the bar to the searches, 30 to the redisplay.
  TProgressShare searches(&bar, 40);
  // One quarter of 40 is 10, added to the start at 30.
  searches.Step(1, 4);
  EXPECT_EQ(bar.Position(), 40);
  searches.Step(9, 4);  // more than done: held to the share
  EXPECT_EQ(bar.Position(), 70);
  TProgressShare redisplay(&bar, 30);
  EXPECT_EQ(redisplay.Start(), 70);
  redisplay.Step(1, 3);
  EXPECT_EQ(bar.Position(), 80);
  redisplay.Finish();
  EXPECT_EQ(bar.Position(), 100);
  TProgressShare past(&bar, 50);
  past.Finish();
  EXPECT_EQ(bar.Position(), 100) << "never beyond the bar's end";
}

TEST(ProgressShare, PartsOfAShareAddUpToIt) {
  TProgressBar bar;
  TProgressShare share(&bar, 10);
  int sum = 0;
  // Ten does not divide by three: the first part is 3, and the later ones make up the remainder.
  for (int i = 0; i < 3; ++i) sum += share.PartShare(i, i + 1, 3);
  EXPECT_EQ(sum, 10);
  EXPECT_EQ(share.PartShare(0, 1, 3), 3);
  share.Step(0, 0);
  EXPECT_EQ(bar.Position(), 10) << "no work counts as done";
}

TEST(ProgressShare, WithoutABarNothingHappens) {
  TProgressShare share(nullptr, 25);
  share.Step(1, 2);
  share.Finish();
  EXPECT_EQ(share.Start(), 0);
  EXPECT_EQ(share.Bar(), nullptr);
}

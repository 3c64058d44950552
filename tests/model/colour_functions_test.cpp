/*
 * Checks that a colour is dark when its channels add up to less than 384: 128 + 128 + 127 = 383
 * still is.
 */
#include "model/colour_functions.h"

#include <gtest/gtest.h>

namespace {

TEST(IsDarkColour, SumOfTheChannelsBelowHalfOfWhite) {
  EXPECT_TRUE(IsDarkColour(RGB(255, 0, 0)));
  EXPECT_FALSE(IsDarkColour(RGB(128, 128, 128)));  // 384 exactly
  EXPECT_TRUE(IsDarkColour(RGB(128, 128, 127)));
  EXPECT_FALSE(IsDarkColour(clWhite));
  EXPECT_TRUE(IsDarkColour(clBlack));
  EXPECT_TRUE(IsDarkColour(clWindow));  // a system colour counts as dark
}

}  // namespace

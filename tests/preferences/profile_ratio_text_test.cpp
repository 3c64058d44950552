// The profile scale texts of the settings dialog.

#include "preferences/profile_ratio_text.h"

#include <gtest/gtest.h>

namespace {

// One ratio and the exact text it must give, with a point between the groups of three digits.
struct TRatioCase {
  double Ratio;
  const char* Text;
};

TEST(ProfileRatioText, HorizontalRatiosReadAsScales) {
  // The horizontal texts follow ratio = denominator * 0.00000028, so 0.014 gives 50 000. Off the
  // round scales two leading digits are kept: 0.02 / 0.00000028 is about 71 429 and reads
  // 1:71.000.
  const TRatioCase cases[] = {{0.014, "1:50.000"},   {0.28, "1:1.000.000"}, {0.02, "1:71.000"},
                              {0.56, "1:2.000.000"}, {0.0028, "1:10.000"},  {0.00028, "1:1.000"}};
  for (const TRatioCase& c : cases) EXPECT_EQ(HorizontalRatioText(c.Ratio), c.Text) << c.Ratio;
}

TEST(ProfileRatioText, VerticalRatiosReadAsScales) {
  // Here the factor is 0.00028, a thousand times the horizontal one, so the same 0.28 reads
  // 1:1.000 and not 1:1.000.000. A ratio of 2 gives about 7143, shown as 1:7.100.
  const TRatioCase cases[] = {
      {0.28, "1:1.000"}, {2.1, "1:7.500"}, {2, "1:7.100"}, {28, "1:100.000"}, {0.028, "1:100"}};
  for (const TRatioCase& c : cases) EXPECT_EQ(VerticalRatioText(c.Ratio), c.Text) << c.Ratio;
}

TEST(ProfileRatioText, EveryOfferedRatioReadsAsItsItem) {
  // Texts stand in the order of HorizontalRatios(). The loop runs to HorizontalRatioCount, so a
  // ratio added there needs its text here at the same index.
  const char* const horizontal[] = {"1:50.000",  "1:75.000",  "1:100.000",   "1:200.000",
                                    "1:500.000", "1:750.000", "1:1.000.000", "1:2.000.000"};
  const char* const vertical[] = {"1:1.000",  "1:2.000",  "1:5.000",  "1:7.500",  "1:10.000",
                                  "1:20.000", "1:50.000", "1:75.000", "1:100.000"};
  for (std::size_t i = 0; i < HorizontalRatioCount; ++i)
    EXPECT_EQ(HorizontalRatioText(HorizontalRatios()[i]), horizontal[i]) << i;
  for (std::size_t i = 0; i < VerticalRatioCount; ++i)
    EXPECT_EQ(VerticalRatioText(VerticalRatios()[i]), vertical[i]) << i;
}

}  // namespace

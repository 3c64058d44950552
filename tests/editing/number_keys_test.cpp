// The key filters of the editors' boxes.

#include "editing/number_keys.h"

#include <gtest/gtest.h>

namespace {

// Each case gives a decimal box's present text, the key pressed and the character the filter hands
// back, where 0 drops the key. The present text matters because a point is refused only when the
// box already has one, while the filters and code lookups in the later tests judge the key alone.
struct TKeyCase {
  const char* text;
  char32_t key;
  char32_t result;
};

TEST(NumberKeys, DecimalBoxesTakeDigitsAndOnePoint) {
  const TKeyCase cases[] = {
      {"", U'5', U'5'},    {"1", U',', U'.'},  {"1.5", U'.', 0},  {"1.5", U',', 0}, {"", U'-', 0},
      {"", U'e', 0},       {"2", U'\b', U'\b'}, {"", U'.', U'.'},
  };
  for (const TKeyCase& c : cases)
    EXPECT_EQ(DecimalBoxKey(c.text, c.key), c.result) << c.text << " " << static_cast<int>(c.key);
}

TEST(NumberKeys, DigitAndTrailNameBoxes) {
  EXPECT_EQ(DigitBoxKey(U'7'), U'7');
  EXPECT_EQ(DigitBoxKey(U'.'), 0u);
  EXPECT_EQ(DigitBoxKey(U'-'), 0u);
  EXPECT_EQ(DigitBoxKey(U'\b'), U'\b');
  for (char32_t key : {U'A', U'z', U'0', U'-', U' '}) EXPECT_EQ(TrailNamesKey(key), key);
  for (char32_t key : {U'č', U'_', U'.', U','}) EXPECT_EQ(TrailNamesKey(key), 0u);
}

// A letter's code holds only within its own table: ž is 4 for hiking but 0 for skiing, and b is 0
// for hiking but 4 for skiing.
TEST(NumberKeys, MarkingLettersToggleTheirCodes) {
  EXPECT_EQ(HikingMarkingKeyCode(U'č'), 1);
  EXPECT_EQ(HikingMarkingKeyCode(U'ž'), 4);
  EXPECT_EQ(HikingMarkingKeyCode(U'n'), 9);
  EXPECT_EQ(HikingMarkingKeyCode(U'Č'), 0);  // lower case only
  EXPECT_EQ(HikingMarkingKeyCode(U'b'), 0);
  EXPECT_EQ(SkiMarkingKeyCode(U'č'), 1);
  EXPECT_EQ(SkiMarkingKeyCode(U'b'), 4);
  EXPECT_EQ(SkiMarkingKeyCode(U't'), 7);
  EXPECT_EQ(SkiMarkingKeyCode(U'ž'), 0);
}

}  // namespace

/*
 * Checks small text helpers one by one: splitting into lines, removing diacritics, cleaning file
 * names and storing flags as digits. Czech letters are written in UTF-8 here and converted with
 * Utf8ToAnsi, since RemoveDiacritics works on single-byte text.
 */
#include "model/text_functions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/encoding.h"

namespace {

std::vector<std::string> Lines(std::string_view text) {
  TStringList lines;
  // A line already in the list shows that TextToLines replaces the contents and does not append.
  lines.Add("old");
  TextToLines(text, lines);
  return lines.Items();
}

TEST(TextToLines, SplitsAtLineFeedsOnly) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Lines("a\r\nb\r\nc"), (V{"a\r", "b\r", "c"}));
  EXPECT_EQ(Lines("a\n\nb"), (V{"a", "", "b"}));
  // A line feed at the end closes the last line and opens no further one, so "\n" is one empty
  // line and "" is none.
  EXPECT_EQ(Lines("a\nb\n"), (V{"a", "b"}));
  EXPECT_EQ(Lines("\n"), (V{""}));
  EXPECT_EQ(Lines(""), V{});
}

TEST(RemoveDiacritics, ReplacesTheTableLettersOnly) {
  EXPECT_EQ(RemoveDiacritics(Utf8ToAnsi("Žlutý kůň")), "Zluty kun");
  // Ô and ô are not in the table and keep their accent.
  EXPECT_EQ(RemoveDiacritics(Utf8ToAnsi("Ôsa ô")), Utf8ToAnsi("Ôsa ô"));
  EXPECT_EQ(RemoveDiacritics(Utf8ToAnsi("ÁÄĆČĎÉËĚÍĽĹŃŇÓÖŔŘŠŚŤŮÚÜÝŽŹ")), "AACCDEEEILLNNOORRSSTUUUYZZ");
  EXPECT_EQ(RemoveDiacritics(Utf8ToAnsi("áäćčďéëěíľĺńňóöŕřšśťůúüýžź")), "aaccdeeeillnnoorrsstuuuyzz");
  // Other bytes, the degree sign and control bytes included, pass unchanged.
  EXPECT_EQ(RemoveDiacritics("x\xB0\x01\xFF" "1"), "x\xB0\x01\xFF" "1");
}

TEST(StripFileNameChars, RemovesTheCharactersFileNamesMayNotHold) {
  // The question mark, space and dot stay.
  EXPECT_EQ(StripFileNameChars("a\"b\\c/d*e:f<g>h|i?j k.t"), "abcdefghi?j k.t");
  EXPECT_EQ(StripFileNameChars(""), "");
}

TEST(BoolsText, RoundTripsAndIgnoresWhatDoesNotFit) {
  const bool flags[] = {true, false, true};
  EXPECT_EQ(BoolsToText(flags), "101");
  EXPECT_EQ(BoolsToText({}), "");
  bool back[4] = {false, true, false, true};
  TextToBools("1x1", back);
  EXPECT_TRUE(back[0]);
  EXPECT_FALSE(back[1]);  // anything but "1" is false
  EXPECT_TRUE(back[2]);
  EXPECT_TRUE(back[3]);  // beyond the text: unchanged
  bool small[2] = {false, false};
  TextToBools("1111111", small);  // a longer stored text must not write past the array
  EXPECT_TRUE(small[0] && small[1]);
}

}  // namespace

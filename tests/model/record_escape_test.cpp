/*
 * Checks that text escaped for a record contains no field separator, line break or run of three @,
 * and that unescaping restores it. The byte 7F starts a two-byte sequence whose second byte names
 * the replaced character.
 */
#include "model/record_escape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RecordEscape, TextsWithoutSpecialCharactersStayAsTheyAre) {
  for (const char* text : {"", "Brno", "Sn\xEChov\xE9 j\xE1my", "a@b.cz", "@@", "x;y", "c:\\d", "tab\there"}) {
    EXPECT_EQ(EscapeRecordText(text, ""), text);
    EXPECT_EQ(UnescapeRecordText(text), text);
  }
  EXPECT_EQ(EscapeRecordText("a@b.cz", ";"), "a@b.cz");
  EXPECT_EQ(EscapeRecordText("c:d", "\\"), "c:d");
}

TEST(RecordEscape, SeparatorsLineBreaksAndTheEscapeByteRoundTrip) {
  struct TCase {
    std::string Text;
    std::string Separators;
    std::string Escaped;
  };
  // Some literals are split because a following a or b would be read as part of the hex escape. In
  // six @ the first four are escaped, as two more follow each of them; the last two stay.
  const TCase cases[] = {
      {"a|b", "", "a\x7Fpb"},
      {"1\r\n2", "", "1\x7Fr\x7Fn2"},
      {"x;y", ";", "x\x7Fsy"},
      {"c:\\d", "\\", "c:\x7F" "bd"},
      {"del\x7F", "", "del\x7F\x7F"},
      {"\x7Fp", "", "\x7F\x7Fp"},
      {"@@@", "", "\x7F" "a@@"},
      {"@@@@@@", "", "\x7F" "a\x7F" "a\x7F" "a\x7F" "a@@"},
      {"|;\\\n", ";\\", "\x7Fp\x7Fs\x7F" "b\x7Fn"},
  };
  for (const TCase& c : cases) {
    const AnsiString escaped = EscapeRecordText(c.Text, c.Separators);
    EXPECT_EQ(escaped, c.Escaped) << c.Text;
    EXPECT_EQ(escaped.find_first_of("|\r\n" + c.Separators), std::string::npos) << c.Text;
    EXPECT_EQ(escaped.find("@@@"), std::string::npos) << c.Text;
    EXPECT_EQ(UnescapeRecordText(escaped), c.Text) << c.Text;
  }
}

TEST(RecordEscape, AnEscapeByteOutsideASequenceIsKept) {
  EXPECT_EQ(UnescapeRecordText("a\x7Fz"), "a\x7Fz");
  EXPECT_EQ(UnescapeRecordText("end\x7F"), "end\x7F");
  // The first two bytes form a pair and give one; the third has no partner and is kept.
  EXPECT_EQ(UnescapeRecordText("\x7F\x7F\x7F"), "\x7F\x7F");
}

}  // namespace

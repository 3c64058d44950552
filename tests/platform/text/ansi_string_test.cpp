#include "platform/text/ansi_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/encoding.h"

namespace {

AnsiString A(const char* utf8) { return Utf8ToAnsi(utf8); }

TEST(AnsiString, OneBasedPositionsClipInsteadOfFailing) {
  EXPECT_EQ(Pos("b", "abcb"), 2);
  EXPECT_EQ(Pos("x", "abc"), 0);
  EXPECT_EQ(Pos("", "abc"), 0);
  EXPECT_EQ(SubString("abcdef", 2, 3), "bcd");
  EXPECT_EQ(SubString("abcdef", 5, 10), "ef");
  EXPECT_EQ(SubString("abcdef", 0, 2), "a");
  EXPECT_EQ(SubString("abcdef", 7, 1), "");
  EXPECT_EQ(SubString("abcdef", 2, -1), "");
  AnsiString s = "abcdef";
  Delete(s, 2, 2);
  EXPECT_EQ(s, "adef");
  Delete(s, 10, 1);
  EXPECT_EQ(s, "adef");
  Insert("XY", s, 2);
  EXPECT_EQ(s, "aXYdef");
  Insert("!", s, 100);
  EXPECT_EQ(s, "aXYdef!");
}

TEST(AnsiString, TrimRemovesControlBytesAndBlanks) {
  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
  EXPECT_EQ(Trim("   "), "");
}

TEST(AnsiString, AsciiCaseLeavesCzechLettersAlone) {
  EXPECT_EQ(UpperCase(A("žluťoučký kůň")), A("žLUťOUčKý Kůň"));
  EXPECT_EQ(CompareText("abc", "ABD"), -1);
  EXPECT_TRUE(SameText("Obec", "OBEC"));
}

TEST(AnsiString, CzechCaseMappingAndCollation) {
  EXPECT_EQ(AnsiUpperCase(A("žluťoučký kůň")), A("ŽLUŤOUČKÝ KŮŇ"));
  EXPECT_EQ(AnsiLowerCase(A("ŘÍČANY")), A("říčany"));
  // Every capital letter Windows-1250 has; NUL stays where it stands.
  EXPECT_EQ(AnsiLowerCase(A("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽĹĽŔŐŰÄÖÜŁĄĘŚŹŻĆŃÂĂÇËÎŞŢ ABC-9")),
            A("áčďéěíňóřšťúůýžĺľŕőűäöüłąęśźżćńâăçëîşţ abc-9"));
  EXPECT_EQ(AnsiLowerCase(std::string("A\0Z", 3)), std::string("a\0z", 3));
  // Czech order: c < č < d, h < ch < i, and case does not count in the text comparison.
  EXPECT_LT(AnsiCompareText(A("cesta"), A("česta")), 0);
  EXPECT_LT(AnsiCompareText(A("česta"), A("dub")), 0);
  EXPECT_LT(AnsiCompareText(A("hora"), A("chata")), 0);
  EXPECT_LT(AnsiCompareText(A("chata"), A("ihla")), 0);
  EXPECT_EQ(AnsiCompareText(A("Říčany"), A("říčany")), 0);
  EXPECT_NE(AnsiCompareStr(A("Říčany"), A("říčany")), 0);
}

TEST(AnsiString, CollationKeysCompareAsTheCaseSensitiveCollation) {
  // Case and accent pairs, Czech letters, an ignorable control byte (equal to the text
  // without it), the empty text, and texts long enough for keys past any small buffer.
  const std::vector<std::string> texts = {
      "", "a", "A", A("á"), A("Á"), "ab", "a\001b", "Ab", "c", A("č"), "ch", "Ch", "h", "i", A("Říčany"),
      A("říčany"), A("ŘÍČANY"), "(15)", "15", " a", std::string(300, 'x'), std::string(300, 'x') + "Y",
      std::string(299, 'x') + A("ý")};
  for (const std::string& a : texts) {
    for (const std::string& b : texts) {
      const int byKey = AnsiCompareStrKey(a).compare(AnsiCompareStrKey(b));
      EXPECT_EQ((byKey > 0) - (byKey < 0), AnsiCompareStr(a, b)) << a << " | " << b;
    }
  }
  EXPECT_EQ(AnsiCompareStr("ab", "a\001b"), 0);  // so that equal keys are met too
}

TEST(AnsiString, StringReplaceFirstOrAll) {
  EXPECT_EQ(StringReplace("a,b,c", ",", ".", rfNone), "a.b,c");
  EXPECT_EQ(StringReplace("a,b,c", ",", ".", rfReplaceAll), "a.b.c");
  EXPECT_EQ(StringReplace("aXbxc", "x", "-", rfReplaceAll | rfIgnoreCase), "a-b-c");
  EXPECT_EQ(StringReplace("abc", "", "-", rfReplaceAll), "abc");
}

}  // namespace

/*
 * Feeds literal RTF to ReadRtfText and compares the runs it returns. Cases about characters join
 * the runs through Text, while the case about look compares whole runs with their bold, italic and
 * underline flags. The last cases cover input that is not RTF or breaks off early.
 */
#include "model/rtf_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The runs' texts joined, for cases where the look does not matter.
std::u16string Text(const std::vector<TRtfRun>& runs) {
  std::u16string text;
  for (const TRtfRun& run : runs) text += run.Text;
  return text;
}

TEST(RtfText, CzechTextFromEscapesAndUnicodeWithTheirFallbacks) {
  // What a rich-edit control writes: a font table, a generator note, \'hh bytes in
  // Windows-1250 and \u with one fallback character.
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 Calibri;}}\r\n"
      "{\\*\\generator Riched20 10.0;}\\viewkind4\\uc1\\pard\\f0\\fs22 \\'8elu\\'9dou\\'e8k\\'fd k\\'f9\\'f2\\par\r\n"
      "\\u268?esk\\'e1 {\\uc2\\u345\\'f8x}\\u367?\\par\r\n}";
  EXPECT_EQ(Text(ReadRtfText(rtf)), u"Žluťoučký kůň\nČeská řů\n");
}

TEST(RtfText, BoldItalicAndUnderlineMakeRunsAndGroupsRestoreTheLook) {
  const std::string rtf = "{\\rtf1 plain \\b bold {\\i both} \\b0 \\ul under\\ulnone  {\\b x}\\b y\\plain z}";
  const std::vector<TRtfRun> expected = {
      {u"plain ", false, false, false}, {u"bold ", true, false, false}, {u"both", true, true, false},
      {u" ", true, false, false},       {u"under", false, false, true}, {u" ", false, false, false},
      {u"xy", true, false, false},      {u"z", false, false, false},
  };
  EXPECT_EQ(ReadRtfText(rtf), expected);
}

TEST(RtfText, SymbolsBreaksAndSkippedMatter) {
  // The four bytes after \bin4 are raw data, here two braces and two backslashes, not a group and
  // an escape.
  const std::string rtf =
      "{\\rtf1{\\info{\\title Nadpis}{\\author A}}{\\colortbl;\\red255\\green0\\blue0;}"
      "a\\{b\\}c\\\\d\\tab e\\line f\\~g\\endash h\\ldblquote i\\rdblquote"
      "{\\*\\unknowndest hidden}{\\pict\\bin4 {}\\\\ }j\\par}";
  EXPECT_EQ(Text(ReadRtfText(rtf)), u"a{b}c\\d\te\nf\u00A0g\u2013h\u201Ci\u201Dj\n");
}

TEST(RtfText, SurrogatePairsMakeOneCharacter) {
  EXPECT_EQ(Text(ReadRtfText("{\\rtf1 \\u-10179?\\u-8704?!}")), u"\U0001F600!");
}

TEST(RtfText, NotRtfIsPlainWindows1250Text) {
  EXPECT_EQ(ReadRtfText("\xC8" "esk\xE9 {text}\r\n"), (std::vector<TRtfRun>{{u"České {text}\r\n"}}));
  EXPECT_TRUE(ReadRtfText("").empty());
}

TEST(RtfText, BrokenRtfKeepsWhatItCanAndNeverReadsPastTheEnd) {
  const char* broken[] = {"{\\rtf1 open group {\\b kept", "{\\rtf1 end\\", "{\\rtf1 hex\\'4", "{\\rtf1 a}}}b\\bin99",
                          "{\\rtf1 \\u99999999999999999999 x}", "{\\rtf1 \\uc-5\\u65 B}"};
  EXPECT_EQ(Text(ReadRtfText(broken[0])), u"open group kept");
  EXPECT_EQ(Text(ReadRtfText(broken[1])), u"end");
  EXPECT_EQ(Text(ReadRtfText(broken[2])), u"hex");
  EXPECT_EQ(Text(ReadRtfText(broken[3])), u"ab");
  for (const char* rtf : broken) ReadRtfText(rtf);  // under the sanitizers: no overrun
}

}  // namespace

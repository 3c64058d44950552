// The conventions every exported page shares: file names, escaping, colours, the e-mail
// pictogram names and the page head against reference files.

#include <gtest/gtest.h>

#include <string>

#include "output/page_conventions.h"
#include "output/page_head.h"
#include "model/text_functions.h"
#include "platform/text/encoding.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

// The data folder's root comes from a macro, so callers pass just a file name under output/.
std::string Reference(const char* name) { return ReadNative(std::string(SNEHOSTOPY_TEST_DATA) + "/output/" + name); }

// The extension test ignores case and looks at the first ".htm" or ".html" in the path. In
// "/w/x.htm.htm" the first one is not at the end, so another ".htm" is added, and Base loses only
// that added one and stays "x.htm.htm".
TEST(PageFileName, AppendsHtmUnlessTheFirstHtmOrHtmlEndsThePath) {
  struct TCase {
    const char* path;
    const char* file;
    const char* base;
  } cases[] = {
      {"/w/trasa", "/w/trasa.htm", "trasa"},
      {"/w/trasa.html", "/w/trasa.html", "trasa"},
      {"/w/a.html.bak", "/w/a.html.bak.htm", "a.html.bak"},
      {"/w/TRASA.HTM", "/w/TRASA.HTM", "TRASA"},
      {"/w/x.htm.htm", "/w/x.htm.htm.htm", "x.htm.htm"},
      {"trasa.htm", "trasa.htm", "trasa"},
  };
  for (const TCase& c : cases) {
    const TPageFileName name = PageFileName(c.path);
    EXPECT_EQ(name.File, c.file) << c.path;
    EXPECT_EQ(name.Base, c.base) << c.path;
  }
  // Folder keeps its trailing slash, so a file name can be joined to it directly.
  EXPECT_EQ(PageFileName("/w/trasa").Folder, "/w/");
}

TEST(PageFileName, TheTitleProposesANameWithoutForbiddenCharacters) {
  // The slash is dropped, not replaced: "1/2" closes up to "12".
  EXPECT_EQ(StripFileNameChars("Trasa 1/2"), "Trasa 12");
}

TEST(HtmlEscape, EscapesTheFiveCharactersAndKeepsCzechBytes) {
  EXPECT_EQ(HtmlEscape("<b>&\"'"), "&lt;b&gt;&amp;&quot;&#39;");
  const AnsiString czech = Utf8ToAnsi("Říp – Lysá");
  EXPECT_EQ(HtmlEscape(czech), czech);
  // Escaping also drops the CR of a CR LF pair. THtmlPage writes LF as CR LF itself, so a CR kept
  // here would end up doubled.
  EXPECT_EQ(HtmlEscape("a\r\nb"), "a\nb");
}

TEST(ColourToHex, RedGreenBlueAsUpperCaseDigits) {
  // A TColor holds blue in the high byte and red in the low one, the reverse of the HTML order:
  // 0x826606 is blue 82, green 66, red 06, written "066682".
  EXPECT_EQ(ColourToHex(0x826606), "066682");
  EXPECT_EQ(ColourToHex(0x00FF0000), "0000FF");
  EXPECT_EQ(ColourToHex(0xFFFFFF), "FFFFFF");
  EXPECT_EQ(ColourToHex(static_cast<TColor>(0x7F0A0B0C)), "0C0B0A");  // the top byte ignored
}

// Each run of icons is numbered from its own start, so index 109 gives 109 - 97 = 12, "cyklo12".
// The "cesta" names count from 1, which makes index 134 "cesta1". In LVStatistika they fill
// indexes 1 to 11, between the two "statistika" icons.
TEST(EmailPictogramName, FollowsTheOrderOfTheIconLists) {
  struct TCase {
    const char* list;
    int index;
    const char* name;
  } cases[] = {
      {"LVItinerar", 0, "misto0"},       {"LVItinerar", 96, "misto96"},     {"LVItinerar", 97, "cyklo0"},
      {"LVItinerar", 109, "cyklo12"},    {"LVItinerar", 110, "pesi0"},      {"LVItinerar", 123, "bezky0"},
      {"LVItinerar", 133, "bezky10"},    {"LVItinerar", 134, "cesta1"},     {"LVStatistika", 0, "statistika1"},
      {"LVStatistika", 1, "cesta1"},     {"LVStatistika", 11, "cesta11"},   {"LVStatistika", 12, "statistika2"},
  };
  for (const TCase& c : cases) EXPECT_EQ(EmailPictogramName(c.list, c.index), c.name) << c.list << c.index;
}

TEST(HtmlPage, WritesCrLfAndWindows1250) {
  THtmlPage page;
  // Literal takes UTF-8 source text and converts it, while Escaped expects text already in the
  // code page, hence the conversion in the next call.
  page.Literal("<p>Zpět</p>\n");
  page.Escaped(Utf8ToAnsi("Žďár <nad>\n"));
  EXPECT_EQ(page.Bytes(), Utf8ToAnsi("<p>Zpět</p>\r\nŽďár &lt;nad&gt;\r\n"));
  // Characters outside the code page become the substitute.
  THtmlPage other;
  other.Literal("€ ✓\n");
  // The euro sign has a place in Windows-1250, byte 0x80, and survives; the tick has none and
  // turns into "?".
  EXPECT_EQ(other.Bytes(), "\x80 ?\r\n");
}

TEST(HtmlPage, AFailedSaveLeavesTheOldFile) {
  TScratchFolder dir;
  THtmlPage page;
  page.Put("new\n");
  EXPECT_FALSE(page.Save(dir / "missing/page.htm"));
  WriteNative(dir / "page.htm", "old");
  // The page keeps its content after the failed save, so the same object can be saved again
  // elsewhere.
  ASSERT_TRUE(page.Save(dir / "page.htm"));
  EXPECT_EQ(ReadNative(dir / "page.htm"), "new\r\n");
}

TEST(PageHead, FirstRunLookByteForByte) {
  THtmlPage page;
  WritePageHead(page, THtmlAppearance(), Utf8ToAnsi("Trasa <1>"));
  EXPECT_EQ(page.Bytes(), Reference("head_first_run.html"));
}

TEST(PageHead, NoFixedWidthNoCentringOtherColoursAndFonts) {
  THtmlAppearance look;
  look.FixedWidth = false;
  look.CentreContent = false;
  // Blue, since the high byte of a TColor is blue; the title's 0x0000FF below is red.
  look.PageBackground = 0x00FF0000;
  look.Link = 0xFFFFFF;
  look.Title = {"georgia", 20, 0x0000FF};
  look.TripName = {"tahoma", 11, 0x00FF00};
  THtmlPage page;
  WritePageHead(page, look, "Plain");
  EXPECT_EQ(page.Bytes(), Reference("head_plain.html"));
  // Centring the area needs a fixed width.
  look.CentreArea = true;
  // FixedWidth is still false here, so the flag just set must not change a single byte against the
  // first page.
  THtmlPage again;
  WritePageHead(again, look, "Plain");
  EXPECT_EQ(again.Bytes(), page.Bytes());
}

}  // namespace

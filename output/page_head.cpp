/*
 * Writes everything from the document type to the end of the head, turning the appearance settings
 * into one style sheet in a single pass. The rules address plain tags, so the code that writes the
 * body needs no classes, but it has to keep to these tags to get the look. Colours pass through
 * Hex and the three heading levels through HeadingStyle; all output is appended to the caller's
 * page, which must still be empty.
 */
#include "output/page_head.h"

#include "platform/text/numbers.h"

namespace {

AnsiString Hex(TColor colour) { return "#" + ColourToHex(colour); }

// Tight drops the space below the heading, which brings the following paragraph closer; only h3
// asks for it.
void HeadingStyle(THtmlPage& page, const char* tag, const THtmlFontStyle& font, bool tight) {
  page.Put(AnsiString("    ") + tag + " {font-weight: bold;\n");
  page.Put("        color: " + Hex(font.Colour) + ";\n");
  page.Put("        font-family: " + font.Name + ";\n");
  if (tight) page.Put("        margin-bottom: 0px;\n");
  page.Put("        font-size: " + IntToStr(font.Size) + "pt;}\n");
}

}  // namespace

void WritePageHead(THtmlPage& page, const THtmlAppearance& look, const AnsiString& title) {
  // Centring the area needs a fixed width, since a div without one fills the window and leaves no
  // margins to share out.
  const bool centredArea = look.CentreArea && look.FixedWidth;
  page.Put("<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.01 Transitional//EN'>\n<html>\n\n<head>\n");
  // Must name the encoding THtmlPage collects its bytes in, or accented letters would show
  // wrongly.
  page.Put("  <meta http-equiv='content-type' content='text/html; charset=windows-1250'>\n");
  page.Put("  <meta http-equiv='content-language' content ='cs,sk'>\n");
  page.Put("  <style type='text/css'>\n");
  page.Put("    body {margin: 0 0 0 0; padding: 0 0 0 0; border: none;");
  if (centredArea) page.Put(" text-align: center;");
  page.Put(" background-color: " + Hex(look.PageBackground) + ";}\n");
  page.Put("    div {background-color: " + Hex(look.AreaBackground) + ";\n");
  // The left case is written out too: the body may be centred for the sake of the area, and the
  // div would otherwise inherit that.
  page.Put(look.CentreContent ? "         text-align: center;\n" : "         text-align: left;\n");
  if (look.FixedWidth) page.Put("         width: " + IntToStr(look.AreaWidth) + "px;\n");
  if (centredArea) page.Put("         margin: 0 auto 0 auto;\n");
  page.Put("         padding: 10px;}\n");
  HeadingStyle(page, "h1", look.Title, false);
  HeadingStyle(page, "h2", look.SectionName, false);
  HeadingStyle(page, "h3", look.TripName, true);
  page.Put("    p, table {font-family: " + look.Text.Name + ";\n");
  page.Put("              color: " + Hex(look.Text.Colour) + ";\n");
  page.Put("              font-size: " + IntToStr(look.Text.Size) + "pt;}\n");
  page.Put("    table {border-collapse: collapse;\n           border-width: 1px;\n           border-style: solid;\n");
  page.Put("           border-color: " + Hex(look.BorderColour) + ";\n");
  // Text alignment moves the content of cells, not the table's own box, so the table is centred by
  // its margins.
  if (look.CentreContent) page.Put("           margin: 0px auto;\n");
  page.Put("           background-color: " + Hex(look.TableBackground) + ";}\n");
  page.Put("    img {vertical-align: middle;}\n    th, td {padding-left: 3px;\n            padding-right: 3px;}\n");
  page.Put("    th {text-align: left;\n        font-weight: bold;\n");
  page.Put("        background-color: " + Hex(look.HeaderBackground) + ";}\n");
  page.Put("    a {color: " + Hex(look.Link) + ";}\n");
  page.Put("    a:visited {color: " + Hex(look.VisitedLink) + ";}\n");
  // Hover has to follow visited: both rules weigh the same, so the later one wins, and a visited
  // link would otherwise not change under the mouse.
  page.Put("    a:hover {color: " + Hex(look.HoveredLink) + ";}\n");
  page.Put("  </style>\n");
  page.Put("  <title>");
  page.Escaped(title);
  page.Put("</title>\n</head>\n\n");
}

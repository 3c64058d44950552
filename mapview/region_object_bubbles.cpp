/*
 * Turns a catalogue region's data or a map object into a finished bubble layout: captions, label
 * sizes, positions and outer size. Both functions set the captions first, then size each label
 * with the canvas in its font, and place the dependent labels last, because columns and widths
 * follow from the sizes just found. Distances are written for 96 ppi and scaled once, so the
 * positions in a layout are already in the pixels of the ppi passed in.
 */
#include "mapview/region_object_bubbles.h"

#include <algorithm>
#include <initializer_list>

#include "model/map_object.h"
#include "platform/files/file_system.h"
#include "platform/text/date_time.h"
#include "platform/text/numbers.h"
#include "platform/ui/screen_dpi.h"
#include "regions/region_header.h"

namespace {

// At 96 ppi. The lowest rows start at 88, which leaves 22 for their text and the bottom margin;
// the height does not follow the text.
constexpr int RegionBubbleHeight = 110;
constexpr int MinimumGap = 6;  // between a caption and its value, as the design has it

// The map file's date in the program's own notation; empty when the file cannot be read.
const TFormatSettings MapDateFormat{'.', ' ', '.', ':', "d/m/yyyy", "h:nn", "hh:nn:ss"};

// The result starts at 0, so an empty list gives 0. Visible is not looked at: a hidden label's
// width counts as well.
int Widest(std::initializer_list<const TBubbleLabel*> labels) {
  int widest = 0;
  for (const TBubbleLabel* label : labels) widest = std::max(widest, label->Width);
  return widest;
}

}  // namespace

// Header must be set, as it is dereferenced at once. The labels form two pairs of columns below
// the title: captions and values on the left, captions and counts on the right, each column placed
// from the widths of the one before it.
TRegionBubbleLayout LayoutRegionBubble(TCanvas& canvas, const TRegionBubbleInput& input) {
  const int ppi = input.Ppi;
  const auto px = [ppi](int value) { return ScaleFrom96(value, ppi); };
  const THlavickaOblasti& header = *input.Header;
  const TFont font = BubbleFont(ppi, false);
  const TFont bold = BubbleFont(ppi, true);
  TRegionBubbleLayout b;

  b.LNazev.Caption = input.MapCaption + " " + header.Name + " (" + header.FileStem + ")";
  b.LJmenoSpravce.Caption = header.AdminName;
  b.LEmailSpravce.Caption = header.AdminEmail;
  // The country row appears or disappears as a whole, for a caption without its value would stand
  // alone. With a code of 1 or less the value also stays empty.
  b.LMapa.Visible = b.LStat.Visible = header.CountryCode > 1;
  if (b.LMapa.Visible) b.LMapa.Caption = header.CountryName();
  TDateTime age = 0;
  if (FileAge(input.MapsFolder + header.FileStem + ".obl", age)) b.LAktualizace.Caption = DateToStr(age, MapDateFormat);
  b.LPocetMist.Caption = IntToStr(header.PlaceCount);
  b.LPocetCest.Caption = IntToStr(header.WayCount);
  b.LPocetObjektu.Caption = IntToStr(header.ObjectCount);
  b.LPocetFotek.Caption = IntToStr(header.PhotoCount());
  b.LPocetTextu.Caption = IntToStr(header.TextCount);
  b.LAktualizace2.Caption = input.Updated;
  b.LSpravce.Caption = input.Administrator;
  b.LEmail.Caption = input.Email;
  b.LStat.Caption = input.Country;
  b.LPocetMist2.Caption = input.Places;
  b.LPocetCest2.Caption = input.Ways;
  b.LPocetObjektu2.Caption = input.Objects;
  b.LPocetFotek2.Caption = input.Photos;
  b.LPocetTextu2.Caption = input.Texts;

  SizeBubbleLabel(canvas, bold, b.LNazev);
  b.LNazev.Left = b.LNazev.Top = px(8);
  // Row tops at 96 ppi. The country skips a step, to 88, and so lines up with the last of the
  // right-hand rows, which stand at 24, 40, 56, 72 and 88.
  const int rows[] = {24, 40, 56, 88};
  TBubbleLabel* captions[] = {&b.LAktualizace2, &b.LSpravce, &b.LEmail, &b.LStat};
  TBubbleLabel* values[] = {&b.LAktualizace, &b.LJmenoSpravce, &b.LEmailSpravce, &b.LMapa};
  // The values stand at 80, or further right where the font's captions are wider than the
  // design's, so that a caption never runs into its value.
  int valueLeft = px(80);
  // Left has to be set before Right() is read for the column. At 96 ppi a caption 60 wide ends at
  // 68 and asks for 74, so the values stay at 80; one 70 wide ends at 78 and moves them all to 84.
  for (int i = 0; i < 4; ++i) {
    SizeBubbleLabel(canvas, bold, *captions[i]);
    SizeBubbleLabel(canvas, font, *values[i]);
    captions[i]->Left = px(8);
    captions[i]->Top = values[i]->Top = px(rows[i]);
    valueLeft = std::max(valueLeft, captions[i]->Right() + px(MinimumGap));
  }
  // Only now is the widest caption known, so no value can be placed inside the loop above.
  for (TBubbleLabel* value : values) value->Left = valueLeft;
  TBubbleLabel* rightCaptions[] = {&b.LPocetMist2, &b.LPocetCest2, &b.LPocetObjektu2, &b.LPocetFotek2,
                                   &b.LPocetTextu2};
  TBubbleLabel* counts[] = {&b.LPocetMist, &b.LPocetCest, &b.LPocetObjektu, &b.LPocetFotek, &b.LPocetTextu};
  for (int i = 0; i < 5; ++i) {
    SizeBubbleLabel(canvas, bold, *rightCaptions[i]);
    SizeBubbleLabel(canvas, font, *counts[i]);
    rightCaptions[i]->Top = counts[i]->Top = px(24 + 16 * i);
  }

  // The gap of the date row, at least the scaled MinimumGap, is used again between the right
  // captions and their counts and as the right margin.
  const int g = b.LAktualizace.Left - b.LAktualizace2.Right();
  // The right captions start past the widest value plus the left margin: values at 80, the widest
  // 120, margin 8 give 208.
  const int x1 = b.LAktualizace.Left + Widest({&b.LAktualizace, &b.LJmenoSpravce, &b.LEmailSpravce, &b.LMapa}) +
                 b.LAktualizace2.Left;
  for (TBubbleLabel* label : rightCaptions) label->Left = x1;
  const int x2 = x1 + Widest({&b.LPocetMist2, &b.LPocetCest2, &b.LPocetObjektu2, &b.LPocetFotek2, &b.LPocetTextu2}) + g;
  for (TBubbleLabel* label : counts) label->Left = x2;
  b.Width = x2 + Widest({&b.LPocetMist, &b.LPocetCest, &b.LPocetObjektu, &b.LPocetFotek, &b.LPocetTextu}) + g;
  b.Height = px(RegionBubbleHeight);
  return b;
}

// The name takes the first line and the type the next; without a name the type moves up and the
// bubble is one line high. With a margin of 8 and lines of 16 the height is 48 with a name and 32
// without.
TObjectBubbleLayout LayoutObjectBubble(TCanvas& canvas, const TEntita& object, bool editMode,
                                       const TNazvyKonstant& names, int ppi) {
  const int m = ScaleFrom96(8, ppi);
  TObjectBubbleLayout b;
  b.LNazev.Caption = editMode ? object.DisplayName() : object.Name;
  b.LTyp.Caption = object.TypeName(names);
  SizeBubbleLabel(canvas, BubbleFont(ppi, true), b.LNazev);
  SizeBubbleLabel(canvas, BubbleFont(ppi, false), b.LTyp);
  b.LNazev.Left = b.LNazev.Top = b.LTyp.Left = m;
  b.LNazev.Visible = !b.LNazev.Caption.empty();
  if (b.LNazev.Caption.empty()) {
    b.LTyp.Top = m;
    b.Height = 2 * m + b.LTyp.Height;
  } else {
    b.LTyp.Top = m + b.LNazev.Height;
    b.Height = 2 * m + 2 * b.LTyp.Height;
  }
  b.Width = std::max(b.LNazev.Width, b.LTyp.Width) + 2 * m;
  return b;
}

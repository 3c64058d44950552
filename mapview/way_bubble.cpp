/*
 * Works out the texts, positions and size of a way's popup without touching a window; the canvas
 * serves to measure text. The steps of LayoutWayBubble build on one another: the title can widen
 * the wrapping width, the type label is sized before the marking icons are put to its right, and
 * the note is wrapped before the total size is taken.
 */
#include "mapview/way_bubble.h"

#include <algorithm>

#include "mapview/bubble_note.h"
#include "mapview/pictograms.h"
#include "model/constants.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/text/numbers.h"
#include "platform/ui/screen_dpi.h"

namespace {

constexpr int MarkingIconStep = 20;
constexpr int NoteLineLimit = 10;

// A place's own name comes in quotes, a place without one gives its DisplayName unquoted, and a
// null place gives an empty string.
AnsiString EndPlaceName(const TUzel* place) {
  if (place == nullptr) return {};
  return place->Name.empty() ? place->DisplayName() : "\"" + place->Name + "\"";
}

}  // namespace

// 12.34 km becomes 123 tenths and then "12.3".
AnsiString WayLengthText(double km) { return FloatToStr(static_cast<double>(RoundHalfAway(km / 0.1)) * 0.1); }

TWayBubbleLayout LayoutWayBubble(TCanvas& canvas, const TWayBubbleInput& input) {
  const int ppi = input.Ppi;
  const auto px = [ppi](int value) { return ScaleFrom96(value, ppi); };
  const TFont font = BubbleFont(ppi, false);
  const THrana& way = *input.Way;
  const TWayBubbleCaptions& words = input.Captions;
  const TUzel* toward = input.Toward != nullptr ? input.Toward : way.Place2;
  // The end the traveller comes from. If toward is neither end of the way, this is Place1.
  const TUzel* from = way.Place1 == toward ? way.Place2 : way.Place1;

  TWayBubbleLayout b;
  // Governs only where the note wraps: 258 - 16 = 242 pixels at 96 ppi, more if the title is
  // wider. The bubble's own width comes from its contents, so a short note leaves it narrower.
  int w0 = px(258);
  b.LNazev.Left = b.LNazev.Top = px(8);
  b.ITyp = {px(8), px(23), px(16), px(16), way.WayType >= 1};
  b.LTyp.Top = px(24);
  b.LDelka.Left = px(8);
  b.LDelka.Top = px(40);
  b.IZnaceni.Top = px(23);
  b.IZnaceni.Height = px(16);
  if (b.ITyp.Visible) b.TypeIcon = way.WayType + WayTypeIconBase;
  b.LTyp.Left = b.LNazev.Left + (b.ITyp.Visible ? px(21) : 0);

  b.LNazev.Caption = !way.Name.empty() ? way.Name
                                       : words.WayFrom + " " + EndPlaceName(from) + " " + words.WayTo + " " +
                                             EndPlaceName(toward);
  SizeBubbleLabel(canvas, BubbleFont(ppi, true), b.LNazev);
  w0 = std::max(w0, b.LNazev.Width + 2 * b.LNazev.Left);

  if (input.Names != nullptr) {
    b.LTyp.Caption = NameAt(input.Names->WayTypeNames, way.WayType);
    // Older files mark pole-marked ways with a special kind that has no name: no "()".
    const AnsiString& special = way.Special >= 1 ? NameAt(input.Names->SpecialWayNames, way.Special) : AnsiString();
    if (!special.empty()) b.LTyp.Caption += " (" + special + ")";
  }
  b.LDelka.Caption = WayLengthText(way.Length) + " km";
  // Rounded before the test, so a climb of 0.4 m is left out instead of reading "0 m".
  const int64_t ascent = RoundHalfAway(way.AscentToward(toward));
  if (ascent > 0) b.LDelka.Caption += ", " + words.Ascent + " " + IntToStr(ascent) + " m";
  const int64_t descent = RoundHalfAway(way.DescentToward(toward));
  if (descent > 0) b.LDelka.Caption += ", " + words.Descent + " " + IntToStr(descent) + " m";
  SizeBubbleLabel(canvas, font, b.LTyp);
  SizeBubbleLabel(canvas, font, b.LDelka);

  b.IZnaceni.Left = b.LTyp.Right() + px(4);
  for (const int32_t code : *way.HikingCodes) b.MarkingIcons.push_back(code + HikingMarkingIconBase);
  for (const int32_t code : *way.SkiCodes) b.MarkingIcons.push_back(code + SkiMarkingIconBase);
  // Not scaled by ppi, as the window draws the icons at the same fixed step: three codes give 60
  // pixels.
  b.IZnaceni.Width = static_cast<int>(b.MarkingIcons.size()) * MarkingIconStep;

  AnsiString shortNote = way.ShortNote();
  const AnsiString markings = way.MarkingNames();
  if (!markings.empty()) {
    const AnsiString line = words.Marking + " " + markings;
    shortNote = shortNote.empty() ? line : line + "\n" + shortNote;
  }
  AnsiString note = shortNote;
  // Put in front last, so the note reads distances, then markings, then the way's own short note.
  if (!input.Distances.empty()) {
    const AnsiString line = words.Distance + " " + input.Distances;
    note = shortNote.empty() ? line : line + "\n" + shortNote;
  }

  const int h = b.LNazev.Height;
  TBubbleNote& n = b.IPoznamka;
  n.Left = px(8);
  n.Top = px(55);
  n.BitmapWidth = w0 - 2 * b.LNazev.Left;
  n.BitmapHeight = h * NoteLineLimit;
  n.Visible = BubbleNoteShown(note);
  int widest = 0;
  if (n.Visible) {
    // Wrapping and TextWidth measure with the canvas's current font, so it must be the note's font
    // by now.
    canvas.Font = font;
    n.Lines = WrapBubbleNote(canvas, note, n.BitmapWidth);
    for (std::size_t i = 0; i < n.Lines.size(); ++i) {
      n.LineTops.push_back(static_cast<int>(i) * h);
      widest = std::max(widest, canvas.TextWidth(n.Lines[i]));
    }
  }
  // A tenth of a line is added below the text: three lines of 13 pixels give 39 + 1.3, cut to 40.
  n.Height = static_cast<int>(static_cast<double>(n.Lines.size()) * h + 0.1 * h);
  n.Width = widest;

  const int m = b.LNazev.Top;
  b.Height = n.Visible ? n.Bottom() + m : b.LDelka.Top + b.LTyp.Height + m;
  const int side = b.LNazev.Left;
  b.Width = std::max({b.LNazev.Width + 2 * side, widest + 2 * side, b.LDelka.Width + 2 * side,
                      b.IZnaceni.Right() + side});
  return b;
}

/*
 * Turns one place, waypoint or track into captions, positions and an overall size. The captions
 * are filled in first because the label widths are measured from them, and the right-aligned
 * labels are then set back from the photo's left edge. The note is wrapped last, below the
 * coordinate line, and its line count decides whether the note or the photo sets the bubble's
 * height. Fixed sizes are given for 96 DPI and scaled by px. The canvas is left with the bold font
 * selected.
 */
#include "mapview/place_bubble.h"

#include "gps/gps_data.h"
#include "mapview/bubble_note.h"
#include "model/constants.h"
#include "model/media_list.h"
#include "model/place.h"
#include "platform/text/date_time.h"
#include "platform/text/numbers.h"
#include "platform/ui/screen_dpi.h"

namespace {

constexpr int FirstCacheIcon = 83;
constexpr int CacheIconOffset = 145;
constexpr int NoteLineLimit = 10;
constexpr int NoteLinesBesidePhoto = 3;

// Dates and times of tracks in the program's own notation, whatever the desktop's is.
const TFormatSettings TrackDateFormat{'.', ' ', '.', ':', "d/m/yyyy", "h:nn", "hh:nn:ss"};

AnsiString WaypointType(const TWpt& waypoint) {
  if (waypoint.CacheKind == 0) return "Waypoint";
  AnsiString type = waypoint.Type;
  // Just the first bar is replaced, and not one that opens the text: "A|B|C" becomes "A, B|C",
  // while "|B" stays as it is.
  const auto bar = type.find('|');
  if (bar != AnsiString::npos && bar > 0) type.replace(bar, 1, ", ");
  return type;
}

AnsiString PlaceHeight(const TUzel& place) {
  const AnsiString number = IntToStr(static_cast<int64_t>(place.Altitude));
  return place.PlaceType == TouristStampPlaceType ? "No. " + number : number + " m n.m.";
}

}  // namespace

// Kind 1 shares index 83 with the place types; the others are shifted, so kind 2 gives 147 and
// kind 14 gives 159.
int WaypointIcon(int cacheKind) {
  if (cacheKind <= 0) return -1;
  return cacheKind == 1 ? FirstCacheIcon : cacheKind + CacheIconOffset;
}

TPlaceBubbleLayout LayoutPlaceBubble(TCanvas& canvas, const TPlaceBubbleInput& input) {
  const int ppi = input.Ppi;
  const auto px = [ppi](int value) { return ScaleFrom96(value, ppi); };
  const TFont font = BubbleFont(ppi, false);
  const TFont boldFont = BubbleFont(ppi, true);
  const TUzel* place = input.Place;
  // At most one of the three pointers stays set, so the code below can test each one alone without
  // repeating the order of precedence.
  const TWpt* waypoint = place == nullptr ? input.Waypoint : nullptr;
  const TTrack* track = place == nullptr && waypoint == nullptr ? input.Track : nullptr;

  TPlaceBubbleLayout b;
  b.LNazev = {{px(8), px(8), px(176), px(14)}, {}};
  b.ITyp = {px(8), px(23), px(16), px(16), false};
  b.LTyp.Top = b.LVyska.Top = px(24);
  b.LSirka.Left = px(8);
  b.LSirka.Top = b.LDelka.Top = px(40);
  b.IFoto = {px(192), px(1), px(100), px(100), false};
  b.IText = {px(78), px(9), px(15), px(11), false};
  AnsiString note;

  // A place of type 0 keeps -1 and shows no type picture, although the icon list has an index 0.
  if (place != nullptr && place->PlaceType > 0) b.TypeIcon = place->PlaceType;
  if (waypoint != nullptr) b.TypeIcon = WaypointIcon(waypoint->CacheKind);
  b.ITyp.Visible = b.TypeIcon >= 0;
  // Without a type picture the label starts under the name; with one it moves 19 units right, past
  // the picture's 16.
  b.LTyp.Left = b.LNazev.Left + (b.ITyp.Visible ? px(19) : 0);

  if (place != nullptr) {
    b.LNazev.Caption = place->DescriptiveName(true);
    if (input.Names != nullptr) b.LTyp.Caption = NameAt(input.Names->PlaceTypeNames, place->PlaceType);
    b.LVyska.Caption = PlaceHeight(*place);
    b.LSirka.Caption = place->CoordinateText(true, input.Notation);
    b.LDelka.Caption = place->CoordinateText(false, input.Notation);
    const AnsiString shortNote = place->ShortNote();
    const AnsiString distances = input.DistanceCaption + " " + input.Distances;
    if (input.Distances.empty()) note = shortNote;
    else note = shortNote.empty() ? distances : distances + "\n" + shortNote;
  } else if (waypoint != nullptr) {
    b.LNazev.Caption = waypoint->Name;
    b.LTyp.Caption = WaypointType(*waypoint);
    // A waypoint altitude of 0 or less leaves the label empty; a place shows its number whatever
    // it is.
    if (waypoint->Altitude > 0) b.LVyska.Caption = IntToStr(static_cast<int64_t>(waypoint->Altitude)) + "m n.m.";
    b.LSirka.Caption = waypoint->CoordinateText(1, input.Notation);
    b.LDelka.Caption = waypoint->CoordinateText(0, input.Notation);
    note = waypoint->Description;
  } else if (track != nullptr) {
    if (!track->Name.empty()) {
      b.LNazev.Caption = track->Name;
      b.LTyp.Caption = "Track / route";
    } else {
      b.LNazev.Caption = "Track / route";
    }
    const TPlt* first = track->Point(0);
    // The first point stands for the whole track. The two Visible flags set from it also count in
    // the bubble's height further down.
    const bool dated = first != nullptr && first->Date > 0;
    const bool timed = first != nullptr && first->Time > 0;
    b.LSirka.Visible = dated;
    b.LDelka.Visible = timed;
    if (dated) b.LSirka.Caption = DateToStr(first->Date, TrackDateFormat);
    if (timed) b.LDelka.Caption = TimeToStr(first->Time, TrackDateFormat);
    b.LVyska.Caption = track->Description;
  }

  for (TBubbleLabel* label : {&b.LTyp, &b.LVyska, &b.LSirka, &b.LDelka}) SizeBubbleLabel(canvas, font, *label);
  // Both labels end 7 units before the photo's edge, at 185 for 96 DPI. This holds without a photo
  // too, since the bubble is then exactly as wide as the photo's left edge.
  b.LVyska.Left = b.IFoto.Left - b.LVyska.Width - px(7);
  b.LDelka.Left = b.IFoto.Left - b.LDelka.Width - px(7);

  // The note: at most ten lines fit the bitmap, the control still grows by every line.
  TBubbleNote& n = b.IPoznamka;
  n.Left = px(8);
  n.Width = b.LNazev.Width;
  n.BitmapWidth = b.LNazev.Width;
  n.BitmapHeight = static_cast<int>(b.LNazev.Height * 0.9 * NoteLineLimit);
  n.Visible = BubbleNoteShown(note);
  if (n.Visible) {
    canvas.Font = font;
    n.Lines = WrapBubbleNote(canvas, note, n.BitmapWidth);
  }
  // Each top is computed from the start, not by adding up truncated steps, so rounding does not
  // build up: a name height of 14 gives 0, 12, 25, 37.
  for (std::size_t i = 0; i < n.Lines.size(); ++i)
    n.LineTops.push_back(static_cast<int>(b.LNazev.Height * 0.9 * static_cast<double>(i)));
  const int lineCount = static_cast<int>(n.Lines.size());
  n.Height = static_cast<int>(b.LNazev.Height * 0.9 * lineCount);
  n.Top = b.LSirka.Top + b.LSirka.Height;

  const int photos = place != nullptr ? place->Media->PhotoCount() : 0;
  b.IFoto.Visible = photos > 0;
  b.Width = photos > 0 ? b.IFoto.Right() + b.LNazev.Left : b.IFoto.Left;
  const int m = b.LNazev.Top;
  // Up to three note lines fit beside the photo, and the photo then sets the height: 100 + 2 * 1 =
  // 102 at 96 DPI. A longer note, or no photo, makes the height follow the text.
  if (photos == 0 || lineCount > NoteLinesBesidePhoto) {
    if (BubbleNoteShown(note)) b.Height = n.Bottom() + m;
    else if (b.LSirka.Visible || b.LDelka.Visible) b.Height = b.LSirka.Bottom() + m;
    else b.Height = b.LSirka.Top + m;
  } else {
    b.Height = b.IFoto.Height + 2 * b.IFoto.Top;
  }

  b.IText.Visible = place != nullptr && place->Media->TextCount() > 0;
  // The bold font must be selected before measuring: the text mark stands 4 units after the name,
  // and the regular font used for the note would give another width.
  canvas.Font = boldFont;
  b.IText.Left = canvas.TextWidth(b.LNazev.Caption) + b.LNazev.Left + px(4);
  return b;
}

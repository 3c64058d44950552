#pragma once
// The way bubble's contents and layout: a title naming both end places in the direction of
// travel, the way type, length with ascent and descent, marking icons and the note.

#include "mapview/bubble_layout.h"
#include "model/name_tables.h"

class THrana;
class TUzel;

// The words of the way bubble, from the language file.
struct TWayBubbleCaptions {
  AnsiString WayFrom;
  AnsiString WayTo;
  AnsiString Ascent;
  AnsiString Descent;
  AnsiString Distance;
  AnsiString Marking;
};

struct TWayBubbleInput {
  const THrana* Way = nullptr;
  const TUzel* Toward = nullptr;  // null: end place 2
  AnsiString Distances;           // the hovered point's distances along the route, or empty
  TWayBubbleCaptions Captions;
  const TNazvyKonstant* Names = nullptr;
  int Ppi = 96;
};

struct TWayBubbleLayout {
  TBubbleLabel LNazev, LTyp, LDelka;
  TBubbleBox ITyp;
  TBubbleBox IZnaceni;
  std::vector<int> MarkingIcons;  // drawn 20 pixels apart from the left
  TBubbleNote IPoznamka;
  int TypeIcon = -1;
  int Width = 0;
  int Height = 0;
};

// A length in km rounded to 0.1 km, shortest form.
AnsiString WayLengthText(double km);

TWayBubbleLayout LayoutWayBubble(TCanvas& canvas, const TWayBubbleInput& input);

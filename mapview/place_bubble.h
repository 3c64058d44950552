#pragma once
// The place bubble's contents and layout: a place of the working map, a GPS waypoint or a
// GPS track, with the place's route distances in its note.

#include "mapview/bubble_layout.h"
#include "model/name_tables.h"

class TUzel;
struct TWpt;
class TTrack;

struct TPlaceBubbleInput {
  // Exactly one is meant; the place wins over the waypoint, the waypoint over the track.
  const TUzel* Place = nullptr;
  const TWpt* Waypoint = nullptr;
  const TTrack* Track = nullptr;  // at least one point
  AnsiString Distances;           // the place's distances along the route, or empty
  AnsiString DistanceCaption;
  const TNazvyKonstant* Names = nullptr;
  int Notation = 0;  // of the coordinates
  int Ppi = 96;
};

struct TPlaceBubbleLayout {
  TBubbleLabel LNazev, LTyp, LVyska, LSirka, LDelka;
  TBubbleBox ITyp, IFoto, IText;
  TBubbleNote IPoznamka;
  int TypeIcon = -1;  // the icon list's image of ITyp, when shown
  int Width = 0;
  int Height = 0;
};

// The icon of a waypoint's cache kind; -1 for a plain waypoint.
int WaypointIcon(int cacheKind);

TPlaceBubbleLayout LayoutPlaceBubble(TCanvas& canvas, const TPlaceBubbleInput& input);
